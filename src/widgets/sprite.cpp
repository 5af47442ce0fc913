#include "widgets/sprite.h"

#include <cmath>
#include <map>
#include <utility>

#include "base/files.h"
#include "base/language.h"
#include "base/log.h"
#include "engine/svg.h"

namespace sixfold {
namespace {

Vec2 Mix(const Vec2 c[4], float u, float v) {
  // c: bottom left, top left, top right, bottom right; u along x, v along y (0 bottom).
  const Vec2 bottom = c[0] + (c[3] - c[0]) * u;
  const Vec2 top = c[1] + (c[2] - c[1]) * u;
  return bottom + (top - bottom) * v;
}

int Quantize(float pixels) { return std::max(1, int(std::ceil(pixels / 2.f)) * 2); }

}  // namespace

std::filesystem::path Sprite::PathOf(const std::string& atlas, const std::string& name) {
  return FindAsset(fs::path("art") / atlas / (name + ".svg"));
}

std::string Sprite::VariantName(const std::string& atlas, const std::string& base,
                                const std::string& suffix) {
  if (suffix.empty()) return base;
  // The art does not change while the game runs: each variant is looked for once.
  static std::map<std::pair<std::string, std::string>, bool> known;
  const std::string name = base + suffix;
  auto [at, added] = known.try_emplace({atlas, name}, false);
  if (added) {
    std::error_code ec;
    at->second = std::filesystem::exists(PathOf(atlas, name), ec);
  }
  return at->second ? name : base;
}

std::string Sprite::LanguageName(const std::string& atlas, const std::string& base) {
  return VariantName(atlas, base, CurrentLanguage() == "ja" ? "_jp" : "");
}

void Sprite::SetSprite(std::string atlas, std::string name) {
  if (atlas == m_atlas && name == m_name) return;
  m_atlas = std::move(atlas);
  m_name = std::move(name);
  m_path_known = false;
  m_own_size_known = false;
  m_flat.reset();
  m_raster.reset();
  m_composed.reset();
}

const std::filesystem::path& Sprite::Path() {
  if (!m_path_known) m_path = PathOf(m_atlas, m_name), m_path_known = true;
  return m_path;
}

const std::optional<Vec2>& Sprite::OwnSize() {
  if (!m_own_size_known) m_own_size = SvgSize(Path()), m_own_size_known = true;
  return m_own_size;
}

bool Sprite::Flat() {
  if (!m_flat) m_flat = SvgIsFlat(Path());
  return *m_flat;
}

const Texture* Sprite::Raster(int width, int height) {
  if (Flat()) {
    const Vec2 own = OwnSize().value_or(Vec2(1, 1));
    width = Quantize(own.x), height = Quantize(own.y);
  }
  if (m_raster && width == m_raster_w && height == m_raster_h) return m_raster.get();
  const Vec2 made = m_raster ? Vec2(float(m_raster_w), float(m_raster_h)) : Vec2(0, 0);
  if (!m_policy.Remake({float(width), float(height)}, made)) return m_raster.get();
  m_raster = RasterizeSvg(Path(), width, height);
  m_raster_w = width, m_raster_h = height;
  return m_raster.get();
}

bool Sprite::Exists() const { return !m_name.empty() && SvgSize(PathOf(m_atlas, m_name)).has_value(); }

Vec2 Sprite::ContentSize() {
  const auto& own = OwnSize();
  return own ? *own : size;
}

void Sprite::MakePixelPerfect() { size = ContentSize(); }

void Sprite::Draw(Renderer& renderer) {
  if (m_name.empty()) return;
  Vec2 corners[4];
  WindowCorners(corners);
  // Art that cannot show (scrolled out of its list, on a page beside the window) is not rasterised yet.
  if (!renderer.Shows(corners, 4)) return;
  if (flipX) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
  if (type == Type::Sliced) return DrawSliced(renderer, corners);
  if (type == Type::Filled && fillAmount < 1) return DrawFilled(renderer, corners);
  const Vec2 drawn{glm::length(corners[2] - corners[1]), glm::length(corners[1] - corners[0])};
  const Vec2 px = fixedRaster.x > 0 ? fixedRaster : drawn * rasterScale;
  if (const Texture* t = Raster(Quantize(px.x), Quantize(px.y))) renderer.Quad(t, corners, FinalColor());
}

// Nine-slice: the corners keep their size, the edges and the middle stretch.
void Sprite::DrawSliced(Renderer& renderer, const Vec2 c[4]) {
  const auto& own = OwnSize();
  if (!own) return;
  const float perUnit = size.x > 0 ? glm::length(c[3] - c[0]) / size.x : 1;
  const int ownW = Quantize(own->x * perUnit), ownH = Quantize(own->y * perUnit);
  const Color color = FinalColor();
  // One colour all over: the slices are one quad.
  if (Flat()) {
    if (const Texture* t = Raster(ownW, ownH)) renderer.Quad(t, c, color);
    return;
  }
  const float l = std::min(border[0], size.x / 2), b = std::min(border[1], size.y / 2);
  const float r = std::min(border[2], size.x / 2), tp = std::min(border[3], size.y / 2);
  NineSlice slice{ownW, ownH};
  const float drawn[4] = {l, b, r, tp};
  for (int k = 0; k < 4; ++k) {
    slice.border[k] = int(std::lround(border[k] / (k % 2 ? own->y : own->x) * float(k % 2 ? ownH : ownW)));
    slice.drawnBorder[k] = int(std::lround(drawn[k] * perUnit));
  }
  const int width = std::max(1, int(std::lround(glm::length(c[3] - c[0])))),
            height = std::max(1, int(std::lround(glm::length(c[1] - c[0]))));
  if (const Texture* whole = Composed(width, height, slice)) {
    m_raster.reset();
    return renderer.Quad(whole, c, color);
  }
  const Texture* t = Raster(ownW, ownH);
  if (!t) return;
  const float xs[4] = {0, l / size.x, 1 - r / size.x, 1};
  const float ys[4] = {0, b / size.y, 1 - tp / size.y, 1};
  const float us[4] = {0, border[0] / own->x, 1 - border[2] / own->x, 1};
  const float vs[4] = {1, 1 - border[1] / own->y, border[3] / own->y, 0};  // texture v runs down
  Vertex v[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) v[j * 4 + i] = {Mix(c, xs[i], ys[j]), color, {us[i], vs[j]}};
  int idx[54];
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;  // a side with nothing between its corners
      const int a = j * 4 + i, bq = a + 1, cq = a + 5, d = a + 4;
      for (int k : {a, d, cq, a, cq, bq}) idx[n++] = k;
    }
  renderer.Triangles(t, v, 16, idx, n);
}

// A panel drawn at one size frame after frame is composed once at that size and drawn as one quad: the driver
// sets up two triangles where the slices take eighteen. While its size changes (a popup growing in), and when
// the composed picture would take more than twice the memory of the picture at its own size, the slices are
// drawn from that.
const Texture* Sprite::Composed(int width, int height, const NineSlice& slice) {
  constexpr int kStillFrames = 3;
  if (width == m_slice_w && height == m_slice_h && slice == m_slice) {
    ++m_slice_frames;
  } else {
    m_slice_w = width, m_slice_h = height, m_slice = slice, m_slice_frames = 0;
    m_composed.reset();
  }
  if (m_composed) return m_composed.get();
  const int64_t area = int64_t(width) * height, ownArea = int64_t(slice.ownWidth) * slice.ownHeight;
  if (m_slice_frames < kStillFrames || area > 2 * ownArea || !Renderer::FitsOnPage(width, height))
    return nullptr;
  m_composed = RasterizeSvgSliced(Path(), slice, width, height);
  return m_composed.get();
}

void Sprite::DrawFilled(Renderer& renderer, const Vec2 c[4]) {
  const float f = Clamp01(fillAmount);
  if (f <= 0) return;
  const Vec2 px{glm::length(c[2] - c[1]), glm::length(c[1] - c[0])};
  const Texture* t = Raster(Quantize(px.x), Quantize(px.y));
  if (!t) return;
  const Color color = FinalColor();
  if (fill == Fill::Radial) {
    // A fan from the centre, clockwise from the top.
    constexpr int kSteps = 48;
    Vertex v[kSteps + 2];
    int idx[kSteps * 3];
    const auto at = [&](float u, float vv) { return Vertex{Mix(c, u, vv), color, {u, 1 - vv}}; };
    v[0] = at(0.5f, 0.5f);
    const int steps = std::max(1, int(std::ceil(kSteps * f)));
    for (int i = 0; i <= steps; ++i) {
      const float a = float(i) / kSteps * 2 * 3.14159265f * (invertFill ? -1 : 1);
      const float a2 = std::min(a, f * 2 * 3.14159265f);
      const float dx = std::sin(a2), dy = std::cos(a2);
      const float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
      v[i + 1] = at(0.5f + dx * k, 0.5f + dy * k);
    }
    int n = 0;
    for (int i = 0; i < steps; ++i) idx[n++] = 0, idx[n++] = i + 1, idx[n++] = i + 2;
    renderer.Triangles(t, v, steps + 2, idx, n);
    return;
  }
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // Horizontal fills from the left, vertical from the bottom; inverted from the other side.
  if (fill == Fill::Horizontal) {
    if (invertFill)
      u0 = 1 - f;
    else
      u1 = f;
  } else {
    if (invertFill)
      v0 = 1 - f;
    else
      v1 = f;
  }
  const Vec2 q[4] = {Mix(c, u0, v0), Mix(c, u0, v1), Mix(c, u1, v1), Mix(c, u1, v0)};
  renderer.Quad(t, q, color, {u0, 1 - v1, u1 - u0, v1 - v0});
}

}  // namespace sixfold

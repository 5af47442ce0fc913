#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/svg.h"
#include "engine/worker_pool.h"

namespace sixfold {
namespace {
// A page holds 8 MiB: the menu's art and text fit on one, the background and the logo among them, so that its
// frame goes to the driver in one call. (Changing texture within a frame costs the software driver more than
// the draws themselves.) Textures larger than these bounds get one of their own.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 2048;
constexpr int kBorder = 1;

SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  return a.has_value() == b.has_value() &&
         (!a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h));
}
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

int64_t g_texture_bytes = 0;

SDL_Texture* NewTexture(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    LogError("could not make a texture of {}x{}: {}", width, height, SDL_GetError());
    return nullptr;
  }
  g_texture_bytes += int64_t(width) * height * 4;
  SDL_SetTextureBlendMode(t, Premultiplied());
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Whether every pixel of w x h, in rows `stride` pixels apart, is wholly opaque.
bool AllOpaque(const uint32_t* pixels, int w, int h, int stride) {
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = pixels + size_t(y) * size_t(stride);
    if (!std::all_of(row, row + w, [](uint32_t argb) { return argb >> 24 == 255; })) return false;
  }
  return true;
}

void DestroyTexture(SDL_Texture* t) {
  int w = 0, h = 0;
  if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0) g_texture_bytes -= int64_t(w) * h * 4;
  SDL_DestroyTexture(t);
}

// Repeats the edge of w x h pixels into the border of `kBorder` around them, in a buffer of
// (w + 2 kBorder) x (h + 2 kBorder).
void FillBorder(uint32_t* bordered, int w, int h) {
  const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
  const auto row = [&](int y) { return bordered + size_t(y) * size_t(bw); };
  for (int y = kBorder; y < kBorder + h; ++y) {
    uint32_t* to = row(y);
    std::fill(to, to + kBorder, to[kBorder]);
    std::fill(to + kBorder + w, to + bw, to[kBorder + w - 1]);
  }
  for (int y = 0; y < kBorder; ++y) std::copy(row(kBorder), row(kBorder) + bw, row(y));
  for (int y = kBorder + h; y < bh; ++y) std::copy(row(kBorder + h - 1), row(kBorder + h - 1) + bw, row(y));
}

// The pixels with a border of `kBorder` that repeats their edge.
std::vector<uint32_t> Bordered(const uint32_t* pixels, int w, int h) {
  const int bw = w + 2 * kBorder;
  std::vector<uint32_t> out(size_t(bw) * size_t(h + 2 * kBorder));
  for (int y = 0; y < h; ++y)
    std::copy(pixels + size_t(y) * size_t(w), pixels + size_t(y + 1) * size_t(w),
              out.data() + size_t(y + kBorder) * size_t(bw) + kBorder);
  FillBorder(out.data(), w, h);
  return out;
}
}  // namespace

struct TexturePage {
  SDL_Texture* handle;
  ShelfPacker packer{kPageWidth, kPageHeight};
  // Places of textures let go this frame: their pixels may still be drawn by the batches not yet handed over,
  // so they are free for others only once the frame is presented.
  std::vector<ShelfPacker::Place> released;
  explicit TexturePage(SDL_Texture* h) : handle(h) {}
  ~TexturePage() { DestroyTexture(handle); }
};

Texture::Texture(std::shared_ptr<TexturePage> page, ShelfPacker::Place place, int width, int height,
                 bool opaque)
    : m_handle(page->handle),
      m_width(width),
      m_height(height),
      m_opaque(opaque),
      m_area{float(place.x + kBorder) / kPageWidth, float(place.y + kBorder) / kPageHeight,
             float(width) / kPageWidth, float(height) / kPageHeight},
      m_page(std::move(page)),
      m_place(place) {}

Texture::~Texture() {
  if (m_page)
    m_page->released.push_back(m_place);
  else if (m_handle)
    DestroyTexture(m_handle);
}

Renderer::Renderer(SDL_Renderer* renderer) : m_renderer(renderer) {
  s_current = this;
  SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
}

int64_t Renderer::TextureBytes() { return g_texture_bytes; }

bool Renderer::FitsOnPage(int w, int h) {
  return (w <= kPageWidth / 2 && h <= kPageWidth / 2) ||
         (w <= kPageWidth - 2 * kBorder && h <= kPageWidth / 4);
}

const TexturePtr& Renderer::White() {
  if (!m_white) {
    const uint32_t white = 0xFFFFFFFFu;
    m_white = MakeTexture(&white, 1, 1);
  }
  return m_white;
}

void Renderer::WarmUp() {
  const Texture* white = White().get();
  if (!white) return;
  const Vec2 corners[4] = {{0, 2}, {0, 0}, {2, 0}, {2, 2}};
  Quad(white, corners, Color::White().WithAlpha(0));
  Flush();
}

// A texture being painted on a worker: where its pixels go in its handle, and, once painted, the pixels.
struct Renderer::Painted {
  TexturePtr texture;
  SDL_Rect rect{0, 0, 0, 0};
  bool bordered = false;
  std::vector<uint32_t> pixels;
  bool opaque = false;
  std::string complaint;
};

Renderer::~Renderer() {
  if (!m_painted.empty()) WorkerPool::Drawing().WaitAll();
  m_painted.clear();
  m_white.reset();
  // The rasters kept for reuse lie on this renderer's textures, which go with it.
  if (s_current == this) {
    ClearSvgCache();
    s_current = nullptr;
  }
}

TexturePtr Renderer::MakeTexture(const uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  if (FitsOnPage(width, height))
    if (TexturePtr t = OnPage(pixels, width, height)) return t;
  SDL_Texture* t = NewTexture(m_renderer, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, width * 4);
  return std::make_shared<Texture>(t, width, height, AllOpaque(pixels, width, height, width));
}

std::optional<std::pair<std::shared_ptr<TexturePage>, ShelfPacker::Place>> Renderer::PlaceOnPage(int width,
                                                                                                 int height) {
  const int bw = width + 2 * kBorder, bh = height + 2 * kBorder;
  for (const auto& page : m_pages)
    if (const auto place = page->packer.Add(bw, bh)) return std::pair(page, *place);
  SDL_Texture* handle = NewTexture(m_renderer, kPageWidth, kPageHeight);
  if (!handle) return std::nullopt;
  const auto& page = m_pages.emplace_back(std::make_shared<TexturePage>(handle));
  const auto place = page->packer.Add(bw, bh);
  if (!place) return std::nullopt;
  return std::pair(page, *place);
}

TexturePtr Renderer::OnPage(const uint32_t* pixels, int width, int height) {
  const auto found = PlaceOnPage(width, height);
  if (!found) return nullptr;
  const auto& [page, place] = *found;
  const std::vector<uint32_t> bordered = Bordered(pixels, width, height);
  const SDL_Rect rect{place.x, place.y, width + 2 * kBorder, height + 2 * kBorder};
  SDL_UpdateTexture(page->handle, &rect, bordered.data(), rect.w * 4);
  return std::make_shared<Texture>(page, place, width, height, AllOpaque(pixels, width, height, width));
}

TexturePtr Renderer::MakeTextureLater(int width, int height, Painting paint) {
  if (width <= 0 || height <= 0) return nullptr;
  auto job = std::make_unique<Painted>();
  if (FitsOnPage(width, height))
    if (const auto found = PlaceOnPage(width, height)) {
      const auto& [page, place] = *found;
      job->texture = std::make_shared<Texture>(page, place, width, height, false);
      job->rect = {place.x, place.y, width + 2 * kBorder, height + 2 * kBorder};
      job->bordered = true;
    }
  if (!job->texture) {
    SDL_Texture* t = NewTexture(m_renderer, width, height);
    if (!t) return nullptr;
    job->texture = std::make_shared<Texture>(t, width, height);
    job->rect = {0, 0, width, height};
  }
  // The pixels are made here, so that the worker's painting takes no memory that it would keep.
  job->pixels.resize(size_t(job->rect.w) * size_t(job->rect.h));
  WorkerPool::Drawing().Run([job = job.get(), width, height, paint = std::move(paint)] {
    const int stride = job->rect.w;
    uint32_t* own = job->pixels.data() + (job->bordered ? size_t(kBorder) * size_t(stride) + kBorder : 0);
    job->complaint = paint(own, stride);
    job->opaque = AllOpaque(own, width, height, stride);
    if (job->bordered) FillBorder(job->pixels.data(), width, height);
  });
  TexturePtr texture = job->texture;
  m_painted.push_back(std::move(job));
  return texture;
}

void Renderer::WritePainted() {
  if (m_painted.empty()) return;
  WorkerPool::Drawing().WaitAll();
  for (const auto& job : m_painted) {
    if (!job->complaint.empty()) LogError("{}", job->complaint);
    SDL_UpdateTexture(job->texture->m_handle, &job->rect, job->pixels.data(), job->rect.w * 4);
    job->texture->m_opaque = job->opaque;
  }
  m_painted.clear();
}

// With no draw gathered, the places let go are free again, and a page nothing lies on any more gives its
// memory back.
void Renderer::Recycle() {
  for (const auto& page : m_pages) {
    for (const ShelfPacker::Place& place : page->released) page->packer.Remove(place);
    page->released.clear();
  }
  std::erase_if(m_pages, [](const auto& page) { return page->packer.Empty() && page.use_count() == 1; });
}

void Renderer::StartFrame() {
  Flush();
  Recycle();
  drawCalls = 0;
  driverCalls = 0;
  triangles = 0;
  cleared = false;
  pixelsCovered = 0;
  m_clip.reset();
  SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
}

// The clearing waits for the first draw: over the whole window and opaque, it hides every pixel the clearing
// would set, and the driver is spared a pass over the window.
void Renderer::Clear(Color c) {
  StartFrame();
  m_clear = c;
}

bool Renderer::CoversWindow(const Texture& texture, const Vertex* v, int count, const Rect& bounds,
                            double area) const {
  if (m_clip || !texture.opaque() || count != 4) return false;
  if (bounds.x > 0 || bounds.y > 0 || bounds.x + bounds.w < m_width || bounds.y + bounds.h < m_height)
    return false;
  // A quad whose two triangles fill their bounds (a rectangle upright in the window)...
  if (std::abs(area - double(bounds.w) * double(bounds.h)) > 0.5) return false;
  // ...with the texture's own pixels, at full strength.
  for (int i = 0; i < count; ++i) {
    const Vertex& p = v[i];
    if (p.color.a < 1 || p.uv.x < 0 || p.uv.x > 1 || p.uv.y < 0 || p.uv.y > 1) return false;
  }
  return true;
}

void Renderer::Rehearse(const std::function<void(Renderer&)>& paint) {
  StartFrame();
  m_rehearsing = true;
  paint(*this);
  Flush();
  m_rehearsing = false;
}

void Renderer::SetClip(const std::optional<Rect>& r) { m_clip = r; }

bool Renderer::Shows(const Vec2* corners, int count) const {
  Vec2 low = corners[0], high = corners[0];
  for (int i = 1; i < count; ++i) low = glm::min(low, corners[i]), high = glm::max(high, corners[i]);
  Rect area{0, 0, float(m_width), float(m_height)};
  if (m_clip) area = area.Intersect(*m_clip);
  return low.x < area.x + area.w && high.x > area.x && low.y < area.y + area.h && high.y > area.y;
}

void Renderer::Triangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                         int indexCount) {
  if (count <= 0 || indexCount <= 0) return;
  const Texture* t = texture ? texture : White().get();
  if (!t) return;
  ++drawCalls;
  Vec2 low = v[0].position, high = v[0].position;
  for (int i = 1; i < count; ++i) low = glm::min(low, v[i].position), high = glm::max(high, v[i].position);
  Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
  // Wholly outside the window or the clip, it is not drawn at all.
  if (bounds.x >= m_width || bounds.y >= m_height || bounds.x + bounds.w <= 0 || bounds.y + bounds.h <= 0)
    return;
  if (m_clip) {
    bounds = bounds.Intersect(*m_clip);
    if (bounds.Empty()) return;
  }
  double area = 0;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const Vec2 a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
  }
  pixelsCovered += area;
  triangles += indexCount / 3;
  if (m_clear && m_batchCount == 0 && indexCount == 6 && CoversWindow(*t, v, count, bounds, area))
    m_clear.reset();
  Batch& batch = BatchFor(t->handle(), bounds);
  const Rect& place = t->area();
  const int base = int(batch.vertices.size());
  for (int i = 0; i < count; ++i) {
    const Color& c = v[i].color;
    batch.vertices.push_back({{v[i].position.x, v[i].position.y},
                              {Byte(c.r * c.a), Byte(c.g * c.a), Byte(c.b * c.a), Byte(c.a)},
                              {place.x + v[i].uv.x * place.w, place.y + v[i].uv.y * place.h}});
  }
  for (int i = 0; i < indexCount; ++i) batch.indices.push_back(base + indices[i]);
}

// The latest batch of this texture and clip that no later batch overlaps within `bounds`, else a new one.
Renderer::Batch& Renderer::BatchFor(SDL_Texture* texture, const Rect& bounds) {
  // A pixel of margin: triangles that only touch may share the pixels of their edge.
  const Rect near{bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2};
  const auto overlaps = [&](const Rect& r) {
    return near.x < r.x + r.w && r.x < near.x + near.w && near.y < r.y + r.h && r.y < near.y + near.h;
  };
  // Looking back this far at most keeps a frame of many draws cheap.
  constexpr size_t kLookBack = 48;
  for (size_t i = m_batchCount; i-- > 0 && m_batchCount - i <= kLookBack;) {
    Batch& batch = m_batches[i];
    if (batch.texture == texture && SameClip(batch.clip, m_clip)) {
      batch.bounds.push_back(bounds);
      return batch;
    }
    if (std::any_of(batch.bounds.begin(), batch.bounds.end(), overlaps)) break;
  }
  if (m_batchCount == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_batchCount++];
  batch.texture = texture;
  batch.clip = m_clip;
  batch.bounds.assign(1, bounds);
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

void Renderer::Flush() {
  WritePainted();
  if (m_clear) {
    if (!m_rehearsing) {
      const Color c = *m_clear;
      SDL_RenderSetClipRect(m_renderer, nullptr);
      SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
      SDL_RenderClear(m_renderer);
    }
    m_clear.reset();
    cleared = true;
  }
  if (m_batchCount == 0) return;
  std::optional<Rect> clip;
  SDL_RenderSetClipRect(m_renderer, nullptr);
  for (size_t i = 0; i < m_batchCount; ++i) {
    const Batch& batch = m_batches[i];
    ++driverCalls;
    if (m_rehearsing) continue;
    if (!SameClip(batch.clip, clip)) {
      clip = batch.clip;
      if (clip) {
        const SDL_Rect rect{int(std::floor(clip->x)), int(std::floor(clip->y)), int(std::ceil(clip->w)),
                            int(std::ceil(clip->h))};
        SDL_RenderSetClipRect(m_renderer, &rect);
      } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
      }
    }
    SDL_RenderGeometry(m_renderer, batch.texture, batch.vertices.data(), int(batch.vertices.size()),
                       batch.indices.data(), int(batch.indices.size()));
  }
  m_batchCount = 0;
}

void Renderer::Quad(const Texture* texture, const Vec2 corners[4], Color color, Rect uv) {
  // corners: bottom left, top left, top right, bottom right (window pixels)
  const Vertex v[4] = {{corners[0], color, {uv.x, uv.y + uv.h}},
                       {corners[1], color, {uv.x, uv.y}},
                       {corners[2], color, {uv.x + uv.w, uv.y}},
                       {corners[3], color, {uv.x + uv.w, uv.y + uv.h}}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, v, 4, kIndices, 6);
}

void Renderer::Present() {
  Flush();
  Recycle();
  SDL_RenderPresent(m_renderer);
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  Flush();
  if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) return false;
  rgba.resize(size_t(width) * size_t(height) * 4);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

}  // namespace sixfold

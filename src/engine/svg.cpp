#include "engine/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "base/log.h"

namespace sixfold {
namespace {

struct Loaded {
  RsvgHandle* handle = nullptr;
  Vec2 size{0, 0};
  std::optional<bool> flat;
  // A picture is drawn by one thread at a time: the main thread, or a worker painting its raster.
  std::unique_ptr<std::mutex> drawing = std::make_unique<std::mutex>();
};

std::map<std::string, Loaded>& Handles() {
  static std::map<std::string, Loaded> handles;
  return handles;
}
// A raster by the file (and, for a nine-slice, its slices) and its size.
using RasterKey = std::tuple<std::string, int, int>;
std::map<RasterKey, TexturePtr>& Rasters() {
  static std::map<RasterKey, TexturePtr> rasters;
  return rasters;
}

// The rasters kept for reuse. Past the budget, those that no sprite draws any more are let go, so that the
// memory stays flat however many screens and sizes come and go.
constexpr size_t kRasterBudget = 48u << 20;
size_t g_raster_bytes = 0;

void KeepWithinBudget() {
  if (g_raster_bytes > kRasterBudget) ReleaseUnusedRasters();
}

const Loaded* Load(const std::filesystem::path& path) {
  auto& handles = Handles();
  const std::string key = path.string();
  if (auto it = handles.find(key); it != handles.end()) return it->second.handle ? &it->second : nullptr;
  GError* error = nullptr;
  Loaded loaded;
  loaded.handle = rsvg_handle_new_from_file(key.c_str(), &error);
  if (!loaded.handle) {
    LogError("cannot read the picture {}: {}", key, error ? error->message : "unknown");
    if (error) g_error_free(error);
    handles[key] = std::move(loaded);
    return nullptr;
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(loaded.handle, &w, &h)) {
    RsvgRectangle viewbox;
    gboolean has_viewbox = false;
    rsvg_handle_get_intrinsic_dimensions(loaded.handle, nullptr, nullptr, nullptr, nullptr, &has_viewbox,
                                         &viewbox);
    w = has_viewbox ? viewbox.width : 100, h = has_viewbox ? viewbox.height : 100;
  }
  loaded.size = {float(w), float(h)};
  return &(handles[key] = std::move(loaded));
}

}  // namespace

std::optional<Vec2> SvgSize(const std::filesystem::path& path) {
  const Loaded* loaded = Load(path);
  if (!loaded) return std::nullopt;
  return loaded->size;
}

// Only small pictures are looked at: one colour all over needs no more than a few pixels to say so.
constexpr int kFlatLookLimit = 64;

bool SvgIsFlat(const std::filesystem::path& path) {
  auto& handles = Handles();
  if (!Load(path)) return false;
  Loaded& loaded = handles[path.string()];
  if (loaded.flat) return *loaded.flat;
  loaded.flat = false;
  const int w = int(std::ceil(loaded.size.x)), h = int(std::ceil(loaded.size.y));
  if (w <= 0 || h <= 0 || w > kFlatLookLimit || h > kFlatLookLimit) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle own{0, 0, double(w), double(h)};
  const std::lock_guard lock(*loaded.drawing);
  if (rsvg_handle_render_document(loaded.handle, cr, &own, nullptr)) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint32_t first = *reinterpret_cast<const uint32_t*>(data);
    bool same = true;
    for (int y = 0; y < h && same; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
      same = std::all_of(row, row + w, [first](uint32_t p) { return p == first; });
    }
    loaded.flat = same;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return *loaded.flat;
}

namespace {
// The picture drawn into a surface, stretched to it: sprites are drawn at their widget's size, not their own
// aspect. Answers what went wrong, or nothing.
std::string Draw(const Loaded& loaded, const std::string& name, cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, width / double(loaded.size.x), height / double(loaded.size.y));
  const RsvgRectangle own{0, 0, double(loaded.size.x), double(loaded.size.y)};
  GError* error = nullptr;
  {
    const std::lock_guard lock(*loaded.drawing);
    rsvg_handle_render_document(loaded.handle, cr, &own, &error);
  }
  std::string complaint;
  if (error) {
    complaint = fmt::format("cannot draw the picture {}: {}", name, error->message);
    g_error_free(error);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return complaint;
}

// The picture drawn into a new surface of width x height pixels; none when it cannot be read.
cairo_surface_t* Render(const std::filesystem::path& path, int width, int height) {
  const Loaded* loaded = Load(path);
  if (!loaded) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (const std::string complaint = Draw(*loaded, path.string(), surface); !complaint.empty())
    LogError("{}", complaint);
  return surface;
}

// The surface's pixels as a texture; the surface is let go.
TexturePtr Upload(cairo_surface_t* surface) {
  Renderer* renderer = Renderer::Current();
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  TexturePtr texture;
  if (renderer && cairo_image_surface_get_stride(surface) == width * 4)
    texture = renderer->MakeTexture(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                                    width, height);
  cairo_surface_destroy(surface);
  return texture;
}

// Nine-slices composed at the size of a panel, shared by the panels that draw them and gone with the last: a
// panel whose size keeps changing (a bar that fills) leaves none behind.
std::map<RasterKey, std::weak_ptr<Texture>>& Composites() {
  static std::map<RasterKey, std::weak_ptr<Texture>> composites;
  return composites;
}
}  // namespace

// A new screen's art is painted on the drawing's workers, side by side, while the frame that first shows it
// goes on; the frame waits for it before its draws are handed over.
TexturePtr RasterizeSvg(const std::filesystem::path& path, int width, int height) {
  width = std::clamp(width, 1, 4096), height = std::clamp(height, 1, 4096);
  const RasterKey key{path.string(), width, height};
  if (auto it = Rasters().find(key); it != Rasters().end()) return it->second;
  Renderer* renderer = Renderer::Current();
  if (!renderer) return nullptr;
  const Loaded* loaded = Load(path);
  if (!loaded) return nullptr;
  TexturePtr texture = renderer->MakeTextureLater(
      width, height, [loaded, name = path.string(), width, height](uint32_t* pixels, int stride) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride * 4);
        std::string complaint = Draw(*loaded, name, surface);
        cairo_surface_destroy(surface);
        return complaint;
      });
  if (texture) g_raster_bytes += size_t(width) * size_t(height) * 4;
  KeepWithinBudget();
  Rasters()[key] = texture;
  return texture;
}

TexturePtr RasterizeSvgSliced(const std::filesystem::path& path, const NineSlice& slice, int width,
                              int height) {
  width = std::clamp(width, 1, 4096), height = std::clamp(height, 1, 4096);
  const int ownW = std::clamp(slice.ownWidth, 1, 4096), ownH = std::clamp(slice.ownHeight, 1, 4096);
  const int* b = slice.border;
  const int* d = slice.drawnBorder;
  const RasterKey key{fmt::format("{}#{}x{}:{},{},{},{}:{},{},{},{}", path.string(), ownW, ownH, b[0], b[1],
                                  b[2], b[3], d[0], d[1], d[2], d[3]),
                      width, height};
  auto& composites = Composites();
  if (auto it = composites.find(key); it != composites.end())
    if (TexturePtr alive = it->second.lock()) return alive;
  if (!Renderer::Current()) return nullptr;
  cairo_surface_t* own = Render(path, ownW, ownH);
  if (!own) return nullptr;
  // Edges of the three columns and rows, from the left and from the top, in the picture and as drawn.
  const int sx[4] = {0, b[0], ownW - b[2], ownW}, sy[4] = {0, b[3], ownH - b[1], ownH};
  const int dx[4] = {0, d[0], width - d[2], width}, dy[4] = {0, d[3], height - d[1], height};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const int sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
      const int dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
      cairo_save(cr);
      cairo_rectangle(cr, dx[i], dy[j], dw, dh);
      cairo_clip(cr);
      cairo_translate(cr, dx[i], dy[j]);
      cairo_scale(cr, double(dw) / sw, double(dh) / sh);
      cairo_set_source_surface(cr, own, -sx[i], -sy[j]);
      // As the driver samples one texture: between the pixels of neighbouring slices, and the edge repeated.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  cairo_destroy(cr);
  cairo_surface_destroy(own);
  cairo_surface_flush(surface);
  TexturePtr texture = Upload(surface);
  std::erase_if(composites, [](const auto& entry) { return entry.second.expired(); });
  composites[key] = texture;
  return texture;
}

void ClearSvgCache() {
  Rasters().clear();
  Composites().clear();
  g_raster_bytes = 0;
}

void ReleaseUnusedRasters() {
  auto& rasters = Rasters();
  for (auto it = rasters.begin(); it != rasters.end();) {
    if (it->second.use_count() <= 1) {
      if (it->second) g_raster_bytes -= size_t(it->second->width()) * size_t(it->second->height()) * 4;
      it = rasters.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sixfold

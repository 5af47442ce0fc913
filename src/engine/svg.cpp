#include "engine/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "base/log.h"

namespace sixfold {
namespace {

struct Loaded {
  RsvgHandle* handle = nullptr;
  Vec2 size{0, 0};
  std::optional<bool> flat;
};

std::map<std::string, Loaded>& Handles() {
  static std::map<std::string, Loaded> handles;
  return handles;
}
std::map<std::tuple<std::string, int, int>, TexturePtr>& Rasters() {
  static std::map<std::tuple<std::string, int, int>, TexturePtr> rasters;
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
    handles[key] = loaded;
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
  return &(handles[key] = loaded);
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

TexturePtr RasterizeSvg(const std::filesystem::path& path, int width, int height) {
  width = std::clamp(width, 1, 4096), height = std::clamp(height, 1, 4096);
  auto& rasters = Rasters();
  const auto key = std::make_tuple(path.string(), width, height);
  if (auto it = rasters.find(key); it != rasters.end()) return it->second;
  const Loaded* loaded = Load(path);
  Renderer* renderer = Renderer::Current();
  if (!loaded || !renderer) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Stretch to the asked size: sprites are drawn at their widget's size, not their own aspect.
  cairo_scale(cr, width / double(loaded->size.x), height / double(loaded->size.y));
  const RsvgRectangle own{0, 0, double(loaded->size.x), double(loaded->size.y)};
  GError* error = nullptr;
  rsvg_handle_render_document(loaded->handle, cr, &own, &error);
  if (error) {
    LogError("cannot draw the picture {}: {}", path.string(), error->message);
    g_error_free(error);
  }
  cairo_surface_flush(surface);
  TexturePtr texture;
  const int stride = cairo_image_surface_get_stride(surface);
  if (stride == width * 4)
    texture = renderer->MakeTexture(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                                    width, height);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (texture) g_raster_bytes += size_t(width) * size_t(height) * 4;
  KeepWithinBudget();
  rasters[key] = texture;
  return texture;
}

void ClearSvgCache() { Rasters().clear(); }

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

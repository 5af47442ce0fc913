// Art: SVG files rasterised by librsvg at the pixel size they are drawn at, and cached.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/renderer.h"

namespace sixfold {

// The SVG's own size in its units, or none when the file cannot be read.
std::optional<Vec2> SvgSize(const std::filesystem::path& path);
// The picture is of one colour all over (a small picture, read once): its own raster, stretched, shows it at
// any size.
bool SvgIsFlat(const std::filesystem::path& path);
// The picture at width x height pixels (cached by file and size); none when the file cannot be read.
TexturePtr RasterizeSvg(const std::filesystem::path& path, int width, int height);
// A nine-slice of a picture, in pixels: its borders (left, bottom, right, top) in the picture rasterised at
// ownWidth x ownHeight, and the same borders as they are drawn.
struct NineSlice {
  int ownWidth = 0, ownHeight = 0;
  int border[4] = {0, 0, 0, 0};
  int drawnBorder[4] = {0, 0, 0, 0};
  bool operator==(const NineSlice&) const = default;
};
// The picture nine-sliced to width x height pixels (shared while it is drawn): its corners keep their size,
// its edges and middle stretch, as the slices drawn one by one from its own raster would show it.
TexturePtr RasterizeSvgSliced(const std::filesystem::path& path, const NineSlice& slice, int width,
                              int height);
void ClearSvgCache();
// Lets go of the cached rasters that nothing holds any more (the art of screens that have closed).
void ReleaseUnusedRasters();

}  // namespace sixfold

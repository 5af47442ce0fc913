/*
 * Decodes an image file with SDL_image, converts it to 32-bit ARGB, multiplies each colour by its
 * alpha and gives the packed pixels to the current renderer to make a texture.
 */
#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "base/log.h"

namespace sixfold {

TexturePtr LoadImageTexture(const std::filesystem::path& path) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) return nullptr;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    LogWarning("could not read the picture {}: {}", path.string(), IMG_GetError());
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    LogWarning("could not convert the picture {}: {}", path.string(), SDL_GetError());
    return nullptr;
  }
  std::vector<uint32_t> pixels(size_t(argb->w) * size_t(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by the pitch in bytes, which may exceed four times the width.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100, and alpha
      // 255 leaves a colour unchanged.
      const auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
      pixels[size_t(y) * size_t(argb->w) + size_t(x)] =
          a << 24 | mul((p >> 16) & 255) << 16 | mul((p >> 8) & 255) << 8 | mul(p & 255);
    }
  }
  TexturePtr texture = renderer->MakeTexture(pixels.data(), argb->w, argb->h);
  SDL_FreeSurface(argb);
  return texture;
}

}  // namespace sixfold

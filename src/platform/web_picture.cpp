/*
 * Decodes image bytes into tightly packed 32-bit pixels and turns those back into PNG bytes or
 * into a texture. The argb vector is the source for both outputs and keeps straight alpha, which
 * the PNG gets as it is; the texture gets a premultiplied copy. Once made, the texture is kept, so
 * later changes to argb do not reach it.
 */
#include "platform/web_picture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace sixfold {

std::shared_ptr<WebPicture> WebPicture::Decode(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 hands the stream to the loader, which closes it on failure too.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  auto picture = std::make_shared<WebPicture>();
  picture->width = argb->w;
  picture->height = argb->h;
  picture->argb.resize(size_t(argb->w) * size_t(argb->h));
  // Rows are copied singly because pitch counts bytes and may include padding, while argb has
  // none: pixel (x, y) lands at y * width + x.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy_n(row, argb->w, picture->argb.begin() + ptrdiff_t(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return picture;
}

std::optional<std::string> WebPicture::EncodePng() const {
  // SDL wants writable pixels and the surface does not own them, so this copy has to outlive the
  // surface.
  std::vector<uint32_t> pixels = argb;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return std::nullopt;
  std::string out;
  SDL_RWops* rw = SDL_AllocRW();
  // A growing write-only stream into `out`.
  rw->hidden.unknown.data1 = &out;
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t num) -> size_t {
    static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * num);
    // SDL expects the number of items written, not of bytes.
    return num;
  };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  // The 1 closes the stream after saving, which runs the close function above and frees it.
  const int result = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (result != 0 || out.empty()) return std::nullopt;
  return out;
}

const TexturePtr& WebPicture::Texture() {
  if (m_texture) return m_texture;
  Renderer* renderer = Renderer::Current();
  // Nothing is stored here, so a later call tries again.
  if (!renderer) return m_texture;
  std::vector<uint32_t> pixels(argb.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t p = argb[i], a = p >> 24;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100, and alpha
    // 0 gives 0.
    const auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    pixels[i] = a << 24 | mul((p >> 16) & 255) << 16 | mul((p >> 8) & 255) << 8 | mul(p & 255);
  }
  m_texture = renderer->MakeTexture(pixels.data(), width, height);
  return m_texture;
}

}  // namespace sixfold

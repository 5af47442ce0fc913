#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <map>
#include <string>
#include <vector>

#include "base/log.h"

namespace sixfold {

namespace {

// A file's pixels, premultiplied, or why there are none.
struct Decoded {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  std::string error;
};

// Reads and converts the file; touches nothing shared, so that it may run on any thread.
Decoded Decode(const std::filesystem::path& path) {
  Decoded out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    out.error = fmt::format("could not read the picture {}: {}", path.string(), IMG_GetError());
    return out;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    out.error = fmt::format("could not convert the picture {}: {}", path.string(), SDL_GetError());
    return out;
  }
  out.width = argb->w, out.height = argb->h;
  out.pixels.resize(size_t(argb->w) * size_t(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      const auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
      out.pixels[size_t(y) * size_t(argb->w) + size_t(x)] =
          a << 24 | mul((p >> 16) & 255) << 16 | mul((p >> 8) & 255) << 8 | mul(p & 255);
    }
  }
  SDL_FreeSurface(argb);
  return out;
}

// Files being read ahead, by path, until a load takes them. Only the main thread touches the map.
std::map<std::string, std::future<Decoded>>& Prefetched() {
  static std::map<std::string, std::future<Decoded>> prefetched;
  return prefetched;
}

}  // namespace

void PrefetchImage(const std::filesystem::path& path) {
  auto& prefetched = Prefetched();
  if (prefetched.contains(path.string())) return;
  // The decoders are set up here, once, so that the reading thread only reads.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  prefetched.emplace(path.string(), std::async(std::launch::async, Decode, path));
}

TexturePtr LoadImageTexture(const std::filesystem::path& path) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) return nullptr;
  Decoded decoded;
  auto& prefetched = Prefetched();
  if (auto it = prefetched.find(path.string()); it != prefetched.end()) {
    decoded = it->second.get();
    prefetched.erase(it);
  } else {
    decoded = Decode(path);
  }
  if (decoded.pixels.empty()) {
    LogWarning("{}", decoded.error);
    return nullptr;
  }
  return renderer->MakeTexture(decoded.pixels.data(), decoded.width, decoded.height);
}

}  // namespace sixfold

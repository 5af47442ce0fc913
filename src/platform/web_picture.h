// A picture decoded from downloaded or stored bytes, kept as pixels so that it can be written back as PNG
// and drawn once a renderer is open.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/renderer.h"

namespace sixfold {

struct WebPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // straight alpha, row by row from the top

  // None when the bytes are no image that the loader reads.
  static std::shared_ptr<WebPicture> Decode(std::string_view bytes);
  std::optional<std::string> EncodePng() const;
  // Premultiplied for the renderer; made on first use, none while no renderer is open.
  const TexturePtr& Texture();

 private:
  TexturePtr m_texture;
};

}  // namespace sixfold

// Pictures from image files (PNG, JPEG) made into textures, with their alpha premultiplied as the renderer
// draws it.
#pragma once

#include <filesystem>

#include "engine/renderer.h"

namespace sixfold {

// The picture as a texture; none, with a logged reason, when the file cannot be read or no renderer is open.
TexturePtr LoadImageTexture(const std::filesystem::path& path);

}  // namespace sixfold

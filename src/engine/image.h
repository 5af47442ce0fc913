// Pictures from image files (PNG, JPEG) made into textures, with their alpha premultiplied as the renderer
// draws it.
#pragma once

#include <filesystem>

#include "engine/renderer.h"

namespace sixfold {

// The picture as a texture; none, with a logged reason, when the file cannot be read or no renderer is open.
TexturePtr LoadImageTexture(const std::filesystem::path& path);
// Starts reading the file on a thread of its own, for a screen still to come: LoadImageTexture of the same
// file then takes the pixels read (waiting for them if need be) and leaves only the upload to the frame.
void PrefetchImage(const std::filesystem::path& path);

}  // namespace sixfold

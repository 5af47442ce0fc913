// Pictures of the shop and promotion screens: each address is downloaded once and kept as a PNG file.
#include "base/files.h"
#include "base/hash.h"
#include "base/log.h"
#include "platform/files/path_helper.h"
#include "platform/web_fetch.h"
#include "ui/hub/stm.h"

namespace sixfold {

std::string STM::TextureCachePath(std::string_view url) {
  const auto folder = PathHelper::persistentDataPath();
  const std::string name = "Banner/" + std::to_string(static_cast<int32_t>(Fnv1a32(url)));
  return folder ? (*folder / name).string() : name;
}

Task STM::Load_Texture(std::string url, std::function<void(Texture2DResult&)> callback) {
  LogInfo("[Load_Texture - 인터넷 경로] : {}", url);
  const fs::path path = TextureCachePath(url);
  Texture2DResult result;
  LogInfo("[Load_Texture - 저장 경로] : {}", path.string());
  if (const auto bytes = ReadFile(path)) result.m_texture = WebPicture::Decode(*bytes);
  if (!result.m_texture) {
    auto fetch = std::make_unique<WebFetch>(url, 60);
    while (!fetch->IsDone()) co_await WaitFrame();
    const bool ok = fetch->Error().empty();
    if (ok) result.m_texture = WebPicture::Decode(fetch->Body());
    if (!result.m_texture)
      LogWarning("[Load_Texture] failed: {}", ok ? "the answer is no picture" : fetch->Error());
    const auto png = result.m_texture ? result.m_texture->EncodePng() : std::nullopt;
    std::error_code ec;
    if (png && (fs::create_directories(path.parent_path(), ec), !WriteFileAtomic(path, *png)))
      LogWarning("[Load_Texture] could not keep {}", path.string());
  }
  if (callback) callback(result);
}

}  // namespace sixfold

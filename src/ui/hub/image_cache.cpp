// Pictures of the shop and promotion screens: each address is downloaded once and kept as a PNG file.
#include <chrono>
#include <future>
#include <mutex>

#include "base/background_work.h"
#include "base/files.h"
#include "base/hash.h"
#include "base/log.h"
#include "platform/files/path_helper.h"
#include "platform/web_fetch.h"
#include "platform/web_picture.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {
bool HoldsFile(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}
}  // namespace

std::string STM::TextureCachePath(std::string_view url) {
  const auto folder = PathHelper::persistentDataPath();
  const std::string name = "Banner/" + std::to_string(static_cast<int32_t>(Fnv1a32(url)));
  // Without a folder of the player's own a picture is kept in memory alone, never beside the program.
  return folder ? (*folder / name).string() : std::string();
}

Task STM::Load_Texture(std::string url, std::function<void(Texture2DResult&)> callback) {
  LogInfo("[Load_Texture - 인터넷 경로] : {}", url);
  const fs::path path = TextureCachePath(url);
  Texture2DResult result;
  LogInfo("[Load_Texture - 저장 경로] : {}", path.string());
  bool keptIsBad = false;  // a kept file that is no picture is written over once the download is in
  if (!path.empty() && HoldsFile(path)) {
    if (const auto bytes = ReadFile(path)) result.m_texture = WebPicture::Decode(*bytes);
    keptIsBad = !result.m_texture;
    if (keptIsBad) LogWarning("[Load_Texture] the kept picture cannot be read; it is fetched again");
  }
  if (!result.m_texture) {
    auto fetch = std::make_unique<WebFetch>(url, 60);
    while (!fetch->IsDone()) co_await WaitFrame();
    const bool ok = fetch->Error().empty();
    // Decoding the picture and keeping it as PNG take some frames' time: they are done beside the game.
    struct Kept {
      std::shared_ptr<WebPicture> picture;
      bool failedToKeep = false;
    };
    auto busy = std::make_shared<BackgroundWork::Scope>();
    std::future<Kept> keeping = std::async(std::launch::async, [&fetch, ok, path, keptIsBad, busy] {
      Kept kept;
      if (ok) kept.picture = WebPicture::Decode(fetch->Body());
      const auto png = kept.picture ? kept.picture->EncodePng() : std::nullopt;
      // Screens that show the same picture load it side by side: the first to finish keeps it, and the
      // others find it kept rather than write it again; a file found unreadable is written over.
      static std::mutex keepingOne;
      const std::lock_guard<std::mutex> lock(keepingOne);
      std::error_code ec;
      kept.failedToKeep = png && !path.empty() && (keptIsBad || !HoldsFile(path)) &&
                          (fs::create_directories(path.parent_path(), ec), !WriteFileAtomic(path, *png));
      return kept;
    });
    while (keeping.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await WaitFrame();
    const Kept kept = keeping.get();
    result.m_texture = kept.picture;
    if (!result.m_texture)
      LogWarning("[Load_Texture] failed: {}", ok ? "the answer is no picture" : fetch->Error());
    if (kept.failedToKeep) LogWarning("[Load_Texture] could not keep {}", path.string());
  }
  if (callback) callback(result);
}

}  // namespace sixfold

// Local content files (one text each, optionally encrypted for this device) and web downloads of a text
// or a picture, run as tasks that the caller waits for.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/web_picture.h"

namespace sixfold {

struct DownloadRequest {
  explicit DownloadRequest(std::string url) : Url(std::move(url)) {}
  bool IsLoaded = false;  // finished, well or not
  std::string Text;       // the body on success
  std::string Url;
};

struct Texture2DRequest {
  explicit Texture2DRequest(std::string url) : Url(std::move(url)) {}
  bool IsLoaded = false;
  std::shared_ptr<WebPicture> Texture2D;  // the decoded picture on success
  std::string Url;
  void Dispose() {
    if (!Url.empty()) Texture2D.reset();
  }
};

class ResourceManager : public Component {
 public:
  SIXFOLD_CONTROLLER(ResourceManager)
  static constexpr const char* RootPath = "Contents/";
  // A picture download has no deadline of its own in the game; this bounds a server that never answers.
  static inline double pictureTimeout = 60;

  std::optional<std::string> LoadText(const std::string& filePath, bool decrypt) {
    return LoadTextInFile(filePath, decrypt);
  }
  // A file written encrypted and read as plain is tried once more with decryption.
  std::optional<std::string> LoadTextInFile(const std::string& filePath, bool decrypt);
  bool SaveContentsText(const std::string& filePath, const std::string& text, bool encrypt) {
    return SaveTextInFile(filePath, text, encrypt);
  }
  bool SaveTextInFile(const std::string& filePath, const std::string& text, bool encrypt);

  // The request is shared so that a caller that goes away leaves nothing dangling.
  static Task ProcessDownloadFile(std::shared_ptr<DownloadRequest> request, float timeout);
  static Task ProcessLoadTextureFromUrl(std::shared_ptr<Texture2DRequest> request);
};

}  // namespace sixfold

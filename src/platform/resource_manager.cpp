/*
 * Reads and writes text files below one content root and downloads texts or pictures over the web.
 * Loading and saving build their paths the same way and use matching conversions, so a text saved
 * here can be loaded here again. The downloads are coroutines that poll a transfer once per frame,
 * put the outcome into a request shared with the caller, and set IsLoaded last. A failed load or
 * save is logged and returned as an empty optional or false.
 */
#include "platform/resource_manager.h"

#include <algorithm>

#include "base/files.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/time.h"
#include "platform/content_format.h"
#include "platform/encryption_helper.h"
#include "platform/files/path_helper.h"
#include "platform/web_fetch.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // pictureTimeout is initialized from a constant, so it already holds 60 when this initializer
  // records it.
  KeepInitialValues(ResourceManager::pictureTimeout);
  return true;
}();
}  // namespace

namespace {

// Separators are unified before the root is put in front: "Text\Quest.txt" becomes
// "Contents/Text/Quest.txt".
std::string ContentPath(std::string filePath) {
  std::replace(filePath.begin(), filePath.end(), '\\', '/');
  return std::string(ResourceManager::RootPath) + filePath;
}

// Empty when the file is missing; the reason otherwise.
std::optional<std::string> LoadFile(const std::string& filePath, bool decrypt, std::string* error) {
  const auto path = PathHelper::GetPersistentFile(ContentPath(filePath));
  if (!path) {
    LogWarning("LoadFile : {}", filePath);
    return std::nullopt;
  }
  auto bytes = ReadFile(*path);
  if (!bytes) {
    *error = "the file could not be read";
    return std::nullopt;
  }
  if (decrypt) {
    bytes = EncryptionHelper::Decrypt(*bytes);
    if (!bytes) {
      *error = "the file does not decrypt";
      return std::nullopt;
    }
  }
  auto text = DeserializeContentText(*bytes);
  if (!text) *error = "the file holds no text";
  return text;
}

}  // namespace

std::optional<std::string> ResourceManager::LoadTextInFile(const std::string& filePath, bool decrypt) {
  std::string error;
  auto text = LoadFile(filePath, decrypt, &error);
  // No text and no error means that the file is missing, which a second try with decryption could
  // not change.
  if (text || error.empty()) return text;
  if (!decrypt) {
    error.clear();
    text = LoadFile(filePath, true, &error);
    if (text || error.empty()) return text;
  }
  LogWarning("Contents LoadText Failed: {}", error);
  return std::nullopt;
}

bool ResourceManager::SaveTextInFile(const std::string& filePath, const std::string& text, bool encrypt) {
  try {
    std::string bytes = SerializeContentText(text);
    if (encrypt) bytes = EncryptionHelper::Encrypt(bytes);
    // Checked before SaveData, so that an empty result never replaces a file that is already
    // there.
    if (bytes.empty()) throw std::runtime_error("the text did not encrypt");
    if (!PathHelper::SaveData(ContentPath(filePath), bytes))
      throw std::runtime_error("no data folder took it");
    return true;
  } catch (const std::exception& e) {
    LogError("SaveFile Error! : {}\n{}", filePath, e.what());
    return false;
  }
}

Task ResourceManager::ProcessDownloadFile(std::shared_ptr<DownloadRequest> request, float timeout) {
  request->IsLoaded = false;
  request->Text.clear();
  if (request->Url.empty()) {
    LogInfo("url is null");
    co_return;
  }
  LogInfo("downloading... :: {}", request->Url);
  const double deadline = Time::realtime + timeout;
  // The transfer's own limit is a little longer, so that the frame check below decides the deadline.
  auto fetch = std::make_unique<WebFetch>(request->Url, double(timeout) + 1);
  while (!fetch->IsDone()) {
    // IsDone is tested first after each frame, so a transfer that has ended by then still counts
    // even if the deadline has just passed. On a timeout Text stays empty and IsLoaded becomes
    // true.
    if (Time::realtime > deadline) {
      LogWarning("ProcessDownloadFile WWW ERROR :: timeout");
      request->IsLoaded = true;
      co_return;
    }
    co_await WaitFrame();
  }
  if (fetch->Error().empty())
    request->Text = fetch->Body();
  else
    LogWarning("ProcessDownloadFile WWW ERROR :: {}", fetch->Error());
  request->IsLoaded = true;
}

Task ResourceManager::ProcessLoadTextureFromUrl(std::shared_ptr<Texture2DRequest> request) {
  request->IsLoaded = false;
  request->Texture2D.reset();
  if (request->Url.empty()) {
    LogInfo("url is null");
    co_return;
  }
  LogInfo("downloading... :: {}", request->Url);
  auto fetch = std::make_unique<WebFetch>(request->Url, pictureTimeout);
  while (!fetch->IsDone()) co_await WaitFrame();
  // The picture is assigned inside the second condition: an answer that does not decode leaves
  // Texture2D null, and the request still ends as loaded.
  if (!fetch->Error().empty())
    LogWarning("ProcessLoadTextureFromUrl ERROR :: {}", fetch->Error());
  else if (!(request->Texture2D = WebPicture::Decode(fetch->Body())))
    LogWarning("ProcessLoadTextureFromUrl ERROR :: the answer is no picture");
  request->IsLoaded = true;
}

}  // namespace sixfold

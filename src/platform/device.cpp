/*
 * Passes sharing, links and app launches to replaceable service functions, and logs or answers
 * false where none is set. The text calls and picture calls build on one another: a picture call
 * without a picture ends as a plain text share. The two tasks first wait, for the drawn frame or
 * for the download, and then share through the same path.
 */
#include "platform/device.h"

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/time.h"
#include "platform/resource_manager.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(Device::services());
  return true;
}();
}  // namespace

Device::Services& Device::services() {
  // Created on first use, since the initializer above already needs it while the program's statics
  // are being set up.
  static Services s;
  return s;
}

void Device::ShareText(const std::string& title, const std::string& message) {
  ShareCustom(title + "\r\n" + message);
}

void Device::ShareCustom(const std::string& text) {
  if (services().share) return services().share(text);
  LogInfo("share: {}", text);
}

void Device::ShareImageTexture(const std::string& title, const std::string& message,
                               std::shared_ptr<WebPicture> image) {
  const std::string text = title + "\r\n" + message;
  if (!image) return ShareCustom(text);
  if (services().shareImage) return services().shareImage(text, std::move(image));
  LogInfo("share with a picture of {} x {}: {}", image->width, image->height, text);
}

Task Device::ShareImageScreenShot(std::string title, std::string message, int x, int y, int width,
                                  int height) {
  // The capture must wait until the frame is drawn, or it would not show the current one.
  co_await WaitEndOfFrame{};
  const auto screen = services().captureScreen ? services().captureScreen() : nullptr;
  std::shared_ptr<WebPicture> region;
  // A region that is empty or reaches outside the capture leaves the picture null, so the text is
  // shared alone. The test also keeps the row copies below within the pixel data.
  if (screen && width > 0 && height > 0 && x >= 0 && y >= 0 && x + width <= screen->width &&
      y + height <= screen->height) {
    region = std::make_shared<WebPicture>();
    region->width = width, region->height = height;
    region->argb.reserve(size_t(width) * size_t(height));
    // Rows of the capture run from the top; the region's origin is at the lower left.
    for (int row = 0; row < height; ++row) {
      // With a screen 100 high, y 10 and height 20, row 0 copies capture row 70 and row 19 copies
      // row 89, which is the region's bottom edge.
      const int from = screen->height - y - height + row;
      const auto start = screen->argb.begin() + std::ptrdiff_t(from) * screen->width + x;
      region->argb.insert(region->argb.end(), start, start + width);
    }
  }
  ShareImageTexture(title, message, region);
}

Task Device::ShareImageUrl(std::string title, std::string message, std::string url) {
  // The request is shared with the loader, which leaves its result in Texture2D for the call after
  // the wait.
  auto request = std::make_shared<Texture2DRequest>(url);
  co_await ResourceManager::ProcessLoadTextureFromUrl(request);
  ShareImageTexture(title, message, request->Texture2D);
}

void Device::OpenURL(const std::string& url) {
  if (services().openUrl) return services().openUrl(url);
  LogInfo("open link: {}", url);
}

bool Device::LaunchApp(const std::string& packageId) {
  // The flag true asks the service to start the app; CheckAppInstalled passes false to the same
  // service. Without a service both answer false.
  return services().otherApp ? services().otherApp(packageId, true) : false;
}

bool Device::CheckAppInstalled(const std::string& id) {
  return services().otherApp ? services().otherApp(id, false) : false;
}

void Device::LogStartupTime(std::string_view name) {
  if (DeviceFacts::IsTestBuild()) LogInfo("LogStartupTime: {}: {:.3f}", name, Time::realtime);
}

}  // namespace sixfold

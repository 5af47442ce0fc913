// The device's own services: the share sheet, links, other apps, and the start-up timing marks of test
// builds. The sheets themselves belong to the phone; here they are answered by the stand-ins that the floors
// above set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/task.h"
#include "platform/web_picture.h"

namespace sixfold {

class Device {
 public:
  // The share sheet with the text title, "\r\n", message.
  static void ShareText(const std::string& title, const std::string& message);
  // The share sheet with the text unchanged.
  static void ShareCustom(const std::string& text);
  // The share sheet with the text title, "\r\n", message and the picture attached.
  static void ShareImageTexture(const std::string& title, const std::string& message,
                                std::shared_ptr<WebPicture> image);
  // Shares a region of the screen (screen pixels, origin at the lower left), once the frame is drawn.
  static Task ShareImageScreenShot(std::string title, std::string message, int x, int y, int width,
                                   int height);
  // Shares a downloaded picture; a failed download shares the text alone.
  static Task ShareImageUrl(std::string title, std::string message, std::string url);
  // Opens a link: a page of the game's own stand-in host in a sheet, any other address with the desktop.
  static void OpenURL(const std::string& url);
  // True when the app with that id was started / could be started.
  static bool LaunchApp(const std::string& packageId);
  static bool CheckAppInstalled(const std::string& id);
  // In test builds: logs a named start-up mark with the seconds since start.
  static void LogStartupTime(std::string_view name);

  // What answers the calls above; without a phone each call only logs what it would have done.
  struct Services {
    std::function<void(const std::string& text)> share;
    std::function<void(const std::string& url)> openUrl;
    std::function<bool(const std::string& id, bool launch)> otherApp;
    std::function<void(const std::string& text, std::shared_ptr<WebPicture> image)> shareImage;
    // The whole screen as last drawn; none without a screen.
    std::function<std::shared_ptr<WebPicture>()> captureScreen;
  };
  static Services& services();
};

}  // namespace sixfold

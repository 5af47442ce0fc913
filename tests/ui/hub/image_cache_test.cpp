/*
 * Loads pictures through STM::Load_Texture from a picture service on this machine and checks what
 * is kept in a file and when that file is used. The fixture gives each test a data folder of its
 * own and a folder with one blue picture for PictureService to hand out. Load starts the task on a
 * host component and steps engine frames until the callback runs. Stopping the service, switching
 * DeviceFacts::reachable or clearing the data folder then shows where a picture came from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/store/test_support.h"
#include "platform/files/path_helper.h"
#include "platform/web_fetch.h"
#include "server/picture_service.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {
using testing::TempFolder;

// Adds nothing to Component; it is there so that the tests have something to call StartTask on.
struct TaskHost : Component {};

class ImageCache : public ::testing::Test {
 protected:
  void SetUp() override {
    PathHelper::SetDataFolder(m_data.Path());
    WebPicture blue;
    blue.width = blue.height = 1;
    blue.argb = {0xff0000ffu};
    std::ofstream(m_pictures.Path() / "blue.png", std::ios::binary) << *blue.EncodePng();
    m_host = Engine::Get().AdoptRoot(std::make_unique<GameObject>("Host"))->AddComponent<TaskHost>();
  }
  void TearDown() override {
    Engine::Get().Quit();
    PathHelper::SetDataFolder({});
  }
  // Loads the address and steps frames until the callback ran; answers the picture.
  std::shared_ptr<WebPicture> Load(const std::string& url) {
    bool called = false;
    std::shared_ptr<WebPicture> picture;
    m_host->StartTask(STM::Load_Texture(url, [&](STM::Texture2DResult& r) {
      called = true;
      picture = r.m_texture;
    }));
    // Up to 2000 rounds with a real sleep of 5 ms each, so a load has at least ten seconds to
    // finish. The game's own clock moves by only a sixtieth of a second a round.
    for (int i = 0; i < 2000 && !called; ++i) {
      Time::realtime += 1.0 / 60;
      Engine::Get().Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A load that fails and one that never ends would both answer null; this check tells them
    // apart.
    EXPECT_TRUE(called);
    return picture;
  }
  TempFolder m_data, m_pictures;
  TaskHost* m_host = nullptr;
};

TEST_F(ImageCache, DownloadsOnceAndServesFromTheDeviceAfterTheServerIsGone) {
  // Declared outside the block because the service stops at its end, while the addresses are still
  // needed to find the kept files.
  std::string url, missing;
  {
    PictureService service{m_pictures.Path()};
    ASSERT_GT(service.Start(), 0);
    url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/pictures/blue.png";
    missing = "http://127.0.0.1:" + std::to_string(service.Port()) + "/pictures/none.png";
    const auto first = Load(url);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->argb[0], 0xff0000ffu);
    EXPECT_FALSE(Load(missing));
  }
  EXPECT_TRUE(fs::exists(STM::TextureCachePath(url)));
  EXPECT_FALSE(fs::exists(STM::TextureCachePath(missing))) << "a failed download writes nothing";
  const auto again = Load(url);
  ASSERT_TRUE(again) << "served from the file with the server gone";
  EXPECT_EQ(again->argb[0], 0xff0000ffu);
}

// A kept file that is no picture (cut short, written over from outside) is fetched again and written over, so
// that the picture shows offline afterwards.
TEST_F(ImageCache, AnUnreadableKeptPictureIsFetchedAgainAndWrittenOver) {
  // Two kinds of damage: an empty file, and bytes that do not decode as a picture.
  for (const char* damage : {"", "not a picture"}) {
    std::string url;
    {
      PictureService service{m_pictures.Path()};
      ASSERT_GT(service.Start(), 0);
      url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/pictures/blue.png";
      m_data.Write(fs::relative(STM::TextureCachePath(url), m_data.Path()).string(), damage);
      ASSERT_TRUE(Load(url)) << damage;
    }
    // Read after the service has stopped. The file must hold a whole picture by then, since the
    // load below has no other source.
    const auto kept = ReadFile(STM::TextureCachePath(url));
    ASSERT_TRUE(kept && WebPicture::Decode(*kept)) << damage;
    EXPECT_TRUE(Load(url)) << "served from the file with the server gone";
  }
}

// Without a network only a picture kept before shows; nothing is fetched or written.
TEST_F(ImageCache, WithoutANetworkOnlyAKeptPictureShows) {
  PictureService service{m_pictures.Path()};
  // The service runs throughout, so the first load fails because of the flag alone and not for
  // want of a server.
  ASSERT_GT(service.Start(), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/pictures/blue.png";
  DeviceFacts::reachable = false;
  EXPECT_FALSE(Load(url));
  EXPECT_FALSE(fs::exists(STM::TextureCachePath(url)));
  DeviceFacts::reachable = true;
  ASSERT_TRUE(Load(url));
  DeviceFacts::reachable = false;
  EXPECT_TRUE(Load(url));
}

// Without a folder of the player's own a picture is shown but kept nowhere: not beside the program either.
TEST_F(ImageCache, WithoutAFolderAPictureIsKeptInMemoryAlone) {
  PictureService service{m_pictures.Path()};
  ASSERT_GT(service.Start(), 0);
  PathHelper::SetDataFolder({});
  const TempFolder here;
  const fs::path before = fs::current_path();
  // Works from an empty folder, so that a file written to a relative path would show up in it.
  fs::current_path(here.Path());
  const std::string url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/pictures/blue.png";
  // An EXPECT, so that a failure still reaches the last line, which puts the working folder back
  // for the tests that follow.
  EXPECT_TRUE(Load(url));
  EXPECT_EQ(STM::TextureCachePath(url), "");
  EXPECT_TRUE(fs::is_empty(here.Path()));
  fs::current_path(before);
}

TEST_F(ImageCache, TheGamesPictureHostReachesThePictureService) {
  PictureService service{m_pictures.Path()};
  ASSERT_GT(service.Start(), 0);
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Port()));
  const std::string url = std::string("http://") + WebFetch::kPictureHost + "/pictures/blue.png";
  const auto picture = Load(url);
  // Taken back before the ASSERT, which would leave the test on failure with the mapping still in
  // place.
  WebFetch::MapPictureHost("");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->argb[0], 0xff0000ffu);
  EXPECT_FALSE(Load(std::string("http://") + WebFetch::kPictureHost + "/pictures/none.png")) << "unmapped";
}

// Screens that show the same picture load it side by side: each gets it, and it is kept once, unbroken.
TEST_F(ImageCache, TheSamePictureLoadedSideBySideIsKeptOnce) {
  PictureService service{m_pictures.Path()};
  ASSERT_GT(service.Start(), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(service.Port()) + "/pictures/blue.png";
  std::vector<std::string> warnings;
  std::mutex lock;  // the keeping is done beside the game
  SetLogListener([&](LogLevel level, std::string_view text) {
    // The log may be written from another thread, so the list is guarded. It is read without the
    // lock further down, after the listener has been taken off.
    const std::lock_guard<std::mutex> guard(lock);
    if (level >= LogLevel::Warning) warnings.emplace_back(text);
  });
  int arrived = 0;
  for (int i = 0; i < 4; ++i)
    m_host->StartTask(
        STM::Load_Texture(url, [&](STM::Texture2DResult& r) { arrived += r.m_texture ? 1 : 0; }));
  for (int i = 0; i < 2000 && arrived < 4; ++i) {
    Time::realtime += 1.0 / 60;
    Engine::Get().Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  SetLogListener(nullptr);
  EXPECT_EQ(arrived, 4);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  const auto kept = ReadFile(STM::TextureCachePath(url));
  ASSERT_TRUE(kept);
  // Four loads may each try to keep the same file. That it decodes shows that no write was left
  // half done or mixed with another.
  ASSERT_TRUE(WebPicture::Decode(*kept));
}

}  // namespace
}  // namespace sixfold

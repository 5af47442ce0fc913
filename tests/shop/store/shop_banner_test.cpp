// The packages' banners: rows that share a picture's address download it once, however often the list is
// laid out while the download runs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/log.h"
#include "screens/screen_fixture.h"
#include "shop/store/popup_shop.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {

// A picture host that takes the connection and never answers, so that a download stays on its way.
struct SilentHost {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  SilentHost() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 8) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
  }
  ~SilentHost() { close(fd); }
};

struct ShopBannerTest : ScreenFixture {};

TEST_F(ShopBannerTest, RowsSharingAnAddressDownloadItOnce) {
  SilentHost host;
  ASSERT_GT(host.port, 0);
  DeviceFacts::reachable = true;  // the pictures come over the network
  RegisterShopTemplates();
  GameObject* made = STM::I().PlacePopup(ScriptPopupShop::kTemplate, uiRoot, {0, 0, -1}, 10, nullptr);
  auto* shop = made->GetComponent<ScriptPopupShop>();
  Frames(40);
  const std::string package =
      R"({"pid":"P","name":"Box","desc":"","cost_per":10,"date_limite":"2030-05-31[23]","img_url":"http://127.0.0.1:)" +
      std::to_string(host.port) + R"(/pictures/box.png","data":"101:1","buy_gem":5})";
  shop->DIC_JSON_PAKAGE_DB.emplace();
  shop->DIC_JSON_PAKAGE_DB->push_back({"P", package});
  shop->DIC_JSON_PAKAGE_DB->push_back({"Q", package});
  int downloads = 0;
  const int observer = AddLogObserver([&](LogLevel, std::string_view text) {
    if (text.find("[Load_Texture - 인터넷 경로]") != std::string_view::npos) ++downloads;
  });
  shop->ToggleChange(2);
  Frames(1);
  shop->m_tableRepaint = true;  // laid out again while the picture is on its way
  Frames(3);
  RemoveLogObserver(observer);
  EXPECT_EQ(downloads, 1);
}

}  // namespace
}  // namespace sixfold

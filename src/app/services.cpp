#include "app/services.h"

#include <chrono>
#include <thread>

#include <memory>

#include "ads/ads_manager.h"
#include "app/phone_wiring.h"
#include "base/files.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "net/client/net_socket.h"
#include "net/client/net_st.h"
#include "net/client/network_object.h"
#include "platform/g.h"
#include "platform/store/install_stores.h"
#include "platform/web_fetch.h"
#include "server/game_server.h"
#include "server/picture_service.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_loading.h"

namespace sixfold {

namespace {

struct Services {
  std::unique_ptr<GameServer> server;
  std::unique_ptr<PictureService> pictures;
  bool stepped = false;  // the headless host steps the server with its frames
};

Services& Running() {
  static Services services;
  return services;
}

// "HOST:PORT" with a port from 1 to 65535.
bool ParseServer(const std::string& text, std::pair<std::string, int32_t>& out) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const auto port = ParseInt(std::string_view(text).substr(colon + 1));
  if (!port || *port < 1 || *port > 65535) return false;
  out = {text.substr(0, colon), *port};
  return true;
}

bool StartBuiltInServer(const Options& options, bool headless, std::string* error) {
  ServerOptions server;
  server.database = (fs::path(options.dataDir) / "server.db").string();
  std::string why;
  Running().server = GameServer::Start(server, &why);
  if (!Running().server) {
    *error = "the built-in game server cannot start: " + why;
    return false;
  }
  G::hooks().server = std::make_pair(std::string("127.0.0.1"), int32_t(Running().server->Port()));
  // Its pictures (other games, events) come from the folder the build made, its data files from the assets.
  Running().pictures = std::make_unique<PictureService>(GeneratedFolder() / "server" / "pictures",
                                                        AssetFolder() / "server" / "files");
  if (const int port = Running().pictures->Start(); port > 0)
    WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(port));
  else
    LogWarning("The built-in picture service could not start: pictures stay empty");
  Running().stepped = headless;
  if (!headless) Running().server->RunOnThread();
  return true;
}

}  // namespace

bool StartServices(const Options& options, bool headless, std::string* error) {
  try {
    G::hooks().edition = PublisherTypeExtension::GetType(options.edition);
  } catch (const std::exception&) {
    *error = "unknown edition \"" + options.edition + "\" (see --help)";
    return false;
  }
  if (!options.server.empty()) {
    std::pair<std::string, int32_t> endpoint;
    if (!ParseServer(options.server, endpoint)) {
      *error = "--server takes HOST:PORT, not \"" + options.server + "\"";
      return false;
    }
    G::hooks().server = endpoint;
  } else if (!StartBuiltInServer(options, headless, error)) {
    // Its data unreadable, the built-in server stays down and the game plays offline on its own records.
    LogError("{}; playing offline", *error);
    error->clear();
    DeviceFacts::reachable = false;
  }
  G::hooks().addNetworkObject = [](GameObject& object) { return object.AddComponent<NetworkObject>(); };
  InstallAds();
  InstallPhoneServices(headless);
  InstallStores();
  StoreManager::Hooks::openCover = [](GameObject* parent) { return PopupLoading(parent); };
  try {
    G::Init();
  } catch (const std::exception& e) {
    *error = std::string("G.Init Error! ") + e.what();
    return false;
  }
  STD::I();
  Net_ST::I();
  StartPhoneServices();
  return true;
}

void StepServices() {
  Services& s = Running();
  if (!s.server || !s.stepped) return;
  s.server->Poll();
  // Headless, the clock runs far ahead of the network's threads: while the client waits on the server, give
  // them real time (a little, bounded), until the answer is in for the next frame to take, so that a reply
  // arrives within the frames it would on a phone. Without a network there is nothing to wait for.
  NetSocket* socket = Net_ST::I().Socket();
  for (int i = 0; i < 50 && DeviceFacts::reachable; ++i) {
    const SOCKET_STATE state = Net_ST::I().Get_State();
    if (state != SOCKET_STATE::CONNECTING && state != SOCKET_STATE::MSGWAITING) break;
    if (socket && socket->HasArrivals()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.server->Poll();
  }
}

void StopServices() {
  Services& s = Running();
  if (NetSocket* socket = Net_ST::I().Socket()) socket->CloseSocket();
  if (s.server) s.server->Stop();
  s.server.reset();
  WebFetch::MapPictureHost("");
  if (s.pictures) s.pictures->Stop();
  s.pictures.reset();
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  OnFreshState(FreshOrder::Connections, [] {
    StopServices();
    Running() = Services{};
  });
  return true;
}();
}  // namespace

}  // namespace sixfold

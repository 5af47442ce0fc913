// G, the service locator: the one start-up of the program, and afterwards the only way to the persistent
// managers, the event bus and the settings records of the build.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/event_bus.h"
#include "engine/game_object.h"
#include "platform/build_settings.h"
#include "platform/game_settings.h"
#include "platform/json_helper.h"
#include "platform/managers.h"
#include "platform/settings_records.h"

namespace sixfold {

class ApplicationObject;
class NetworkObject;  // the store call runner, above this floor
class AdsManager;     // the ads layer, above this floor

// What the frame pacing of step 3 asked for; the host runs at its own fixed rate.
struct GFramePacing {
  int vSyncCount = 1;
  int targetFrameRate = -1;  // the platform's default
};

// Set by the floors above before the start-up: the managers that live there, the native alert, and the
// options that stand in for a build's own record.
struct GHooks {
  std::function<sixfold::NetworkObject*(GameObject&)> addNetworkObject;
  std::function<sixfold::AdsManager*(GameObject&)> addAdsManager;
  std::function<void(sixfold::AdsManager&)> initAds;
  std::function<void(const std::string& title, const std::string& message)> nativeDialog;
  // The edition and the game server chosen by the options, in place of the record's.
  std::optional<PublisherType> edition;
  std::optional<std::pair<std::string, int32_t>> server;
};

struct GState {
  bool initialized = false;
  std::unique_ptr<sixfold::JsonSerializer> jsonSerializer;  // made from the program-wide settings
  std::unique_ptr<ScriptEventSystem> eventSystem;
  // The services live on persistent objects; a handle reads as null once its object is gone.
  Weak<ApplicationObject> app;
  sixfold::NetworkObject* net = nullptr;  // made by the floor above, which keeps it alive
  Weak<sixfold::ResourceManager> resources;
  Weak<StoreManager> store;
  Weak<PlatformManager> platform;
  sixfold::AdsManager* ads = nullptr;  // likewise
  Weak<sixfold::AndroidNativeObject> android;
  Weak<AppsFlyerManager> appsFlyer;
  std::unique_ptr<sixfold::BuildSettings> buildSettings;
  std::unique_ptr<sixfold::AdsSettings> adsSettings;
  std::unique_ptr<sixfold::GameSettings> gameSettings;
  GFramePacing pacing;
};

class G {
 public:
  // Runs once per process; a later call returns at once, also after a failed start-up. A failure shows the
  // "G.Init Error!" dialog and is thrown on to the caller.
  static void Init();
  static bool IsInitialized() { return s.initialized; }
  static void LoadSettings();
  static void ShowNativeDialog(const std::string& title, const std::string& message);

  // Each getter starts the locator on first use and answers null before its step has run.
  static const sixfold::JsonSerializer* JsonSerializer() { return Use().jsonSerializer.get(); }
  static ScriptEventSystem* EventSystem() { return Use().eventSystem.get(); }
  static ApplicationObject* App() { return Use().app.Get(); }
  static NetworkObject* Net() { return Use().net; }
  static ResourceManager* ResourceManager() { return Use().resources.Get(); }
  static StoreManager* Store() { return Use().store.Get(); }
  static PlatformManager* Platform() { return Use().platform.Get(); }
  static AdsManager* Ads() { return Use().ads; }
  static AndroidNativeObject* AndroidNativeObject() { return Use().android.Get(); }
  static AppsFlyerManager* AppsFlyer() { return Use().appsFlyer.Get(); }
  static const sixfold::BuildSettings* BuildSettings() { return Use().buildSettings.get(); }
  static const sixfold::AdsSettings* AdsSettings() { return Use().adsSettings.get(); }
  static const sixfold::GameSettings* GameSettings() { return Use().gameSettings.get(); }

  static GFramePacing Pacing() { return s.pacing; }
  static GHooks& hooks() { return s_hooks; }

 private:
  static GState& Use() {
    if (!s.initialized) Init();
    return s;
  }
  static void InitGuarded();
  static GameObject& PersistentObject(const char* name);
  static GState s;
  static GHooks s_hooks;
  static const bool s_fresh;  // puts these back for a fresh start
};

}  // namespace sixfold

/*
 * Brings up the program's services in a fixed order and keeps them in static state for the rest of
 * the program. Init guards against a second run and shows a dialog for a standard exception before
 * passing it on, while InitGuarded loads the settings, creates the managers and then starts some
 * of them. The hooks replace parts of the settings and supply the network and ads components, so
 * they have to be set before Init.
 */
#include "platform/g.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "platform/application_object.h"
#include "platform/device.h"

namespace sixfold {

// The variable exists for its initializer, which registers the reset at program start. The reset
// replaces the hooks too, so they have to be set again before the next Init.
const bool G::s_fresh = [] {
  OnFreshState(FreshOrder::Services, [] {
    s = GState{};
    s_hooks = GHooks{};
  });
  return true;
}();

GState G::s;
GHooks G::s_hooks;

namespace {

// The error's type as the program names it, for the start-up's alert.
std::string TypeName(const std::exception& e) {
  int status = 0;
  // The demangler allocates its result with malloc, so free has to release it. When it fails, the
  // raw type name serves.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : typeid(e).name();
}

}  // namespace

void G::ShowNativeDialog(const std::string& title, const std::string& message) {
  // Logged first, so the message is kept even when no dialog hook is set.
  LogError("{}: {}", title, message);
  if (s_hooks.nativeDialog) s_hooks.nativeDialog(title, message);
}

GameObject& G::PersistentObject(const char* name) {
  GameObject* object = Engine::Get().CreateRoot(name);
  object->KeepAcrossScenes();
  return *object;
}

void G::LoadSettings() {
  auto build = std::make_unique<sixfold::BuildSettings>(
      DecodeBuildSettings(ReadSettingsResource("ClientSettings/BuildSettings")));
  // One program serves every edition: the options stand in for what each build's record would say.
  if (s_hooks.edition) build->PublisherType = *s_hooks.edition;
  // The server option replaces both the test and the live address, so it holds whichever of them
  // is used.
  if (s_hooks.server) {
    build->ServerUrl_TEST = build->ServerUrl_LIVE = s_hooks.server->first;
    build->ServerPort = s_hooks.server->second;
  }
  // Stored only after the options are applied, so other code does not see the record without them.
  // The game settings below are likewise stored after their own Init.
  s.buildSettings = std::move(build);
  s.adsSettings = std::make_unique<sixfold::AdsSettings>(
      DecodeAdsSettings(ReadSettingsResource("ClientSettings/AdsSettings")));
  auto game = std::make_unique<sixfold::GameSettings>(
      DecodeGameSettings(ReadSettingsResource("ClientSettings/GameSettings")));
  game->Init();
  s.gameSettings = std::move(game);
}

void G::Init() {
  if (s.initialized) return;
  // Set before the work starts, so a call to Init from a manager's creation code returns at once.
  // It also stays set after a failure.
  s.initialized = true;
  Device::LogStartupTime("G.InitStart");
  s.pacing = DeviceFacts::platform == sixfold::Platform::IPhone ? GFramePacing{0, 50} : GFramePacing{1, -1};
  try {
    InitGuarded();
  } catch (const std::exception& e) {
    ShowNativeDialog("G.Init Error!", TypeName(e) + ": " + e.what());
    // The dialog does not replace the error: the caller still gets it and can stop the start.
    throw;
  }
}

void G::InitGuarded() {
  // From here on every JSON write or read without settings of its own uses the program-wide settings.
  JsonConvert::SetDefaultSettings(&JsonHelper::JsonSerializerSettings());
  s.jsonSerializer = std::make_unique<sixfold::JsonSerializer>(JsonHelper::JsonSerializerSettings());
  s.eventSystem = std::make_unique<ScriptEventSystem>();
  // The settings come before the first manager, so creation code can read them, and an error here
  // ends the start before a manager exists.
  LoadSettings();
  // Each manager's creation code runs as it is added, before G stores it: it sees the managers above it.
  s.app = PersistentObject("_ApplicationObject").AddComponent<ApplicationObject>();
  GameObject& network = PersistentObject("_NetworkObject");
  // The object is created with or without the hook; only the hook puts a component on it.
  if (s_hooks.addNetworkObject) s.net = s_hooks.addNetworkObject(network);
  s.resources = PersistentObject("_ResourceManger").AddComponent<sixfold::ResourceManager>();
  s.store = PersistentObject("_PaymentManager").AddComponent<StoreManager>();
  s.platform = PersistentObject("_PlatformManager").AddComponent<PlatformManager>();
  GameObject& ads = PersistentObject("_AdManager");
  if (s_hooks.addAdsManager) s.ads = s_hooks.addAdsManager(ads);
  s.android = PersistentObject("_AndroidNativeObject").AddComponent<sixfold::AndroidNativeObject>();
  s.appsFlyer = PersistentObject("_AppsFlyerObject").AddComponent<AppsFlyerManager>();
  // The managers are started only now, when they have all been stored and can find one another.
  if (s.ads && s_hooks.initAds) s_hooks.initAds(*s.ads);
  s.store->Init();
  // The component is present in either case; the build settings decide only whether it starts.
  if (s.buildSettings->IsAppsFlyerEnabled()) s.appsFlyer->Init();
  if (sixfold::BuildSettings::Build() == BuildType::Test)
    PersistentObject("_DebugLogConsole").AddComponent<DebugLogConsole>();
  Device::LogStartupTime("G.InitEnd");
}

}  // namespace sixfold

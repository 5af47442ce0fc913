/*
 * Fills the hooks through which screens and popups reach advertising, game services, Facebook and
 * the store links. The hooks look up the platform manager, application object or build settings at
 * each call, so ConnectServiceHooks may run before these exist. When one is missing, the hook does
 * nothing or gives a negative or empty answer.
 */
#include "app/service_hooks.h"

#include <memory>

#include "ads/admob_helper.h"
#include "engine/device.h"
#include "platform/application_object.h"
#include "platform/banner_hooks.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/facebook_service.h"
#include "platform/g.h"
#include "platform/game_service.h"
#include "platform/platform_manager.h"
#include "screens/selection/ranking_board.h"
#include "screens/startup/scene_ci.h"
#include "ui/options/popup_option.h"
#include "ui/popups/popup_five_star.h"
#include "ui/popups/popup_policy.h"

namespace sixfold {
namespace {

// Null when there is no platform manager or it has no game service; callers must check before use.
GameService* Games() {
  PlatformManager* platform = G::Platform();
  return platform ? platform->GameService : nullptr;
}

// The sign-in task runs on the application object, which outlives every popup that asks for it.
Task SignInToFacebook(std::function<void(bool success, bool gameCenterFail)> answer) {
  PlatformManager* platform = G::Platform();
  // Shared with the sign-in call, which fills it in while this task waits. Without a platform
  // manager nothing fills it, and the caller gets the values a new AuthResult starts with.
  auto result = std::make_shared<AuthResult>();
  if (platform) co_await platform->ProcessAuth(ServiceType::Facebook, result);
  if (answer) answer(result->IsSuccess, result->IsGameCenterFail);
}

}  // namespace

void ConnectServiceHooks() {
  StartupHooks::adTestDevicePassed = [] {
    // The list is loaded on the first check only; later checks use the one already in memory.
    if (!AdmobHelper::TestDeviceIds) AdmobHelper::LoadTestDeviceIds();
    return AdmobHelper::CheckAdmobTestDevice();
  };
  StartupHooks::adDeviceId = [] { return AdmobHelper::GetAdmobDeviceId(); };
  StartupHooks::waiveAdTestDeviceCheck = [] { AdmobHelper::IgnoreCheckAdmobTestDevice = true; };
  GameServiceHooks::isSignedIn = [] {
    PlatformManager* platform = G::Platform();
    // Asks about the game service type the platform manager is set to, whereas the Facebook hook
    // below names its service outright.
    return platform && platform->IsAuth(platform->GameType);
  };
  GameServiceHooks::showLeaderboard = [](const std::string& key) {
    if (GameService* games = Games()) games->ShowLeaderboardUi(key);
  };
  GameServiceHooks::reportScore = [](const std::string& key, int64_t score) {
    if (GameService* games = Games()) games->ReportLeaderboardScore(key, score);
  };
  GameService::hideBanner = [](float seconds) { BannerHooks::HideFor(seconds); };

  FacebookLink::isSignedIn = [] {
    PlatformManager* platform = G::Platform();
    return platform && platform->IsAuth(ServiceType::Facebook);
  };
  FacebookLink::signIn = [](std::function<void(bool success, bool gameCenterFail)> answer) {
    ApplicationObject* app = G::App();
    // Without an application object no task can run, so the answer comes at once as a plain
    // failure; otherwise the caller would wait for it without end.
    if (!app) return answer(false, false);
    // The callback is moved into the task, which keeps it until the sign-in has finished, possibly
    // many frames later.
    app->StartTask(SignInToFacebook(std::move(answer)));
  };
  FacebookLink::profileId = [](std::function<void(std::string id)> answer) {
    PlatformManager* platform = G::Platform();
    // The answer is given before this call returns, with an empty id when there is no platform
    // manager.
    answer(platform ? platform->GetId(ServiceType::Facebook) : std::string());
  };

  // The consent popup's documents and the rating prompt's store page come from the build settings, read when
  // the player asks for them.
  ScriptPopupPolicy::openDocument = [](bool terms, bool korean) {
    const BuildSettings* build = G::BuildSettings();
    if (!build) return;
    // Two choices pick one of four addresses: terms true and korean false, for example, opens the
    // English terms of use.
    Device::OpenURL(terms ? (korean ? build->LinkUrl_KO_TERMS_OF_USE : build->LinkUrl_EN_TERMS_OF_USE)
                          : (korean ? build->LinkUrl_KO_PRIVACY : build->LinkUrl_EN_PRIVACY));
  };
  ScriptPopupFiveStar::openStorePage = [] {
    const BuildSettings* build = G::BuildSettings();
    if (!build) return;
    // Only the iPhone gets the Apple page; Android and the other platforms share the Google one.
    Device::OpenURL(DeviceFacts::platform == Platform::IPhone ? build->PatchUrl_APPLE()
                                                              : build->PatchUrl_GOOGLE());
  };
}

}  // namespace sixfold

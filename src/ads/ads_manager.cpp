/*
 * Chooses the ad objects for the run, keeps the ad switches and connects the rest of the program
 * to both. Init reads the settings, builds the objects for the platform and edition, and starts a
 * task that later replaces the native-ad timing. Show, reward and click events arrive from the bus
 * and become entries in the server's log. InstallAds fills the hooks through which menus, stages
 * and popups reach the ads; those that need the manager look it up when called, so they can be
 * installed before it exists.
 */
#include "ads/ads_manager.h"

#include <nlohmann/json.hpp>

#include "ads/adcolony_ads.h"
#include "ads/admob_helper.h"
#include "ads/banner_ad.h"
#include "ads/cross/popup_banner_big.h"
#include "ads/cross/popup_exit.h"
#include "ads/cross/widget_banner.h"
#include "ads/cross/widget_more_game.h"
#include "ads/full_screen_ads.h"
#include "ads/native/fb_native_ad.h"
#include "base/log.h"
#include "core/stage/stage_hooks.h"
#include "device/ad_networks.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/banner_hooks.h"
#include "platform/g.h"
#include "screens/main_scene/popup_eyecatch.h"
#include "screens/main_scene/scene_controller.h"
#include "screens/menu/menu_hooks.h"
#include "screens/selection/promo_hooks.h"
#include "screens/selection/select_scene_info.h"
#include "shop/reward/popup_reward.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_policy.h"

namespace sixfold {
namespace {

bool IsPhone() {
  return DeviceFacts::platform == Platform::Android || DeviceFacts::platform == Platform::IPhone;
}

}  // namespace

// The wrapper is made here and not in Init, so AdColonyAd() has an object from the start.
AdsManager::AdsManager() : m_adColonyAd(std::make_unique<CustomAdColonyAd>()) { s_live = this; }
// Screens destroyed after the manager at the end of the process find the banner gone.
AdsManager::~AdsManager() {
  s_live = nullptr;
  // The tasks run on this object work on the ad objects below: they end before those go.
  StopAllTasks();
}

void AdsManager::Init() {
  // The settings come first because the ad objects read their ids from them while initializing.
  // Without a record the defaults stay.
  if (const sixfold::AdsSettings* record = G::AdsSettings())
    m_settings = AdsSettingsValues::FromJson(record->FieldsJson);
  AdmobHelper::LoadTestDeviceIds();
  const BuildSettings* build = G::BuildSettings();
  const bool adColonyOnly = build && build->IsAdColonyOnly();
  m_fbNativeAd = std::make_unique<CustomFbNativeAd>();
  if (adColonyOnly) m_adColonyAd->Init();
  m_bannerAd = std::make_unique<CustomBannerAd>();
  // This must exist before SetInterstitial runs, which falls back on it when interstitials are
  // switched off.
  m_emptyInterstitialAd = std::make_unique<EmptyInterstitialAd>();
  if (!IsPhone()) {
    m_targetInterstitialAd = std::make_unique<EmptyInterstitialAd>();
    m_rewardAd = std::make_unique<EmptyRewardAd>();  // never none: callers ask without looking
  } else {
    if (build && build->IsAdmobBannerEnabled()) m_bannerAd->Init();
    // Exactly one network serves the full-screen ads on a phone. The AdMob start is skipped
    // entirely when AdColony serves alone.
    if (adColonyOnly) {
      m_targetInterstitialAd = std::make_unique<AdColonyInterstitialAd>();
      m_rewardAd = std::make_unique<AdColonyRewardAd>();
      m_fbNativeAd->Init();
    } else {
      AdmobStandIn::Start(m_settings.AndroidAdmobAppId);
      m_fbNativeAd->Init();
      m_bannerAd->Init();
      m_targetInterstitialAd = std::make_unique<AdmobInterstitialAd>();
      if (build && build->IsPlinthar())
        m_rewardAd = std::make_unique<TestRewardAd>();
      else
        m_rewardAd = std::make_unique<AdmobRewardAd>();
    }
    SetInterstitial();
  }
  m_rewardAd->Init();
  // Off the phone this is the first choice of the interstitial; on a phone it repeats the choice
  // made above.
  SetInterstitial();
  // The task waits for the server's switches, so until they arrive the native ads have the timing
  // from the settings record.
  StartTask(ProcessLoadFacebookAdSettings());
}

bool AdsManager::ReadSwitch(std::optional<bool>& cache, const char* key) {
  // Storage is read only on the first question, so a later change made there without WriteSwitch
  // goes unnoticed by this object. Only the exact text "1" means on.
  if (!cache) cache = Net_ST::LOADTEXT(key, "1") == "1";
  return *cache;
}

void AdsManager::WriteSwitch(std::optional<bool>& cache, const char* key, bool on) {
  Net_ST::SAVETEXT(key, on ? "1" : "0");
  // The cache is set along with the stored text, so the next read sees the new value without going
  // back to storage.
  cache = on;
}

bool AdsManager::BannerAdEnabled() {
  const BuildSettings* build = G::BuildSettings();
  // The edition has the last word: where it has no banner, the answer stays false even after
  // SetBannerAdEnabled(true), which still stores the player's choice.
  if (build && !build->IsBannerEnabled()) return false;
  return ReadSwitch(_bannerAdEnabled, "BannerEnabled");
}
void AdsManager::SetBannerAdEnabled(bool on) {
  WriteSwitch(_bannerAdEnabled, "BannerEnabled", on);
  // The banner exists only after Init. One that was never initialized is brought up here on first
  // being switched on, and the event follows last, so listeners find the new state in place.
  if (m_bannerAd) {
    if (on && !m_bannerAd->IsInitialized()) m_bannerAd->Init();
    m_bannerAd->SetEnable(on);
  }
  G::EventSystem()->Trigger(OnBannerAdStateChanged{});
}
bool AdsManager::InterstitialAdEnabled() { return ReadSwitch(_interstitialAdEnabled, "InterstitialEnabled"); }
void AdsManager::SetInterstitialAdEnabled(bool on) {
  WriteSwitch(_interstitialAdEnabled, "InterstitialEnabled", on);
  // The active object is exchanged before the event, so a listener that asks for InterstitialAd()
  // gets the new one.
  SetInterstitial();
  G::EventSystem()->Trigger(OnInterstitialAdStateChanged{});
}
bool AdsManager::AdmobNativeAdEnabled() {
  const BuildSettings* build = G::BuildSettings();
  if (build && !build->IsAdmobNativeEnabled()) return false;
  return ReadSwitch(_admobNativeAdEnabled, "AdmobNativeAdEnabled");
}
void AdsManager::SetAdmobNativeAdEnabled(bool on) {
  WriteSwitch(_admobNativeAdEnabled, "AdmobNativeAdEnabled", on);
  G::EventSystem()->Trigger(OnAdmobNativeAdStateChanged{});
}
bool AdsManager::FacebookNativeAdEnabled() {
  // Unlike the banner and the AdMob native ad, this switch is not overruled by the edition.
  return ReadSwitch(_facebookNativeAdEnabled, "FacebookNativeAdEnabled");
}
void AdsManager::SetFacebookNativeAdEnabled(bool on) {
  WriteSwitch(_facebookNativeAdEnabled, "FacebookNativeAdEnabled", on);
  G::EventSystem()->Trigger(OnFacebookNativeAdStateChanged{});
}

// m_interstitialAd owns nothing; it points at one of the two objects held beside it. Callers
// should ask for it anew and not keep it, since a change of the switch redirects it. Switched off,
// it points at the empty ad, so after Init callers still have an object to show. The network's own
// object is initialized only when first chosen.
void AdsManager::SetInterstitial() {
  BaseInterstitialAd* chosen = InterstitialAdEnabled() && m_targetInterstitialAd
                                   ? m_targetInterstitialAd.get()
                                   : m_emptyInterstitialAd.get();
  m_interstitialAd = chosen;
  if (chosen && !chosen->IsInitialized()) chosen->Init();
}

Task AdsManager::ProcessLoadFacebookAdSettings() {
  while (STD::I().m_plinthar_json.empty()) co_await WaitFrame{};
  // The last argument turns exceptions off: broken text yields a value that is not an object, and
  // the default below is used.
  const auto json = nlohmann::json::parse(STD::I().m_plinthar_json, nullptr, false);
  // A missing or non-string entry therefore sets 30 seconds and 5 cached ads, even over other
  // values from the settings record. A string in the wrong form is different: it leaves the
  // settings as they were.
  std::string value = "30:5";
  if (json.is_object() && json.contains("facebook_ad") && json["facebook_ad"].is_string())
    value = json["facebook_ad"].get<std::string>();
  else
    LogError("ProcessLoadFacebookAdSettings 오류: plinthar_json 에 facebook_ad 값이 없음");
  ApplyNativeAdTiming(value, m_settings);
}

// The event type needs its namespace here, because inside the class the plain name means this
// method. Only the two reward video kinds are logged.
void AdsManager::OnShowAd(const sixfold::OnShowAd& e) {
  if (e.Type == AdsType::AdmobRewardVideo || e.Type == AdsType::AdColonyRewardVideo)
    Net_ST::I().Call_PayAdLog(this, AD_TYPE::movie_s, e.Place, 1);
}
// Together with the entry made by OnShowAd this gives a rewarded video a start and an end in the
// log.
void AdsManager::OnRewardAd(const sixfold::OnRewardAd& e) {
  if (e.Type == AdsType::AdmobRewardVideo || e.Type == AdsType::AdColonyRewardVideo)
    Net_ST::I().Call_PayAdLog(this, AD_TYPE::movie_e, e.Place, 1);
}
void AdsManager::OnClickAd(const sixfold::OnClickAd& e) {
  // Small formats are logged as band and full-screen ones as full, with the AdMob native ad
  // counted among the latter. Clicks on the reward videos and AdChoices are not logged.
  switch (e.Type) {
    case AdsType::Banner:
    case AdsType::FacebookNative: Net_ST::I().Call_PayAdLog(this, AD_TYPE::band, e.Place, 1); return;
    case AdsType::AdmobNativeAd:
    case AdsType::AdmobInterstitial:
    case AdsType::AdColonyInterstitial: Net_ST::I().Call_PayAdLog(this, AD_TYPE::full, e.Place, 1); return;
    default: return;
  }
}

void AdsManager::OnEnable() {
  ScriptEventSystem* bus = G::EventSystem();
  if (!bus) return;
  bus->RegisterListener<sixfold::OnShowAd>(this, &AdsManager::OnShowAd, "OnShowAd");
  bus->RegisterListener<sixfold::OnRewardAd>(this, &AdsManager::OnRewardAd, "OnRewardAd");
  bus->RegisterListener<sixfold::OnClickAd>(this, &AdsManager::OnClickAd, "OnClickAd");
}
void AdsManager::OnDisable() {
  // The locator is asked whether it is initialized before its bus is requested, since disabling
  // can also happen when it is not.
  if (ScriptEventSystem* bus = G::IsInitialized() ? G::EventSystem() : nullptr)
    bus->UnregisterListenerAll(this);
}
void AdsManager::OnPause() {
  if (m_bannerAd && m_bannerAd->IsInitialized()) m_bannerAd->Pause();
}
void AdsManager::OnResume() {
  if (m_bannerAd && m_bannerAd->IsInitialized()) m_bannerAd->Resume();
}

void RegisterAdsTemplates() {
  RegisterPopupExitTemplate();
  RegisterPopupBannerBigTemplate();
  Engine::Get().RegisterTemplate(kChapterBannerTemplate,
                                 [] { return BuildMoreGameCard("ChapterBanner", {316, 184}, true); });
  Engine::Get().RegisterTemplate(kStageBannerTemplate,
                                 [] { return BuildMoreGameCard("StageBanner", {632, 140}, false); });
}

void InstallAds() {
  MenuHooks::openExit = [](Component* menu, GameObject* parent) {
    return PopupExit(menu, parent, "게임 종료", "게임을 종료 하시겠습니까?", "CallBack", "ok_게임종료",
                     "CallBack", "ok_게임종료취소", ScriptPopupExit::EXIT);
  };
  PromoHooks::addEventStrip = [](GameObject* parent, Vec2 at, Vec2 size, int depth) {
    AddEventStrip(parent, at, size, depth);
  };
  PromoHooks::addMoreGameList = [](GameObject* parent, Vec2 at, int depth) {
    AddMoreGameList(parent, at, depth);
  };
  STM::gotoMainSetUp = [](GameObject* popup, Component* sender, const std::string& title,
                          const std::string& text, const std::string& method, const std::string& key) {
    // A popup that lacks this component is left as it is.
    if (auto* exit = popup->GetComponent<ScriptPopupExit>())
      exit->init_yes_no(sender, method, key, "", "", title, text, ScriptPopupExit::EXIT);
  };
  MenuHooks::openNotice = [](Component* menu, GameObject* parent) {
    return PopupBannerBig(menu, parent, "CallBack", "ok_전면팝업종료");
  };
  // Both answers carry the same key, so the menu has one closing case to handle.
  MenuHooks::openMoreGames = [](Component* menu, GameObject* parent) {
    return PopupExit(menu, parent, "추천 게임", "---", "CallBack", "ok_추천게임창닫음", "CallBack",
                     "ok_추천게임창닫음", ScriptPopupExit::OTHERS);
  };
  // Gives null before the manager's Init and after its destruction; each hook using it then does
  // nothing.
  auto banner = [] { return AdsManager::Live() ? AdsManager::Live()->BannerAd() : nullptr; };
  BannerHooks::setViewStateRef = [banner](bool viewState) {
    if (CustomBannerAd* b = banner()) b->SetViewStateRef(viewState);
  };
  BannerHooks::hideFor = [banner](float seconds) {
    if (CustomBannerAd* b = banner()) b->Hide(seconds);
  };
  // Must follow the assignment of setViewStateRef above, because it takes the value which that
  // hook holds at this moment.
  ScriptPopupPolicy::bannerViewState = BannerHooks::setViewStateRef;
  // The transition waits for a native load; a filled native banner stands in the banner's place.
  ScriptPopupEyeCatch::nativeAdLoading = [] {
    return AdsManager::Live() && AdsManager::Live()->FbNativeAd() &&
           AdsManager::Live()->FbNativeAd()->IsLoading;
  };
  CustomBannerAd::activeNativeBanners = [] {
    CustomFbNativeAd* loader = AdsManager::Live() ? AdsManager::Live()->FbNativeAd() : nullptr;
    return loader ? loader->GetActiveBannerObjectCount() : 0;
  };
  // An active banner object alone is not enough: with two active objects and no loaded ad the
  // answer is false, although the count above is 2.
  CustomBannerAd::nativeBannerCovers = [] {
    CustomFbNativeAd* loader = AdsManager::Live() ? AdsManager::Live()->FbNativeAd() : nullptr;
    return loader && loader->LoadedAdCount() > 0 && loader->GetActiveBannerObjectCount() > 0;
  };
  BannerHooks::start = [banner] {
    if (CustomBannerAd* b = banner()) {
      b->Start();
      // Enables the banner object directly, so the stored switch stays unchanged and no state
      // event is raised.
      b->SetEnable(true);
    }
  };
  G::hooks().addAdsManager = [](GameObject& object) { return object.AddComponent<AdsManager>(); };
  G::hooks().initAds = [](AdsManager& ads) { ads.Init(); };
  StageHooks::showRewardVideo = [](const std::string& place, std::function<void(bool)> answered) {
    BaseRewardAd* ad = G::Ads() ? G::Ads()->RewardAd() : nullptr;
    // A missing ad is answered at once with false, so the stage is not left waiting.
    if (!ad) {
      if (answered) answered(false);
      return;
    }
    ad->Show(
        [answered](RewardAdResult r) {
          if (answered) answered(r.IsSuccess);
        },
        place);
  };
  // The stage's gift box and pause popup reach the shop's reward popup and the scene switch this way.
  StageHooks::showRewardPopup = [](GameObject* parent, const std::string& title, const std::string& type,
                                   int amount) { PopupReward(nullptr, parent, title, type, amount); };
  StageHooks::switchToMainMenu = [](GameObject* popupParent) {
    if (SceneController* c = SceneController::GetInstance())
      c->SwitchSceneWithEyeCatch(popupParent, SceneController::SceneList::MainMenu, nullptr);
  };
  StageHooks::isSceneSwitching = [] { return SceneController::IsLoading(); };
  StageHooks::isStageShown = [] {
    SceneController* c = SceneController::GetInstance();
    // Without a scene controller the stage counts as shown.
    return !c || c->CurrentScene() == SceneController::SceneList::InGame;
  };
  SelectionHooks::showInterstitial = [](const char* place, std::function<void()> done) {
    BaseInterstitialAd* ad = G::Ads() ? G::Ads()->InterstitialAd() : nullptr;
    if (!ad) {
      if (done) done();
      return;
    }
    // The result is ignored: done runs whether or not an ad was shown, so that the caller's flow
    // goes on.
    ad->Show(place, [done](bool) {
      if (done) done();
    });
  };
}

}  // namespace sixfold

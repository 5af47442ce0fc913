// The buttons of the developer test scene, tab by tab. A service joins the scene with one line here.
#include "app/devtools/main_test_scene.h"

#include "ads/native/admob_native_ad.h"
#include "ads/native/fb_native_ad.h"
#include "ui/popups/popup_talking.h"

namespace sixfold {

namespace {

using T = MainTestScene;
using enum TestGroup;

// Makes the entry for an ad network that the game no longer serves, so that its button still
// answers. The group and the icon are fixed, and the network's name is used twice: as the button's
// caption and as the argument of RemovedNetwork. Removed("OnVungleRewardVideoAdButtonClicked",
// "Vungle") thus shows "Vungle" and on a tap calls scene.RemovedNetwork("Vungle"). The lambda
// captures a std::string copy, so the action holds its own text and does not depend on the pointer
// that was passed in. The handler argument is only a name here; no method is looked up through it.
TestSceneEntry Removed(const char* handler, const char* network) {
  return {AdNetworks, handler, network, "slash-circle",
          [name = std::string(network)](MainTestScene& scene) { scene.RemovedNetwork(name); }};
}

}  // namespace

// Each entry gives the tab, the handler's name, the caption, the icon and the action, in that
// order. An action is either a method of the scene or a lambda that takes the scene, and both are
// called with the scene that is open, so the table itself holds no scene. The tab is written in
// every entry and the groups are not contiguous: some Ads entries follow the first Samples ones.
// Code that fills a tab must therefore compare the group of each entry and not rely on a range of
// positions.
const std::vector<TestSceneEntry>& TestSceneEntries() {
  // Built on the first call and kept until the program ends; C++ guarantees that this happens
  // once, even if two threads arrive together. As a local static it also does not depend on the
  // order in which globals of other sources are set up. The handler's name is typed by hand beside
  // the method pointer: the compiler checks the pointer but not the text, so a renamed method
  // needs both changed. A new entry needs its group to be a value of TestGroup, which the using
  // line above makes available without a prefix.
  static const std::vector<TestSceneEntry> entries = {
      {Device, "OnShareTextButtonClicked", "공유하기", "share-fill", &T::OnShareTextButtonClicked},
      {Device, "OnShareImageButtonClicked", "스샷 공유하기", "share-fill", &T::OnShareImageButtonClicked},
      {Device, "OnAppLaunchButtonClicked", "다른 앱 실행", "box-arrow-up-right",
       &T::OnAppLaunchButtonClicked},
      {Device, "OnCheckAppInstalledButtonClicked", "설치 확인", "check2-circle",
       &T::OnCheckAppInstalledButtonClicked},
      {Device, "OnShowInstallReferrerString", "리퍼러", "link-45deg", &T::OnShowInstallReferrerString},
      {Device, "OnHtmlMailButtonClicked", "메일 쓰기", "envelope-fill", &T::OnHtmlMailButtonClicked},
      {Device, "OnSaveLocalButtonClicked", "파일 저장", "download", &T::OnSaveLocalButtonClicked},
      {Device, "OnLoadLocalButtonClicked", "파일 로드", "folder2-open", &T::OnLoadLocalButtonClicked},
      {Device, "OnGcCollectButtonClicked", "메모리 정리", "recycle", &T::OnGcCollectButtonClicked},
      {Device, "OnUnloadResourcesButtonClicked", "리소스 해제", "trash3-fill",
       &T::OnUnloadResourcesButtonClicked},
      {SignIn, "OnFacebookLoginButtonClicked", "페북 로그인", "facebook", &T::OnFacebookLoginButtonClicked},
      {SignIn, "OnGoogleLoginButtonClicked", "구글 로그인", "person-check-fill",
       &T::OnGoogleLoginButtonClicked},
      {SignIn, "OnGameCenterLoginButtonClicked", "게임센터 로그인", "controller",
       &T::OnGameCenterLoginButtonClicked},
      {SignIn, "OnShowFacebookInfoButtonClicked", "페북 정보", "info-circle-fill",
       &T::OnShowFacebookInfoButtonClicked},
      {SignIn, "OnShowGoogleInfoButtonClicked", "구글 정보", "info-circle-fill",
       &T::OnShowGoogleInfoButtonClicked},
      {SignIn, "OnShowGameCenterInfoButtonClicked", "게임센터 정보", "info-circle-fill",
       &T::OnShowGameCenterInfoButtonClicked},
      {SignIn, "OnHideSocialInfoButtonClicked", "정보 숨기기", "eye-slash-fill",
       &T::OnHideSocialInfoButtonClicked},
      {SignIn, "OnFacebookInviteButtonClicked", "친구 초대", "person-plus-fill",
       &T::OnFacebookInviteButtonClicked},
      {Achievements, "OnShowAchievementButtonClicked", "업적 보기", "trophy-fill",
       &T::OnShowAchievementButtonClicked},
      {Achievements, "OnShowLeaderBoardButtonClicked", "리더보드 보기", "bar-chart-fill",
       &T::OnShowLeaderBoardButtonClicked},
      {Achievements, "OnAchievementSetButtonClicked", "업적 설정", "pencil-fill",
       &T::OnAchievementSetButtonClicked},
      {Achievements, "OnAchievementCompleteButtonClicked", "업적 완료", "check-lg",
       &T::OnAchievementCompleteButtonClicked},
      {Achievements, "OnAchievementAddButtonClicked", "업적 추가", "plus-lg",
       &T::OnAchievementAddButtonClicked},
      {Achievements, "OnAchievementUnlockButtonClicked", "업적 해제", "lock-fill",
       &T::OnAchievementUnlockButtonClicked},
      {Achievements, "OnAchievementRevealButtonClicked", "업적 공개", "star-fill",
       &T::OnAchievementRevealButtonClicked},
      {Achievements, "OnTestLeaderBoardScoreButtonClicked", "점수 보내기", "send-fill",
       &T::OnTestLeaderBoardScoreButtonClicked},
      {Purchases, "OnConsumablePurchaseButtonClicked", "소모품 결제", "cart-fill",
       &T::OnConsumablePurchaseButtonClicked},
      {Purchases, "OnNotConsumablePurchaseButtonClicked", "비소모품 결제", "bag-fill",
       &T::OnNotConsumablePurchaseButtonClicked},
      {Purchases, "OnCheckPurchaseButtonClicked", "결제 체크", "check2-circle",
       &T::OnCheckPurchaseButtonClicked},
      {Purchases, "OnPurchaseRestoreButtonClicked", "결제 복구", "arrow-counterclockwise",
       &T::OnPurchaseRestoreButtonClicked},
      {Purchases, "OnPurchaseInitButtonClicked", "결제 초기화", "arrow-repeat",
       &T::OnPurchaseInitButtonClicked},
      {Notices, "OnRequestPushPermissionsButtonClicked", "푸시 권한", "bell-fill",
       &T::OnRequestPushPermissionsButtonClicked},
      {Notices, "OnLocalNotificationButtonClicked", "로컬 푸시", "clock-fill",
       &T::OnLocalNotificationButtonClicked},
      {Notices, "OnCancelRecentLocalNotificationButtonClicked", "최근 푸시 취소", "bell-slash-fill",
       &T::OnCancelRecentLocalNotificationButtonClicked},
      {Notices, "OnCancelAllLocalNotificationButtonClicked", "푸시 전부 취소", "trash-fill",
       &T::OnCancelAllLocalNotificationButtonClicked},
      {AdViews, "OnShowBannerButtonClicked", "배너광고", "megaphone-fill", &T::OnShowBannerButtonClicked},
      {AdViews, "OnShowAdmobBannerButtonClicked", "애드몹 배너", "app-indicator",
       &T::OnShowAdmobBannerButtonClicked},
      {AdViews, "OnShowFacebookBannerButtonClicked", "페북 배너", "facebook",
       &T::OnShowFacebookBannerButtonClicked},
      {AdViews, "OnShowFacebookCoverButtonClicked", "페북 커버", "fullscreen",
       &T::OnShowFacebookCoverButtonClicked},
      {AdViews, "OnHideAdButtonClicked", "광고 숨기기", "eye-slash-fill", &T::OnHideAdButtonClicked},
      {AdViews, "OnShowAdmobNativeAdButtonClicked", "애드몹 네이티브", "megaphone-fill",
       &T::OnShowAdmobNativeAdButtonClicked},
      {AdViews, "OnLoadAdmobNativeAdButtonClicked", "네이티브 로드", "download",
       &T::OnLoadAdmobNativeAdButtonClicked},
      {AdViews, "OnViewAdmobNativeAdButtonClicked", "네이티브 보기", "play-fill",
       &T::OnViewAdmobNativeAdButtonClicked},
      {Ads, "OnInterstitialAdButtonClicked", "전면광고", "fullscreen", &T::OnInterstitialAdButtonClicked},
      {Ads, "OnMediationRewardVideoAdButtonClicked", "미디에이션 리워드", "film",
       &T::OnMediationRewardVideoAdButtonClicked},
      {Ads, "OnAdmobRewardVideoAdButtonClicked", "AdMob 리워드", "film",
       &T::OnAdmobRewardVideoAdButtonClicked},
      {Ads, "OnAdColonyRewardVideoAdButtonClicked", "AdColony 리워드", "film",
       &T::OnAdColonyRewardVideoAdButtonClicked},
      {Ads, "OnFacebookRewardVideoAdButtonClicked", "Facebook 리워드", "film",
       &T::OnFacebookRewardVideoAdButtonClicked},
      {Ads, "OnBannerAdEnableToggleButtonClicked", "", "toggle-on", &T::OnBannerAdEnableToggleButtonClicked},
      {Ads, "OnInterstitialAdEnableToggleButtonClicked", "", "toggle-on",
       &T::OnInterstitialAdEnableToggleButtonClicked},
      {Ads, "OnAdmobNativeAdEnableToggleButtonClicked", "", "toggle-on",
       &T::OnAdmobNativeAdEnableToggleButtonClicked},
      {Ads, "OnFacebookNativeAdEnableToggleButtonClicked", "", "toggle-on",
       &T::OnFacebookNativeAdEnableToggleButtonClicked},
      Removed("OnTapjoyButtonClicked", "Tapjoy"),
      Removed("OnTapjoyCheckButtonClicked", "Tapjoy Check"),
      Removed("OnOguryInterstitialAdButtonClicked", "Ogury"),
      Removed("OnCloudmobiRewardVideoAdButtonClicked", "Cloudmobi"),
      Removed("OnInMobiRewardVideoAdButtonClicked", "InMobi"),
      Removed("OnMobvistaRewardVideoAdButtonClicked", "Mobvista"),
      Removed("OnRemovedVideoAdButtonClicked", "Video"),
      Removed("OnVungleRewardVideoAdButtonClicked", "Vungle"),
      {Samples, "OnPvpSampleButtonClicked", "PVP 샘플", "people-fill", &T::OnPvpSampleButtonClicked},
      {Samples, "OnPathSearchButtonClicked", "길찾기 샘플", "signpost-split-fill",
       &T::OnPathSearchButtonClicked},
      {Samples, "OnShakeButtonClicked", "흔들기", "phone-vibrate-fill", &T::OnShakeButtonClicked},
      {Samples, "OnPanButtonClicked", "화면 이동", "arrows-move", &T::OnPanButtonClicked},
      {Samples, "OnLogConsoleButtonClicked", "로그 콘솔", "terminal-fill", &T::OnLogConsoleButtonClicked},
      // The native ad views and the talk popup, which no player's screen holds.
      {Ads, "OnNativeViewsButtonClicked", "네이티브 광고", "megaphone-fill",
       [](T& scene) {
         // Both below the sheet's title and its close button, the banner scaled to the sheet's width.
         if (GameObject* sheet = scene.OpenSheet("네이티브 광고")) {
           // Reached only when OpenSheet gave a sheet; with null the tap builds nothing. The view
           // is centred 50 above the sheet's middle and the banner 275 below it, so their centres
           // are 325 apart, and a change to the height or place of one has to leave room for the
           // other. Both are built under the sheet and so belong to it, not to the scene's own
           // layout.
           BuildAdmobNativeView(sheet, {0, 50}, 60, "test", true);
           // The builder returns the banner's object, and the scale is applied to that object
           // afterwards. Its position is measured in the sheet's space, so the centre stays at
           // -275 while width and height shrink alike: 600 units become 528. The result is used
           // without a test, so the builder has to return an object.
           BuildFbNativeBanner(sheet, {0, -275}, 60)->SetLocalScale(0.88f);
         }
       }},
      {Ads, "OnNativeCoverButtonClicked", "네이티브 커버", "megaphone-fill",
       [](T& scene) {
         // The sheet is declared inside the condition, so it exists only for this call and a null
         // one skips the cover. The cover sits at the sheet's centre and has a sheet to itself,
         // unlike the view and the banner, which share one. It uses the same depth of 60 as those
         // two.
         if (GameObject* sheet = scene.OpenSheet("네이티브 커버")) BuildFbNativeCover(sheet, {0, 0}, 60);
       }},
      {Samples, "OnTalkButtonClicked", "대화 팝업", "chat-dots-fill",
       [](T& scene) { PopupTalking(scene.m_PopupParent, "talk_1", GUIDE_HANDLE); }},
      {Account, "OnLeaveAccountButtonClicked", "계정 탈퇴", "person-x-fill", &T::OnLeaveAccountButtonClicked},
  };
  // Callers get a reference to the one table, not a copy. The vector is const and never grows
  // after it is built, so a pointer or reference to an entry stays valid and a button may keep one
  // for as long as the program runs.
  return entries;
}

}  // namespace sixfold

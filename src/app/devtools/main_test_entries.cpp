// The buttons of the developer test scene, tab by tab. A service joins the scene with one line here.
#include "app/devtools/main_test_scene.h"

#include "ads/native/admob_native_ad.h"
#include "ads/native/fb_native_ad.h"
#include "ui/popups/popup_talking.h"

namespace sixfold {

namespace {

using T = MainTestScene;
using enum TestGroup;

TestSceneEntry Removed(const char* handler, const char* network) {
  return {AdNetworks, handler, network, "slash-circle",
          [name = std::string(network)](MainTestScene& scene) { scene.RemovedNetwork(name); }};
}

}  // namespace

const std::vector<TestSceneEntry>& TestSceneEntries() {
  static const std::vector<TestSceneEntry> entries = {
      {Device, "OnShareTextButtonClicked", "공유하기", "share-fill", &T::OnShareTextButtonClicked},
      {Device, "OnAppLaunchButtonClicked", "다른 앱 실행", "box-arrow-up-right",
       &T::OnAppLaunchButtonClicked},
      {Device, "OnCheckAppInstalledButtonClicked", "설치 확인", "check2-circle",
       &T::OnCheckAppInstalledButtonClicked},
      {Device, "OnShowInstallReferrerString", "리퍼러", "link-45deg", &T::OnShowInstallReferrerString},
      {Device, "OnSaveLocalButtonClicked", "파일 저장", "download", &T::OnSaveLocalButtonClicked},
      {Device, "OnLoadLocalButtonClicked", "파일 로드", "folder2-open", &T::OnLoadLocalButtonClicked},
      {Device, "OnGcCollectButtonClicked", "메모리 정리", "recycle", &T::OnGcCollectButtonClicked},
      {Device, "OnUnloadResourcesButtonClicked", "리소스 해제", "trash3-fill",
       &T::OnUnloadResourcesButtonClicked},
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
         if (GameObject* sheet = scene.OpenSheet("네이티브 광고")) {
           BuildAdmobNativeView(sheet, {0, 150}, 60, "test", true);
           BuildFbNativeBanner(sheet, {0, -200}, 60);
         }
       }},
      {Ads, "OnNativeCoverButtonClicked", "네이티브 커버", "megaphone-fill",
       [](T& scene) {
         if (GameObject* sheet = scene.OpenSheet("네이티브 커버")) BuildFbNativeCover(sheet, {0, 0}, 60);
       }},
      {Samples, "OnTalkButtonClicked", "대화 팝업", "chat-dots-fill",
       [](T& scene) { PopupTalking(scene.m_PopupParent, "talk_1", GUIDE_HANDLE); }},
      {Account, "OnLeaveAccountButtonClicked", "계정 탈퇴", "person-x-fill", &T::OnLeaveAccountButtonClicked},
  };
  return entries;
}

}  // namespace sixfold

// The developer test scene's buttons for the platform's services: sign-in and profiles, the game service,
// purchases, local notifications, the banner and the native ad views.
#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "ads/native/admob_native_ad.h"
#include "ads/native/fb_native_ad.h"
#include "app/devtools/main_test_scene.h"
#include "base/log.h"
#include "base/text.h"
#include "device/phone_services.h"
#include "engine/screen.h"
#include "platform/application_object.h"
#include "platform/device.h"
#include "platform/facebook_service.h"
#include "platform/g.h"
#include "platform/game_service.h"
#include "platform/notification_manager.h"
#include "platform/resource_manager.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace sixfold {

namespace {

constexpr const char* kConsumableTest = "InAppProductConsumableTest";
constexpr const char* kNonConsumableTest = "InAppProductNonConsumableTest";
constexpr const char* kLeaderboardId = "LeaderboardId";

std::string Tr(std::string_view text) { return STM::I().Trans(text); }

void SetCaption(Label* label, const char* text) {
  if (label) label->SetText(Tr(text));
}

// "페이스북", "구글" or "게임센터" for the services that sign in.
const char* ServiceName(ServiceType type) {
  switch (type) {
    case ServiceType::Facebook: return "페이스북";
    case ServiceType::Google: return "구글";
    case ServiceType::GameCenter: return "게임센터";
    case ServiceType::None: break;
  }
  return "";
}

// False without a platform manager as well as when signed out. A true answer therefore means
// G::Platform() was not null, which is why the buttons below use it without a test of their own
// after this check.
bool SignedIn(ServiceType type) {
  PlatformManager* platform = G::Platform();
  return platform && platform->IsAuth(type);
}

CustomBannerAd* Banner() {
  AdsManager* ads = AdsManager::Live();
  return ads ? ads->BannerAd() : nullptr;
}

void SwitchBanner(bool on) {
  if (CustomBannerAd* banner = Banner()) banner->SetEnable(on);
}

void HideView(FbNativeAdWidgetView* view) {
  if (!view) return;
  // The ad is hidden before its object is switched off, and the component stays attached. A view
  // that never got an ad is simply switched off.
  if (auto* ad = view->gameObject()->GetComponent<FbNativeAdObject>()) ad->Hide();
  view->gameObject()->SetActive(false);
}

// A fixed sample of an HTML mail body.
std::string SampleMailBody() {
  return "<html><body><h2>Sixfold</h2><p><b>" + Tr("테스트") +
         "</b></p><ul><li>1</li><li>2</li></ul></body></html>";
}

}  // namespace

std::string MainTestScene::GetAchievementKey(int index) {
  static constexpr const char* kKeys[] = {"achievementtest_hide_step10000", "achievementtest_show_step10000",
                                          "achievementtest_hide", "achievementtest_show"};
  // Valid indices are 0 to 3: 2 gives "achievementtest_hide", while 4 or -1 gives the empty key
  // that CheckAchivementInput takes as out of range. The bound 4 is written by hand and has to
  // follow the length of kKeys.
  return index >= 0 && index < 4 ? kKeys[index] : "";
}

// --- sign-in and profiles

Task MainTestScene::ProcessStartAuth(ServiceType type,
                                     std::function<void(std::shared_ptr<AuthResult>)> callback) {
  // The result is shared between this task, the platform's sign-in that fills it and the callback
  // that reads it. Without a platform manager nothing fills it, and the callback and the dialog
  // still run on the result as constructed.
  auto result = std::make_shared<AuthResult>();
  if (PlatformManager* platform = G::Platform()) co_await platform->ProcessAuth(type, result);
  // The callback goes first, so the button's caption is already changed when the dialog opens.
  if (callback) callback(result);
  ShowDialog(ReplaceAll(Tr("{0} 로그인"), "{0}", Tr(ServiceName(type))), result->IsSuccess ? "성공" : "실패");
}

void MainTestScene::ToggleLogin(ServiceType type, Label* caption, const char* signIn, const char* signOut) {
  // The live sign-in state decides, not the caption, so a caption that is out of step doesn't
  // change what the press does. Signing out switches the caption at once, without waiting for an
  // answer.
  if (SignedIn(type)) {
    G::Platform()->LogoutAuth(type);
    return SetCaption(caption, signIn);
  }
  // The lambda keeps the bare pointer signOut until the sign-in answers, so callers have to pass
  // text that lives that long; the callers here pass string literals. On failure the caption
  // stays, and the next press tries again.
  StartTask(ProcessStartAuth(type, [caption, signOut](std::shared_ptr<AuthResult> result) {
    if (result->IsSuccess) SetCaption(caption, signOut);
  }));
}

void MainTestScene::OnFacebookLoginButtonClicked() {
  LogInfo("OnFacebookLoginButtonClicked");
  ToggleLogin(ServiceType::Facebook, FbLoginButtonLabel, "페북 로그인", "페북 로그아웃");
}

void MainTestScene::OnGoogleLoginButtonClicked() {
  LogInfo("OnGoogleLoginButtonClicked");
  ToggleLogin(ServiceType::Google, GoogleLoginButtonLabel, "구글 로그인", "구글 로그아웃");
}

void MainTestScene::OnGameCenterLoginButtonClicked() {
  LogInfo("OnGameCenterLoginButtonClicked");
  if (SignedIn(ServiceType::GameCenter)) return ShowDialog("게임센터", "게임센터는 로그아웃이 없습니다.");
  StartTask(ProcessStartAuth(ServiceType::GameCenter, [this](std::shared_ptr<AuthResult> result) {
    if (result->IsSuccess) SetCaption(GameCenterLoginButtonLabel, "게임센터 로그인 완료");
  }));
}

Task MainTestScene::ProcessGetSocialInfo(ServiceType type) {
  auto info = std::make_shared<SocialInfo>();
  if (PlatformManager* platform = G::Platform()) co_await platform->ProcessGetSocialInfo(type, info);
  // The member has the same name as its type, so inside the class the type needs the namespace in
  // front of it.
  sixfold::SocialInfoPanel* panel = SocialInfoPanel;
  if (panel && panel->IdLabel) panel->IdLabel->SetText(info->Id);
  if (panel && panel->NameLabel) panel->NameLabel->SetText(info->Name);
  ShowDialog("PofileImage",
             "Url: " + info->ProfileUrl + "\n Texture: " + (info->ProfileTexture ? "not null" : "null"));
  std::shared_ptr<WebPicture> picture = info->ProfileTexture;
  // A profile address wins over the texture that came with the info: its download replaces the
  // picture, even when the request comes back with no texture. With an empty address the supplied
  // texture is used.
  if (!info->ProfileUrl.empty()) {
    auto request = std::make_shared<Texture2DRequest>(info->ProfileUrl);
    co_await ResourceManager::ProcessLoadTextureFromUrl(request);
    picture = request->Texture2D;
  }
  if (!panel) co_return;
  // A null picture clears the image, so the panel doesn't keep showing the profile viewed before.
  // The panel is switched on after this, so a hidden one opens with its contents in place.
  if (panel->ProfileTexture) panel->ProfileTexture->texture = picture ? picture->Texture() : nullptr;
  panel->gameObject()->SetActive(true);
}

void MainTestScene::OnShowFacebookInfoButtonClicked() {
  LogInfo("OnShowFacebookInfoButtonClicked");
  if (!SignedIn(ServiceType::Facebook)) return ShowDialog("페이스북 정보보기", "페이스북 로그인 필요");
  StartTask(ProcessGetSocialInfo(ServiceType::Facebook));
}

void MainTestScene::OnShowGoogleInfoButtonClicked() {
  LogInfo("OnShowGoogleInfoButtonClicked");
  if (!SignedIn(ServiceType::Google)) return ShowDialog("구글 정보보기", "구글 로그인 필요");
  StartTask(ProcessGetSocialInfo(G::Platform()->GameType));
}

void MainTestScene::OnShowGameCenterInfoButtonClicked() {
  LogInfo("OnShowGameCenterInfoButtonClicked");
  if (!SignedIn(ServiceType::GameCenter)) return ShowDialog("게임센터 정보보기", "게임센터 로그인 필요");
  StartTask(ProcessGetSocialInfo(G::Platform()->GameType));
}

void MainTestScene::OnHideSocialInfoButtonClicked() {
  LogInfo("OnHideSocialInfoButtonClicked");
  if (SocialInfoPanel) SocialInfoPanel->gameObject()->SetActive(false);
}

Task MainTestScene::ProcessFacebookInvite() {
  auto result = std::make_shared<FacebookService::InviteResult>();
  // Both pointers are tested before the wait; if either is null, the invite is skipped and the
  // dialog still reports the size of the untouched id list. Three invited ids read "3명".
  if (PlatformManager* platform = G::Platform(); platform && platform->Facebook)
    co_await platform->Facebook->ProcessInvite(result, Tr("페이스북 초대를 하세요."), Tr("테스트"), {});
  ShowDialog("페이스북 초대수", ReplaceAll(Tr("{0}명"), "{0}", std::to_string(result->Ids.size())));
}

void MainTestScene::OnFacebookInviteButtonClicked() {
  LogInfo("OnFacebookInviteButtonClicked");
  if (!SignedIn(ServiceType::Facebook)) return ShowDialog("페이스북 친구초대", "페이스북 로그인 필요");
  StartTask(ProcessFacebookInvite());
}

// --- the game service

void MainTestScene::CheckAchivementInput(const std::function<void(const std::string&)>& action) {
  const std::string text = AchievementInput ? AchievementInput->value : "";
  const auto index = ParseInt(text);
  // The typed text passes two tests before the action runs: it must parse as an integer, and that
  // number must have a key. Text such as "abc" stops at the first, "7" at the second, and the
  // trailing " 2" in the second dialog tells the two apart. The action therefore never receives an
  // empty key.
  if (!index) return ShowDialog("업적테스트", text + " " + Tr("값을 읽을 수 없음"));
  const std::string key = GetAchievementKey(*index);
  if (key.empty()) return ShowDialog("업적테스트", key + " " + Tr("값을 읽을 수 없음") + " 2");
  action(key);
}

void MainTestScene::OnShowAchievementButtonClicked() {
  LogInfo("OnShowAchievementButtonClicked");
  if (PlatformManager* platform = G::Platform()) platform->Game->ShowAchievementsUi(nullptr);
}

void MainTestScene::OnShowLeaderBoardButtonClicked() {
  LogInfo("OnShowLeaderBoardButtonClicked");
  if (PlatformManager* platform = G::Platform()) platform->Game->ShowLeaderboardUi(kLeaderboardId);
}

void MainTestScene::OnAchievementSetButtonClicked() {
  LogInfo("OnAchievementSetButtonClicked");
  CheckAchivementInput([](const std::string& key) {
    if (PlatformManager* platform = G::Platform()) platform->Game->SetAchievementValue(key, 9000);
    PhoneServices::Toast("key: " + key + ", set: 9000");
  });
}

void MainTestScene::OnAchievementCompleteButtonClicked() {
  LogInfo("OnAchievementCompleteButtonClicked");
  CheckAchivementInput([](const std::string& key) {
    if (PlatformManager* platform = G::Platform()) platform->Game->SetAchievementComplete(key);
    PhoneServices::Toast("key: " + key + ", complete");
  });
}

void MainTestScene::OnAchievementAddButtonClicked() {
  LogInfo("OnAchievementAddButtonClicked");
  ShowDialog("업적테스트", "Not Implemented");
}

void MainTestScene::OnAchievementUnlockButtonClicked() {
  LogInfo("OnAchievementUnlockButtonClicked");
  ShowDialog("업적테스트", "Not Implemented");
}

void MainTestScene::OnAchievementRevealButtonClicked() {
  LogInfo("OnAchievementRevealButtonClicked");
  ShowDialog("업적테스트", "Not Implemented");
}

void MainTestScene::OnTestLeaderBoardScoreButtonClicked() {
  LogInfo("OnTestLeaderBoardScoreButtonClicked");
  if (PlatformManager* platform = G::Platform())
    platform->Game->ReportLeaderboardScore(kLeaderboardId, 50000);
}

// --- more of the device

void MainTestScene::OnShareImageButtonClicked() {
  LogInfo("OnShareImageButtonClicked");
  const BuildSettings* build = G::BuildSettings();
  const int w = Screen::windowWidth, h = Screen::windowHeight;
  // The four numbers come from the window size: 1080 by 1920 gives 270, 480, 540 and 960, which as
  // an origin and a size make a centred rectangle half as wide and half as high. Without build
  // settings the text ends after the line break, with no link.
  Task share = Device::ShareImageScreenShot(
      Tr("스샷 공유하기"), Tr("스샷 공유하기 테스트") + "\n" + (build ? build->ShareLink : ""), w / 4, h / 4,
      w / 2, h / 2);
  // The share is started on the application object if there is one, and not on this scene, which
  // is the fallback. The task can be handed over once, hence the move in each branch.
  if (ApplicationObject* app = G::App())
    app->StartTask(std::move(share));
  else
    StartTask(std::move(share));
}

void MainTestScene::OnHtmlMailButtonClicked() {
  LogInfo("OnHtmlMailButtonClicked");
  PhoneServices::MailComposer("", Tr("제목"), SampleMailBody());
}

// --- purchases

void MainTestScene::PurchasedAction(const std::string& productKey) {
  const GameSettings* settings = G::GameSettings();
  if (!settings || !settings->InAppProductTable.count(productKey)) return;
  if (productKey == kConsumableTest) LogInfo("재화 증가");
  if (productKey == kNonConsumableTest) LogInfo("광고 제거");
}

// The key has to be taken by value: this is a coroutine, and the callers pass a constant that
// turns into a temporary string, so a reference would dangle after a suspension.
Task MainTestScene::ProcessPurchase(std::string productKey) {
  StoreManager* store = G::Store();
  if (!store || !store->IsPurchaseEnabled()) {
    ShowDialog("인앱 결제", "인앱결제 기능이 비활성화 되어있습니다.");
    co_return;
  }
  co_await store->ProcessBuyItem(productKey, gameObject(), [this, productKey](PaymentResult result) {
    PurchasedAction(productKey);
    ShowDialog(result.InAppProductKey + " " + Tr("결제"),
               Tr(result.IsSuccess ? "성공" : "실패") + "\n(" + result.Message + ")");
  });
}

void MainTestScene::OnConsumablePurchaseButtonClicked() {
  LogInfo("OnConsumablePurchaseButtonClicked");
  StartTask(ProcessPurchase(kConsumableTest));
}

void MainTestScene::OnNotConsumablePurchaseButtonClicked() {
  LogInfo("OnNotConsumablePurchaseButtonClicked");
  StartTask(ProcessPurchase(kNonConsumableTest));
}

void MainTestScene::OnCheckPurchaseButtonClicked() {
  LogInfo("OnCheckPurchaseButtonClicked");
  StoreManager* store = G::Store();
  if (!store) return;
  // The store may answer after the scene has gone.
  StartTask(store->ProcessCheckPurchased(kNonConsumableTest, [self = Weak<MainTestScene>(this)](bool owned) {
    if (MainTestScene* scene = self.Get()) scene->ShowDialog("결제 체크", owned ? "구매됨" : "구매되지 않음");
  }));
}

void MainTestScene::OnPurchaseRestoreButtonClicked() {
  LogInfo("OnPurchaseRestoreButtonClicked");
  StoreManager* store = G::Store();
  if (!store) return;
  // The first callback gets the overall result, the second one a single product per call. Only the
  // first needs the scene, through a weak reference; its log line is written even when the scene
  // has gone.
  store->Restore(
      [self = Weak<MainTestScene>(this)](StoreRestoreResult result) {
        LogInfo("Restore: result.IsSuccess: {}", result.IsSuccess);
        if (MainTestScene* scene = self.Get())
          scene->ShowDialog("결제 복구", result.IsSuccess ? "성공" : "실패");
      },
      [](RestoreProductParam product) {
        LogInfo("result.InAppProductKey: {}", product.InAppProductKey);
        LogInfo("result.IsSuccess: {}", product.IsSuccess);
        LogInfo("result.Message: {}", product.Message);
      });
}

void MainTestScene::OnPurchaseInitButtonClicked() {
  LogInfo("OnPurchaseInitButtonClicked");
  StoreManager* store = G::Store();
  if (!store) return;
  // The dialog reads IsLoaded() before Init() is called, because it reports the state from before
  // the new initialisation; in the other order it could show the effect of Init().
  ShowDialog("결제 초기화", Tr("초기화 전의 상태") + ": " + (store->IsLoaded() ? "True" : "False"));
  store->Init();
}

// --- notifications

void MainTestScene::OnRequestPushPermissionsButtonClicked() {
  LogInfo("OnRequestPushPermissionsButtonClicked");
  NotificationManager::RequestPermissions();
}

void MainTestScene::OnLocalNotificationButtonClicked() {
  LogInfo("OnLocalNotificationButtonClicked");
  // One constant feeds both the schedule and the dialog, so the two agree: the text becomes "7초뒤
  // 푸시 예약됨".
  constexpr int kSeconds = 7;
  _localNotifications.push_back(NotificationManager::ScheduleLocalNotification(
      "PushTest", Tr("푸시 Title"), Tr("푸시 Message"), kSeconds, "", NotificationRepeatInterval::None));
  ShowDialog("로컬 푸시", ReplaceAll(Tr("{0}초뒤 푸시 예약됨"), "{0}", std::to_string(kSeconds)));
}

void MainTestScene::OnCancelRecentLocalNotificationButtonClicked() {
  LogInfo("OnCancelRecentLocalNotificationButtonClicked");
  ShowDialog("로컬 푸시", "사용안함");
}

void MainTestScene::OnCancelAllLocalNotificationButtonClicked() {
  LogInfo("OnCancelAllLocalNotificationButtonClicked");
  NotificationManager::CancelAllLocalNotifications();
  ShowDialog("로컬 푸시", "전부 취소됨");
}

// --- the banner and the native ad views

void MainTestScene::OnShowBannerButtonClicked() {
  LogInfo("OnShowBannerButtonClicked");
  // This button starts two things: the Facebook native ad, if the layout has its view, and the ads
  // manager's banner. The next two buttons start one of them each.
  if (FbNativeAdBanner) FbNativeAdObject::Attach(FbNativeAdBanner, true, "배너광고 테스트");
  SwitchBanner(true);
}

void MainTestScene::OnShowAdmobBannerButtonClicked() {
  LogInfo("OnShowAdmobBannerButtonClicked");
  SwitchBanner(true);
}

void MainTestScene::OnShowFacebookBannerButtonClicked() {
  LogInfo("OnShowFacebookBannerButtonClicked");
  if (FbNativeAdBanner) FbNativeAdObject::Attach(FbNativeAdBanner, true, "페북 배너광고 테스트");
}

void MainTestScene::OnShowFacebookCoverButtonClicked() {
  LogInfo("OnShowFacebookCoverButtonClicked");
  if (FbNativeAdCover) FbNativeAdObject::Attach(FbNativeAdCover, false, "페북 커버광고 테스트");
}

void MainTestScene::OnHideAdButtonClicked() {
  LogInfo("OnHideAdButtonClicked");
  // Hides both Facebook views and switches the banner off, whichever button started them. The
  // AdMob native ad isn't touched: its own button toggles it.
  HideView(FbNativeAdBanner);
  HideView(FbNativeAdCover);
  SwitchBanner(false);
}

void MainTestScene::AttachAdmobNativeAd(bool autoShow) {
  if (!AdmobNativeAdTargetWidget) return;
  AdmobNativeAdObject* ad =
      AdmobNativeAdObject::Attach(AdmobNativeAdTargetWidget, "Test_AdmobNativeAd", autoShow);
  // A component taken up again after the hide path was left switched off, so it has to be enabled
  // here.
  if (ad) ad->SetEnabled(true);
  // The view button works through this handle. It is overwritten even when Attach gives null, so
  // it never keeps an ad from an earlier attach.
  _admobNativeAdObject = ad;
}

void MainTestScene::OnShowAdmobNativeAdButtonClicked() {
  LogInfo("OnShowAdmobNativeAdButtonClicked");
  if (!AdmobNativeAdTargetWidget) return;
  GameObject* view = AdmobNativeAdTargetWidget->gameObject();
  // The view's active flag serves as the toggle: an inactive view gets an ad attached with
  // autoShow on, an active one falls through to the hiding steps below.
  if (!view->activeSelf()) return AttachAdmobNativeAd(true);
  // The ad object stays on the view, switched off, until the next attach takes it up again.
  if (auto* ad = view->GetComponent<AdmobNativeAdObject>()) {
    ad->Hide();
    ad->SetEnabled(false);
  }
  // Dropping the handle makes the view button do nothing until the next attach, although the
  // component still exists on the view.
  _admobNativeAdObject.Reset();
  view->SetActive(false);
}

void MainTestScene::OnLoadAdmobNativeAdButtonClicked() {
  LogInfo("OnLoadAdmobNativeAdButtonClicked");
  // Loading and viewing are split into two presses: autoShow is off here, and
  // OnViewAdmobNativeAdButtonClicked brings the ad up later through the handle kept by
  // AttachAdmobNativeAd.
  AttachAdmobNativeAd(false);
}

void MainTestScene::OnViewAdmobNativeAdButtonClicked() {
  LogInfo("OnViewAdmobNativeAdButtonClicked");
  if (AdmobNativeAdObject* ad = _admobNativeAdObject.Get()) ad->SetView(true, false);
}

}  // namespace sixfold

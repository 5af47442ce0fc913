// The developer test scene "MainTestScene" of test builds: one button for each service of the platform and
// for the samples that no player's screen shows (PVP, path search, shake, pan, the log console). Its buttons
// come from one table, grouped in tabs, so that a service is added with one line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/task.h"
#include "net/client/net_event.h"
#include "platform/platform_manager.h"

namespace sixfold {

class AdmobNativeAdObject;
class AdmobNativeAdTargetWidget;
class Button;
class FbNativeAdWidgetView;
class Label;
class MainTestScene;
class Sprite;
class TextInput;
class TextureWidget;
struct OnClickAd;

inline constexpr const char* kMainTestSceneName = "MainTestScene";

enum class TestGroup {
  Device,
  SignIn,
  Achievements,
  Purchases,
  Notices,
  Ads,
  AdViews,
  AdNetworks,
  Samples,
  Account
};

// The profile of a signed-in service: its id, its name and its picture.
class SocialInfoPanel : public Component {
 public:
  SIXFOLD_CONTROLLER(SocialInfoPanel)
  Sprite* BackgroundSprite = nullptr;
  Label* IdLabel = nullptr;
  Label* NameLabel = nullptr;
  TextureWidget* ProfileTexture = nullptr;
};

struct TestSceneEntry {
  TestGroup group;
  std::string handler;  // the button's name, as playtest taps it
  std::string caption;  // Korean, translated on screen
  std::string icon;     // of the "icons" atlas
  std::function<void(MainTestScene&)> run;
};

// The buttons in order (main_test_entries.cpp).
const std::vector<TestSceneEntry>& TestSceneEntries();

class MainTestScene : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(MainTestScene)
  static constexpr const char* kOtherAppId = "com.quorvane.kvt_g";

  // --- set by the scene's layout
  GameObject* m_PopupParent = nullptr;
  GameObject* m_Sheet = nullptr;  // the card over the buttons that shows a sample
  GameObject* m_SheetContent = nullptr;
  Label* m_SheetTitle = nullptr;
  GameObject* m_Content = nullptr;  // what the shake and the pan move
  Label* m_ResultTitle = nullptr;
  Label* m_ResultText = nullptr;
  std::vector<GameObject*> m_Pages;  // one for each group
  std::vector<GameObject*> m_Tabs;
  Label* BannerAdEnableLabel = nullptr;
  Label* InterstitialAdEnableLabel = nullptr;
  Label* AdmobNativeAdEnableLabel = nullptr;
  Label* FacebookNativeAdEnableLabel = nullptr;
  sixfold::FbNativeAdWidgetView* FbNativeAdBanner = nullptr;
  sixfold::FbNativeAdWidgetView* FbNativeAdCover = nullptr;
  sixfold::SocialInfoPanel* SocialInfoPanel = nullptr;
  sixfold::AdmobNativeAdTargetWidget* AdmobNativeAdTargetWidget = nullptr;
  Label* FbLoginButtonLabel = nullptr;
  Label* GoogleLoginButtonLabel = nullptr;
  Label* GameCenterLoginButtonLabel = nullptr;
  Button* GoogleLoginButton = nullptr;
  Button* GameCenterLoginButton = nullptr;
  TextInput* AchievementInput = nullptr;
  std::string m_otherAppName = "Kvt G";
  // Where the file test downloads its table from: the built-in server's files (a shared server run alone
  // serves none, and the test then says the download failed).
  std::string m_testDownloadUrl = "http://pictures.sixfold.invalid/files/VersionTable.csv";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;

  // The result of a button: the native dialog, and the same on the scene's result card.
  void ShowDialog(const std::string& title, const std::string& message);
  void ShowPage(int group);
  // Shows the sheet with a title over the buttons; answers its emptied content.
  GameObject* OpenSheet(const std::string& title);
  void CloseSheet();
  void OnClickAd(const sixfold::OnClickAd& e);
  void CallBack(const std::string& key);
  void RefreshAdSwitchLabels();

  // --- the handlers of the buttons
  void OnShareTextButtonClicked();
  void OnAppLaunchButtonClicked();
  void OnCheckAppInstalledButtonClicked();
  void OnShowInstallReferrerString();
  void OnSaveLocalButtonClicked();
  void OnLoadLocalButtonClicked();
  void OnGcCollectButtonClicked();
  void OnUnloadResourcesButtonClicked();
  void OnLoadMainSceneButtonClicked();
  void OnInterstitialAdButtonClicked();
  void OnMediationRewardVideoAdButtonClicked();
  void OnAdmobRewardVideoAdButtonClicked();
  void OnAdColonyRewardVideoAdButtonClicked();
  void OnFacebookRewardVideoAdButtonClicked();
  void OnBannerAdEnableToggleButtonClicked();
  void OnInterstitialAdEnableToggleButtonClicked();
  void OnAdmobNativeAdEnableToggleButtonClicked();
  void OnFacebookNativeAdEnableToggleButtonClicked();
  // A network that is no longer built in.
  void RemovedNetwork(const std::string& name);
  void OnPvpSampleButtonClicked();
  void OnPathSearchButtonClicked();
  void OnShakeButtonClicked();
  void OnPanButtonClicked();
  void OnLogConsoleButtonClicked();
  void OnLeaveAccountButtonClicked();

  // --- sign-in, profile and invites
  // Signs in to the service, or out when signed in, and shows which on the button's caption.
  void ToggleLogin(ServiceType type, Label* caption, const char* signIn, const char* signOut);
  void OnFacebookLoginButtonClicked();
  void OnGoogleLoginButtonClicked();
  void OnGameCenterLoginButtonClicked();
  void OnShowFacebookInfoButtonClicked();
  void OnShowGoogleInfoButtonClicked();
  void OnShowGameCenterInfoButtonClicked();
  void OnHideSocialInfoButtonClicked();
  void OnFacebookInviteButtonClicked();
  // --- the game service
  void OnShowAchievementButtonClicked();
  void OnShowLeaderBoardButtonClicked();
  void OnAchievementSetButtonClicked();
  void OnAchievementCompleteButtonClicked();
  void OnAchievementAddButtonClicked();
  void OnAchievementUnlockButtonClicked();
  void OnAchievementRevealButtonClicked();
  void OnTestLeaderBoardScoreButtonClicked();
  // --- more of the device
  void OnShareImageButtonClicked();
  void OnHtmlMailButtonClicked();
  // --- purchases
  void OnConsumablePurchaseButtonClicked();
  void OnNotConsumablePurchaseButtonClicked();
  void OnCheckPurchaseButtonClicked();
  void OnPurchaseRestoreButtonClicked();
  void OnPurchaseInitButtonClicked();
  // --- notifications
  void OnRequestPushPermissionsButtonClicked();
  void OnLocalNotificationButtonClicked();
  void OnCancelRecentLocalNotificationButtonClicked();
  void OnCancelAllLocalNotificationButtonClicked();
  // --- the banner and the native ad views
  void OnShowBannerButtonClicked();
  void OnShowAdmobBannerButtonClicked();
  void OnShowFacebookBannerButtonClicked();
  void OnShowFacebookCoverButtonClicked();
  void OnHideAdButtonClicked();
  void OnShowAdmobNativeAdButtonClicked();
  void OnLoadAdmobNativeAdButtonClicked();
  void OnViewAdmobNativeAdButtonClicked();

  // The test achievement of an index 0 to 3; empty for any other.
  static std::string GetAchievementKey(int index);
  const std::vector<std::string>& LocalNotifications() const { return _localNotifications; }

 private:
  Task ProcessStartAuth(ServiceType type, std::function<void(std::shared_ptr<AuthResult>)> callback);
  Task ProcessGetSocialInfo(ServiceType type);
  Task ProcessPurchase(std::string productKey);
  Task ProcessFacebookInvite();
  // Runs the action with the test key that the input names; a dialog when it names none.
  void CheckAchivementInput(const std::function<void(const std::string&)>& action);
  void PurchasedAction(const std::string& productKey);
  void AttachAdmobNativeAd(bool autoShow);
  void ShowRewardAd(int unit);
  Task Shake();
  Task Pan();
  Task SaveLocal();
  TaskRef m_moveTask;
  int m_page = 0;
  std::vector<std::string> _localNotifications;
  Weak<AdmobNativeAdObject> _admobNativeAdObject;
};

// Builds the scene; registered with the engine by RegisterDevScenes.
void BuildMainTestScene();
// The two developer scenes, "MainTestScene" and the map preview "TestMapCreate", and their templates.
void RegisterDevScenes();

}  // namespace sixfold

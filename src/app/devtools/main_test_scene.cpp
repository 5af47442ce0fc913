/*
 * Carries out the presses on the developer test screen: the handlers call the device, file, ad and
 * sample code, and those with a result to tell pass it to ShowDialog. OnEnable and OnDisable are a
 * pair that takes over the banner and the ad-click listener and gives them back. Start fills in
 * the switch labels and opens the first page, so the layout's fields must be set before it runs.
 * Answers that come later hold the scene weakly and are dropped once it is gone. Samples are drawn
 * into the sheet, while the shake and the pan share one task handle and one content object.
 */
#include "app/devtools/main_test_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/ad_events.h"
#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "ads/full_screen_ads.h"
#include "app/devtools/dev_samples.h"
#include "base/log.h"
#include "community/leave_account/popup_leave_account.h"
#include "core/model/a_star.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "platform/resource_manager.h"
#include "screens/main_scene/main_scene.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {

namespace {

// There is no default case, so a compiler can point out a type that is added later. A value
// outside the list gives an empty name, and the click text then reads "Type: , Place: ...".
const char* AdsTypeName(AdsType type) {
  switch (type) {
    case AdsType::Banner: return "Banner";
    case AdsType::FacebookNative: return "FacebookNative";
    case AdsType::AdmobNativeAd: return "AdmobNativeAd";
    case AdsType::AdmobInterstitial: return "AdmobInterstitial";
    case AdsType::AdmobRewardVideo: return "AdmobRewardVideo";
    case AdsType::AdChoices: return "AdChoices";
    case AdsType::AdColonyInterstitial: return "AdColonyInterstitial";
    case AdsType::AdColonyRewardVideo: return "AdColonyRewardVideo";
  }
  return "";
}

// The name goes untranslated into the dialog title and into the text given to Show. ShowRewardAd
// makes the unit from a plain int, so a number outside the list ends in the empty string.
const char* AdUnitName(TestRewardAd::AdType unit) {
  switch (unit) {
    case TestRewardAd::AdType::Mediation: return "Mediation";
    case TestRewardAd::AdType::Admob: return "Admob";
    case TestRewardAd::AdType::AdColony: return "AdColony";
    case TestRewardAd::AdType::Facebook: return "Facebook";
  }
  return "";
}

std::string Tr(std::string_view text) { return STM::I().Trans(text); }

// SaveLocal writes this path and OnLoadLocalButtonClicked reads it. Both pass true as the last
// argument, and the two calls must change together or the file cannot be read back.
constexpr const char* kLocalTestFile = "Data/VersionTable.csv";

// "배너Ad On": the switch's name, then its state; the icon beside the label shows the state too.
void ShowSwitch(Label* label, const char* name, bool on) {
  // The label is null when the button table has no entry for this switch.
  if (!label) return;
  label->SetText(Tr(name) + " " + (on ? "On" : "Off"));
  // The icon is looked up beside the label, under their common parent, so the label has to stay a
  // direct child of its button.
  if (GameObject* icon = label->gameObject()->parent()->Find("Icon"))
    if (auto* sprite = icon->GetComponent<Sprite>()) sprite->SetSpriteName(on ? "toggle-on" : "toggle-off");
}

// "(Admob) 리워드 동영상 광고": the title of a rewarded video's answer, the unit's name first.
std::string RewardTitle(const std::string& unit) { return "(" + unit + ") " + Tr("리워드 동영상 광고"); }

}  // namespace

// --- life

// The scene shows the ads itself: the menu's banner stays off while it is open.
void MainTestScene::OnEnable() {
  LogInfo("MainTestScene: active");
  // This acts on the banner object itself, not on the setting that the "배너Ad" switch flips, so the
  // switch label does not change with it.
  if (AdsManager* ads = AdsManager::Live(); ads && ads->BannerAd()) ads->BannerAd()->SetEnable(false);
  G::Init();
  // Opened straight from the options the scene comes before any login: it uses the saved one.
  Net_ST::I().OFF_Set_Quick_Login();
  if (ScriptEventSystem* bus = G::EventSystem())
    bus->RegisterListener<sixfold::OnClickAd>(this, &MainTestScene::OnClickAd);
}

void MainTestScene::OnDisable() {
  // The bus holds a callback bound to this object; left registered, it could call a scene that is
  // disabled or gone.
  if (ScriptEventSystem* bus = G::EventSystem()) bus->UnregisterListenerAll(this);
  if (AdsManager* ads = AdsManager::Live(); ads && ads->BannerAd()) ads->BannerAd()->SetEnable(true);
}

void MainTestScene::Start() {
  // No service signs in to the game centre here.
  if (GameCenterLoginButton) {
    GameCenterLoginButton->isEnabled = false;
    GameCenterLoginButton->SetEnabledLook(false);
  }
  // The layout gives the switches a placeholder caption, and this is the first time their real
  // state is written.
  RefreshAdSwitchLabels();
  ShowPage(0);
}

void MainTestScene::Update() {
  // Back works in two steps: the first press closes an open sheet, and only a press without one
  // leaves for the main scene.
  if (STM::I().Is_PRESS_BACK(this)) {
    if (m_Sheet && m_Sheet->activeSelf())
      CloseSheet();
    else
      OnLoadMainSceneButtonClicked();
  }
}

// Answers true only for "CallBack", which tells the sender that the message was taken; every other
// method name is refused.
bool MainTestScene::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void MainTestScene::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // Only the part before the first '|' is compared, so "ok_탈퇴한다|5" matches as well. Without a '|'
  // find gives npos and substr keeps the whole key.
  if (key.substr(0, key.find('|')) == "ok_탈퇴한다") OpenLeaveAccount(m_PopupParent);
}

void MainTestScene::Event(int32_t type, MSG_paser* message) {
  if (message) STM::I().Default_Event(this, m_PopupParent, type, *message);
}

// --- what every button shares

void MainTestScene::ShowDialog(const std::string& title, const std::string& message) {
  // Translation happens here, so handlers pass the Korean source text as it is. The card's labels
  // are optional, and the native dialog appears without them.
  G::ShowNativeDialog(Tr(title), Tr(message));
  if (m_ResultTitle) m_ResultTitle->SetText(Tr(title));
  if (m_ResultText) m_ResultText->SetText(Tr(message));
}

// The one index picks both the page and the tab, so m_Pages and m_Tabs must be in the same order.
// With group 2, page 2 is shown and tab 2 gets the primary look; a number outside the range hides
// every page.
void MainTestScene::ShowPage(int group) {
  m_page = group;
  for (size_t i = 0; i < m_Pages.size(); ++i) m_Pages[i]->SetActive(int(i) == group);
  for (size_t i = 0; i < m_Tabs.size(); ++i)
    if (auto* back = m_Tabs[i]->GetComponent<Sprite>())
      back->SetSpriteName(
          theme::ButtonSprite(int(i) == group ? theme::ButtonStyle::Primary : theme::ButtonStyle::Plain));
  // The sheet lies over the pages and would otherwise stay in front of the newly chosen one.
  CloseSheet();
}

// The states are read back from the manager rather than remembered here, so the labels show what
// it really holds. Without a manager the captions stay as they were.
void MainTestScene::RefreshAdSwitchLabels() {
  AdsManager* ads = G::Ads();
  if (!ads) return;
  ShowSwitch(BannerAdEnableLabel, "배너Ad", ads->BannerAdEnabled());
  ShowSwitch(InterstitialAdEnableLabel, "전면Ad", ads->InterstitialAdEnabled());
  ShowSwitch(AdmobNativeAdEnableLabel, "애드몹NatAd", ads->AdmobNativeAdEnabled());
  ShowSwitch(FacebookNativeAdEnableLabel, "FbNatAd", ads->FacebookNativeAdEnabled());
}

void MainTestScene::OnClickAd(const sixfold::OnClickAd& e) {
  const std::string text = fmt::format("Type: {0}, Place: {1}", AdsTypeName(e.Type), e.Place);
  LogInfo("광고 클릭됨 :: {}", text);
  ShowDialog("광고 클릭됨", text);
}

// --- device

void MainTestScene::OnShareTextButtonClicked() {
  LogInfo("OnShareTextButtonClicked");
  const BuildSettings* build = G::BuildSettings();
  Device::ShareText(Tr("공유하기"), Tr("공유하기 테스트") + "\n" + (build ? build->ShareLink : ""));
}

void MainTestScene::OnAppLaunchButtonClicked() {
  LogInfo("OnAppLaunchButtonClicked");
  // Only a failed launch is reported; after a successful one no dialog opens.
  if (!Device::LaunchApp(kOtherAppId)) ShowDialog(m_otherAppName, "설치되지 않음");
}

void MainTestScene::OnCheckAppInstalledButtonClicked() {
  LogInfo("OnCheckAppInstalledButtonClicked");
  ShowDialog(m_otherAppName, Device::CheckAppInstalled(kOtherAppId) ? "설치됨" : "설치되지 않음");
}

void MainTestScene::OnShowInstallReferrerString() {
  LogInfo("OnShowInstallReferrerString");
  // The answer can arrive after the scene has been destroyed, so the callback keeps a weak handle
  // and looks it up before use.
  StartTask(AndroidNativeObject::ProcessRequestInstallReferrerString(
      [self = Weak<MainTestScene>(this)](std::string referrer) {
        if (MainTestScene* scene = self.Get())
          scene->ShowDialog("리퍼러", referrer.empty() ? "없음" : referrer);
      }));
}

// The download is stored encrypted under "Data/", then read back by the next button.
void MainTestScene::OnSaveLocalButtonClicked() {
  LogInfo("OnSaveLocalButtonClicked");
  StartTask(SaveLocal());
}

// The request is shared, so its result is still there when the coroutine resumes after the
// download. Empty text counts as a failed download, even if the file itself was empty. The last
// branch covers both a missing resource manager and a failed write.
Task MainTestScene::SaveLocal() {
  auto request = std::make_shared<DownloadRequest>(m_testDownloadUrl);
  co_await ResourceManager::ProcessDownloadFile(request, 60);
  sixfold::ResourceManager* files = G::ResourceManager();
  if (request->Text.empty()) {
    ShowDialog("저장", "다운로드 실패");
  } else if (files && files->SaveTextInFile(std::string(kLocalTestFile), request->Text, true)) {
    ShowDialog("저장", "성공");
  } else {
    ShowDialog("저장", "파일로 저장 실패");
  }
}

void MainTestScene::OnLoadLocalButtonClicked() {
  LogInfo("OnLoadLocalButtonClicked");
  sixfold::ResourceManager* files = G::ResourceManager();
  const auto text = files ? files->LoadTextInFile(kLocalTestFile, true) : std::nullopt;
  // A missing manager, an unreadable file and an empty file all end in the same message.
  if (!text || text->empty()) return ShowDialog("로드", "파일 로드 실패");
  // A text without a line break is shown whole, as find then gives npos. The length counts bytes:
  // "a,b\n1,2" shows "a,b" and 7, while a Korean letter in UTF-8 adds three.
  ShowDialog("로드",
             "FirstLine: " + text->substr(0, text->find('\n')) + "\nLength: " + std::to_string(text->size()));
}

// Memory is freed as soon as nothing refers to it, and the art and text caches keep only what is drawn: the
// two buttons only say so.
void MainTestScene::OnGcCollectButtonClicked() {
  LogInfo("OnGcCollectButtonClicked: nothing waits to be freed");
}
void MainTestScene::OnUnloadResourcesButtonClicked() {
  LogInfo("OnUnloadResourcesButtonClicked: nothing unused is loaded");
}

void MainTestScene::OnLoadMainSceneButtonClicked() {
  LogInfo("OnLoadMainSceneButtonClicked");
  Engine::Get().LoadScene(kMainSceneName);
}

// --- ads

void MainTestScene::OnInterstitialAdButtonClicked() {
  LogInfo("OnInterstitialAdButtonClicked");
  if (AdsManager* ads = G::Ads(); ads && ads->InterstitialAd())
    ads->InterstitialAd()->Show("전면광고 테스트", nullptr);
}

// Takes one of three ways: a TestRewardAd can be told which unit to play, any other reward ad
// serves only the mediation button, and the rest is answered with "존재하지 않음".
void MainTestScene::ShowRewardAd(int unitNumber) {
  const auto unit = TestRewardAd::AdType(unitNumber);
  const std::string name = AdUnitName(unit);
  AdsManager* ads = G::Ads();
  BaseRewardAd* reward = ads ? ads->RewardAd() : nullptr;
  // Builds the callback for a title. The title is copied into it and the scene held weakly,
  // because the video ends long after this method has returned.
  const auto answer = [self = Weak<MainTestScene>(this)](std::string title) {
    return [self, title](RewardAdResult result) {
      if (MainTestScene* scene = self.Get()) scene->ShowDialog(title, result.GetAdResultMessage(0, false));
    };
  };
  // A dynamic_cast of null gives null, so a missing ads manager needs no test of its own and falls
  // through to the last branch.
  if (auto* test = dynamic_cast<TestRewardAd*>(reward)) {
    test->SetAdType(unit);
    test->Show(answer(RewardTitle(name)), fmt::format("({0}리워드 동영상 광고 테스트", name));
  } else if (reward && unit == TestRewardAd::AdType::Mediation) {
    reward->Show(answer(RewardTitle(Tr("미디에이션"))), "(미디에이션)리워드 동영상 광고 테스트");
  } else {
    ShowDialog(RewardTitle(name), "존재하지 않음");
  }
}

void MainTestScene::OnMediationRewardVideoAdButtonClicked() {
  LogInfo("OnMediationRewardVideoAdButtonClicked");
  ShowRewardAd(int(TestRewardAd::AdType::Mediation));
}
void MainTestScene::OnAdmobRewardVideoAdButtonClicked() {
  LogInfo("OnAdmobRewardVideoAdButtonClicked");
  ShowRewardAd(int(TestRewardAd::AdType::Admob));
}
void MainTestScene::OnAdColonyRewardVideoAdButtonClicked() {
  LogInfo("OnAdColonyRewardVideoAdButtonClicked");
  ShowRewardAd(int(TestRewardAd::AdType::AdColony));
}
void MainTestScene::OnFacebookRewardVideoAdButtonClicked() {
  LogInfo("OnFacebookRewardVideoAdButtonClicked");
  ShowRewardAd(int(TestRewardAd::AdType::Facebook));
}

void MainTestScene::OnBannerAdEnableToggleButtonClicked() {
  LogInfo("OnBannerAdEnableToggleButtonClicked");
  // The new value is the opposite of what the manager holds now, not of what the label shows. The
  // three switches below work the same way.
  if (AdsManager* ads = G::Ads()) ads->SetBannerAdEnabled(!ads->BannerAdEnabled());
  RefreshAdSwitchLabels();
}
void MainTestScene::OnInterstitialAdEnableToggleButtonClicked() {
  LogInfo("OnInterstitialAdEnableToggleButtonClicked");
  if (AdsManager* ads = G::Ads()) ads->SetInterstitialAdEnabled(!ads->InterstitialAdEnabled());
  RefreshAdSwitchLabels();
}
void MainTestScene::OnAdmobNativeAdEnableToggleButtonClicked() {
  LogInfo("OnAdmobNativeAdEnableToggleButtonClicked");
  if (AdsManager* ads = G::Ads()) ads->SetAdmobNativeAdEnabled(!ads->AdmobNativeAdEnabled());
  RefreshAdSwitchLabels();
}
void MainTestScene::OnFacebookNativeAdEnableToggleButtonClicked() {
  LogInfo("OnFacebookNativeAdEnableToggleButtonClicked");
  if (AdsManager* ads = G::Ads()) ads->SetFacebookNativeAdEnabled(!ads->FacebookNativeAdEnabled());
  RefreshAdSwitchLabels();
}

void MainTestScene::RemovedNetwork(const std::string& name) {
  LogInfo("{}: removed", name);
  ShowDialog(name, "제거됨");
}

// --- samples

void MainTestScene::OnPvpSampleButtonClicked() {
  LogInfo("OnPvpSampleButtonClicked");
  // OpenSheet clears the last sample and gives a fresh parent for this one; popups go to
  // m_PopupParent, outside the sheet.
  BuildPvpSample(OpenSheet("PVP 샘플"), m_PopupParent);
}

void MainTestScene::OnPathSearchButtonClicked() {
  LogInfo("OnPathSearchButtonClicked");
  const std::string picture = A_STAR::RunSample();
  LogInfo("{}", picture);
  BuildPathPicture(OpenSheet("길찾기 샘플"), picture);
}

void MainTestScene::OnShakeButtonClicked() {
  LogInfo("OnShakeButtonClicked");
  // Shake and Pan both set the position of m_Content, so two at once would pull it back and forth.
  // Stopping one midway leaves no lasting offset, since the next sets absolute positions and ends
  // at the origin.
  m_moveTask.Stop();
  m_moveTask = StartTask(Shake());
}

void MainTestScene::OnPanButtonClicked() {
  LogInfo("OnPanButtonClicked");
  m_moveTask.Stop();
  m_moveTask = StartTask(Pan());
}

// A quick shake that dies away, as a hit on a phone would feel.
Task MainTestScene::Shake() {
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_BlockOff);
  for (float t = 0; t < 0.5f; t += Time::deltaTime) {
    // The strength falls in a straight line: 26 at the start, 13 after a quarter of a second and 0
    // at half a second.
    const float strength = 26 * (1 - t / 0.5f);
    // The two axes swing at different rates, so the path does not repeat along one line. The
    // vertical swing is smaller: the first frame stands at x 0, y 10.4.
    if (m_Content)
      m_Content->SetLocalPosition(std::sin(t * 70) * strength, std::cos(t * 53) * strength * 0.4f);
    co_await WaitFrame{};
  }
  // The last frame drawn before the time runs out is usually a little off the centre, so the
  // position is put back exactly.
  if (m_Content) m_Content->SetLocalPosition(0, 0);
}

// The view glides away to one side and back, as a camera pan over a wide board would.
Task MainTestScene::Pan() {
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_BlockOn);
  constexpr float kDuration = 1.2f, kReach = 240;
  for (float t = 0; t < kDuration; t += Time::deltaTime) {
    const float phase = t / kDuration;
    // One full cosine wave goes from 0 up to 1 and back, slow at both ends. The offset is -120
    // after 0.3 seconds, -240 at 0.6 and 0 again at 1.2.
    const float eased = 0.5f - 0.5f * std::cos(phase * 2 * 3.14159265f);
    if (m_Content) m_Content->SetLocalPosition(-kReach * eased, 0);
    co_await WaitFrame{};
  }
  if (m_Content) m_Content->SetLocalPosition(0, 0);
}

void MainTestScene::OnLogConsoleButtonClicked() {
  LogInfo("OnLogConsoleButtonClicked");
  BuildLogView(OpenSheet("로그 콘솔"), DebugLogConsole::Find());
}

// --- account

void MainTestScene::OnLeaveAccountButtonClicked() {
  LogInfo("OnLeaveAccountButtonClicked");
  // This only asks for confirmation; the leave popup itself is opened by CallBack on the key
  // "ok_탈퇴한다".
  OpenLeaveAccountConfirm(this, m_PopupParent);
}

}  // namespace sixfold

// The stage's extras and interruptions: the free-item video, the gift box, the pause popup and the shop.
// Each interruption holds the countdown until it is gone.
#include <algorithm>

#include "base/language.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "core/records/achievements.h"
#include "core/stage/game_manager.h"
#include "core/stage/stage_hooks.h"
#include "core/stage/stage_popups.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/sound/sound_manager.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

// Handles what can interrupt a running stage: the two reward videos, the gift box's wait, and the
// pause, shop and options popups. An interruption sets m_isStopped, and the flag is cleared by the
// video's answer, by the close of the bonus popup, or by CheckPopup once a popup is gone.
// AppPauseCheck is off while a video is being requested and shown, and back on after its answer.
// The callbacks hold the manager weakly, since it can be destroyed before they run.
constexpr const char* kFreeItemPlace = "인게임 무료 아이템 버튼 광고";
constexpr const char* kGiftBoxPlace = "동영상 광고 - 무료상자 Time";

// Without a video hook the answer is false and comes inside this call, so the callers open the
// cover and set their flags first.
void RequestVideo(const char* place, std::function<void(bool)> answered) {
  if (StageHooks::showRewardVideo)
    StageHooks::showRewardVideo(place, std::move(answered));
  else
    answered(false);
}

}  // namespace

// The caller destroys the cover. As a child of the popup parent it also makes OnBackKeyClicked
// return early, and its touch area, as large as the shade, catches presses meant for what lies
// below.
GameObject* GameManager::OpenLoadingCover() {
  GameObject* cover = m_PopupParent->AddChild("AdLoading");
  Sprite* shade = AddSprite(cover, "Shade", "ui", "white", {1600, 2600}, 50, theme::kShade);
  AddTouchArea(shade->gameObject(), shade->size);
  AddLabel(cover, "Text", STM::I().Trans("불러오는 중..."), 40, Color::White(), {500, 60}, 51);
  return cover;
}

void GameManager::ShowAdFailure() {
  STM& stm = STM::I();
  STM::I().PopupOk(this, m_PopupParent, stm.Trans("광고 보상"),
                   stm.Trans("리워드 동영상 광고") + "\r\n" + stm.Trans("실패"), std::function<void()>());
}

void GameManager::FreeItemButtonClick() {
  // Once the clear sequence runs, the bonus popup belongs to it.
  if (m_alreadyShownGameEndCheck || !m_PopupParent) return;
  GlobalInputManager::Get().AppPauseCheck = false;
  m_isStopped = true;
  Weak<GameObject> cover(OpenLoadingCover());
  RequestVideo(kFreeItemPlace, [weak = Weak<GameManager>(this), cover](bool earned) {
    // The cover and AppPauseCheck are put right before the manager is tested, because they must be
    // restored even if the stage is gone.
    if (GameObject* c = cover.Get()) c->Destroy();
    GlobalInputManager::Get().AppPauseCheck = true;
    GameManager* g = weak.Get();
    if (!g) return;
    if (earned) {
      // The countdown is not released here on success: GrantFreeItem does it, at once or when its
      // popup closes.
      g->GrantFreeItem();
    } else {
      g->ShowAdFailure();
      g->m_isStopped = false;
    }
  });
}

void GameManager::GrantFreeItem() {
  Net_ST& net = Net_ST::I();
  net.INVEN_HINT += 1;
  ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::SeeAds, 1);
  // AddValue_NoSendServer leaves the sending to the caller, so the achievement and the new hint
  // count go out in one save.
  SaveValues(
      {{"achiev_info", ScriptPopupAchievement::ToJsonString()}, {"hint", std::to_string(net.INVEN_HINT)}});
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Finish);
  auto* bonus = StageBonusPopupObject ? StageBonusPopupObject->GetComponent<StageBonusPopupBase>() : nullptr;
  // The clear sequence may have begun while the video ran. Taking over the popup then would
  // replace its close callback and leave OpenBonus waiting; the hint is already counted, so only
  // the countdown is released.
  if (!bonus || m_alreadyShownGameEndCheck) {
    m_isStopped = false;
    return;
  }
  StageBonusPopupObject->SetActive(true);
  if (STD::I().OPTION_FX())
    if (auto* sound = StageBonusPopupObject->GetComponent<AudioSource>()) sound->Play();
  std::string text = CurrentLanguage() == "ja" ? "広告ボーナス!" : "AD Bonus!";
  bonus->PopupInitialize(&text);
  bonus->IsFreeAdBonus(false);
  bonus->SetBonusCountText(1);
  // Only releases the countdown. The hint was granted before the popup opened, unlike in
  // OpenBonus, which grants it on closing.
  bonus->Callback_OnClose = [weak = Weak<GameManager>(this)] {
    if (GameManager* g = weak.Get()) g->m_isStopped = false;
  };
}

// Counts down to the next gift box and stores the rest on each step. The wait stands still while a
// box is ready.
void GameManager::GiftBoxStep(float frameTime) {
  SettingsStore& store = SettingsStore::Current();
  if (store.GetInt("Activegift", 0) == 1) {
    if (m_giftbox) m_giftbox->SetActive(true);
  } else {
    // A long frame counts for one second at most: after a stall of 40 s, only 1 s is taken off.
    m_fWaitt -= std::min(frameTime, 1.f);
    store.SetFloat("gifttime", m_fWaitt);
    if (m_fWaitt < 0) {
      // Only marks the box as ready and refills the wait; the next step shows it.
      store.SetInt("Activegift", 1);
      m_fWaitt = kGiftBoxSeconds;
      store.SetFloat("gifttime", kGiftBoxSeconds);
    }
  }
  // Comes last so that it overrules the branch above: without a connection the box stays hidden,
  // but its wait still runs.
  if (m_giftbox && !Net_ST::I().IsConnect()) m_giftbox->SetActive(false);
}

void GameManager::Show_AD_Time() {
  if (!m_PopupParent) return;
  GlobalInputManager::Get().AppPauseCheck = false;
  m_isStopped = true;
  Weak<GameObject> cover(OpenLoadingCover());
  LogInfo("OnRewardVideoAdButtonClicked");
  RequestVideo(kGiftBoxPlace, [weak = Weak<GameManager>(this), cover](bool earned) {
    GlobalInputManager::Get().AppPauseCheck = false;
    if (GameManager* g = weak.Get()) {
      if (earned)
        g->GrantGiftBox();
      else
        g->ShowAdFailure();
      g->m_isStopped = false;
    }
    if (GameObject* c = cover.Get()) c->Destroy();
    // Switched back on last, after the reward and the removal of the cover, and also when the
    // manager is gone.
    GlobalInputManager::Get().AppPauseCheck = true;
  });
}

void GameManager::GrantGiftBox() {
  STM& stm = STM::I();
  if (StageHooks::showRewardPopup)
    StageHooks::showRewardPopup(m_PopupParent, stm.Trans("광고 보상"), "star", 30);
  ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::SeeAds, 1);
  SaveValues({{"achiev_info", ScriptPopupAchievement::ToJsonString()}});
  // The amount is written separately here and in the reward popup above; the two have to change
  // together.
  Net_ST::I().Call_PrivateValAdd(this, "gem", 30);
  Net_ST::I().Call_InvenMoney(this);
  if (m_giftbox) m_giftbox->SetActive(false);
  // Lets GiftBoxStep count again, from the full wait that was set when this box became ready.
  SettingsStore::Current().SetInt("Activegift", 0);
}

void GameManager::Show_ShopPopup() {
  if (!StageHooks::showShopPopup || !m_PopupParent) return;
  // The hook returns nothing, so a new popup is recognised by the child count: from 2 to 3 means
  // that Child(2) is the shop. If no child was added, the countdown keeps running.
  const size_t before = m_PopupParent->ChildCount();
  StageHooks::showShopPopup(m_PopupParent, m_ItemFlyDest);
  if (m_PopupParent->ChildCount() <= before) return;
  m_isStopped = true;
  GameObject* popup = m_PopupParent->Child(m_PopupParent->ChildCount() - 1);
  StartTask(CheckPopup(Weak<GameObject>(popup), [weak = Weak<GameManager>(this)] {
    if (GameManager* g = weak.Get()) g->m_isStopped = false;
  }));
}

void GameManager::OpenSetupPopup() {
  if (!m_PopupParent) return;
  GameObject* popup = STM::I().PlacePopup(m_SettingPopupTemplate, m_PopupParent, {0, 0, -1}, 10, nullptr);
  if (!popup) return;
  popup->SetActive(true);
  // Set only once the popup exists; a failed PlacePopup would leave nothing to release the
  // countdown.
  m_isStopped = true;
  StartTask(CheckPopup(Weak<GameObject>(popup), [weak = Weak<GameManager>(this)] {
    if (GameManager* g = weak.Get()) g->m_isStopped = false;
  }));
}

void GameManager::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // Only the part before the first '|' is compared. Without one, find returns npos and substr
  // keeps the whole key.
  if (key.substr(0, key.find('|')) == "ok_메인화면" && StageHooks::switchToMainMenu)
    StageHooks::switchToMainMenu(m_PopupParent);
}

// The popup is given a method name and a key; OnMessage accepts that name and passes its argument
// on to CallBack.
void GameManager::OpenPausePopup() {
  m_isStopped = true;
  STM& stm = STM::I();
  GameObject* popup =
      stm.PopupGotoMain(this, m_PopupParent, stm.Trans("일시 정지"),
                        stm.Trans("게임 초기화면으로 이동합니다."), "CallBack", "ok_메인화면");
  if (!popup) {
    m_isStopped = false;
    return;
  }
  StartTask(CheckPopup(Weak<GameObject>(popup), [weak = Weak<GameManager>(this)] {
    if (GameManager* g = weak.Get()) g->m_isStopped = false;
  }));
}

// False tells the sender that the method was not handled here.
bool GameManager::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

// Looks once per frame. A target that is already gone runs the callback without a wait. Being
// static, it needs no live manager, so the callback has to check for one itself.
Task GameManager::CheckPopup(Weak<GameObject> target, std::function<void()> callback) {
  while (target.Get()) co_await WaitFrame{};
  if (callback) callback();
}

}  // namespace sixfold

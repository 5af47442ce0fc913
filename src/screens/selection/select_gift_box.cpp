// The chapter screen's free gift box: a rewarded video, then one box is spent on the server, and only once
// the server has accepted the spend are the 30 stars paid and shown.
#include "base/log.h"
#include "core/records/achievements.h"
#include "core/stage/stage_hooks.h"
#include "net/client/net_st.h"
#include "screens/selection/select_scene_manager.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_loading.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

constexpr const char* kGiftBoxPlace = "동영상 광고 - 무료상자 Time";
constexpr int kGiftStars = 30;

void ShowFailure(Component* sender, GameObject* parent) {
  STM& stm = STM::I();
  stm.PopupOk(sender, parent, stm.Trans("광고 보상"),
              stm.Trans("리워드 동영상 광고") + "\r\n" + stm.Trans("실패"), std::function<void()>());
}

}  // namespace

void SelectSceneManager::UpdateGiftButton() {
  if (!m_button_gift) return;
  const bool show = Net_ST::I().INVEN_HEART2 > 0 && Net_ST::I().IsConnect();
  if (m_button_gift->activeSelf() != show) m_button_gift->SetActive(show);
}

void SelectSceneManager::Show_Gacha_Time() {
  if (!m_button_gift || Net_ST::I().INVEN_HEART2 <= 0 || m_giftBusy || !m_popupParent) return;
  m_giftBusy = true;
  std::function<void()> loading = PopupLoading(m_popupParent);
  auto answered = [self = Weak<SelectSceneManager>(this), loading](bool earned) {
    SelectSceneManager* panel = self.Get();
    if (!panel) {
      loading();
      return;
    }
    if (!earned) {
      loading();
      ShowFailure(panel, panel->m_popupParent);
      panel->m_giftBusy = false;
      return;
    }
    ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::SeeAds, 1);
    panel->StartTask([](auto values) -> Task {
      co_await Net_ST::I().OFF_Save(values, nullptr, false);
    }(std::make_shared<ValueMap>(ValueMap{{"achiev_info", ScriptPopupAchievement::ToJsonString()}})));
    panel->StartTask(panel->ClaimGiftBox(loading));
  };
  if (StageHooks::showRewardVideo)
    StageHooks::showRewardVideo(kGiftBoxPlace, answered);
  else
    answered(false);
}

Task SelectSceneManager::ClaimGiftBox(std::function<void()> loading) {
  // A claim stopped half way (the screen left) still takes its cover away.
  struct Ending {
    SelectSceneManager* panel;
    std::function<void()> close;
    ~Ending() {
      close();
      panel->m_giftBusy = false;
    }
  } ending{this, loading};
  Net_ST& net = Net_ST::I();
  net.Clear_Task(this);
  auto sender = std::make_shared<ScriptNet>();
  auto reply = std::make_shared<Net_ST::QueueObj>();
  net.Call_PrivateValAdd(sender.get(), "heart2", -1);
  // The spend may wait behind other requests on a link that breaks: its own outcome is awaited.
  co_await net.Receive_Outcome(net.LastQueued(), reply);
  loading();
  m_giftBusy = false;
  if (reply->IsError != Net_ST::QueueObj::ERR_TYPE::NONE || !reply->m_msg_receive) {
    LogError("네트워크 에러 Dec_Heart2: {}[{}]", reply->m_netType, reply->m_msg_send);
    MSG_paser empty;
    STM::I().Default_Event(this, m_popupParent, reply->m_netType,
                           reply->m_msg_receive ? *reply->m_msg_receive : empty);
    ShowFailure(this, m_popupParent);
    co_return;
  }
  // The spend is accepted: now the stars, and the popup that shows them.
  net.Call_PrivateValAdd(this, "gem", kGiftStars);
  net.Call_InvenMoney(this);
  if (StageHooks::showRewardPopup)
    StageHooks::showRewardPopup(m_popupParent, STM::I().Trans("광고 보상"), "star", kGiftStars);
}

}  // namespace sixfold

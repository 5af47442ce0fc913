// The point rankings with two tabs: WEEKLY ("point_week") and BEST ("point_best"). Each tab lists the first
// 20 players, the player's own rank and points, the number of ranked players, the time to the weekly start
// and, on the weekly tab, the reward each rank earns; a button opens the full tier list. Offline it shows the
// own line with placeholders. It is shown as a popup or held inside a screen; only a popup takes the back
// key.
#pragma once

#include <string>
#include <vector>

#include "community/ranking/rank_tiers.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Button;
class Label;
class ScrollView;
class Sprite;

class ScriptPopupMultiRanking : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupMultiRanking)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupMultiRanking";
  static constexpr const char* kRowTemplate = "Prefabs/Ranking/MultiRankRow";
  enum class TAB_TYPE : int32_t { NONE = 0, WEEKLY = 1, BEST = 2 };
  // The board of a tab; NONE has none (an out-of-range argument).
  static const char* BoardOf(TAB_TYPE tab);

  void Start() override;
  void Update() override;
  void Init(bool isPopup);
  void OnWeeklyTabClicked() { SetTab(TAB_TYPE::WEEKLY); }
  void OnBestTabClicked() { SetTab(TAB_TYPE::BEST); }
  void SetTab(TAB_TYPE tab);
  void StartLoad();
  void LoadRank(int32_t start, int32_t length);
  void StartTapAnimation();
  void Show_RewardList();
  void OnDragFinished() {}
  void ClickClose() { Close(); }
  void Event(int32_t type, MSG_paser* message) override;
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Set_ICON(int64_t u, int64_t r, int64_t p, GameObject* icon);
  // One step of the tab animation: the looks for the progress t, then the next t from the time base.
  void TabAnimationStep(float unscaledDelta);

  TAB_TYPE m_tab_type = TAB_TYPE::NONE;
  bool m_is_popup = true;
  bool m_lastNetConnected = false;
  bool m_initialised = false;
  std::vector<reward_obj> m_listReward;
  std::string m_reward_info;
  int32_t m_mail_startPos = 0, m_mail_length = 0;
  bool m_tableRepaint = false, m_isTabTableRepaint = false;
  bool m_isTapAnimation = false;
  float m_tapAnimationTimeBase = 0, m_tapAnimationTime = 0;
  float tapEnableFontSize = 54, tapDisableFontSize = 40;
  Color tapEnableColor{1, 0.8117647f, 0.039215688f, 1}, tapDisableColor{0.627451f, 0.627451f, 0.627451f, 1};
  float tapDuration = 0.4f;

  GameObject* m_table = nullptr;
  ScrollView* m_scroll = nullptr;
  Label* m_totalUsers = nullptr;
  Label* m_myRank = nullptr;
  Label* m_myNick = nullptr;
  Label* m_myPoints = nullptr;
  GameObject* m_myBody = nullptr;
  GameObject* m_myReward = nullptr;
  Label* m_resetLabel = nullptr;
  GameObject* m_tabTable = nullptr;
  struct Tab {
    Label* label = nullptr;
    Sprite* sprite = nullptr;
    Button* button = nullptr;
  } m_weeklyTab, m_bestTab;
  GameObject* m_onlineRoot = nullptr;
  GameObject* m_offlineRoot = nullptr;
  GameObject* ListLine3 = nullptr;
  Label* m_emptyLabel = nullptr;  // the look of a list that is loading or empty

 protected:
  void OnBack() override {
    if (m_is_popup) Close();
  }

 private:
  void ReadPage(MSG_paser& reply);
  void ClearRows();
};

void RegisterMultiRankingTemplates();

}  // namespace sixfold

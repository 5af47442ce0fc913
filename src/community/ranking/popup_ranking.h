// The ranking board of the ranking page: one board at a time, the weekly "score_week" (with the time to its
// weekly start) or the total "ranking_sumScore"; a page of players with their rank, nickname and score, the
// player's own line, the number of ranked players, and beside every rank the reward its tier promises.
// Offline it shows the own line alone, with the points earned offline. It is a panel of the page, not a
// popup. Beside it, the tier list popup shows every reward tier of a board.
#pragma once

#include <string>
#include <vector>

#include "community/ranking/rank_tiers.h"
#include "net/client/net_event.h"
#include "screens/selection/ranking_board.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class ScrollView;
class Sprite;

class ScriptPopupRanking : public Component, public Net_Event, public RankingBoard {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupRanking)
  static constexpr const char* kRowTemplate = "Prefabs/Ranking/RankRow";
  static constexpr int32_t kPageLength = 100;

  void Init(const std::string& board) override;
  void InitOffline() override;
  void SetMode(bool isWeekly) override { m_isCurrentModeWeek = isWeekly; }
  void LoadRank(int32_t start, int32_t length);
  void ChangeMode(bool isWeekly);
  void WeelkyClicked();
  void BestClicked();
  void Event(int32_t type, MSG_paser* message) override;
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  // Fills one reward icon from the tiers for rank r and score p on a board of u players.
  void Set_ICON(int64_t u, int64_t r, int64_t p, GameObject* icon);
  void OnEnable() override;
  void Update() override;

  std::string m_click_rank_type;
  bool m_isCurrentModeWeek = true;
  std::vector<reward_obj> m_listReward;
  std::string m_reward_info;
  int32_t m_mail_startPos = 0, m_mail_length = 0;
  bool m_tableRepaint = false;

  GameObject* m_table = nullptr;
  ScrollView* m_scroll = nullptr;
  Label* m_myRank = nullptr;
  Label* m_myNick = nullptr;
  Label* m_myScore = nullptr;
  GameObject* m_myReward = nullptr;
  Label* m_totalUsers = nullptr;
  Label* m_resetLabel = nullptr;
  Sprite* m_resetBar = nullptr;
  GameObject* m_resetLine = nullptr;
  std::vector<GameObject*> m_weekColumns;  // shown only for the weekly board
  Label* m_emptyLabel = nullptr;           // the look of an empty or unreachable list

 private:
  void ReadInfo(MSG_paser& reply);
  void ReadPage(MSG_paser& reply);
};

// The list of every reward tier of a board, with its condition and reward.
class ScriptPopupRanking_Detail : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupRanking_Detail)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupRankingDetail";
  // Builds one row a tier; false when a tier cannot be read (the rows before it stay).
  bool Init(const std::string& title, const std::string& tierText);
  void ClickClose() { Close(); }

  Label* m_title = nullptr;
  GameObject* m_table = nullptr;
  bool m_tableinfoRepaint = false;
  void Update() override;
};

// Registers the board's templates and hands the ranking page the builder of its board.
void RegisterRankingTemplates();
// Builds the board into a panel object.
ScriptPopupRanking* BuildRankingBoard(GameObject* panel);

}  // namespace sixfold

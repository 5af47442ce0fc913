// The ranking panel of the Selection root, the entry to the weekly ranking game. Online it first looks at the
// head of the mailbox for last week's reward: mails in front of it are received and deleted, and a reward
// turns the page into a reward panel whose button claims it. Otherwise it uploads the points earned offline,
// reloads the weekly score and shows the weekly or the total board. The start button climbs the rank-game
// ladder with the player's score to choose the stage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/client/net_event.h"
#include "screens/selection/main_scene_manager.h"

namespace sixfold {

class ChapterTab;
class Label;
class RankingBoard;

class RankingManager : public SubSceneManagerBase, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(RankingManager)
  enum class RankingType : int32_t { Week = 0, Sum = 1 };
  static constexpr const char* kRewardMailTitle = "$@#__Rank~Mail__!%&";
  // The eleventh failure of a claim step ends the claim.
  static constexpr int kMaxFailures = 10;

  void InitializeManager(MainSceneManager* root, std::function<void()> done) override;
  void GoBackButtonClicked() override;
  void OpenStarShop() override;
  bool OnBackKey() override;
  void Event(int32_t type, MSG_paser* message) override;

  void CreateTab();
  void OnTabClicked(int32_t index);
  void GetRewardButtonClicked();
  void GotoRankingPopup();
  void StartGameButtonClicked();
  void OpenLeaderBoardButtonClicked();
  void SetRankingPanel(bool showBoard);
  // Chooses the rank-game stage by the ladder and fills GameInfo; false when the ladder or the class has
  // none.
  static bool LoadStage();
  // The ladder row reached by a score: each row passed takes its points, and the ladder starts again after
  // its last row.
  static int32_t LadderRow(int64_t score);
  // The text of a reward band, by the gems of the reward mail.
  static std::string BandText(int32_t reward);
  // The reward of the reward mail's attachment text: the value of its last entry; none when unreadable.
  static std::optional<int32_t> RewardOfAttachment(std::string_view attach);

  GameObject* m_RankingPanel = nullptr;
  RankingBoard* m_board = nullptr;
  GameObject* m_RewardPanel = nullptr;
  Label* m_RankingRewardText = nullptr;
  Label* m_RankingRewardVal = nullptr;
  std::vector<GameObject*> m_OnlineObjects, m_OfflineObjects;
  GameObject* m_chapterTabTable = nullptr;
  GameObject* m_startButton = nullptr;  // hidden while the reward waits: one main action at a time
  std::vector<ChapterTab*> m_tabs;
  GameObject* m_PopupParent = nullptr;
  GameObject* tempLoadingObj = nullptr;
  std::string m_rewardMailId;
  int32_t m_rewardValue = -1;
  RankingType m_currentShowType = RankingType::Week;
  MainSceneManager* m_mainSceneManager = nullptr;

 private:
  friend Task RewardCheck(Weak<RankingManager> self, std::function<void()> done);
  friend Task ClaimReward(Weak<RankingManager> self);
  friend Task LoadRankingScore(Weak<RankingManager> self);
  friend Task StartRankGame(Weak<RankingManager> self);
  friend Task ReturnWithoutNick(Weak<RankingManager> self);
  void ShowLoading(bool on);
  // The page's tasks run one at a time, under the loading cover.
  bool Busy() const { return m_task.Running(); }
  TaskRef m_task;
};

RankingManager* BuildRankingPanel(GameObject* panelObject, GameObject* popupParent);

}  // namespace sixfold

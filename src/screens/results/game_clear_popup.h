// The results of a cleared stage, a fixed popup of the InGame root: it awards the stars won against the
// clock, records the first clear, saves everything, then offers the next stage, a retry or the list, with a
// full-screen ad between stages now and then.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/chapter_list.h"
#include "core/stage/stage_popups.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class RouletteButton;
class Sprite;

class GameClearPopup : public StageClearPopupBase, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(GameClearPopup)
  // Shows the result for the seconds left on the stage's countdown; the argument is not read.
  bool PopupInitialize(const void* data) override;
  void ShowResult(float remainingSeconds);
  void Update() override {
    Updategold();
    WatchRoulette();
  }
  void Event(int type, MSG_paser* message) override {}

  void OnNextButton();
  void OnRetryButton();
  void OnGoToListButton() override;
  void DailyRewardOkButtonClicked();
  void Updategold();
  void ResetAni() {}
  // The system share sheet with the game's name, two lines about it and its download page.
  void Show_Message();

  // --- the roulette gauge, the block-skin gacha and the skin selector
  void OpenGachaPopup();
  void OpenBlockUI(int32_t ignored = 0);
  GameObject* PopupBlockSelect(int32_t skin, GameObject* parent);
  void OpenRoulette();
  // Hides the finger that points at the roulette button, except online with the gauge full.
  void CheckAndPlayRouletteFingerAnimation();
  void WatchRoulette();

  // The normal result for the seconds left on the stage's countdown.
  Task Clear_NormalGame(float remainingSeconds);
  Task Clear_DailyQuest();
  // The ranking result: the play's points from the time ladder of the row played, added to the server's
  // weekly and total scores online (with what was earned offline), kept on the device offline.
  Task Clear_RankGame();
  // The points of the ranking row for the seconds left: the first threshold the time reaches.
  static int32_t RankPoints(int32_t row, float remainingSeconds);
  void SetAchievRankGame();
  // Whether this leaving shows an interstitial (the pacing rule).
  static bool CheckAdShow();
  Task ShowAd(bool logPerfs);
  // The stars for the remaining seconds of the chapter class's countdown.
  static int32_t StarsForRemaining(float remainingSeconds);

  // The ad pacing of this process.
  static inline int32_t blockAdCount = -1;
  static inline bool isChecked = false;
  // What the stage is told: the stand-in for the stage's own answer in tests, else the stage's.
  static inline std::function<void(int action)> answerStage;

  GameObject* m_NormalClearObj = nullptr;
  GameObject* m_AllClearObj = nullptr;
  GameObject* m_DailyQuestClearObj = nullptr;
  GameObject* m_RankingClearObj = nullptr;
  std::vector<GameObject*> m_StarList;
  std::vector<GameObject*> m_AllClearStarList;
  std::vector<GameObject*> m_FlyingStarList;
  GameObject* m_BonusTextTable = nullptr;
  Label* m_BonusStarCountText = nullptr;
  Label* m_BonusGoldCountText = nullptr;
  Label* m_StageCount = nullptr;
  GameObject* m_NextButton = nullptr;
  GameObject* m_buttonsRow = nullptr;  // the list, retry and next controls, centred on what shows
  float m_buttonsRowX = 0;
  static constexpr float kButtonSpacing = 20;
  Label* m_clearcelebrationimg = nullptr;
  Label* m_clearcelebrationimgfinal = nullptr;
  Label* m_titleimg_normal = nullptr;
  Label* m_goldtext_normal = nullptr;
  GameObject* m_ClearRewardTable = nullptr;
  Label* m_RewardValueText = nullptr;
  GameObject* m_GiftRoundObj = nullptr;
  Label* m_Cleartext = nullptr;
  Label* m_goldtext_allclear = nullptr;
  Label* m_DailyQuestRewardCounterText = nullptr;
  Label* m_dailycelebrationtext = nullptr;
  Label* m_RewardItemText = nullptr;
  Label* m_bonustext1 = nullptr;
  Label* m_bonustext2 = nullptr;
  GameObject* m_starsRow = nullptr;
  GameObject* m_rankTrophy = nullptr;
  Label* m_RankingScoreText = nullptr;
  GameObject* m_myRankTable = nullptr;
  Label* m_MyRankText = nullptr;
  Sprite* m_ArrowObj = nullptr;
  std::string m_ArrowUpName = "arrow-up-circle-fill";
  std::string m_ArrowDownName = "arrow-down-circle-fill";
  // The parent of the failure popup and of the transition; the loading cover shown while the result waits.
  // Both stand above the card, so that what they show is what a finger meets.
  GameObject* m_PopupManager = nullptr;
  GameObject* m_LoadingObj = nullptr;
  bool m_status_ok = false;
  RouletteButton* m_RouletteButton = nullptr;
  GameObject* m_RouletteButtonClickFinger = nullptr;

 private:
  void SetAchievNormal(const ChapterList::Chapter& chapter);
  void ShowNextButton(bool shown);
  Task Leave(int kind);
  void Answer(int action);
  void ShowLoading();
  void HideLoading();
  void RankFailure(const std::string& line);
  bool m_leaving = false;  // a leaving of this result has started
  int32_t m_shownRoulette = -1;
  bool m_shownOnline = false;
};

std::unique_ptr<GameObject> BuildGameClearPopup();

}  // namespace sixfold

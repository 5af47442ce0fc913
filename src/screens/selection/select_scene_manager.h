// The chapters-and-stages panel of the Selection root: paged chapter cards (one page per chapter class),
// paged stage buttons of the open chapter, buying a chapter for stars, and starting a stage.
#pragma once

#include <map>
#include <vector>

#include "core/model/chapter_list.h"
#include "net/client/net_event.h"
#include "screens/selection/main_scene_manager.h"

namespace sixfold {

class ChapterButton;
class ChapterTab;
class Label;
class ScrollView;
class Sprite;
class StageButton;
class CenterOnChild;

inline constexpr const char* kChapterPageTemplate = "Prefabs/Selection/ChapterPage";
inline constexpr const char* kStagePageTemplate = "Prefabs/Selection/StagePage";
inline constexpr const char* kPageDotTemplate = "Prefabs/Selection/PageDot";
// An empty stand-in for a stage button: four of them hold a stage page's row for the other games.
inline constexpr const char* kFakeStageButtonTemplate = "Prefabs/Selection/FakeStageButton";
// The row under the chapter pages, and how far its event strip moves left while the ranking button is hidden.
inline constexpr float kBottomRowY = -490, kRankRowShift = 103;
// The title of a chapter page: its class, in the player's language.
std::string ChapterClassTitle(int32_t pageIndex);

class SelectSceneManager : public SubSceneManagerBase, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(SelectSceneManager)
  enum class SelectStatusType { ChapterSelect = 0, StageSelect = 1 };
  static constexpr int32_t ChapterCount = 20;
  static constexpr int32_t PageStageCount = 16;
  // The background every selection panel shares, by chapter page.
  static inline int32_t BackgroundIndex = 0;

  void InitializeManager(MainSceneManager* root, std::function<void()> done) override;
  void GoBackButtonClicked() override;
  void OpenStarShop() override;
  bool OnBackKey() override;
  void Event(int type, MSG_paser* message) override {}
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Update() override;

  void OnChapterClicked(ChapterButton* card);
  void OnStageClicked(int32_t index);
  void LeftArrowClicked();
  void RightArrowClicked();
  void ChapterTabClicked(int32_t pageIndex);
  void GoToRankGame();
  void Show_Option();
  // The free gift box: a rewarded video, then one box is spent on the server and 30 stars are paid.
  void Show_Gacha_Time();
  // The gift button shows while a box is in the wallet and the game is online.
  void UpdateGiftButton();
  void StopLoading();
  void CallBack(const std::string& answer);
  // The buy popup's answer for a chapter.
  void PayForChapter(int32_t chapterId, bool buy);

  // The lists, built over a few frames; `done` runs when the list is ready.
  Task BuildChapterList(std::function<void()> done);
  Task BuildStageList(const ChapterList::Chapter* chapter, std::function<void()> done);

  SelectStatusType m_nowSelectType = SelectStatusType::ChapterSelect;
  MainSceneManager* m_mainSceneManager = nullptr;
  std::map<int32_t, std::vector<ChapterButton*>> m_chapterButtonList;
  std::map<int32_t, std::vector<StageButton*>> m_stageButtonList;
  // The strip of other games of each full chapter page, by page index.
  std::map<int32_t, GameObject*> m_chapterBannerList;
  // Each full stage page's row of four stand-ins, the strip of other games inside the third.
  struct StageBannerRow {
    std::vector<GameObject*> placeholders;
    GameObject* widget = nullptr;
  };
  std::map<int32_t, StageBannerRow> m_stageBannerObjList;
  // Where a page's promotion stands among its cards or buttons.
  static int32_t StageBannerPosition(int32_t clearCount) {
    return 4 * (((clearCount + 1) % PageStageCount) / 5);
  }

  // Scene references.
  ScrollView* m_chapterGridTF = nullptr;
  ScrollView* m_stageGridTF = nullptr;
  GameObject* m_chapterListObj = nullptr;
  GameObject* m_stageListObj = nullptr;
  GameObject* m_chapterLeftArrowBtn = nullptr;
  GameObject* m_chapterRightArrowBtn = nullptr;
  GameObject* m_stageLeftArrowBtn = nullptr;
  GameObject* m_stageRightArrowBtn = nullptr;
  GameObject* m_chapterTabTable = nullptr;
  std::vector<ChapterTab*> m_chapterTabs;
  GameObject* m_stagePageDotGrid = nullptr;
  Label* m_selectedChapterText = nullptr;
  Label* m_chaptername = nullptr;
  GameObject* m_loadingObj = nullptr;
  GameObject* m_popupParent = nullptr;
  GameObject* m_gotoRankButton = nullptr;
  GameObject* m_button_gift = nullptr;
  GameObject* m_eventStrip = nullptr;  // moves left into the ranking button's place while that is hidden

 private:
  Task ClaimGiftBox(std::function<void()> loading);
  bool m_giftBusy = false;
  int32_t ChapterPageCount() const;
  int32_t StagePageCount() const;
  GameObject* Page(ScrollView* pager, int32_t index, bool stages);
  void UpdateChapterArrows();
  void UpdateStageArrowsAndDots();
  void CentreChapterPage(bool animate);
  void CentreStagePage(bool animate);
  void OnChapterPageCentred();
  void OnStagePageCentred();
  void ChangeBackground(int32_t pageIndex);
  void ShowList(SelectStatusType type);
  void PlaceChapterBanner(int32_t page, GameObject* table, int32_t slot);
  void PlaceStageBannerRow(int32_t page, GameObject* table, int32_t clearCount);
  void OpenPopupOk(const std::string& title, const std::string& text);

  int32_t m_stagePages = 0;
  TaskRef m_buildTask, m_changeBGTask;
  Weak<GameObject> m_lastCenteredChapterObj;
};

}  // namespace sixfold

/*
 * Builds the daily quest panel: a heading, a column of quest cards and a loading pill that starts
 * hidden. BuildDailyQuestPanel puts the manager on the panel object and stores the cards BuildCard
 * returns in its list. BuildCard creates the widgets for the playable, waiting and locked states
 * together and leaves pointers to them in DailyQuestItem, so later code changes a card by filling
 * labels and switching objects, not by rebuilding it.
 */
#include <array>

#include "screens/selection/daily_quest_manager.h"
#include "ui/components/small_components.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Cards are 200 high and 222 apart, which leaves a gap of 22. Their centres run 300, 78, -144,
// -366 for i from 0 to 3.
constexpr Vec2 kCard{640, 200};
constexpr float kCardTop = 300, kCardStep = 222;
// Indexed by card number, so it needs an entry for every quest up to kQuestCount, as does the tint
// table in BuildCard.
constexpr const char* kClassWords[] = {"초급", "중급", "고급", "도전"};

// With the left pivot, the x given to At afterwards is where the text starts.
Label* LeftLabel(GameObject* parent, const std::string& name, const std::string& text, float size,
                 Color color, Vec2 box, int depth) {
  Label* l = AddLabel(parent, name, text, size, color, box, depth);
  l->align = TextStyle::Align::Left;
  l->pivot = Pivot::Left;
  return l;
}

// A soft pill with an icon and a short text.
Label* InfoPill(GameObject* parent, const std::string& name, const std::string& icon, Color iconColor,
                float x, float width) {
  // Icon and text are placed from the pill's centre. At width 140 the icon sits at -42 and the
  // text box runs from -20 to 60, ten short of the right edge.
  GameObject* pill = At(parent->AddChild(name), x, -44);
  AddSlicedSprite(pill, "Pill", "card", {width, 52}, 2, Color::Hex(0xEDE6FF));
  At(AddSprite(pill, "Icon", "icons", icon, {30, 30}, 3, iconColor)->gameObject(), -width / 2 + 28, 0);
  Label* text = LeftLabel(pill, "Text", "", 28, theme::kInk, {width - 60, 40}, 3);
  At(text->gameObject(), -width / 2 + 50, 0);
  return text;
}

// i must lie between 0 and 3, because it indexes two tables of four without a check.
DailyQuestItem* BuildCard(GameObject* parent, DailyQuestManager& panel, int i) {
  STM& hub = STM::I();
  GameObject* o = At(parent->AddChild("Quest" + std::to_string(i + 1)), 0, kCardTop - kCardStep * float(i));
  auto* card = o->AddComponent<DailyQuestItem>();
  card->m_message = o->AddComponent<UIMessageEvent>();
  auto* pop = o->AddComponent<TweenScale>();
  pop->from = {0.9f, 0.9f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.3f, pop->ease = Ease::BackOut;
  // The delay grows with the index, so the cards pop in one after another: the fourth starts after
  // 0.18 seconds.
  pop->delay = 0.06f * float(i);
  AddSlicedSprite(o, "Background", "card", kCard, 1);
  const Color tint = theme::kPieces[size_t(std::array{6, 2, 5, 0}[size_t(i)])];
  GameObject* badge = At(o->AddChild("Badge"), -246, 8);
  AddSprite(badge, "Hexa", "icons", "hexagon-fill", {132, 132}, 2, tint);
  Label* number = AddLabel(badge, "Number", std::to_string(i + 1), 56, Color::White(), {80, 70}, 3);
  number->outline = 3, number->outlineColor = theme::kOutline;

  card->questtitle = LeftLabel(o, "Class", hub.Trans(kClassWords[i]), 24, theme::kInkSoft, {300, 32}, 3);
  At(card->questtitle->gameObject(), -166, 66);
  card->m_StageName = LeftLabel(o, "Name", QuestDisplayName(i), 36, theme::kInk, {270, 46}, 3);
  At(card->m_StageName->gameObject(), -166, 28);
  // This pill hangs on the card itself and so stays in every state. It spans -14 to 102, just
  // right of the pieces pill, which spans -162 to -22.
  card->m_Count = InfoPill(o, "Reward", "lightbulb-fill", theme::kPieces[1], 44, 116);

  card->m_NormalObj = o->AddChild("Normal");
  card->m_Explain = InfoPill(card->m_NormalObj, "Pieces", "hexagon-fill", theme::kPieces[8], -92, 140);
  // The button is a child of the card and not of Normal, so hiding Normal does not hide it; it has
  // to be switched through m_ButtonObj.
  card->m_ButtonObj = AddButton(o, "Play", theme::ButtonStyle::Positive, hub.Trans("플레이"),
                                HANDLER_OF(card, OnPlayClicked), {176, 96}, 4, "play-fill");
  At(card->m_ButtonObj->gameObject(), 212, 0);

  // Shares the centre of the play button, as the lock pill below does, so a state change must hide
  // one when it shows another.
  card->m_WaitObj = At(o->AddChild("WaitForMidnight"), 212, 0);
  AddSlicedSprite(card->m_WaitObj, "Pill", "pill", {200, 120}, 2, Color::Hex(0x2E2366, 0.9f));
  At(AddSprite(card->m_WaitObj, "Clock", "icons", "hourglass-split", {30, 30}, 3, theme::kPieces[1])
         ->gameObject(),
     0, 30);
  card->m_Counter = AddLabel(card->m_WaitObj, "Counter", "00 : 00 : 00", 30, Color::White(), {184, 40}, 3);
  At(card->m_Counter->gameObject(), 0, -16);
  Label* next = AddLabel(card->m_WaitObj, "Next", hub.Trans("내일 다시"), 20, theme::kTextSoft, {184, 26}, 3);
  At(next->gameObject(), 0, -44);

  card->m_LockObj = o->AddChild("Locked");
  // A second pieces pill at the same spot as the one in Normal, with its own label: the count has
  // to be set on the label of the state being shown.
  card->m_piececount = InfoPill(card->m_LockObj, "Pieces", "hexagon-fill", theme::kPieces[8], -92, 140);
  GameObject* lock = At(card->m_LockObj->AddChild("Lock"), 212, 0);
  AddSlicedSprite(lock, "Pill", "pill", {200, 120}, 2, Color::Hex(0x2E2366, 0.9f));
  At(AddSprite(lock, "Icon", "icons", "lock-fill", {30, 30}, 3, theme::kTextSoft)->gameObject(), -60, 26);
  card->locktitle = AddLabel(lock, "Title", "Unlock", 24, theme::kTextSoft, {110, 32}, 3);
  At(card->locktitle->gameObject(), 16, 26);
  GameObject* progress = At(lock->AddChild("Progress"), 0, -22);
  At(AddSprite(progress, "Icon", "icons", "check-lg", {28, 28}, 3, theme::kPieces[4])->gameObject(), -66, 0);
  card->m_UnlockText = AddLabel(progress, "Text", "0/0", 28, Color::White(), {130, 38}, 3);
  At(card->m_UnlockText->gameObject(), 16, 0);
  // A new card starts in its playable state.
  card->m_WaitObj->SetActive(false);
  card->m_LockObj->SetActive(false);
  (void)panel;
  return card;
}

}  // namespace

DailyQuestManager* BuildDailyQuestPanel(GameObject* panelObject, GameObject* popupParent) {
  auto* panel = panelObject->AddComponent<DailyQuestManager>();
  // May be null at this point: BuildSelectionRoot passes nullptr and sets the field once the popup
  // parent exists.
  panel->m_PopupParent = popupParent;
  Label* heading =
      AddLabel(panelObject, "Heading", STM::I().Trans("일일 퀘스트"), 54, Color::White(), {460, 70}, 2);
  heading->outline = 3, heading->outlineColor = theme::kOutline;
  At(heading->gameObject(), 0, 478);
  GameObject* cards = panelObject->AddChild("Cards");
  for (int i = 0; i < DailyQuestManager::kQuestCount; ++i)
    panel->m_DailyQuestObjList[size_t(i)] = BuildCard(cards, *panel, i);

  GameObject* loading = panelObject->AddChild("Loading");
  // The loading pill has a panel of its own, at a depth below the 40 of the popup parent.
  loading->AddComponent<Panel>()->depth = 30;
  AddSlicedSprite(loading, "Pill", "pill", {320, 72}, 20, Color::Hex(0x141140, 0.85f));
  AddLabel(loading, "Label", STM::I().Trans("불러오는 중..."), 32, Color::White(), {280, 48}, 21);
  loading->SetActive(false);
  panel->tempLoadingObj = loading;
  return panel;
}

}  // namespace sixfold

/*
 * Hangs the result's controls under one root object and writes raw pointers to them into the
 * controller, which fills and switches them later. The parts are first described as Nodes;
 * layout.Build then makes the objects, so whatever reads a built object has to come after it. The
 * four result bodies lie stacked in one place, between the shared stars and heading above and the
 * shared buttons below. The returned root owns the whole tree, so the controller's pointers are
 * good only while it lives.
 */
#include "screens/results/game_clear_popup.h"
#include "screens/results/stage_bonus_popup.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

const Color kGold = Color::Hex(0xFFC933);
// The loading cover's panel depth is counted up from this one, so the two keep their order if it
// changes.
constexpr int kCardDepth = 50;
const Color kEmptyStar = Color::Hex(0xE6E0F8);

// A star slot: the lit star, the empty star, the lit star's shine, and the star that flies off.
GameObject* StarSlot(GameObject* row, int k) {
  // The middle star is larger and stands higher: k = 0, 1, 2 gives x = -160, 0, 160, with y = 22
  // for k = 1 and 0 for the others.
  const float size = k == 1 ? 150 : 118;
  GameObject* slot = row->AddChild("Star" + std::to_string(k));
  slot->SetLocalPosition((k - 1) * 160.f, k == 1 ? 22.f : 0.f);
  // Lit (13) covers Empty (12), which has the same size and place, so hiding Lit is enough to show
  // an unwon star. The shine lies beneath both at 11 and shows around them, being 1.4 times as
  // wide (210 for the middle star); the flying star passes over all at 14.
  Sprite* lit = AddSprite(slot, "Lit", "icons", "star-fill", {size, size}, 13, kGold);
  AddSprite(slot, "Empty", "icons", "star-fill", {size, size}, 12, kEmptyStar);
  Sprite* shine = AddSprite(slot, "Shine", "ui", "soft_shadow", {size * 1.4f, size * 1.4f}, 11,
                            Color::Hex(0xFFE27A, 0.55f));
  AddSprite(slot, "Flight", "icons", "star-fill", {size * 0.5f, size * 0.5f}, 14, kGold);
  // The star and its shine share the same tween values, so they grow as one. The delay goes by
  // slot: 0, 0.15 and 0.3 seconds, which makes the stars pop from left to right.
  for (Sprite* s : {lit, shine}) {
    auto* pop = s->gameObject()->AddComponent<TweenScale>();
    pop->from = {0.3f, 0.3f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.35f, pop->ease = Ease::BackOut;
    pop->delay = 0.15f * float(k);
  }
  return slot;
}

Node StarsRow(GameClearPopup& p) {
  // A hand-made Node: the first function gives the size the layout reserves, the second makes the
  // objects. It runs during Build and holds p by reference, so the controller must still exist
  // then.
  return Node{"Stars", [] { return Vec2(480, 170); },
              [&p](BuildContext& ctx) {
                GameObject* row = ctx.parent->AddChild("Stars");
                for (int k = 0; k < 3; ++k) p.m_StarList.push_back(StarSlot(row, k));
                // A copy of the pointers, not of the stars: a change made through either list
                // shows in the other.
                p.m_AllClearStarList = p.m_StarList;
                return row;
              }};
}

Node Bonus(GameClearPopup& p, Label*& bonusWord) {
  using namespace ui;
  const Color ink = theme::kInk;
  // The caller chooses which label field receives the word; the two counts always go to the same
  // fields of p.
  Node row = Row({Text("Bonus", 32, theme::kInkSoft, {130, 44}) >> bonusWord,
                  Picture("icons", "star-fill", {38, 38}, kGold),
                  Text("+0", 34, ink, {70, 44}) >> p.m_BonusStarCountText,
                  Picture("icons", "coin", {38, 38}, Color::Hex(0xFF8A2B)),
                  Text("+0", 34, ink, {70, 44}) >> p.m_BonusGoldCountText},
                 10);
  return Stack({Panel9("card", {460, 76}, Color::Hex(0xEFEAFB)), row});
}

// The roulette gauge on its track: the fill that stage clears grow, the count, and the whole track a button
// that opens the roulette online with a full gauge; a finger points at it then.
void BuildRouletteGauge(GameClearPopup& p, GameObject* track) {
  // The gauge component sits on the track itself, so the track has to be built before this is
  // called.
  auto* gauge = track->AddComponent<RouletteButton>();
  // Above the track, whatever depth the layout gave it.
  const Sprite* under = track->GetComponent<Sprite>();
  const int d = under ? under->depth + 1 : 30;
  // The fill's left end is fixed at -144, so at the full width of 288 it ends at +144, leaving 6
  // units free at each end of the 300 wide track.
  gauge->RouletteGaugeWidth = 288;
  Sprite* fill = AddSprite(track, "Gauge", "ui", "chip", {44, 60}, d, kGold);
  fill->type = Sprite::Type::Sliced;
  for (float& b : fill->border) b = 30;
  fill->pivot = Pivot::Left;
  fill->gameObject()->SetLocalPosition(-144, 0);
  gauge->m_RouletteGauge = fill;
  Sprite* icon = AddSprite(track, "Icon", "icons", "bullseye", {40, 40}, d + 2, theme::kInk);
  icon->gameObject()->SetLocalPosition(-112, 0);
  gauge->m_RouletteGaugeText = AddLabel(track, "Count", "0 / 30", 28, theme::kInk, {180, 40}, d + 2);
  gauge->m_RouletteGaugeText->gameObject()->SetLocalPosition(20, 0);
  AddTouchArea(track, {300, 72});
  auto* button = track->AddComponent<Button>();
  button->tint = icon;
  // The handler keeps a bare pointer to the gauge; both are components of the same track object.
  button->onClick.push_back(Delegate::Bound("OnButtonClicked", gauge, [gauge] { gauge->OnButtonClicked(); }));
  gauge->m_RouletteButton = button;
  p.m_RouletteButton = gauge;
  Sprite* finger = AddSprite(track, "Finger", "icons", "hand-index-fill", {56, 56}, d + 4, theme::kInk);
  finger->gameObject()->SetLocalRotation(180);
  p.m_RouletteButtonClickFinger = finger->gameObject();
  // Starts hidden, so nothing points at the roulette until the controller turns the finger on.
  finger->gameObject()->SetActive(false);
}

}  // namespace

std::unique_ptr<GameObject> BuildGameClearPopup() {
  using namespace ui;
  auto root = std::make_unique<GameObject>("GameClearPopup");
  auto* popup = root->AddComponent<GameClearPopup>();
  GameClearPopup& p = *popup;
  GameObject* card = MakeFixedPopupFrame(root.get(), kCardDepth);
  STM& hub = STM::I();

  // The four bodies that follow are alternatives for the same spot. Each is bound to its own
  // object field, so that the controller can show one and hide the others.
  Node normal = Column({Text("", 30, theme::kInkSoft, {300, 40}) >> p.m_StageCount,
                        Bonus(p, p.m_bonustext1) >> p.m_BonusTextTable},
                       14);
  Node allClear = Column({Text("", 30, theme::kInkSoft, {480, 40}) >> p.m_Cleartext,
                          Stack({Panel9("card", {300, 76}, Color::Hex(0xEFEAFB)),
                                 Row({Picture("icons", "star-fill", {38, 38}, kGold),
                                      Text("+0", 34, theme::kInk, {110, 44}) >> p.m_RewardValueText},
                                     10)}) >>
                              p.m_ClearRewardTable},
                         14);
  Node daily = Column({Text("", 34, theme::kInk, {480, 44}) >> p.m_dailycelebrationtext,
                       Text("", 30, theme::kInkSoft, {480, 40}) >> p.m_RewardItemText,
                       Btn(ButtonStyle::Positive, hub.Trans("확인"),
                           HANDLER_OF(popup, DailyRewardOkButtonClicked), {300, 100}, "check-lg")},
                      14);
  Node ranking = Column(
      {Row({Picture("icons", "trophy-fill", {44, 44}, kGold),
            Text("", 36, theme::kInk, {360, 48}) >> p.m_RankingScoreText},
           12),
       Stack({Panel9("card", {400, 76}, Color::Hex(0xEFEAFB)),
              Row({Text("", 32, theme::kInk, {280, 44}) >> p.m_MyRankText,
                   Picture("icons", "arrow-up-circle-fill", {44, 44}, Color::Hex(0x19B88A)) >> p.m_ArrowObj},
                  12)}) >>
           p.m_myRankTable},
      14);
  // The row and the next button are both bound, since the row has to be centred anew when that
  // button is hidden.
  Node buttons =
      Row({Btn(ButtonStyle::Secondary, "", HANDLER_OF(popup, OnGoToListButton), {112, 112}, "grid-fill"),
           Btn(ButtonStyle::Secondary, "", HANDLER_OF(popup, OnRetryButton), {112, 112},
               "arrow-counterclockwise"),
           Btn(ButtonStyle::Primary, hub.Trans("다음"), HANDLER_OF(popup, OnNextButton), {250, 112},
               "play-fill") >>
               p.m_NextButton},
          GameClearPopup::kButtonSpacing) >>
      p.m_buttonsRow;
  // Filled in by the binding below once the layout is built; it is a local because only the gauge
  // needs it.
  GameObject* gaugeSpot = nullptr;
  // OpenBlockUI takes a number, which a click does not supply, so its delegate is written out and
  // passes 0.
  Node extras =
      Row({Panel9("chip", {300, 72}, Color::Hex(0xDCD3F5), 36) >> gaugeSpot,
           Btn(ButtonStyle::Secondary, "", HANDLER_OF(popup, OpenGachaPopup), {88, 88}, "dice-5-fill"),
           Btn(ButtonStyle::Secondary, "",
               Delegate::Bound("OpenBlockUI", popup, [popup] { popup->OpenBlockUI(0); }), {88, 88},
               "palette-fill"),
           Btn(ButtonStyle::Secondary, "", HANDLER_OF(popup, Show_Message), {88, 88}, "share-fill")},
          12);
  Node layout = Dialog(hub.Trans("클리어!"),
                       Column({Stack({StarsRow(p) >> p.m_starsRow,
                                      Picture("icons", "trophy-fill", {150, 150}, kGold) >> p.m_rankTrophy}),
                               Text("", 52, theme::kInk, {480, 66}) >> p.m_clearcelebrationimg,
                               Stack({normal >> p.m_NormalClearObj, allClear >> p.m_AllClearObj,
                                      daily >> p.m_DailyQuestClearObj, ranking >> p.m_RankingClearObj}),
                               buttons, std::move(extras)},
                              22),
                       600);
  layout.Build(card, 10);
  if (gaugeSpot) BuildRouletteGauge(p, gaugeSpot);
  // Taken after Build, when the layout has placed the row with all three buttons in it; this is
  // the x that later centring starts from.
  if (p.m_buttonsRow) p.m_buttonsRowX = p.m_buttonsRow->localPosition().x;
  // Both fields name one label, so the last text set through either is what shows.
  p.m_clearcelebrationimgfinal = p.m_clearcelebrationimg;
  // The title is made inside Dialog and has no binding here, so it is looked up by name; the field
  // stays null if no such object is found.
  if (GameObject* title = card->FindDeep("Title")) p.m_titleimg_normal = title->GetComponent<Label>();
  p.m_GiftRoundObj = card->AddChild("GiftRound");
  // Moves only the card and what hangs on it; the shade is a child of the root and stays in place.
  card->SetLocalPosition(0, 40);
  // The result's own loading cover and the parent of what it opens over itself: both above the card.
  p.m_PopupManager = root.get();
  GameObject* cover = root->AddChild("Loading");
  cover->AddComponent<Panel>()->depth = kCardDepth + 5;
  Sprite* shade = AddSprite(cover, "Shade", "ui", "white", {1600, 2600}, 0, theme::kShade);
  // The touch area matches the shade's size, so while the cover is active it takes the touches
  // meant for the buttons below.
  AddTouchArea(shade->gameObject(), shade->size);
  AddLabel(cover, "Text", STM::I().Trans("불러오는 중..."), 40, Color::White(), {500, 60}, 1);
  cover->SetActive(false);
  p.m_LoadingObj = cover;
  return root;
}

}  // namespace sixfold

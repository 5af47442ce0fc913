// The InGame root as the player sees it: the top bar with the title and the countdown, the board with its
// holders, the tray, the buttons under it, and the stage's own popups.
#include "core/stage/background.h"
#include "core/stage/game_manager.h"
#include "core/stage/stage_layout.h"
#include "core/stage/stage_popups.h"
#include "core/stage/stage_templates.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "ui/hub/stm.h"
#include "ui/options/popup_option.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

using stage_layout::kBoardCentre;
using stage_layout::kTrayCentre;
// The bottom row of buttons, just above the advertising banner.
constexpr float kButtonRowY = theme::kBannerTop + 6 + 42;

// Each holder gets a Panel of its own, so whatever is put under it is stacked as one group by
// panelDepth. The depths run from 1 for Board through 8 for Moving and 30 for Popups to 40 for
// Loading; a new holder has to fit into that order.
GameObject* Holder(GameObject* parent, const std::string& name, Vec2 at, int panelDepth) {
  GameObject* o = parent->AddChild(name);
  o->SetLocalPosition(at.x, at.y);
  o->AddComponent<Panel>()->depth = panelDepth;
  return o;
}

// A press on the tray between its pieces takes the nearest one still there.
class TrayTouchAid : public Component, public PointerTarget {
 public:
  void OnPress(bool down) override {
    // Only the press counts, not the release, so one touch asks once. Without a GameManager
    // instance the touch does nothing.
    if (GameManager* g = GameManager::GetInstance(); down && g) g->OnBlockFieldClicked();
  }
};

void BuildTopBar(GameObject* root, GameManager& g) {
  AddButton(root, "", theme::ButtonStyle::Secondary, "", HANDLER_OF(&g, GoToStageSelectScene), {96, 96}, 20,
            "arrow-left")
      ->gameObject()
      ->SetLocalPosition(-296, 578);
  AddButton(root, "", theme::ButtonStyle::Secondary, "", HANDLER_OF(&g, OpenSetupPopup), {96, 96}, 20,
            "gear-fill")
      ->gameObject()
      ->SetLocalPosition(296, 578);
  g.m_SettingPopupTemplate = ScriptPopupOption::kTemplate;
  GameObject* title = root->AddChild("Title");
  title->SetLocalPosition(0, 584);
  g.maplabelback = title->AddChild("Normal");
  g.maplabelsprite = AddSprite(g.maplabelback, "Difficulty", "stage", "text_difficulty_big_1", {190, 38}, 21);
  g.maplabelsprite->gameObject()->SetLocalPosition(0, 22);
  Label* caption = AddLabel(g.maplabelsprite->gameObject(), "Caption", "", 24, Color::White(), {170, 32}, 22);
  caption->outline = 2, caption->outlineColor = theme::kOutline;
  // Normal and Special are siblings, and the name hangs from Title itself, so switching either one
  // off leaves the name showing. The difficulty sprite and its caption go with Normal.
  g.maplabelback_spec = title->AddChild("Special");
  g.m_MapNameObject = AddLabel(title, "Name", "", 48, Color::White(), {360, 56}, 22);
  g.m_MapNameObject->outline = 4, g.m_MapNameObject->outlineColor = theme::kOutline;
  g.m_MapNameObject->gameObject()->SetLocalPosition(0, -20);
}

void BuildCounters(GameObject* root, GameManager& g) {
  // The countdown: a gauge whose ticks stand where their tier is lost.
  g.m_TimerObject = root->AddChild("Timer");
  g.m_TimerObject->SetLocalPosition(-22, 500);
  // The scale applies to everything under the timer, ticks included: the 197.5 wide gauge comes
  // out about 286 layout units wide.
  g.m_TimerObject->SetLocalScale({1.45f, 1.45f, 1});
  Sprite* back = AddSprite(g.m_TimerObject, "Back", "stage", "gauge_back", {206, 26}, 20);
  back->gameObject()->SetLocalPosition(16.25f, 0);
  g.m_GaugeObj = AddSprite(g.m_TimerObject, "Gauge", "stage", "gauge_fill", {197.5f, 18}, 21);
  // With the pivot on the left, x is the gauge's left end, so it runs from -82.5 to 115. Its
  // middle is then 16.25, the x of the back, which shows 4.25 units past each end. Move or resize
  // the two together.
  g.m_GaugeObj->pivot = Pivot::Left;
  g.m_GaugeObj->type = Sprite::Type::Filled;
  g.m_GaugeObj->gameObject()->SetLocalPosition(-82.5f, 0);
  g.m_TimerTickParent = g.m_TimerObject->AddChild("Ticks");
  g.m_TimerTickParent->SetLocalPosition(0, 45);
  AddSprite(g.m_TimerObject, "Clock", "icons", "clock-fill", {22, 22}, 22, Color::Hex(0xFFE070))
      ->gameObject()
      ->SetLocalPosition(-100, 0);
  // Without a countdown (daily quests) the stars show instead.
  g.m_StarObject = root->AddChild("Stars");
  g.m_StarObject->SetLocalPosition(0, 500);
  Sprite* pill = AddSprite(g.m_StarObject, "Pill", "ui", "pill", {200, 60}, 20);
  pill->type = Sprite::Type::Sliced;
  for (float& b : pill->border) b = 28;
  AddSprite(g.m_StarObject, "Star", "icons", "star-fill", {40, 40}, 21, theme::kPieces[1])
      ->gameObject()
      ->SetLocalPosition(-60, 0);
  g.m_StarLabel = AddLabel(g.m_StarObject, "Count", "0", 32, Color::White(), {110, 44}, 21);
  g.m_StarLabel->gameObject()->SetLocalPosition(20, 0);
}

void BuildBoard(GameObject* root, GameManager& g) {
  AddSprite(root, "Glow", "stage", "board_glow", {760, 760}, -50)
      ->gameObject()
      ->SetLocalPosition(kBoardCentre.x, kBoardCentre.y);
  // The board, the hints and the placed pieces share one origin.
  g.m_MapControllerParent = Holder(root, "Board", kBoardCentre, 1);
  g.m_HintControllParent = Holder(root, "Hints", kBoardCentre, 2);
  g.m_MovedPieceControllParent = Holder(root, "Placed", kBoardCentre, 3);
  // What counts as over the board for a dragged piece: a probe behind the board that touches never meet.
  GameObject* probe = root->AddChild("MapCheck_Out");
  probe->SetLocalPosition({kBoardCentre.x, kBoardCentre.y, 400});
  // Centred on the board, the box covers x -340 to 340 and y -208 to 572. The tray panel's top
  // edge is at -144, so the box also takes in the upper 64 units of the tray.
  probe->AddComponent<BoxCollider>(Vec3(680, 780, 100))->layerMask = kProbeLayer;
}

void BuildTray(GameObject* root, GameManager& g) {
  // The panel hangs from the root and not from the Tray holder, so scaling that holder to fit the
  // pieces changes neither the panel nor its touch area.
  Sprite* back = AddSprite(root, "TrayBack", "stage", "tray_back", stage_layout::kTraySize, -5);
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 34;
  back->gameObject()->SetLocalPosition(kTrayCentre.x, kTrayCentre.y);
  AddTouchArea(back->gameObject(), back->size);
  back->gameObject()->AddComponent<TrayTouchAid>();
  g.m_PieceFieldParent = Holder(root, "Tray", kTrayCentre, 4);
  // This holder and Moving stand at the root's origin, so positions under them are plain layout
  // positions, without the tray's offset or scale. Moving's depth of 8 keeps a carried piece above
  // the board, the tray and the other pieces.
  g.m_PieceListParent = Holder(root, "Pieces", {0, 0}, 5);
  g.m_MovingPieceControllParent = Holder(root, "Moving", {0, 0}, 8);
}

// The row's buttons are 200, 210 and 200 wide at x -230, 0 and 230, which leaves gaps of 25: the
// left one ends at -130 and the hint starts at -105. At 84 high, their lower edges stand 6 units
// above the banner's top.
void BuildButtons(GameObject* root, GameManager& g) {
  AddButton(root, "", theme::ButtonStyle::Secondary, "", HANDLER_OF(&g, UnloadAll), {200, 84}, 20,
            "arrow-counterclockwise")
      ->gameObject()
      ->SetLocalPosition(-230, kButtonRowY);
  Button* hint = AddButton(root, "", theme::ButtonStyle::Primary, "", HANDLER_OF(&g, GetHint), {210, 84}, 20,
                           "lightbulb-fill");
  hint->gameObject()->SetLocalPosition(0, kButtonRowY);
  g.m_HintButton = hint->gameObject();
  g.m_ItemFlyDest = hint->gameObject();  // bought hints fly to the hint count
  // The icon moves left to make room for the count at x 30; a button without an object named Icon
  // is left as it is.
  if (GameObject* icon = hint->gameObject()->Find("Icon")) icon->SetLocalPosition(-40, 4);
  g.m_HintLabel = AddLabel(hint->gameObject(), "Count", "0", 42,
                           theme::ButtonText(theme::ButtonStyle::Primary), {90, 56}, 23);
  g.m_HintLabel->gameObject()->SetLocalPosition(30, 4);
  // A hint for a video, and the gift box that opens after a long play.
  Button* free = AddButton(root, "FreeItem", theme::ButtonStyle::Positive, STM::I().Trans("무료"),
                           HANDLER_OF(&g, FreeItemButtonClick), {200, 84}, 20, "film");
  free->gameObject()->SetLocalPosition(230, kButtonRowY);
  g.m_freeItemButton = free->gameObject();
  Button* gift = AddButton(root, "GiftBox", theme::ButtonStyle::Positive, "", HANDLER_OF(&g, Show_AD_Time),
                           {96, 96}, 20, "gift-fill");
  gift->gameObject()->SetLocalPosition(296, 466);
  g.m_giftbox = gift->gameObject();
  g.m_giftbox->SetActive(false);
}

void BuildOverlays(GameObject* root, GameManager& g) {
  GameObject* feedback = Holder(root, "Feedback", kBoardCentre, 12);
  g.m_clearfeedback = AddSprite(feedback, "Grade", "stage", "text_wonder_5_big", {320, 320}, 1);
  Label* word = AddLabel(g.m_clearfeedback->gameObject(), "Caption", "", 64, Color::White(), {420, 90}, 2);
  word->outline = 6, word->outlineColor = theme::kOutline;
  // Both tweens last 0.4 seconds, so the grade reaches its size and its place together; BackOut
  // lets the scale run a little past 1 before it settles.
  g.m_clearfeedbackScale = g.m_clearfeedback->gameObject()->AddComponent<TweenScale>();
  g.m_clearfeedbackScale->from = {0.4f, 0.4f, 1}, g.m_clearfeedbackScale->to = {1, 1, 1};
  g.m_clearfeedbackScale->duration = 0.4f, g.m_clearfeedbackScale->ease = Ease::BackOut;
  g.m_clearfeedbackPosition = g.m_clearfeedback->gameObject()->AddComponent<TweenPosition>();
  g.m_clearfeedbackPosition->from = {0, -40, 0}, g.m_clearfeedbackPosition->to = {0, 0, 0};
  g.m_clearfeedbackPosition->duration = 0.4f;
  g.m_clearfeedback->gameObject()->SetActive(false);
  // The popup parent holds the stage's two popups of its own; anything more is an open popup.
  g.m_PopupParent = Holder(root, "Popups", {0, 0}, 30);
  for (const auto& [path, slot] : {std::pair{kGameClearPopupTemplate, &g.GameClearPopupTempObject},
                                   std::pair{kStageBonusPopupTemplate, &g.StageBonusPopupObject}}) {
    // Without a registered template, a bare object named after the path fills the slot, and a
    // lookup of a popup component on it finds none. The popup templates must therefore be
    // registered before this root is built.
    std::unique_ptr<GameObject> made = Engine::Get().HasTemplate(path) ? Engine::Get().Instantiate(path)
                                                                       : std::make_unique<GameObject>(path);
    made->SetActive(false);
    *slot = g.m_PopupParent->AdoptChild(std::move(made));
  }
  g.LoadingObjectTemp = Holder(root, "Loading", {0, 0}, 40);
  Sprite* shade = AddSprite(g.LoadingObjectTemp, "Shade", "ui", "white", {1600, 2600}, 0, theme::kShade);
  AddTouchArea(shade->gameObject(), shade->size);
  AddLabel(g.LoadingObjectTemp, "Text", STM::I().Trans("불러오는 중..."), 40, Color::White(), {500, 60}, 1);
  g.LoadingObjectTemp->SetActive(false);
}

}  // namespace

// GameManager comes first because every builder writes into its fields. The wallet comes after the
// counters and the buttons, since it copies the label pointers they set. Nothing starts the stage
// here: the caller runs SceneInit afterwards. The root belongs to uiRoot, and the template
// registration relies on its being the first child of its holder.
GameObject* BuildInGameRoot(GameObject* uiRoot) {
  GameObject* root = uiRoot->AddChild("InGame");
  root->AddComponent<Panel>();
  auto* g = root->AddComponent<GameManager>();
  g->m_Background = BuildDriftingBackground(root);
  BuildTopBar(root, *g);
  BuildCounters(root, *g);
  BuildBoard(root, *g);
  BuildTray(root, *g);
  BuildButtons(root, *g);
  // The stars and the hint count follow the wallet.
  auto* wallet = root->AddChild("Wallet")->AddComponent<ScriptwidgetMoney>();
  wallet->m_Label_Gem = g->m_StarLabel;
  wallet->m_Label_Hint = g->m_HintLabel;
  BuildOverlays(root, *g);
  return root;
}

}  // namespace sixfold

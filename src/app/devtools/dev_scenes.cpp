// The developer scenes' screens: the map preview's controls around its board and tray, and the registration
// of both developer scenes.
#include "app/devtools/main_test_scene.h"
#include "app/devtools/test_map_create.h"
#include "core/stage/background.h"
#include "core/stage/block_views.h"
#include "engine/engine.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

using theme::ButtonStyle;

// The board's touch area: a press starts moving the board, a drag moves it, the release ends it.
class MapMover : public Component, public PointerTarget {
 public:
  SIXFOLD_CONTROLLER(MapMover)
  TestMapCreate* preview = nullptr;
  // A press and its release bracket the drag: the preview gets its start call before the moves and
  // its end call when the finger lifts. Without a preview the touch is ignored.
  void OnPress(bool down) override {
    if (!preview) return;
    if (down)
      preview->MoveMapStart();
    else
      preview->MoveMapEnd();
  }
  void OnDrag(Vec2 delta) override {
    if (preview) preview->MoveMap(delta);
  }
};

std::string Tr(std::string_view text) { return STM::I().Trans(text); }

// Returns the same button so that a call can wrap AddButton and the result still be kept, as the
// class list does.
Button* Put(Button* b, float x, float y) {
  b->gameObject()->SetLocalPosition(x, y);
  return b;
}

// The sprite is sliced with equal borders, so the corners keep their shape whatever the size of
// the card.
Sprite* Card(GameObject* parent, const std::string& name, Vec2 size, float x, float y, int depth) {
  Sprite* s = AddSprite(parent, name, "ui", "card", size, depth);
  s->type = Sprite::Type::Sliced;
  for (float& b : s->border) b = theme::kCorner;
  s->gameObject()->SetLocalPosition(x, y);
  return s;
}

}  // namespace

// Builds the whole map preview by code: first the board and the tray, then the controls above
// them. The preview component receives a pointer to each part that it has to read or change, while
// the buttons reach it through their handlers.
void BuildTestMapCreateScene() {
  GameObject* root = MakeUiRoot("UI Root");
  BuildDriftingBackground(root);
  GameObject* object = root->AddChild("TestMapCreate");
  // Kept inactive until all the fields below are filled, so that the preview does not start with
  // missing parts; the last line switches it on.
  object->SetActive(false);
  auto* preview = object->AddComponent<TestMapCreate>();
  preview->m_BlockControllerTemplate = kBlockControllerTemplate;
  preview->m_BlockTemplate = kPieceBlockTemplate;

  // The board first, so that the controls above stay on top of a board dragged under them.
  GameObject* boardArea = object->AddChild("BoardArea");
  // The touch area and the board share a centre but are siblings, so the board's scale of 0.8 does
  // not shrink the 720 by 480 area.
  boardArea->SetLocalPosition(0, 80);
  AddTouchArea(boardArea, {720, 480});
  boardArea->AddComponent<MapMover>()->preview = preview;
  GameObject* board = object->AddChild("Board");
  board->SetLocalPosition(0, 80);
  board->SetLocalScale(0.8f);
  preview->m_ControllerParent = board;

  GameObject* trayHolder = object->AddChild("TrayHolder");
  constexpr Vec2 kTrayCard{684, 200}, kTrayAt{0, -505};
  Card(trayHolder, "TrayBack", kTrayCard, kTrayAt.x, kTrayAt.y, -5);
  // The tray is an instance of the same template that the preview receives for its controllers,
  // placed on the centre of its card.
  GameObject* tray = Engine::Get().InstantiateUnder(kBlockControllerTemplate, trayHolder);
  tray->SetLocalPosition(kTrayAt.x, kTrayAt.y);
  tray->SetLocalScale(1.1f);
  preview->m_BottomPiecePlateController = tray->GetComponent<BlockController>();
  // The preview is told the card's centre and size, here x from -342 to 342 and y from -605 to
  // -405. Both come from the constants that drew the card, so the two cannot drift apart.
  preview->m_TrayCardCentre = kTrayAt, preview->m_TrayCardSize = kTrayCard;

  Put(AddButton(object, "", ButtonStyle::Secondary, "", HANDLER_OF(preview, OnBack), {96, 96}, 20,
                "arrow-left"),
      -300, 580);
  Label* title = AddLabel(object, "Title", Tr("맵 미리보기"), 46, Color::White(), {420, 64}, 20);
  title->gameObject()->SetLocalPosition(20, 580);

  // The class list, the chapter stepper and the stage stepper.
  Button* classButton = Put(AddButton(object, "ClassSelectList", ButtonStyle::Plain, Tr("클래스를 고르세요"),
                                      Delegate::Free("ClassSelectList", [] {}), {300, 84}, 30),
                            -180, 470);
  auto* classList = classButton->gameObject()->AddComponent<PopupList>();
  // Nothing is chosen at the start, since 0 would already mean the first class.
  classList->selected = -1;
  // The list writes to the button's own caption, found by the child name "Label"; the lookup is
  // used unchecked, so that child has to exist.
  classList->label = classButton->gameObject()->Find("Label")->GetComponent<Label>();
  classList->onChange.push_back(HANDLER_OF(preview, ChangedClass));
  preview->m_ClassSelectList = classList;

  Put(AddButton(object, "", ButtonStyle::Secondary, "", HANDLER_OF(preview, NameMinus), {72, 84}, 20,
                "chevron-left"),
      30, 470);
  Card(object, "NameBack", {190, 84}, 150, 470, 20);
  preview->m_NameSelectLabel =
      AddLabel(object, "NameSelect", Tr("챕터를 고르세요"), 28, theme::kInk, {176, 60}, 21);
  preview->m_NameSelectLabel->gameObject()->SetLocalPosition(150, 470);
  Put(AddButton(object, "", ButtonStyle::Secondary, "", HANDLER_OF(preview, NamePlus), {72, 84}, 20,
                "chevron-right"),
      290, 470);

  Put(AddButton(object, "", ButtonStyle::Secondary, "", HANDLER_OF(preview, StageMinus), {84, 84}, 20,
                "dash-lg"),
      -290, 370);
  // The holder carries the position, and the card, the touch area and the text sit at its origin,
  // so the field moves as one piece.
  GameObject* input = object->AddChild("StageSelectInput");
  input->SetLocalPosition(-160, 370);
  Card(input, "Back", {160, 84}, 0, 0, 20);
  AddTouchArea(input, {160, 84});
  auto* stage = input->AddComponent<TextInput>();
  stage->label = AddLabel(input, "Text", "", 34, theme::kInk, {140, 60}, 21);
  stage->placeholder = Tr("스테이지");
  stage->maxCharacters = 6;
  stage->onChange.push_back(HANDLER_OF(preview, ChangedStage));
  preview->m_StageSelectInput = stage;
  Put(AddButton(object, "", ButtonStyle::Secondary, "", HANDLER_OF(preview, StagePlus), {84, 84}, 20,
                "plus-lg"),
      -30, 370);
  Put(AddButton(object, "", ButtonStyle::Plain, "", HANDLER_OF(preview, ZoomMinus), {84, 84}, 20, "zoom-out"),
      190, 370);
  Put(AddButton(object, "", ButtonStyle::Plain, "", HANDLER_OF(preview, ZoomPlus), {84, 84}, 20, "zoom-in"),
      290, 370);

  // The card covers y from -390 to -190, which leaves 15 units above the top of the tray's card at
  // -405.
  Card(object, "InfoBack", {684, 200}, 0, -290, 20);
  preview->m_InfoText = AddLabel(object, "InfoText", "", 25, theme::kInk, {640, 184}, 21, 6);
  preview->m_InfoText->gameObject()->SetLocalPosition(0, -290);

  GameObject* popups = root->AddChild("PopupParent");
  // Depth 40 lies above the controls, which use 20 to 30, so popups under this panel cover them.
  popups->AddComponent<Panel>()->depth = 40;
  object->SetActive(true);
}

// Hands over the builder functions without calling them, so no scene is built here. It has to run
// before either scene is asked for by name.
void RegisterDevScenes() {
  Engine& engine = Engine::Get();
  engine.RegisterScene(kMainTestSceneName, BuildMainTestScene);
  engine.RegisterScene(kTestMapCreateSceneName, BuildTestMapCreateScene);
}

}  // namespace sixfold

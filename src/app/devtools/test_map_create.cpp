/*
 * Turns a chosen chapter class, chapter and stage number into a drawn board, a tray of pieces and
 * a text description. Start fills the class list, ChangedClass gathers that class's chapters, the
 * name stepper sets m_targetSelection, and ChangedStage has the map generated and hands it to
 * Completed. The order matters: names are ignored until a class is chosen, and stages until a
 * chapter is found. Completed puts the view back to its starting place, then draws the board, the
 * text and the tray. Widget pointers may be null, and the part that needs a missing one is left
 * out.
 */
#include "app/devtools/test_map_create.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "core/model/global_define.h"
#include "core/stage/block_views.h"
#include "engine/engine.h"
#include "screens/main_scene/main_scene.h"
#include "ui/hub/stm.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace sixfold {

namespace {

using Type = BlockController::ControllerType;

const char* CreateTypeName(MapData::MapCreateType_Base type) {
  switch (type) {
    case MapData::MapCreateType_Base::LeftStart: return "LeftStart";
    case MapData::MapCreateType_Base::RightStart: return "RightStart";
    case MapData::MapCreateType_Base::CenterStart: return "CenterStart";
    case MapData::MapCreateType_Base::Decalcomanie_CenterLine: return "Decalcomanie_CenterLine";
    case MapData::MapCreateType_Base::Max: return "Max";
  }
  return "";
}

}  // namespace

void TestMapCreate::Start() {
  for (const auto& chapter : ChapterList::Get()) {
    const std::string text(ChapterList::ChapterClassToString(chapter->m_ChapterClass));
    // Many chapters share a class, so a text is added only on its first appearance; the list keeps
    // the order in which ChapterList first yields each class.
    if (std::find(m_classTexts.begin(), m_classTexts.end(), text) == m_classTexts.end())
      m_classTexts.push_back(text);
  }
  if (m_ClassSelectList) m_ClassSelectList->items = m_classTexts;
  m_nameTexts.clear();
  if (m_StageSelectInput) m_StageSelectInput->SetValue("");
  // The layout's own position and scale are remembered here, because MoveMap and Zoom change the
  // parent itself and Completed has to bring it back for each new map.
  if (m_ControllerParent) {
    const Vec3 p = m_ControllerParent->localPosition(), s = m_ControllerParent->localScale();
    m_orignalPos = {p.x, p.y}, m_orignalScale = {s.x, s.y};
  }
  if (m_BottomPiecePlateController)
    m_BottomPiecePlateController->InitializeController(kFieldBlockTemplate, Type::BottomListBlock_Enable, -1);
}

void TestMapCreate::Update() {
  if (STM::I().Is_PRESS_BACK(this)) OnBack();
}

void TestMapCreate::OnBack() { Engine::Get().LoadScene(kMainSceneName); }

void TestMapCreate::ChangedClass() {
  // The selected index can be negative or lie past the end of the items; both count as no choice
  // and leave the present state as it is.
  if (!m_ClassSelectList || m_ClassSelectList->selected < 0 ||
      m_ClassSelectList->selected >= int(m_ClassSelectList->items.size()))
    return;
  const std::string& value = m_ClassSelectList->items[size_t(m_ClassSelectList->selected)];
  if (m_ClassSelectList->label) m_ClassSelectList->label->SetText(value);
  m_classChosen = true;
  // Turns the list text back into a class. The texts came from ChapterClassToString in Start, so
  // the two conversions must stay each other's inverse.
  m_selectionList = ChapterList::GetChapterByClassType(ChapterList::StringToChapterClass(value));
  m_nameTexts.clear();
  for (const ChapterList::Chapter* chapter : m_selectionList) m_nameTexts.push_back(chapter->m_ChapterName);
  // -1 means that no name is picked yet; StepName then enters the new list at one of its ends
  // instead of stepping from an index that belonged to the previous class.
  m_nameIndex = -1;
  if (m_NameSelectLabel) m_NameSelectLabel->SetText(STM::I().Trans("챕터를 고르세요"));
  if (m_StageSelectInput) m_StageSelectInput->SetValue("");
  // The chapter and the board it showed belong to the class before: a stage typed now has no chapter.
  m_targetSelection = nullptr;
  ClearPreview();
}

void TestMapCreate::ClearPreview() {
  // The board's children are only switched off, not destroyed, so that DrawBoard can use them
  // again for the next map.
  if (m_ControllerParent)
    for (size_t i = 0; i < m_ControllerParent->ChildCount(); ++i)
      m_ControllerParent->Child(i)->SetActive(false);
  if (m_BottomPiecePlateController) m_BottomPiecePlateController->MakeAllBlocksInactive();
  if (m_InfoText) m_InfoText->SetText("");
}

void TestMapCreate::StepName(int by) {
  if (!m_classChosen || m_nameTexts.empty()) return;
  const int count = int(m_nameTexts.size());
  // The first step goes to the first name when moving forward and to the last when moving back.
  // Later steps wrap round: with 3 names, index 0 and by -1, the remainder is -1, adding 3 gives
  // 2, and the last name is shown. The added count is needed because % keeps the sign of a
  // negative left side.
  m_nameIndex = m_nameIndex < 0 ? (by > 0 ? 0 : count - 1) : ((m_nameIndex + by) % count + count) % count;
  if (m_NameSelectLabel) m_NameSelectLabel->SetText(m_nameTexts[size_t(m_nameIndex)]);
  ChangedName(m_nameTexts[size_t(m_nameIndex)]);
}

void TestMapCreate::ChangedName(const std::string& value) {
  if (!m_classChosen) return;
  // Cleared before the search, so that a name without a match leaves no chapter selected and
  // ChangedStage does nothing.
  m_targetSelection = nullptr;
  for (const ChapterList::Chapter* chapter : m_selectionList)
    if (chapter->m_ChapterName == value) {
      // The first chapter with the name wins; a second one of the same name in this class cannot
      // be reached through the stepper.
      m_targetSelection = chapter;
      break;
    }
  if (m_targetSelection) {
    // A number typed for the previous chapter must not carry over. The old board stays visible
    // until a stage of the new chapter is generated.
    if (m_StageSelectInput) m_StageSelectInput->SetValue("");
  } else {
    LogInfo("There arent any Stages.");
  }
}

// A stage input that is no number is ignored: nothing is generated and the last board stays.
void TestMapCreate::ChangedStage() {
  if (!m_targetSelection || !m_StageSelectInput || m_StageSelectInput->value.empty()) return;
  const auto n = ParseInt(Trim(m_StageSelectInput->value));
  if (!n) return;
  // The chapter answers with the map data that covers this stage number, or null when it has none,
  // in which case the last board stays.
  const ChapterList::ChapterMapData* range = m_targetSelection->GetMapData(*n);
  if (!range) return;
  Completed(m_mapCreator.CreateMapByData(*range, *n));
}

void TestMapCreate::StepStage(int by) {
  if (!m_targetSelection || !m_StageSelectInput || m_StageSelectInput->value.empty()) return;
  const auto n = ParseInt(Trim(m_StageSelectInput->value));
  if (!n) return;
  // The new number is written to the input first because ChangedStage reads it from there: "12"
  // with by 1 becomes "13", which is then parsed again and generated.
  m_StageSelectInput->SetValue(std::to_string(*n + by));
  ChangedStage();
}

void TestMapCreate::Zoom(float by) {
  if (!m_ControllerParent) return;
  const Vec3 s = m_ControllerParent->localScale();
  // The step is added to the scale, not multiplied: from 1.0, two steps of 0.1 give 1.2. Depth
  // keeps its scale.
  m_ControllerParent->SetLocalScale({s.x + by, s.y + by, s.z});
}

void TestMapCreate::MoveMapStart() { isMovingMap = true; }

void TestMapCreate::MoveMap(Vec2 delta) {
  // Movement counts only between MoveMapStart and MoveMapEnd, so a stray delta outside a drag
  // leaves the board in place.
  if (!isMovingMap || !m_ControllerParent) return;
  const Vec3 p = m_ControllerParent->localPosition();
  m_ControllerParent->SetLocalPosition(p.x + delta.x, p.y + delta.y);
}

std::string TestMapCreate::Describe(const MapData& map) {
  // Counts the same list of cells that DrawBoard walks, so the number matches the board on screen.
  const size_t cells = map.GetPosListWithOutTarget(MapData::Empty).size();
  return fmt::format(
      "CreateType : {}\nSize : {} × {}\nCenterHeight : {}\nAllBlockCount : {}\nHasFakePiece : "
      "{}\nAllPieceCount : "
      "{}\n",
      CreateTypeName(map.MapCreateType()), map.MapWidth(), map.MapHeight(), map.MapCenterSize(), cells,
      map.HasFakePiece() ? "True" : "False", map.GetPieceIdList().size());
}

void TestMapCreate::Completed(const MapData& map) {
  LogInfo("Map Create Completed!");
  if (m_ControllerParent) {
    // Undoes the dragging and zooming done on the previous map, so that each new board appears
    // where the layout placed it.
    m_ControllerParent->SetLocalPosition(m_orignalPos.x, m_orignalPos.y);
    m_ControllerParent->SetLocalScale({m_orignalScale.x, m_orignalScale.y, 1});
  }
  DrawBoard(map);
  // Describe ends its last line with a line break, which Trim takes off before the text is shown.
  if (m_InfoText) m_InfoText->SetText(std::string(Trim(Describe(map))));
  DrawTray(map);
}

void TestMapCreate::DrawBoard(const MapData& map) {
  if (!m_ControllerParent) return;
  // Everything is hidden first, because a smaller map uses fewer children than the one before:
  // after 40 cells, a map of 30 must leave the last 10 hidden.
  for (size_t i = 0; i < m_ControllerParent->ChildCount(); ++i)
    m_ControllerParent->Child(i)->SetActive(false);
  size_t k = 0;
  // Child k shows the k-th cell. Existing children are reused and new ones are made only when the
  // map has more cells than any drawn so far, so a new child must land at the end of the parent's
  // list.
  for (const PositionData& cell : map.GetPosListWithOutTarget(MapData::Empty)) {
    GameObject* group = nullptr;
    if (k < m_ControllerParent->ChildCount()) {
      group = m_ControllerParent->Child(k);
    } else {
      group = Engine::Get().InstantiateUnder(m_BlockControllerTemplate, m_ControllerParent);
      if (auto* c = group->GetComponent<BlockController>())
        c->InitializeController(m_BlockTemplate, Type::NormalBlock, -1);
    }
    ++k;
    auto* controller = group->GetComponent<BlockController>();
    if (!controller) continue;
    const int value = map.GetAt(cell.x(), cell.y());
    // Piece ids start at 1. A lower value, or an id without piece data, is drawn in the blocked
    // colour.
    const PieceData* piece = value >= 1 ? map.GetPieceInfo(value) : nullptr;
    controller->ChangeColor(piece ? piece->PieceColor() : int(GlobalDefine::Blocked_Block));
    // A reused controller still holds the block of its previous cell, which has to go before the
    // new one is created.
    controller->MakeAllBlocksInactive();
    controller->CreateBlockAt(cell.x(), cell.y(), map.MapCenterX(), map.MapCenterY(), -1);
    group->SetActive(true);
  }
}

void TestMapCreate::DrawTray(const MapData& map) {
  if (!m_BottomPiecePlateController) return;
  m_BottomPiecePlateController->MakeAllBlocksInactive();
  // One controller holds the blocks of all the pieces here, so the colour is passed with each
  // block, unlike the board, where each cell has its own controller and ChangeColor sets it.
  for (int y = 0; y < map.TrayHeight(); ++y)
    for (int x = 0; x < map.TrayWidth(); ++x)
      if (const int id = map.TrayAt(x, y); id >= 1)
        if (const PieceData* piece = map.GetPieceInfo(id))
          m_BottomPiecePlateController->CreateBlockAt(x, y, float(map.TrayWidth()) * 0.5f,
                                                      float(map.TrayHeight()) * 0.5f, piece->PieceColor());
  // Must come last, since it measures the blocks that were just created.
  FitTray();
}

// A tray of many rows would reach out of its card and under the description above it: the blocks' extent,
// a hexagon's half width and height around each centre, is scaled down (never up) into the card.
void TestMapCreate::FitTray() {
  if (!m_BottomPiecePlateController || m_TrayCardSize.x <= 0 || m_TrayCardSize.y <= 0) return;
  const auto blocks = m_BottomPiecePlateController->ActiveBlocks();
  if (blocks.empty()) return;
  constexpr float kHalfWidth = BlockController::HalfOfRangeOut_Field;
  constexpr float kHalfHeight = BlockController::HalfOfRangeIn_Field;
  // The bounds start inverted, so the first block replaces all four; the early return for an empty
  // tray keeps these start values out of the division below.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (HexaBlock* block : blocks) {
    const Vec3 at = block->gameObject()->localPosition();
    left = std::min(left, at.x - kHalfWidth), right = std::max(right, at.x + kHalfWidth);
    bottom = std::min(bottom, at.y - kHalfHeight), top = std::max(top, at.y + kHalfHeight);
  }
  constexpr float kMargin = 16, kLargest = 1.1f;
  // The tightest of three limits wins. For a card 300 high, 268 remain between the margins; blocks
  // spanning 335 then give 0.8, if the width allows it. A small tray stops at 1.1.
  const float scale = std::min({kLargest, (m_TrayCardSize.x - 2 * kMargin) / (right - left),
                                (m_TrayCardSize.y - 2 * kMargin) / (top - bottom)});
  GameObject* tray = m_BottomPiecePlateController->gameObject();
  tray->SetLocalScale(scale);
  // Moves the middle of the blocks, not the tray's origin, onto the card's centre. With blocks
  // from -100 to 300 the middle is 100; at scale 0.8 the tray shifts 80 to the left. The middle is
  // multiplied by the scale because the blocks' positions are scaled with their parent.
  tray->SetLocalPosition(m_TrayCardCentre.x - (left + right) / 2 * scale,
                         m_TrayCardCentre.y - (bottom + top) / 2 * scale);
}

}  // namespace sixfold

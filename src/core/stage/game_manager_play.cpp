// The stage's dragging and dropping: taking a piece from the tray, the preview of the cells it would cover,
// the drop or the flight back, picking a placed piece up again, and the test that the board is covered.
#include <algorithm>
#include <limits>

#include "base/log.h"
#include "core/model/game_info.h"
#include "core/stage/game_manager.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "ui/sound/sound_manager.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

using Type = BlockController::ControllerType;

// Moves pieces between the tray and the board. A press on a tray piece enters at OnFieldBlockDown,
// and OnBlockFieldClicked turns a press near a piece into one on it; OnPieceMoveStart then lifts
// the piece, MoveChecker follows the pointer and paints the preview, and OnPieceMoveEnd drops the
// piece or sends it back. A piece has two controllers, the one that moves and its tray copy, which
// is disabled while the other is out. m_movePieceId is -1 when nothing is dragged, and
// m_lastTargetMapBlockList hands the previewed cells from MoveChecker to the drop.
Vec3 PointerWorld() { return Screen::ScreenToWorld(Input::PointerPosition()); }

// Height of all widgets found under the object, in its parent's space, so the object's own scale
// counts: a widget from -50 to 50 at scale 0.5 measures 50. Only points at x = 0 are transformed,
// which is exact as long as nothing is rotated.
float BoundHeight(GameObject* o) {
  std::vector<Widget*> widgets;
  o->GetComponentsInChildren<Widget>(widgets, false);
  // Without widgets the start values would give a height of -2e9.
  if (widgets.empty()) return 0;
  const Mat4 toHolder = glm::inverse(o->parent() ? o->parent()->WorldMatrix() : Mat4(1));
  float top = -1e9f, bottom = 1e9f;
  for (Widget* w : widgets) {
    const Rect r = w->LocalRect();
    const Mat4 m = toHolder * w->gameObject()->WorldMatrix();
    for (float y : {r.y, r.y + r.h}) {
      const float h = (m * glm::vec4(0, y, 0, 1)).y;
      top = std::max(top, h), bottom = std::min(bottom, h);
    }
  }
  return top - bottom;
}

}  // namespace

void GameManager::ForceRefreshPanels(GameObject* target) {
  // The widgets find their panels again at their next draw.
  if (target) GameObject::StructureChanged();
}

void GameManager::OnFieldBlockDown(int pieceId) {
  if (!m_canTouchBlock || m_movePieceId != -1) return;
  BlockController* p = PieceController(pieceId);
  BlockController* tray = TrayController(pieceId);
  // Both controllers are needed before anything changes, or the piece could appear with its tray
  // copy still enabled.
  if (!p || !tray) return;
  p->gameObject()->SetActive(true);
  p->gameObject()->SetWorldPosition(PointerWorld());
  p->SetOrgPositionNow();
  p->OnBlockPointerDown();
  // The disabled type also makes OnBlockFieldClicked pass over this copy until the piece has flown
  // back.
  tray->SetCurrentType(Type::BottomListBlock_Disable);
  tray->ChangeColor(-2);
}

void GameManager::OnFieldBlockUp(int pieceId) {
  if (!m_canTouchBlock) return;
  if (BlockController* p = PieceController(pieceId)) p->OnBlockPointerUp();
}

void GameManager::OnPieceMoveStart(int pieceId) {
  BlockController* p = PieceController(pieceId);
  if (!p) return;
  // One drag at a time, and a piece in flight back to the tray cannot be caught.
  if ((m_movePieceId != -1 && m_movePieceId != pieceId) || p->Flying()) {
    p->SetIsClicked(false);
    return;
  }
  m_movePieceId = pieceId;
  m_lastMousePosition = Input::PointerPosition();
  // Measured before the new parent and scale are applied, so it is the height under the old
  // holder.
  const float height = BoundHeight(p->gameObject());
  p->gameObject()->SetParent(m_MovingPieceControllParent);
  p->gameObject()->SetWorldPosition(PointerWorld());
  Vec3 local = p->gameObject()->localPosition() + Vec3(m_correctionValue, 0);
  // Lifts the piece above the finger by 100 units plus half its height: one 200 high sits 200
  // above the pointer.
  p->gameObject()->SetLocalPosition({local.x, local.y + height / 2, -200});
  p->gameObject()->SetLocalScale({m_mapScale, m_mapScale, 1});
  p->SetBlocksScale(0.72f);
  p->Normal_ShowOutLine(true);
  ForceRefreshPanels(p->gameObject());
}

void GameManager::MoveChecker() {
  BlockController* p = PieceController(m_movePieceId);
  if (!p) return;
  const Vec2 pointer = Input::PointerPosition();
  const Vec2 d = pointer - m_lastMousePosition;
  const Rect view = Screen::Viewport();
  // Pixels of this screen to layout units, so that the piece follows the finger at any resolution.
  Vec3 local = p->gameObject()->localPosition();
  // Moves by the pointer's step, not to the pointer, which keeps the lift given at the start. With
  // a viewport half as wide as the layout, 10 pixels become 20 units. The y step is subtracted
  // because pixels count downwards and the layout upwards.
  local.x += d.x * Screen::kLayoutWidth / view.w;
  local.y -= d.y * Screen::kLayoutHeight / view.h;
  p->gameObject()->SetLocalPosition(local);
  bool over = false;
  auto targets = p->GetRaycastToMap(over);
  const int colour = GameInfo::CurrentMapData->GetPieceInfo(m_movePieceId)->PieceColor();
  if (targets && !targets->empty()) {
    // The same cells as before keep their preview; only a change repaints.
    if (m_lastTargetMapBlockList && *m_lastTargetMapBlockList == *targets) {
      // Needed on this early way out too, or the next call would add the same step again.
      m_lastMousePosition = pointer;
      return;
    }
    // The old cells are reset before the new ones are painted; in the other order, cells in both
    // lists would lose their preview.
    if (m_lastTargetMapBlockList) m_mapController->Map_SetToColor(*m_lastTargetMapBlockList, -2);
    m_lastTargetMapBlockList = std::move(targets);
    m_mapController->Map_SetToColor(*m_lastTargetMapBlockList, colour);
  } else if (!over) {
    // Without targets the preview goes only if over is false as well. While over is true, the last
    // cells stay painted and remain the drop target.
    if (m_lastTargetMapBlockList) m_mapController->Map_SetToColor(*m_lastTargetMapBlockList, -2);
    m_lastTargetMapBlockList.reset();
  }
  m_lastMousePosition = pointer;
}

void GameManager::OnPieceMoveEnd(int pieceId) {
  // Freed before the null test, so that a missing controller cannot block later drags.
  m_movePieceId = -1;
  BlockController* p = PieceController(pieceId);
  if (!p) return;
  if (m_lastTargetMapBlockList) m_mapController->Map_SetToColor(*m_lastTargetMapBlockList, -2);
  p->SetCurrentType(Type::NormalBlock);
  // The drop relies on the cells MoveChecker found last and does not search again; no list or an
  // empty one means the flight back.
  if (m_lastTargetMapBlockList && !m_lastTargetMapBlockList->empty()) {
    SoundManager::PlayEffectSound(SoundList::Sound_Effect_BlockOn);
    p->gameObject()->SetParent(m_MovedPieceControllParent, true);
    p->MoveToLastTarget();
    p->SetBlocksScale(0.72f);
    p->Normal_PlayParticle();
    p->Normal_ShowOutLine(false);
    // Otherwise the next piece could be released onto these cells before it has found any of its
    // own.
    m_lastTargetMapBlockList.reset();
    Vec3 local = p->gameObject()->localPosition();
    p->gameObject()->SetLocalPosition({local.x, local.y, 200});
    ForceRefreshPanels(p->gameObject());
    CheckGameClear();
    return;
  }
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_BlockOff);
  // Leads from piece id to controller index to the holder the piece came from. An unmapped id or
  // an index past the list falls back to the common tray parent.
  const auto it = m_pieceIdControllerMappingDic.find(pieceId);
  GameObject* holder =
      it != m_pieceIdControllerMappingDic.end() && it->second < int(m_pieceOrignalParent.size())
          ? m_pieceOrignalParent[size_t(it->second)]
          : m_PieceListParent;
  p->gameObject()->SetParent(holder, true);
  p->Normal_ShowOutLine(false);
  // The flight ends after this method has returned, and the piece may be gone by then.
  Weak<BlockController> piece(p);
  p->MoveToZeroPosition([this, piece, pieceId] {
    BlockController* tray = TrayController(pieceId);
    if (tray) {
      // The tray copy gets its colour and touch back only on landing, so the piece cannot be taken
      // twice during the flight.
      tray->ChangeColor(GameInfo::CurrentMapData->GetPieceInfo(pieceId)->PieceColor());
      tray->SetCurrentType(Type::BottomListBlock_Enable);
    }
    if (BlockController* flown = piece.Get()) flown->gameObject()->SetActive(false);
  });
  Vec3 local = p->gameObject()->localPosition();
  p->gameObject()->SetLocalPosition({local.x, local.y, 200});
  ForceRefreshPanels(p->gameObject());
}

void GameManager::CheckGameClear() {
  if (!m_mapController->Map_CheckGameEndRaycast()) return;
  LogInfo("stage {} of chapter {} cleared", GameInfo::CurrentStageNum,
          GameInfo::CurrentBaseData ? GameInfo::CurrentBaseData->m_ParentChapter->m_Id : -1);
  // Touches are shut off before the task starts, so no piece can be picked up during the clear
  // sequence.
  m_canTouchBlock = false;
  StartTask(GameClearAniPlay());
}

// Picks the enabled tray piece nearest to the pointer and passes the running touch to it.
void GameManager::OnBlockFieldClicked() {
  if (!m_canTouchBlock || m_movePieceId != -1) return;
  const Vec3 w = PointerWorld();
  int bestId = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < PieceCount(); ++i) {
    auto* tray = m_fieldPieceControllerPool->GetDirectComponent<BlockController>(i);
    if (!tray || tray->CurrentType() == Type::BottomListBlock_Disable) continue;
    const float d = tray->GetNearValueOfPointer(w.x, w.y);
    // A negative value means that the piece is no candidate; it would otherwise beat every real
    // distance.
    if (d < 0) continue;
    if (d <= best) best = d, bestId = tray->Id();  // on equal distances the later one wins
  }
  if (bestId == -1) return;
  BlockController* tray = TrayController(bestId);
  const auto blocks = tray->ActiveBlocks();
  if (blocks.empty()) return;
  HexaBlock* first = blocks.front();
  // The touch target is found by its place among the block's children, so it depends on the order
  // in which they are added.
  GameObject* touch = first->gameObject()->Child(2);
  if (TouchInput* input = TouchInput::Instance(); input && touch) input->RedirectCurrentTouch(touch);
  // The press itself is already over, so it is delivered by hand; the redirect covers the rest of
  // the touch.
  first->OnPointerDown();
}

void GameManager::UnloadAll() {
  if (!m_canTouchBlock || !m_pieceControllerPool) return;
  if (m_movePieceId != -1) {
    // With no target the held piece goes back to the tray and cannot set off the clear test.
    m_lastTargetMapBlockList.reset();
    OnPieceMoveEnd(m_movePieceId);
  }
  for (int i = 0; i < m_pieceControllerPool->Count(); ++i) {
    GameObject* o = m_pieceControllerPool->Get(i);
    // An inactive piece is already in the tray.
    if (!o->activeSelf()) continue;
    auto* c = o->GetComponent<BlockController>();
    GameObject* holder =
        i < int(m_pieceOrignalParent.size()) ? m_pieceOrignalParent[size_t(i)] : m_PieceListParent;
    o->SetParent(holder, true);
    c->SetCurrentType(Type::NormalBlock);
    c->SetIsClicked(false);
    Weak<BlockController> piece(c);
    // Index i stands for the same piece in both pools and in the holder list, so no lookup by id
    // is needed. The colour is read from the piece before it is hidden.
    c->MoveToZeroPosition([this, piece, i] {
      BlockController* flown = piece.Get();
      auto* tray = m_fieldPieceControllerPool->GetDirectComponent<BlockController>(i);
      if (!flown || !tray) return;
      tray->ChangeColor(flown->CurrentColor());
      tray->SetCurrentType(Type::BottomListBlock_Enable);
      flown->gameObject()->SetActive(false);
    });
    const Vec3 local = o->localPosition();
    o->SetLocalPosition({local.x, local.y, 0});
  }
}

}  // namespace sixfold

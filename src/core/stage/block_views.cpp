/*
 * Turns touches on hexagonal blocks into stage events and finds by raycasts which board cells a
 * piece lies over. A touch child passes a press to its block, the block to its controller, and the
 * controller reports it through the shared event hooks according to its type. Controllers take
 * blocks from a pool whose active objects form a prefix, and nearly every group operation walks
 * that prefix. For a drop, each block looks for a free cell, the controller accepts only a
 * complete fit and remembers the first cell, and the piece can then be aligned to it or sent home.
 * The templates at the end build the object layout that the touch and ray code expects.
 */
#include "core/stage/block_views.h"

#include <cmath>
#include <limits>

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "engine/random_source.h"
#include "engine/time.h"
#include "widgets/effects.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

// Colours 0 to 8 are piece colours, and these three lie outside that range. Two negative values
// also have a meaning below: -2 hides a picture, and -1 in CreateBlockAt stands for the
// controller's own colour.
constexpr int kBlockedColour = 13, kEmptyColour = 12, kMiniBackColour = 14;
constexpr float kBlockWidth = 90, kBlockHeight = 78;
// Burst physics: the forces of one 50 Hz physics step on a unit mass, in layout units (640 a world unit).
constexpr float kStep = 0.02f, kUnit = 640.f, kGravity = -9.81f * kUnit;

std::vector<HexaBlock*> BlocksOf(BlockController& c) { return c.ActiveBlocks(); }

}  // namespace

// Built on first use, so the static initialiser at the end of the file can reach it whatever the
// order of initialisation.
BlockEvents& StageBlockEvents() {
  static BlockEvents events;
  return events;
}

// --- HexaBlock

std::pair<std::string, std::string> HexaBlock::TypeToSpriteName(int colour) const {
  if (colour == kEmptyColour) return {"blockorg", "block_in"};
  if (colour == kBlockedColour) return {"block1106", "block_lock 1"};
  if (colour == kMiniBackColour) return {"blockorg", "mini_back"};
  // The skin comes from a hook and may be absent or out of range; both cases use skin 0. If the
  // skin's entry in m_nIndexArr is 2, colour 4 gives "block_3_5", as both numbers are written from
  // 1.
  int skin = StageBlockEvents().blockSkin ? StageBlockEvents().blockSkin() : 0;
  if (skin < 0 || skin >= int(m_nIndexArr.size())) skin = 0;
  return {"block1106",
          "block_" + std::to_string(m_nIndexArr[size_t(skin)] + 1) + "_" + std::to_string(colour + 1)};
}

void HexaBlock::SetColor(int colour) {
  // The colour is recorded before the image is looked at, because the board tests read it even
  // from a block without a picture.
  m_nowColor = colour;
  if (!m_blockImage) return;
  // Only the picture is switched off. The block stays active, so the prefix that ActiveBlocks
  // walks is not broken.
  if (colour == -2) return m_blockImage->gameObject()->SetActive(false);
  const auto [atlas, sprite] = TypeToSpriteName(colour);
  m_blockImage->SetSprite(atlas, sprite);
  m_blockImage->gameObject()->SetActive(true);
}

void HexaBlock::OnPointerDown() {
  BlockController* c = Controller();
  // A controller already held ignores further presses, such as a second finger on another block of
  // the same piece. A disabled tray piece reports the click but does not become held.
  if (!c || c->IsClicked()) return;
  if (c->CurrentType() == BlockController::ControllerType::BottomListBlock_Disable) {
    if (StageBlockEvents().onBlockFieldClicked) StageBlockEvents().onBlockFieldClicked();
    return;
  }
  c->OnBlockPointerDown();
}

void HexaBlock::OnPointerUp() {
  BlockController* c = Controller();
  if (c && c->IsClicked()) c->OnBlockPointerUp();
}

// Looks along +z from the block's centre and returns the free cell there. Null can mean off the
// board or over something taken; isOnTheMap tells the two apart. That flag is only ever set to
// true here, so the caller must clear it first.
MapBlock* HexaBlock::GetRaycastToMap(bool& isOnTheMap) {
  const Ray ray{gameObject()->WorldPosition(), {0, 0, 1}};
  bool occupied = false;
  MapBlock* cell = nullptr;
  // All hits have to be seen: a cell may be found first and a piece lying on it later, and any
  // such piece makes the place occupied.
  for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
    if (hit.object->name() == "MapCheck_Out") {
      isOnTheMap = true;
      continue;
    }
    GameObject* holder = hit.object->parent();
    HexaBlock* block = holder ? holder->GetComponent<HexaBlock>() : nullptr;
    // Only this very block is passed over. Another block in the ray counts as occupying unless its
    // controller is the map.
    if (!block || block == this) continue;
    BlockController* owner = block->Controller();
    if (owner && owner->CurrentType() == BlockController::ControllerType::Map) {
      isOnTheMap = true;
      cell = dynamic_cast<MapBlock*>(block);
      if (block->CurrentColor() == kBlockedColour) occupied = true;
    } else {
      occupied = true;
    }
  }
  return occupied ? nullptr : cell;
}

void HexaBlock::PlayParticle() {
  if (!m_blockParticle) return;
  // Special and hidden colours take entry 0, which keeps the index inside the nine piece colours.
  const int colour = m_nowColor >= 0 && m_nowColor < 9 ? m_nowColor : 0;
  m_blockParticle->Burst(10, 260, {theme::kPieces[size_t(colour)], Color::White()});
}

// Depth is left out, so blocks on different layers compare by their place on the screen alone.
float HexaBlock::GetDistanceOfPoint(float x, float y) const {
  const Vec3 p = gameObject()->WorldPosition();
  return glm::length(Vec2(p.x - x, p.y - y));
}

int HexaBlock::GetControllerType() const {
  BlockController* c = Controller();
  return c ? int(c->CurrentType()) : 0;
}

// Throws the block up with a random sideways drift and spin. Each force acts for one 0.02 second
// step: an upward 80 gives 80 * 0.02 * 640 = 1024 units a second, and 115 gives 1472. Sideways
// speed stays within 896 either way.
void HexaBlock::StartPop() {
  // Blocks are pooled, so a body left from an earlier pop is used again instead of adding a second
  // one.
  auto* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  Random& random = EngineRandom();
  const float t = random.Range(-1000.f, 1000.f), a = random.Range(-1.f, 1.f);
  const float b = random.Range(35.f, 70.f), c = random.Range(80.f, 115.f);
  body->velocity = {a * b * kStep * kUnit, c * kStep * kUnit, 0};
  body->gravity = {0, kGravity, 0};
  // The spin is computed in radians a second and converted to degrees; a draw of 1000 gives 20
  // radians, about 1146 degrees.
  body->angularVelocity = glm::degrees(t * kStep);
  body->SetEnabled(true);
}

// Stops the motion and straightens the block but leaves it where it fell; CreateBlockAt sets the
// position when the block is next handed out.
void HexaBlock::StopPop() {
  if (auto* body = gameObject()->GetComponent<Rigidbody>()) {
    body->SetEnabled(false);
    body->velocity = {0, 0, 0};
    body->angularVelocity = 0;
  }
  gameObject()->SetLocalRotation(0);
}

void HexaBlock::CaptureRadii() {
  // The radii are taken once, before the first scaling. Taking them again later would make scales
  // multiply: from a radius of 36, scales of 0.5 and then 2 must give 18 and then 72, not 36.
  if (!m_colliderOrignalRadList.empty() || m_colliderList.empty()) return;
  for (SphereCollider* c : m_colliderList) m_colliderOrignalRadList.push_back(c->radius);
}

void HexaBlock::ChangeColliderScale(float to) {
  CaptureRadii();
  for (size_t i = 0; i < m_colliderList.size() && i < m_colliderOrignalRadList.size(); ++i)
    m_colliderList[i]->radius = m_colliderOrignalRadList[i] * to;
}

void HexaBlock::ShowOutLine(bool enable) {
  if (m_blockOutLine) m_blockOutLine->gameObject()->SetActive(enable);
}

// Paints a separate overlay and leaves the cell's own colour alone, so a preview does not change
// which cells count as blocked.
void MapBlock::SetTargetBlockImg(int colour) {
  if (!m_targetBlockImg) return;
  if (colour == -2) return m_targetBlockImg->gameObject()->SetActive(false);
  const auto [atlas, sprite] = TypeToSpriteName(colour);
  m_targetBlockImg->SetSprite(atlas, sprite);
  m_targetBlockImg->gameObject()->SetActive(true);
}

// The board's side of the test: it looks back along -z and accepts only blocks of a NormalBlock
// controller, so tray and hint blocks do not cover a cell. A blocked cell counts as covered
// without a ray.
bool MapBlock::CheckMapRaycastIsHitByBlock() {
  if (CurrentColor() == kBlockedColour) return true;
  const Ray ray{gameObject()->WorldPosition() + Vec3(0, 0, 1), {0, 0, -1}};
  for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
    GameObject* holder = hit.object->parent();
    HexaBlock* block = holder ? holder->GetComponent<HexaBlock>() : nullptr;
    if (block && block->Controller() &&
        block->Controller()->CurrentType() == BlockController::ControllerType::NormalBlock)
      return true;
  }
  return false;
}

void HintBlock::SetBlockFlicker(bool enable) {
  if (!m_flicker) return;
  m_flicker->SetEnabled(enable);
  if (enable) {
    // Restarting from the beginning lets hint blocks switched on together flicker in step.
    m_flicker->ResetToBeginning();
    m_flicker->PlayForward();
  }
}

void BlockTouch::OnPress(bool down) {
  // The collider sits on a child of the block, so the block is found on the parent. The raycasts
  // above rely on the same layout.
  GameObject* holder = gameObject()->parent();
  HexaBlock* block = holder ? holder->GetComponent<HexaBlock>() : nullptr;
  if (!block) return;
  if (down)
    block->OnPointerDown();
  else
    block->OnPointerUp();
}

// --- BlockController

int BlockController::ApplyColourRule(int colour) const {
  // An undefined colour above 8, such as 10, is replaced by a random one, while 12, 13, 14 and the
  // negative codes pass through. Each call draws anew, so callers that want one colour for a whole
  // piece must call this once and share the result.
  if (colour > 8 && colour != kEmptyColour && colour != kBlockedColour && colour != kMiniBackColour)
    return EngineRandom().Range(1, 9);
  return colour;
}

void BlockController::InitializeController(const std::string& blockTemplate, ControllerType type,
                                           int colour) {
  m_type = type;
  // Drawn once here, so blocks later created with colour -1 all share it.
  m_color = ApplyColourRule(colour);
  m_blockList.Initialize(blockTemplate, gameObject());
  // Every pooled object is switched off, so CreateBlockAt begins again at the first.
  m_blockList.DisableAllObjects();
}

void BlockController::ChangeColor(int colour) {
  m_color = colour;
  const int shown = ApplyColourRule(colour);
  for (HexaBlock* b : BlocksOf(*this)) b->SetColor(shown);
}

// Records the home that MoveToZeroPosition returns to, in the parent's coordinates; call it once
// the piece stands in its resting place.
void BlockController::SetOrgPositionNow() {
  const Vec3 p = gameObject()->localPosition();
  m_zeroPosition = {p.x, p.y};
}

// Places a block by column x and row y, relative to the given centre. Columns are 1.5 * out apart
// and rows 2 * in, with odd columns lowered by half a row. With out 45, in 39 and centre 0, 0,
// block (1, 0) lies at (67.5, -39) and block (2, 1) at (135, -78). A type without spacing puts its
// blocks at the origin.
HexaBlock* BlockController::CreateBlockAt(int x, int y, float centreX, float centreY, int colour) {
  float out = 0, in = 0;
  switch (m_type) {
    case ControllerType::Map:
    case ControllerType::HintBlock: out = HalfOfRangeOut_Map, in = HalfOfRangeIn_Map; break;
    case ControllerType::NormalBlock: out = HalfOfRangeOut_Normal, in = HalfOfRangeIn_Normal; break;
    case ControllerType::BottomListBlock_Enable:
    case ControllerType::BottomListBlock_Disable: out = HalfOfRangeOut_Field, in = HalfOfRangeIn_Field; break;
    default: break;
  }
  float px = 0, py = 0;
  if (out > 0) {
    px = (float(x) - centreX) * out * 1.5f;
    // The absolute value matters for negative columns, since -1 % 2 is -1 in C++ and would not be
    // seen as odd.
    py = (float(y) - centreY) * in * -2.f - (std::abs(x) % 2 == 1 ? in : 0.f);
  }
  // As active objects form a prefix, their count is the index of the first free one. It is
  // activated at once, or the next call would get the same object.
  GameObject* o = m_blockList.Get(m_blockList.ActiveCount());
  if (!o) return nullptr;
  o->SetActive(true);
  auto* block = o->GetComponent<HexaBlock>();
  if (!block) return nullptr;
  block->SetController(this);
  o->SetLocalPosition({px, py, 0});
  block->SetColor(colour == -1 ? m_color : ApplyColourRule(colour));
  return block;
}

BlockController* BlockController::SetScale(float s) {
  gameObject()->SetLocalScale({s, s, 1});
  return this;
}

void BlockController::SetBlocksScale(float v) {
  for (HexaBlock* b : BlocksOf(*this)) b->gameObject()->SetLocalScale({v, v, 1});
}

void BlockController::SetColliderScale(float to) {
  for (HexaBlock* b : BlocksOf(*this)) b->ChangeColliderScale(to);
}

// Null cells are allowed and skipped; any controller other than the map ignores the call.
void BlockController::Map_SetToColor(const std::vector<MapBlock*>& cells, int colour) {
  if (m_type != ControllerType::Map) return;
  for (MapBlock* cell : cells)
    if (cell) cell->SetTargetBlockImg(colour);
}

void BlockController::Normal_PlayParticle() {
  if (m_type != ControllerType::NormalBlock) return;
  for (HexaBlock* b : BlocksOf(*this)) b->PlayParticle();
}

void BlockController::Normal_StartBlockPop() {
  for (HexaBlock* b : BlocksOf(*this)) b->StartPop();
}

void BlockController::Normal_StopBlockPop() {
  for (HexaBlock* b : BlocksOf(*this)) b->StopPop();
}

void BlockController::Normal_ShowOutLine(bool enable) {
  for (HexaBlock* b : BlocksOf(*this)) b->ShowOutLine(enable);
}

void BlockController::Hint_ScaleTween() {
  // The tween is made on the first call and replayed afterwards, so repeated hints do not pile up
  // components.
  if (!m_hintTween) {
    m_hintTween = gameObject()->AddComponent<TweenScale>();
    m_hintTween->from = {1.5f, 1.5f, 1.5f}, m_hintTween->to = {1, 1, 1}, m_hintTween->duration = 0.33f;
  }
  m_hintTween->ResetToBeginning();
  m_hintTween->PlayForward();
}

void BlockController::Hint_SetFlicker(bool enable) {
  for (HexaBlock* b : BlocksOf(*this))
    if (auto* h = dynamic_cast<HintBlock*>(b)) h->SetBlockFlicker(enable);
}

// Returns the cells in block order if every block lies over a free cell of its own, otherwise
// nothing. Three blocks over cells 4, 5 and 5 give no result, though isOnTheMap is still true. A
// controller without active blocks gives an empty list, which callers must tell apart from a
// failed fit.
std::optional<std::vector<MapBlock*>> BlockController::GetRaycastToMap(bool& isOnTheMap) {
  isOnTheMap = false;
  std::optional<std::vector<MapBlock*>> result = std::vector<MapBlock*>();
  for (HexaBlock* b : BlocksOf(*this)) {
    bool over = false;
    MapBlock* cell = b->GetRaycastToMap(over);
    if (over) isOnTheMap = true;
    if (!result) continue;  // every block is still asked, so that the board flag is whole
    const bool fresh = cell && std::none_of(result->begin(), result->end(),
                                            [&](MapBlock* m) { return m->BlockId() == cell->BlockId(); });
    if (fresh)
      result->push_back(cell);
    else
      result.reset();
  }
  // Set only on a complete fit, so it keeps the latest good place while the piece passes over bad
  // ones. The front cell belongs to the first active block, which MoveToLastTarget depends on.
  if (result && !result->empty()) m_lastMapToChecked = result->front();
  return result;
}

void BlockController::MoveToLastTarget() {
  const auto blocks = BlocksOf(*this);
  if (!m_lastMapToChecked || blocks.empty()) return;
  const Vec3 target = m_lastMapToChecked->gameObject()->WorldPosition();
  const Vec3 first = blocks.front()->gameObject()->WorldPosition();
  Vec3 world = gameObject()->WorldPosition();
  // The whole controller shifts by the first block's offset from its cell: a cell at x = 100 and a
  // block at 92 move the piece by 8. The other blocks follow, as their spacing is unchanged.
  world.x += target.x - first.x;
  world.y += target.y - first.y;
  gameObject()->SetWorldPosition(world);
}

void BlockController::MoveToZeroPosition(std::function<void()> callback) {
  // A move still under way has to end first, or two tasks would write the same position each
  // frame.
  m_MoveToOrignalPosTask.Stop();
  m_MoveToOrignalPosTask = StartTask(MoveToZeroPosition_Task(std::move(callback)));
}

Task BlockController::MoveToZeroPosition_Task(std::function<void()> callback) {
  const Vec3 start = gameObject()->localPosition();
  const Vec2 from{start.x, start.y};
  const Vec3 startScale = gameObject()->localScale();
  const Vec2 fromScale{startScale.x, startScale.y}, toScale{0.35f, 0.35f};
  // The speed is fixed, so 1000 units take 0.2 seconds. At zero distance the loop is skipped and
  // the callback runs without waiting a frame.
  const float duration = glm::length(from - m_zeroPosition) / 5000.f;
  for (float t = 0; t < duration; t += Time::deltaTime) {
    const float k = t / duration;
    const Vec2 p = from + (m_zeroPosition - from) * k, s = fromScale + (toScale - fromScale) * k;
    gameObject()->SetLocalPosition({p.x, p.y, 0});
    gameObject()->SetLocalScale({s.x, s.y, startScale.z});
    co_await WaitFrame{};
  }
  gameObject()->SetLocalPosition({m_zeroPosition.x, m_zeroPosition.y, 0});
  // Cleared before the callback, so that a new move started from inside it keeps its handle.
  m_MoveToOrignalPosTask = TaskRef();
  if (callback) callback();
}

// Answers true when each cell is blocked or covered by a piece, and stops at the first open one.
// With no active blocks it is also true.
bool BlockController::Map_CheckGameEndRaycast() {
  for (HexaBlock* b : BlocksOf(*this)) {
    auto* cell = dynamic_cast<MapBlock*>(b);
    if (cell && !cell->CheckMapRaycastIsHitByBlock()) return false;
  }
  return true;
}

float BlockController::GetNearValueOfPointer(float x, float y) {
  // A distance cannot be negative, so -1 marks that nothing has been measured yet, and it is also
  // the answer when there are no active blocks.
  float best = -1;
  for (HexaBlock* b : BlocksOf(*this)) {
    const float d = b->GetDistanceOfPoint(x, y);
    if (best < 0 || d < best) best = d;
  }
  return best;
}

void BlockController::OnBlockPointerDown() {
  if (!m_isCanMove) return;
  m_isClicked = true;
  BlockEvents& e = StageBlockEvents();
  if (m_type == ControllerType::NormalBlock) {
    // Forgets the target of the previous drag; otherwise a release with no fit in this one could
    // still align the piece to the old cell.
    m_lastMapToChecked = nullptr;
    if (e.onPieceMoveStart) e.onPieceMoveStart(m_id);
  } else if (m_type == ControllerType::BottomListBlock_Enable) {
    if (e.onFieldBlockDown) e.onFieldBlockDown(m_id);
  }
}

void BlockController::OnBlockPointerUp() {
  if (!m_isCanMove) return;
  m_isClicked = false;
  BlockEvents& e = StageBlockEvents();
  if (m_type == ControllerType::NormalBlock) {
    if (e.onPieceMoveEnd) e.onPieceMoveEnd(m_id);
  } else if (m_type == ControllerType::BottomListBlock_Disable) {
    // The tray reports a release only while its type is BottomListBlock_Disable, but a press only
    // while it is BottomListBlock_Enable. The type therefore has to change during the hold for
    // both events to be sent; released while still enabled, the piece just stops being held.
    if (e.onFieldBlockUp) e.onFieldBlockUp(m_id);
  }
}

std::vector<HexaBlock*> BlockController::ActiveBlocks() {
  std::vector<HexaBlock*> blocks;
  for (GameObject* o : m_blockList.Objects()) {
    // A block switched off in the middle would hide all those after it from every group operation,
    // so blocks must be released from the end or all together.
    if (!o || !o->activeSelf()) break;  // active blocks form a prefix
    if (auto* b = o->GetComponent<HexaBlock>()) blocks.push_back(b);
  }
  return blocks;
}

// --- templates

namespace {

// Builds the common block layout, left inactive until CreateBlockAt switches it on. The touch
// radius is not affected by scale, and a radius of 0 makes no collider, so such a block can be
// neither pressed nor hit by a ray through one.
template <typename Block>
std::unique_ptr<GameObject> MakeBlock(const std::string& name, float touchRadius, float scale, bool outline,
                                      bool particles) {
  auto o = std::make_unique<GameObject>(name);
  o->SetActive(false);
  auto* block = o->AddComponent<Block>();
  block->m_blockImage =
      AddSprite(o.get(), "Image", "block1106", "block_1_1", {kBlockWidth * scale, kBlockHeight * scale}, 1);
  Sprite* line = AddSprite(o.get(), "OutLine", "blocks", "hexa_soft",
                           {kBlockWidth * scale * 1.12f, kBlockHeight * scale * 1.12f}, 0);
  line->gameObject()->SetActive(false);
  // Without this link ShowOutLine does nothing, and the outline sprite stays hidden.
  if (outline) block->m_blockOutLine = line;
  if (touchRadius > 0) {
    GameObject* touch = o->AddChild("Touch");
    auto* sphere = touch->AddComponent<SphereCollider>(touchRadius);
    sphere->layerMask = kTouchLayer;
    touch->AddComponent<BlockTouch>();
    block->m_colliderList.push_back(sphere);
  }
  if (particles) {
    auto* burst = o->AddChild("Particle")->AddComponent<Particles>();
    burst->depth = 5;
    burst->atlas = "blocks", burst->sprite = "hexa_soft";
    block->m_blockParticle = burst;
  }
  return o;
}

}  // namespace

void RegisterBlockTemplates() {
  Engine& engine = Engine::Get();
  engine.RegisterTemplate(kPieceBlockTemplate,
                          [] { return MakeBlock<HexaBlock>("PieceBlock", 36, 1, true, true); });
  engine.RegisterTemplate(kFieldBlockTemplate, [] {
    // Tray blocks stand close: their touch areas must not overlap, or a press could take the neighbour. A
    // press between pieces goes to the tray's own touch area, which takes the nearest piece.
    return MakeBlock<HexaBlock>("FieldBlock", 12, 15.f / 45.f, false, false);
  });
  // The overlay is drawn at depth 2, above the cell's picture at 1, and stays hidden until
  // SetTargetBlockImg gives it a colour.
  engine.RegisterTemplate(kMapBlockTemplate, [] {
    auto o = MakeBlock<MapBlock>("MapBlock", 30, 1, false, false);
    auto* cell = o->GetComponent<MapBlock>();
    cell->m_targetBlockImg =
        AddSprite(o.get(), "Target", "block1106", "", {kBlockWidth * 0.9f, kBlockHeight * 0.9f}, 2);
    cell->m_targetBlockImg->color.a = 0.55f;
    cell->m_targetBlockImg->gameObject()->SetActive(false);
    return o;
  });
  // With a touch radius of 0, a hint lying on the board neither takes presses nor makes its cells
  // look occupied. The flicker stays off until SetBlockFlicker enables it.
  engine.RegisterTemplate(kHintBlockTemplate, [] {
    auto o = MakeBlock<HintBlock>("HintBlock", 0, 1, false, false);
    auto* hint = o->GetComponent<HintBlock>();
    hint->m_blockImage->color.a = 0.7f;
    auto* flicker = hint->m_blockImage->gameObject()->AddComponent<TweenAlpha>();
    flicker->from = 0.25f, flicker->to = 0.8f, flicker->duration = 0.9f,
    flicker->style = Tweener::Style::PingPong;
    flicker->ease = Ease::EaseInOut;
    flicker->SetEnabled(false);
    hint->m_flicker = flicker;
    return o;
  });
  // The controller starts bare: InitializeController has to give it a type and a block template
  // before CreateBlockAt is used.
  engine.RegisterTemplate(kBlockControllerTemplate, [] {
    auto o = std::make_unique<GameObject>("BlockController");
    o->AddComponent<BlockController>();
    return o;
  });
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  KeepInitialValues(StageBlockEvents());
  return true;
}();
}  // namespace

}  // namespace sixfold

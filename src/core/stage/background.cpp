/*
 * Moves the decorative layers and two camera-like controls a step at a time from their Update
 * methods. The drift makes its hexagons on the first Update and from then on shifts them and wraps
 * them round an area larger than the visible one. The background builder wires the layers and the
 * drift together, and each change to a layer ends by deciding whether the upper one needs drawing.
 * The shake eases back to the position taken in Start, while the pan control turns a drag into a
 * target that the object follows gradually.
 */
#include "core/stage/background.h"

#include <algorithm>

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random_source.h"
#include "engine/time.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(HexaDrift::CreateCount);
  return true;
}();
}  // namespace

// Without a clipping panel, the area falls back to the 720 by 1280 layout size.
Vec2 HexaDrift::AreaSize() const {
  if (m_ShownPanel && m_ShownPanel->clipping) return {m_ShownPanel->clipRect.w, m_ShownPanel->clipRect.h};
  return {720, 1280};
}

void HexaDrift::Update() {
  // Creation waits for the first Update because the template, parent and panel are assigned after
  // the component has been added.
  if (!m_made) {
    m_made = true;
    const Vec2 wh = AreaSize();
    Random& random = EngineRandom();
    for (int i = 0; i < CreateCount; ++i) {
      const float mx = random.Range(0.25f, 1.5f), my = random.Range(0.25f, 1.5f);
      const float x = random.Range(-wh.x / 2, wh.x / 2), y = random.Range(-wh.y / 2, wh.y / 2);
      const float s = random.Range(0.8f, 2.f), alpha = random.Range(0.65f, 1.f);
      std::unique_ptr<GameObject> made = Engine::Get().Instantiate(m_HexaTemplate);
      if (!made || !m_ObjsParent) continue;
      GameObject* o = m_ObjsParent->AdoptChild(std::move(made));
      o->SetLocalPosition({x, y, 0});
      o->SetLocalScale({s, s, 1});
      if (auto* sprite = o->GetComponent<Sprite>()) sprite->color = Color::White().WithAlpha(alpha);
      // The handle is weak, so a hexagon destroyed elsewhere is skipped below instead of being
      // used after its end.
      backgroundBlockList.push_back({Weak<GameObject>(o), {mx, -my}, {x, y}});
    }
  }
  // At 720 by 1280 the limits are 468 and 832, beyond the visible half sizes of 360 and 640, so
  // the jump happens outside the area. A hexagon reaching x = 468.5 moves by 936 to -467.5 and
  // keeps its overshoot.
  const Vec2 limit = AreaSize() * 0.65f;
  for (auto& hexa : backgroundBlockList) {
    GameObject* o = hexa.obj.Get();
    if (!o) continue;
    Vec3 p = o->localPosition() + Vec3(hexa.movement, 0);
    if (p.x > limit.x) p.x -= 2 * limit.x;
    if (p.y < -limit.y) p.y += 2 * limit.y;
    o->SetLocalPosition(p);
  }
}

BackgroundObj* BuildDriftingBackground(GameObject* root) {
  GameObject* holder = root->AddChild("Background");
  // The cross-fade's two layers: the new one fades in over the old.
  Sprite* old = AddSprite(holder, "Picture", "ui", "background", {720, 1280}, -101);
  Sprite* picture = AddSprite(holder, "Picture", "ui", "background", {720, 1280}, -100);
  old->rasterScale = picture->rasterScale = 0.125f;
  GameObject* hexas = holder->AddChild("Hexagons");
  auto* drift = holder->AddComponent<BackgroundObj>();
  drift->m_BackgroundOld = old;
  drift->m_BackgroundNew = picture;
  drift->m_HexaTemplate = "Prefabs/BackgroundHexa";
  drift->m_ObjsParent = hexas;
  // A root without a panel leaves this null, which AreaSize accepts.
  drift->m_ShownPanel = root->GetComponent<Panel>();
  drift->InitializeBackground(0);
  return drift;
}

void BackgroundObj::SetBackground(int index) {
  if (!m_BackgroundNew) return;
  m_BackgroundNew->SetSpriteName("background");
  m_BackgroundNew->color = Color::White();
  SkipCoveredLayer();
}

// The value per becomes the upper layer's opacity: 0 leaves the old layer showing, 1 covers it
// with the new.
void BackgroundObj::ChangeValueBackground(int oldIndex, int newIndex, float per) {
  if (m_BackgroundOld) m_BackgroundOld->SetSpriteName("background");
  if (m_BackgroundNew) {
    m_BackgroundNew->SetSpriteName("background");
    m_BackgroundNew->color.a = per;
  }
  SkipCoveredLayer();
}

// The new layer over an old one of the same picture changes no pixel, at any opacity: it is not drawn then,
// which spares a whole window of blending.
void BackgroundObj::SkipCoveredLayer() {
  // A tinted or translucent old layer still needs the new one over it, hence the colour test. The
  // result depends on both names and the old colour, so this has to run again after either
  // changes.
  if (m_BackgroundOld && m_BackgroundNew)
    m_BackgroundNew->SetEnabled(m_BackgroundNew->spriteName() != m_BackgroundOld->spriteName() ||
                                m_BackgroundOld->color != Color::White());
}

void CameraShaking::Start() { m_cameraOrigin = gameObject()->localPosition(); }

// The hit is placed relative to the resting position, not the current one, so hits in quick
// succession do not add up and push the object away.
void CameraShaking::CameraHit(Vec3 offset) {
  m_cameraHit = {m_cameraOrigin.x + offset.x, m_cameraOrigin.y + offset.y, offset.z};
  m_handling_timeNow = m_handling_timeMax = 0.8f;
}

void CameraShaking::Update() {
  if (m_handling_timeNow <= 0 || m_handling_timeMax == 0) return;
  // The time left is held at 0, so the last step has k = 1 and ends at the origin. With 0.6 of 0.8
  // seconds left, k is 0.25.
  m_handling_timeNow = std::max(m_handling_timeNow - Time::deltaTime, 0.f);
  const float k = (m_handling_timeMax - m_handling_timeNow) / m_handling_timeMax;
  const float e = ApplyEase(Ease::ElasticOut, k);
  Vec3 p = gameObject()->localPosition();
  p.x = Lerp(m_cameraHit.x, m_cameraOrigin.x, e);
  p.y = Lerp(m_cameraHit.y, m_cameraOrigin.y, e);
  gameObject()->SetLocalPosition(p);
}

void ZOOM_SCROLL::Start() {
  m_StartPos = gameObject()->localPosition();
  TouchStatus = "Idle";
}

// Both anchors are taken at the press, so Move works from the whole drag and builds up no error
// from frame to frame.
void ZOOM_SCROLL::Begin(Vec2 pointer) {
  m_StartPos = gameObject()->localPosition();
  m_StartClickPos = pointer;
}

// Dragging 100 pixels to the right moves the target 0.27 to the left of where the press found the
// view.
void ZOOM_SCROLL::Move(Vec2 pointer) {
  // Screen y runs down here, world y up: dragging up moves the view down.
  m_TargetPos = {m_StartPos.x + (m_StartClickPos.x - pointer.x) * 0.0027f,
                 m_StartPos.y + (pointer.y - m_StartClickPos.y) * 0.0027f, m_StartPos.z};
}

void ZOOM_SCROLL::Update() {
  const Pointer* primary = Input::Primary();
  // Decided only at the moment of a press: one that lands on a widget keeps the view still until
  // the next press. After a release the flag stays set, so the easing below can finish.
  if (primary && primary->pressed) m_MouseActive = TouchInput::Pick(primary->position) == nullptr;
  if (!m_MouseActive) return;
  const auto& pointers = Input::Pointers();
  int down = 0;
  for (const auto& p : pointers) down += p.down ? 1 : 0;
  // Two fingers only update TouchStatus, comparing their distance with that of the last such
  // frame; the pan target is not moved by them.
  if (down >= 2) {
    const float dist = glm::length(pointers[0].position - pointers[1].position);
    TouchStatus = dist > initTouchDist ? "Magnifying" : "Reducing";
    initTouchDist = dist;
  } else if (primary) {
    if (primary->pressed)
      Begin(primary->position);
    else if (primary->down)
      Move(primary->position);
  }
  // Soft limits: x from -0.5 to 0.5, y from -0.6 to 0. Each frame takes back a tenth of the
  // excess, so x = 1 becomes 0.95. During a drag Move sets the target afresh each frame, so the
  // pull gathers only after release.
  Vec3& t = m_TargetPos;
  if (t.x > 0.5f) t.x -= (t.x - 0.5f) * 0.1f;
  if (t.x < -0.5f) t.x -= (t.x + 0.5f) * 0.1f;
  if (t.y > 0) t.y -= t.y * 0.1f;
  if (t.y < -0.6f) t.y -= (t.y + 0.6f) * 0.1f;
  // The view covers a fifth of the remaining distance each frame, which smooths both the drag and
  // the return.
  const Vec3 p = gameObject()->localPosition();
  gameObject()->SetLocalPosition(p + (m_TargetPos - p) * 0.2f);
}

}  // namespace sixfold

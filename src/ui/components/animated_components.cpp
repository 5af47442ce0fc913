/*
 * Drives small per-frame effects on widgets: repeated label refreshes, a sprite stepped through
 * numbered pictures, and in WIDGET_MYSET following, counting up and camera turning. Following and
 * counting share one ease and one countdown, so starting either resets the time of the other.
 * Update tries following, then counting, then the camera, and stops at the first step that answers
 * true.
 */
#include "ui/components/animated_components.h"

#include "base/log.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

// --- WidgetLabelAutoReseter

void WidgetLabelAutoReseter::RestartRefresh() {
  m_thisLabel = gameObject()->GetComponent<Label>();
  if (!m_thisLabel) LogWarning("WidgetLabelAutoReseter: {} has no label", gameObject()->name());
  // Stopping the old task first keeps two refresh loops from running together; on an inactive
  // object none is started.
  m_updateTask.Stop();
  if (gameObject()->ActiveInHierarchy()) m_updateTask = StartTask(Refresh());
}

Task WidgetLabelAutoReseter::Refresh() {
  for (float elapsed = 0; elapsed < 1.5f; elapsed += Time::deltaTime) {
    if (m_thisLabel) m_thisLabel->Refresh();
    co_await WaitFrame{};
  }
  m_updateTask = {};
}

// --- SpriteAniScript

void SpriteAniScript::Start() {
  m_sprite = gameObject()->GetComponent<Sprite>();
  // A zero height would divide by zero, so faspect then keeps its earlier value.
  if (m_sprite && m_sprite->size.y > 0) faspect = m_sprite->size.x / m_sprite->size.y;
}

void SpriteAniScript::Rewind() {
  m_nindex = 1;
  fdt = 0;
  if (!m_sprite) return;
  ChangeSprite(1);
  m_sprite->size.x = m_sprite->size.y * faspect;
}

void SpriteAniScript::ChangeSprite(int32_t index) {
  if (m_sprite) m_sprite->SetSpriteName(m_Name_prefix + std::to_string(index));
}

void SpriteAniScript::Update() {
  fdt += Time::deltaTime;
  if (fdt <= 0.15f) return;
  ChangeSprite(m_nindex);
  // The excess is dropped, so a long frame moves on by just one picture; at 0.06 s a frame the
  // change falls on every third.
  fdt = 0;
  m_nindex = m_nindex >= m_sprite_count ? 1 : m_nindex + 1;
}

// --- WIDGET_MYSET

void WIDGET_MYSET::Awake() {
  if (m_isSelfDelete) gameObject()->Destroy();
  if (m_sprite_apple.empty()) return;
  if (DeviceFacts::platform == Platform::IPhone)
    if (auto* sprite = gameObject()->GetComponent<Sprite>()) {
      sprite->SetSpriteName(m_sprite_apple);
      sprite->MakePixelPerfect();
    }
  m_sprite_apple.clear();
}

void WIDGET_MYSET::UTIL_씬이동() {
  if (!m_target_scene.empty()) Engine::Get().LoadScene(m_target_scene);
}

void WIDGET_MYSET::SetEasing(Ease ease, float seconds) {
  m_easing = ease;
  m_move_timeNow = m_move_timeMax = seconds;
}

void WIDGET_MYSET::UTIL_삭제(GameObject* object) {
  if (object) object->Destroy();
}

void WIDGET_MYSET::Follow(GameObject* target, bool& flag) {
  // X and Y share one target, origin and countdown, so the latest call sets them for both axes.
  // The length is whatever the last SetEasing left.
  m_target = Weak<GameObject>(target);
  flag = true;
  m_move_timeNow = m_move_timeMax;
  m_moveOrigin = gameObject()->localPosition();
}

void WIDGET_MYSET::UTIL_X추적(GameObject* target) { Follow(target, m_isX_tracking); }
void WIDGET_MYSET::UTIL_Y추적(GameObject* target) { Follow(target, m_isY_tracking); }

void WIDGET_MYSET::UTIL_숫자추적(Ease ease, int32_t endNumber, float seconds) {
  SetEasing(ease, seconds);
  m_isNum_tracking = true;
  m_easingLabel = gameObject()->GetComponent<Label>();
  m_easingLabel_endNum = endNumber;
}

// A zero length has no fraction to ease along: it counts as finished.
float WIDGET_MYSET::Eased(float from, float to) const {
  // With 0.5 s left of 2 s, t is 0.75.
  const float t = m_move_timeMax > 0 ? (m_move_timeMax - m_move_timeNow) / m_move_timeMax : 1.f;
  return from + (to - from) * ApplyEase(m_easing, t);
}

// Answers whether the frame's work ends here.
bool WIDGET_MYSET::StepFollowing() {
  GameObject* target = m_target.Get();
  if ((!m_isX_tracking && !m_isY_tracking) || !target) return false;
  m_move_timeNow -= Time::deltaTime;
  if (m_move_timeNow < 0) {
    m_move_timeNow = 0;
    // Once time is up the whole position is copied, z and an untracked axis included. The flags
    // stay set, so the object keeps to the target on later frames.
    gameObject()->SetLocalPosition(target->localPosition());
    return true;
  }
  Vec3 p = gameObject()->localPosition();
  if (m_isX_tracking) p.x = Eased(m_moveOrigin.x, target->localPosition().x);
  if (m_isY_tracking) p.y = Eased(m_moveOrigin.y, target->localPosition().y);
  gameObject()->SetLocalPosition(p);
  return false;
}

bool WIDGET_MYSET::StepCountUp() {
  if (!m_isNum_tracking || !m_easingLabel) return false;
  m_move_timeNow -= Time::deltaTime;
  if (m_move_timeNow < 0) {
    m_move_timeNow = 0;
    m_easingLabel->SetText(std::to_string(m_easingLabel_endNum));
    return true;
  }
  // The cast cuts the fraction, so 7.5 shows as 7; the exact end number is written when time runs
  // out.
  m_easingLabel->SetText(std::to_string(int32_t(Eased(0, float(m_easingLabel_endNum)))));
  return false;
}

// Our scene turns about z only, so only the z flag has an angle to copy.
void WIDGET_MYSET::FaceCamera() {
  GameObject* camera = m_camera.Get();
  if (!camera || !(m_isCam_tracking_X || m_isCam_tracking_Y || m_isCam_tracking_Z)) return;
  m_obj_angle = {0, 0, gameObject()->localRotation()};
  m_cam_angle = {0, 0, camera->localRotation()};
  if (m_isCam_tracking_Z) m_obj_angle.z = m_cam_angle.z;
  gameObject()->SetLocalRotation(m_obj_angle.z);
}

void WIDGET_MYSET::Update() {
  if (m_basePanel)
    if (auto* own = gameObject()->GetComponent<Panel>()) own->depth = m_basePanel->depth + 1;
  if (m_isSelfUnView_AF) {
    EndingAnimation* player = nullptr;
    for (const auto& c : gameObject()->components())
      if (auto* p = dynamic_cast<EndingAnimation*>(c.get())) player = p;
    if (!player) {
      // Without a player there is no end to wait for, so the check is switched off.
      m_isSelfUnView_AF = false;
      return;
    }
    if (player->AnimationPaused()) gameObject()->SetActive(false);
  }
  // The || leaves the count untouched in a frame where following answers true.
  if (StepFollowing() || StepCountUp()) return;
  FaceCamera();
}

}  // namespace sixfold

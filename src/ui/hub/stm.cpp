#include "ui/hub/stm.h"

#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "widgets/widget.h"

namespace sixfold {

STM& STM::I() {
  static STM* hub = new STM();
  return *hub;
}

bool STM::Is_PRESS_BACK(const Object* asker) {
  // A press that a screen above the game came to own before it was answered is that screen's.
  if (Input::BackOwned()) {
    m_pre_press_back = false;
    m_last_press_popup = 0;
    return false;
  }
  if (Input::BackReleased()) {
    m_pre_press_back = true;
    m_last_press_popup = asker ? asker->Identity() : 0;
    m_release_frame = Time::frameCount;
    return false;
  }
  if (m_pre_press_back && asker && m_last_press_popup == asker->Identity() &&
      Time::frameCount != m_release_frame) {
    m_pre_press_back = false;
    m_last_press_popup = 0;
    return true;
  }
  return false;
}

void STM::ShowToast(const std::string& message, const std::string& title) {
  LogInfo("SHOW TOAST : {} - {}", message, title);
  if (toastSink) toastSink(message);
}

void STM::MoveCi() { Engine::Get().LoadScene("CiScene"); }

std::string STM::PATH_SA(const std::string& relativePath) const { return FindAsset(relativePath).string(); }

Vec3 STM::DegToVec(float degrees) {
  const float a = degrees * 0.017453292f;
  return {std::cos(a), std::sin(a), 0};
}

GameObject* STM::PlacePopup(const std::string& templatePath, GameObject* parent, Vec3 offset, int depthStep,
                            const std::function<void(GameObject*)>& setUp, int fixedDepth) {
  std::unique_ptr<GameObject> made = Engine::Get().Instantiate(templatePath);
  if (!made || !parent) return nullptr;
  if (setUp) setUp(made.get());
  GameObject* popup = parent->AdoptChild(std::move(made));
  popup->SetLocalScale(parent->localScale());
  popup->SetLocalPosition(offset);
  if (auto* panel = popup->GetComponent<Panel>()) {
    Panel* below = parent->GetComponentInParent<Panel>();
    panel->depth = fixedDepth >= 0 ? fixedDepth : (below ? below->depth : 0) + depthStep;
  }
  return popup;
}

}  // namespace sixfold

#include "ui/hub/stm.h"

#include <cmath>

#include "base/files.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "ui/hub/shop_popups.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(STM::toastSink, STM::gotoMainSetUp, ShopPopups::blockGacha, ShopPopups::blockSelect,
                    ShopPopups::roulette, ShopPopups::inventory, ShopPopups::serverGacha,
                    ShopPopups::coinBurst);
  return true;
}();
}  // namespace

STM& STM::I() {
  static auto* one = new Renewed<STM>();
  return one->Get([] { return std::unique_ptr<STM>(new STM()); });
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
    // A phone sheet over the game took the key later in the frame it was released in.
    return Input::BackConsumedFrame() != m_release_frame;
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

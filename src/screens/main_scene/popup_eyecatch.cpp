/*
 * Plays the cover animation and acts when it has ended. A caller places the popup through STM,
 * which passes the direction and either a completion or a scene name to Init; Update then waits
 * for the animation and, where something is to follow, for a loading ad. It loads the scene, or
 * runs the completion and removes the cover, or just removes it. From Awake to OnDestroy the popup
 * also holds the banner hidden.
 */
#include "screens/main_scene/popup_eyecatch.h"

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "platform/banner_hooks.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(ScriptPopupEyeCatch::nativeAdLoading);
  return true;
}();
}  // namespace

namespace {
// Above every popup of the screen it covers.
constexpr int kCoverDepthStep = 50;
}  // namespace

// Sets up the picture alone; the two overloads call it and then store what is to follow. The back
// frame shows while covering and is hidden while uncovering.
void ScriptPopupEyeCatch::Init(bool isOut) {
  m_isOut = isOut;
  if (m_sprite) {
    m_sprite->m_isLoop = false;
    m_sprite->SetAnimation(isOut ? EYECATCH__ANI_OUT : EYECATCH__ANI_IN);
  }
  if (m_frame_back) m_frame_back->SetActive(!isOut);
}

void ScriptPopupEyeCatch::Init(bool isOut, std::function<void()> completion) {
  Init(isOut);
  m_callback = std::move(completion);
}

void ScriptPopupEyeCatch::Init(bool isOut, std::string sceneName) {
  Init(isOut);
  m_moveScene = std::move(sceneName);
}

void ScriptPopupEyeCatch::SetPause(bool pause) {
  m_pause = pause;
  if (m_sprite) m_sprite->m_isPause = pause;
}

void ScriptPopupEyeCatch::DestroyThis() { gameObject()->Destroy(); }

// The banner stays hidden while the cover exists.
void ScriptPopupEyeCatch::Awake() {
  m_UI_SATATE = READY_TOUCH;
  BannerHooks::ViewStateRef(false);
  m_bannerHeld = true;
}

void ScriptPopupEyeCatch::OnDestroy() {
  // The flag pairs this call with the one in Awake, so the banner is released once, and not at all
  // if Awake did not run.
  if (m_bannerHeld) BannerHooks::ViewStateRef(true);
  m_bannerHeld = false;
}

// A missing or empty sprite counts as ended, so a cover without its art does not block the switch.
// SetPause raises the same sprite flag, which is why Update tests m_pause first.
bool ScriptPopupEyeCatch::AnimationEnded() const {
  return !m_sprite || m_sprite->IsEmpty() || m_sprite->m_isPause;
}

void ScriptPopupEyeCatch::Update() {
  if (m_pause || m_done || !AnimationEnded()) return;
  const bool adLoading = nativeAdLoading && nativeAdLoading();
  if (!m_moveScene.empty()) {
    if (adLoading) return;
    Engine::Get().LoadScene(m_moveScene);
    // Clearing the name keeps a further Update from loading the scene again; it would go on to the
    // completion or the removal below.
    m_moveScene.clear();
    return;
  }
  // With nothing to follow, the cover goes without waiting for an ad.
  if (!m_callback) {
    m_done = true;
    DestroyThis();
    return;
  }
  if (adLoading) return;
  // Marked done and the completion moved out before it runs, so it cannot run twice if Update
  // comes again. The cover is still in place during the call, which hides the change of screens
  // beneath it.
  m_done = true;
  auto callback = std::move(m_callback);
  m_callback = nullptr;
  Engine::Guard("eye-catch completion", callback);
  m_pause = true;
  DestroyThis();
}

void RegisterEyeCatchTemplate() {
  Engine::Get().RegisterTemplate(kEyeCatchTemplate, [] {
    auto root = std::make_unique<GameObject>("PopupEyeCatch");
    root->AddComponent<Panel>();
    auto* popup = root->AddComponent<ScriptPopupEyeCatch>();
    // The whole screen takes the touches while the cover is up.
    GameObject* guard = root->AddChild("TouchGuard");
    AddTouchArea(guard, {1600, 2600});
    guard->AddComponent<Button>()->playsSound = false;
    popup->m_frame_back = root->AddChild("FrameBack");
    GameObject* ani = root->AddChild("Ani");
    auto* player = ani->AddComponent<AF_SPRITE_ANI>();
    player->m_isWIDGET = true;
    player->SetDepth(10);
    player->SetSprite("anim/eyecatch");
    popup->m_sprite = player;
    return root;
  });
}

GameObject* STM::PopupEyecatch(GameObject* parent, bool isOut, std::function<void()> completion) {
  // The lambda refers to this call's arguments and moves the completion out, so it must run during
  // PlacePopup and can hand it over once.
  return PlacePopup(kEyeCatchTemplate, parent, {0, 0, -1}, kCoverDepthStep, [&](GameObject* made) {
    if (auto* cover = made->GetComponent<EyeCatchPopup>()) cover->Init(isOut, std::move(completion));
  });
}

GameObject* STM::PopupEyecatch(GameObject* parent, bool isOut, const std::string& sceneName) {
  return PlacePopup(kEyeCatchTemplate, parent, {0, 0, -1}, kCoverDepthStep, [&](GameObject* made) {
    if (auto* cover = made->GetComponent<EyeCatchPopup>()) cover->Init(isOut, sceneName);
  });
}

}  // namespace sixfold

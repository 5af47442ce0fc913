// The transition cover between the main scene's roots: a full-screen sprite animation that covers the
// screen (then runs its completion or loads a scene) or uncovers it, swallowing touches while it is up.
#pragma once

#include <functional>
#include <string>

#include "ui/hub/eyecatch.h"

namespace sixfold {

class AF_SPRITE_ANI;

class ScriptPopupEyeCatch : public EyeCatchPopup {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupEyeCatch)

  void Init(bool isOut);
  void Init(bool isOut, std::function<void()> completion) override;
  void Init(bool isOut, std::string sceneName) override;
  void SetPause(bool pause) override;
  void DestroyThis();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  AF_SPRITE_ANI* m_sprite = nullptr;
  GameObject* m_frame_back = nullptr;
  bool m_isOut = true;
  std::function<void()> m_callback;
  std::string m_moveScene;
  bool m_pause = false;

  // Whether a native ad is still loading; the covered screen waits for it. No ad layer yet: never.
  static inline std::function<bool()> nativeAdLoading;

 private:
  bool AnimationEnded() const;
  bool m_done = false;
  bool m_bannerHeld = false;
};

void RegisterEyeCatchTemplate();

}  // namespace sixfold

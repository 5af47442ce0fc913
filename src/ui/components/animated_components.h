// Components that move over time: a label refreshed for a moment after it is enabled, a flip-book of numbered
// sprites, and the templates' toolbox of eased following, counting up and camera facing.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "widgets/tween.h"

namespace sixfold {

class Label;
class Sprite;
class Panel;

class WidgetLabelAutoReseter : public Component {
 public:
  void OnEnable() override { RestartRefresh(); }
  void RestartRefresh();
  Label* m_thisLabel = nullptr;
  TaskRef m_updateTask;

 private:
  Task Refresh();
};

class SpriteAniScript : public Component {
 public:
  void Start() override;
  void OnEnable() override { Rewind(); }
  void OnDisable() override { Rewind(); }
  void Update() override;
  void ChangeSprite(int32_t index);
  std::string m_Name_prefix;
  int32_t m_sprite_count = 1;
  float fdt = 0, fdt1 = 0;
  int32_t m_nindex = 1;
  float faspect = 1;
  Sprite* m_sprite = nullptr;

 private:
  void Rewind();
};

// A sprite-animation player that can say whether its animation has ended.
class EndingAnimation {
 public:
  virtual ~EndingAnimation() = default;
  virtual bool AnimationPaused() const = 0;
};

class WIDGET_MYSET : public Component {
 public:
  void Awake() override;
  void Update() override;
  void UTIL_Enable() { gameObject()->SetActive(true); }
  void UTIL_Disable() { gameObject()->SetActive(false); }
  void UTIL_씬이동();
  void SetEasing(Ease ease, float seconds);
  void UTIL_삭제(GameObject* object);
  void UTIL_X추적(GameObject* target);
  void UTIL_Y추적(GameObject* target);
  void UTIL_숫자추적(Ease ease, int32_t endNumber, float seconds);

  std::string m_target_scene, m_sprite_apple;
  Weak<GameObject> m_camera, m_target;
  bool m_isX_tracking = false, m_isY_tracking = false, m_isNum_tracking = false;
  Panel* m_basePanel = nullptr;
  bool m_isSelfDelete = false, m_isSelfUnView_AF = false;
  bool m_isCam_tracking_X = false, m_isCam_tracking_Y = false, m_isCam_tracking_Z = false;
  Vec3 m_obj_angle{0, 0, 0}, m_cam_angle{0, 0, 0};
  Ease m_easing = Ease::Linear;
  Vec3 m_moveOrigin{0, 0, 0};
  float m_move_timeNow = 0, m_move_timeMax = 0;
  Label* m_easingLabel = nullptr;
  int32_t m_easingLabel_endNum = 0;

 private:
  float Eased(float from, float to) const;
  void Follow(GameObject* target, bool& flag);
  bool StepFollowing();
  bool StepCountUp();
  void FaceCamera();
};

}  // namespace sixfold

// Scene decoration: drifting hexagons behind the menu, the selection screens and the stage, with a background
// picture that screens cross-fade; an elastic shake; and a drag-to-pan control for a developer view.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

class Panel;
class Sprite;

struct BackgroundHexa {
  Weak<GameObject> obj;
  Vec2 movement{0, 0};
  Vec2 lastPosition{0, 0};
};

// Hexagons that drift right and down, one step a frame, and come back in on the left and at the top.
class HexaDrift : public Component {
 public:
  Panel* m_ShownPanel = nullptr;
  std::string m_HexaTemplate;
  GameObject* m_ObjsParent = nullptr;
  static inline int CreateCount = 15;
  void Update() override;
  const std::vector<BackgroundHexa>& Hexagons() const { return backgroundBlockList; }

 protected:
  Vec2 AreaSize() const;
  std::vector<BackgroundHexa> backgroundBlockList;
  bool m_made = false;
};

class BackgroundObj : public HexaDrift {
 public:
  Sprite* m_BackgroundOld = nullptr;
  Sprite* m_BackgroundNew = nullptr;
  std::vector<std::string> m_BackgroundSpriteNameList;
  void InitializeBackground(int index) { SetBackground(index); }
  void SetBackground(int index);
  void ChangeValueBackground(int oldIndex, int newIndex, float per);

 private:
  void SkipCoveredLayer();
};

// The background every screen stands on, under a root: the picture, then the drifting hexagons above it.
BackgroundObj* BuildDriftingBackground(GameObject* root);

// The same drift without the picture.
class BackgroundObj_New : public HexaDrift {};

class CameraShaking : public Component {
 public:
  void Start() override;
  void Update() override;
  void CameraHit(Vec3 offset);

 private:
  Vec3 m_cameraHit{0, 0, 0}, m_cameraOrigin{0, 0, 0};
  float m_handling_timeNow = 0, m_handling_timeMax = 0;
};

class ZOOM_SCROLL : public Component {
 public:
  void Start() override;
  void Update() override;
  std::string TouchStatus;
  Vec3 m_StartPos{0, 0, 0}, m_TargetPos{0, 0, 0};

 private:
  void Begin(Vec2 pointer);
  void Move(Vec2 pointer);
  Vec2 m_StartClickPos{0, 0};
  float initTouchDist = 0;
  bool m_MouseActive = false;
};

}  // namespace sixfold

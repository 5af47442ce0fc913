// Small components that the screens place on objects and that work on their own each frame: the scrolling
// ticker, the guard that disables a button while the game is offline, the looping gift-box icon, and three
// flip-book effects for the title and for buttons.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Sprite;
class GameAdGiftBox;

// Runs its label from right to left along the strip behind it, and again from the strip's right end.
class ScriptTop : public Component {
 public:
  GameObject* m_Scroll_label = nullptr;
  GameObject* m_Scroll_back = nullptr;  // its sprite gives the strip's width
  GameObject* m_Time_label = nullptr;
  void Update() override;
};

// Dims and disables the button on its object while the game is offline, with an offline icon over it.
class ScriptOfflineGuard : public Component {
 public:
  std::string m_Icon;  // the template of the offline icon
  GameObject* m_InstantIcon = nullptr;
  bool m_isOnline = true;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static constexpr const char* kOfflineIcon = "Prefabs/OfflineIcon";
};

// The ad gift box: the opening frames up to "icon_gif_05", then frames 06 to 15 in a loop, 0.1 s each.
class GameAdGiftBox : public Component {
 public:
  enum Ani_State { eStart = 0, eJump = 1 };
  Ani_State estate = eStart;
  int nFrame = 5;
  float fdt = 0;
  Sprite* m_sprite = nullptr;
  void OnEnable() override;
  void Update() override;
};

// A flip-book played again after a pause: frames "prefix" + n, one every frame time.
class FlipBook : public Component {
 public:
  float fdt = 0;
  float fdelay = 0;
  int aninum = 1;
  bool bplayed = false;
  Sprite* m_sprite = nullptr;
  void Update() override;

 protected:
  struct Look {
    const char* prefix;
    float frameTime;
    int lastCount;
    float pause;
    bool hideInPause;  // the button effects hide between plays; the title keeps its last frame
    bool japanese;     // the title has Japanese frames
  };
  virtual Look look() const = 0;
};

class titleani : public FlipBook {
 protected:
  Look look() const override { return {"eff_title_logo_", 0.12f, 7, 1.f, false, true}; }
};
class buttonani : public FlipBook {
 protected:
  Look look() const override { return {"eff_add_", 0.1f, 3, 1.f, true, false}; }
};
class shopani : public FlipBook {
 protected:
  Look look() const override { return {"eff_star_shop_", 0.05f, 3, 2.f, true, false}; }
};

// Dresses a button's icon as the ad gift box that drops in and hops.
GameAdGiftBox* MakeGiftBoxIcon(GameObject* button, float size);
// Puts a flip-book effect over an object, centred on it, at a size and drawing depth.
template <typename Effect>
Effect* AddEffect(GameObject* over, const std::string& firstFrame, Vec2 size, int depth);

void RegisterMenuWidgetTemplates();

}  // namespace sixfold

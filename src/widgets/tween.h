// Tweens: a value moved from one end to the other over time, once, looping or back and forth, with an easing
// curve. A tween disables itself when it reaches its end; tweens of one object with the same group play
// together.
#pragma once

#include <functional>
#include <vector>

#include "engine/game_object.h"
#include "widgets/delegate.h"

namespace sixfold {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, BackOut, ElasticOut, BounceOut };
float ApplyEase(Ease ease, float t);

class Tweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };
  float duration = 0.25f;
  float delay = 0;
  Style style = Style::Once;
  Ease ease = Ease::EaseOut;
  int group = 0;
  bool ignoreTimeScale = true;
  std::vector<Delegate> onFinished;

  void Update() override;
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void ResetToBeginning();
  // Puts the value at a point of the run (0 start, 1 end) without playing.
  void Sample(float factor);
  float factor() const { return m_factor; }
  bool forward() const { return m_forward; }

  // Plays every tween of an object (and its children when asked) in a group.
  static void PlayGroup(GameObject* object, bool forward, int group, bool includeChildren = false);

 protected:
  virtual void Apply(float eased) = 0;

 private:
  float m_factor = 0;  // 0 .. 1 along the run
  float m_waited = 0;
  bool m_forward = true;
};

class TweenPosition : public Tweener {
 public:
  Vec3 from{0, 0, 0}, to{0, 0, 0};

 protected:
  void Apply(float t) override { gameObject()->SetLocalPosition(from + (to - from) * t); }
};

class TweenScale : public Tweener {
 public:
  Vec3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void Apply(float t) override { gameObject()->SetLocalScale(from + (to - from) * t); }
};

class TweenRotation : public Tweener {
 public:
  float from = 0, to = 0;  // degrees about z

 protected:
  void Apply(float t) override { gameObject()->SetLocalRotation(Lerp(from, to, t)); }
};

// Alpha of the object's panel, else of its widget.
class TweenAlpha : public Tweener {
 public:
  float from = 1, to = 1;
  float value() const { return m_value; }

 protected:
  void Apply(float t) override;

 private:
  float m_value = 1;
};

class TweenColor : public Tweener {
 public:
  Color from, to;

 protected:
  void Apply(float t) override;
};

}  // namespace sixfold

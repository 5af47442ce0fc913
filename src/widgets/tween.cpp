/*
 * Moves tweens along their run frame by frame and hands the eased position to the subclass. Update
 * turns frame time into a step of m_factor, Sample clamps and folds it, ApplyEase bends it and
 * Apply writes the result. Play leaves m_factor alone, so a tween reversed midway turns back from
 * where it stands. ResetToBeginning jumps to the end the current direction starts from, so the
 * direction has to be set first.
 */
#include "widgets/tween.h"

#include <cmath>

#include "engine/time.h"
#include "widgets/widget.h"

namespace sixfold {

float ApplyEase(Ease ease, float t) {
  constexpr float kPi = 3.14159265f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseIn: return t * t;
    case Ease::EaseOut: return 1 - (1 - t) * (1 - t);
    case Ease::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Overshoots before it settles: t = 0.5 already gives about 1.088.
    case Ease::BackOut: {
      const float s = 1.70158f, u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::ElasticOut:
      // The formula misses 1 slightly at t = 1 (about 1.0005), so both ends are returned exactly.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1;
    case Ease::BounceOut: {
      if (t < 1 / 2.75f) return 7.5625f * t * t;
      if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
      if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
      return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
    }
  }
  return t;
}

void Tweener::Play(bool forward) {
  m_forward = forward;
  m_waited = 0;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  m_waited = 0;
  m_factor = m_forward ? 0.f : 1.f;
  Sample(m_factor);
}

void Tweener::Sample(float factor) {
  m_factor = Clamp01(factor);
  float t = m_factor;
  // Folds the run so that one duration goes there and back: 0.25 gives 0.5, 0.5 gives 1, 0.75
  // gives 0.5.
  if (style == Style::PingPong) t = 1 - std::abs(1 - 2 * t);
  Apply(ApplyEase(ease, t));
}

void Tweener::Update() {
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
  if (m_waited < delay) {
    m_waited += dt;
    return;
  }
  const float step = duration > 0 ? dt / duration : 1.f;
  float f = m_factor + (m_forward ? step : -step);
  bool finished = false;
  if (style == Style::Once) {
    finished = f >= 1 || f <= 0;
    f = Clamp01(f);
  } else if (f > 1 || f < 0) {
    // Wraps in both directions: 1.1 becomes 0.1 and -0.1 becomes 0.9.
    f -= std::floor(f);
  }
  Sample(f);
  if (finished) {
    // Disabled before the callbacks run, so that one which plays this tween again leaves it
    // enabled.
    SetEnabled(false);
    Invoke(onFinished);
  }
}

void Tweener::PlayGroup(GameObject* object, bool forward, int group, bool includeChildren) {
  std::vector<Tweener*> tweens;
  if (includeChildren)
    object->GetComponentsInChildren<Tweener>(tweens, true);
  else
    for (const auto& c : object->components())
      if (auto* t = dynamic_cast<Tweener*>(c.get())) tweens.push_back(t);
  for (Tweener* t : tweens)
    if (t->group == group) t->Play(forward);
}

void TweenAlpha::Apply(float t) {
  m_value = Lerp(from, to, t);
  if (Panel* p = gameObject()->GetComponent<Panel>())
    p->alpha = m_value;
  else if (Widget* w = gameObject()->GetComponent<Widget>())
    w->SetAlpha(m_value);
}

void TweenColor::Apply(float t) {
  if (Widget* w = gameObject()->GetComponent<Widget>())
    w->color = {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace sixfold

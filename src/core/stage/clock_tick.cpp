/*
 * Switches one gauge mark between lit and dimmed, either as a score text whose colour fades or as
 * a star whose upper sprite turns transparent. The template builds both forms with their tweens
 * off; Init then picks one, places the mark and shows it, and must come before SetEnable, which
 * reads the chosen form.
 */
#include "core/stage/clock_tick.h"

#include "engine/engine.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {
const Color kYellow = Color::Hex(0xFFC933);
}

void ClockTickObj::Init(bool isTextType, Vec3 position, bool isEnableFirst, int num) {
  m_isTextType = isTextType;
  gameObject()->SetLocalPosition(position);
  m_TextObj->SetActive(isTextType);
  m_StarObj->SetActive(!isTextType);
  // With num at 0 or below both stars keep the sprites they already have; num 2 puts timer_star_2
  // over timer_star_blank_2.
  if (num > 0) {
    m_StarSprite->SetSpriteName("timer_star_" + std::to_string(num));
    m_BlankStarSprite->SetSpriteName("timer_star_blank_" + std::to_string(num));
    m_StarSprite->MakePixelPerfect();
    m_BlankStarSprite->MakePixelPerfect();
  }
  if (isTextType) {
    m_Text->color = Color::White();
    m_TextTweenColor->SetEnabled(false);
    m_Text->color = isEnableFirst ? kYellow : Color::White();
  } else {
    // A reused star may have been dimmed, so its tween is turned off before white brings the full
    // alpha back. isEnableFirst plays no part here: stars start lit.
    m_StarTweenAlpha->SetEnabled(false);
    m_LightStar->color = Color::White();
  }
  gameObject()->SetActive(true);
}

void ClockTickObj::SetText(const std::string& text) { m_Text->SetText(text); }

void ClockTickObj::SetEnable(bool enable) {
  if (m_isTextType) {
    // One tween serves both directions, so its ends are set on each call: white to yellow when
    // lit, yellow to gray when lost.
    m_TextTweenColor->from = enable ? Color::White() : kYellow;
    m_TextTweenColor->to = enable ? kYellow : Color::Gray();
    m_TextTweenColor->ResetToBeginning();
    m_TextTweenColor->PlayForward();
    return;
  }
  m_StarTweenAlpha->SetEnabled(!enable);
  if (enable) {
    m_LightStar->color = Color::White();
    return;
  }
  // As the alpha falls from 1 to 0, the blank star one depth behind shows through.
  m_StarTweenAlpha->ResetToBeginning();
  m_StarTweenAlpha->PlayForward();
}

void RegisterClockTickTemplate() {
  Engine::Get().RegisterTemplate(kClockTickTemplate, [] {
    auto o = std::make_unique<GameObject>("ClockTick");
    o->SetActive(false);
    auto* tick = o->AddComponent<ClockTickObj>();
    // In front of the gauge it marks (its back and fill lie at depths 20 and 21).
    tick->m_StarObj = o->AddChild("Star");
    tick->m_BlankStarSprite =
        AddSprite(tick->m_StarObj, "Blank", "stage", "timer_star_blank_1", {44, 44}, 23);
    tick->m_StarSprite = AddSprite(tick->m_StarObj, "Star", "stage", "timer_star_1", {44, 44}, 24);
    tick->m_LightStar = tick->m_StarSprite;
    auto* dim = tick->m_StarSprite->gameObject()->AddComponent<TweenAlpha>();
    dim->from = 1, dim->to = 0, dim->duration = 0.35f;
    dim->SetEnabled(false);
    tick->m_StarTweenAlpha = dim;
    tick->m_TextObj = o->AddChild("Text");
    tick->m_Text = AddLabel(tick->m_TextObj, "Score", "", 26, Color::White(), {90, 36}, 24);
    tick->m_Text->outline = 2, tick->m_Text->outlineColor = theme::kOutline;
    auto* fade = tick->m_Text->gameObject()->AddComponent<TweenColor>();
    fade->duration = 0.35f;
    fade->SetEnabled(false);
    tick->m_TextTweenColor = fade;
    return o;
  });
}

}  // namespace sixfold

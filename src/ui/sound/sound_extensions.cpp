/*
 * Compares the player's sound switches on each Update with the state last applied and passes on
 * only changes, so a value set elsewhere on the target stays until the switch next moves.
 */
#include "ui/sound/sound_extensions.h"

#include "ui/sound/sound_options.h"

namespace sixfold {

bool AudioSourceExtension::Option() const {
  return m_isBGM ? SoundOptions::Music() : SoundOptions::Effects();
}

void AudioSourceExtension::Start() {
  m_target = gameObject()->GetComponent<AudioSource>();
  if (!m_target) {
    // Update uses m_target unchecked, so without a source the component turns itself off.
    SetEnabled(false);
    return;
  }
  m_beforState = Option();
  m_target->SetEnabled(m_beforState);
}

void AudioSourceExtension::Update() {
  const bool now = Option();
  if (now == m_beforState) return;
  m_beforState = now;
  m_target->SetEnabled(now);
}

void UIPlaySoundExtension::Start() {
  m_target = gameObject()->GetComponent<Button>();
  if (!m_target) {
    SetEnabled(false);
    return;
  }
  m_beforState = SoundOptions::Effects();
  m_target->playsSound = m_beforState;
}

void UIPlaySoundExtension::Update() {
  const bool now = SoundOptions::Effects();
  if (now == m_beforState) return;
  m_beforState = now;
  m_target->playsSound = now;
}

}  // namespace sixfold

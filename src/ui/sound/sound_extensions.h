// Components that keep a sound placed in a template under the player's switches: an audio source follows
// the music or the effects switch, a button's click sound follows the effects switch.
#pragma once

#include "engine/audio.h"
#include "widgets/button.h"

namespace sixfold {

class AudioSourceExtension : public Component {
 public:
  void Start() override;
  void Update() override;
  bool m_isBGM = true;
  bool m_beforState = true;
  AudioSource* m_target = nullptr;

 private:
  bool Option() const;
};

class UIPlaySoundExtension : public Component {
 public:
  void Start() override;
  void Update() override;
  bool m_beforState = true;
  Button* m_target = nullptr;
};

}  // namespace sixfold

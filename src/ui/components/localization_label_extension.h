// Translates whatever Korean source text its label is given, as it is given; a text the label held before
// the component came is translated within a frame.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Label;

class LocalizationLabelExtension : public Component {
 public:
  void Start() override;
  void Update() override { Translate(); }
  // Shows the label's text translated now, when it has changed.
  void Translate();
  Label* m_target = nullptr;
  std::string m_beforText;
  int32_t m_langX = -1;
};

}  // namespace sixfold

namespace sixfold {

// Gives every label below an object the translating component, so that whatever Korean text they are given
// shows in the player's language; what they hold already is translated at once, so that a popup's first frame
// is in that language too.
void TranslateLabels(GameObject* root);

}  // namespace sixfold

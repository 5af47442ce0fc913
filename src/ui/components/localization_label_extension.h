// Translates whatever Korean source text its label is given, within a frame.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Label;

class LocalizationLabelExtension : public Component {
 public:
  void Start() override;
  void Update() override { Translate(); }
  Label* m_target = nullptr;
  std::string m_beforText;
  int32_t m_langX = -1;

 private:
  void Translate();
};

}  // namespace sixfold

namespace sixfold {

// Gives every label below an object the translating component, so that whatever Korean text they are given
// shows in the player's language.
void TranslateLabels(GameObject* root);

}  // namespace sixfold

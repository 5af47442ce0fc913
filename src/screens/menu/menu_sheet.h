// The main menu's "more" sheet: a card that rises from the bottom with the menu's less frequent entries.
// Choosing an entry closes the sheet first and then runs the entry, so the popup it opens stands alone; a
// tap on the shade or the back key closes it.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace sixfold {

class Sprite;

class MenuSheet : public Component {
 public:
  SIXFOLD_CONTROLLER(MenuSheet)
  GameObject* m_card = nullptr;
  Sprite* m_shade = nullptr;
  Vec3 m_cardRest{0, 0, 0};

  void Open();
  void Close();
  bool IsOpen() const;
  // Closes the sheet, then runs the entry.
  void Run(const std::function<void()>& action);
  void Update() override;
};

}  // namespace sixfold

// How the screens below the shop open its popups: the shop sets each opener when the game starts; an opener
// that is not set opens nothing and answers none.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sixfold {

class Component;
class GameObject;

struct ShopPopups {
  // The block-skin gacha panel.
  static inline std::function<GameObject*(GameObject* parent)> blockGacha;
  // The block-skin selector, opened at a skin.
  static inline std::function<GameObject*(int32_t index, GameObject* parent)> blockSelect;
  // The roulette, as a popup; its sender hears its answers.
  static inline std::function<GameObject*(Component* sender, GameObject* parent)> roulette;
  // The inventory.
  static inline std::function<GameObject*(GameObject* parent)> inventory;
  // The server gacha of a type, under a title.
  static inline std::function<GameObject*(GameObject* parent, const std::string& title,
                                          const std::string& type)>
      serverGacha;
  // The coin burst: a title, a text and the amount won, whose coins fly to the target.
  static inline std::function<GameObject*(GameObject* parent, const std::string& title,
                                          const std::string& text, int32_t amount, GameObject* target)>
      coinBurst;
};

}  // namespace sixfold

/*
 * Creates no object: calls onEnd at once, if set, and returns null.
 */
#include "shop/store/shop_fly_item.h"

namespace sixfold {

GameObject* FlyItem(Component*, float, float, float, float, float, float, int32_t,
                    std::function<void()> onEnd) {
  if (onEnd) onEnd();
  return nullptr;
}

}  // namespace sixfold

// The menu's shop: the item shop with the server's catalogue and packages.
#include "screens/menu/scene_main.h"
#include "ui/hub/stm.h"

namespace sixfold {

void SceneMain::Show_Shop() {
  if (m_UI_SATATE != READY_TOUCH) return;
  Make_Popup("Prefabs/Popup/PopupShop", false);
}

}  // namespace sixfold

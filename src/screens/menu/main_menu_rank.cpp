// The main menu's ways into the mailbox and the multi-tab ranking.
#include "screens/menu/scene_main.h"

namespace sixfold {

void SceneMain::Show_Mail() {
  if (m_UI_SATATE != READY_TOUCH) return;
  Make_Popup(m_PopupMail, false);
}

void SceneMain::Show_MultiRanking() {
  if (m_UI_SATATE != READY_TOUCH) return;
  Make_Popup(m_PopupMultiRanking, false);
}

}  // namespace sixfold

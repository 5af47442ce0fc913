#include "ui/components/localization_label_extension.h"

#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

void LocalizationLabelExtension::Start() {
  m_langX = STM::I().Lang_X();
  m_target = gameObject()->GetComponent<Label>();
  if (!m_target) {
    SetEnabled(false);
    return;
  }
  m_target->translates = true;
  Translate();
}

// A text without a row comes back unchanged and is remembered, so it is not looked up again.
void LocalizationLabelExtension::Translate() {
  if (!m_target || m_target->text() == m_beforText) return;
  m_target->SetText(STM::I().Trans(m_target->text()));
  m_beforText = m_target->text();
}

}  // namespace sixfold

namespace sixfold {

void TranslateLabels(GameObject* root) {
  std::vector<Label*> labels;
  root->GetComponentsInChildren<Label>(labels, true);
  for (Label* l : labels) {
    if (l->gameObject()->GetComponent<LocalizationLabelExtension>()) continue;
    auto* translation = l->gameObject()->AddComponent<LocalizationLabelExtension>();
    translation->m_target = l;
    l->translates = true;
    translation->Translate();
  }
}

}  // namespace sixfold

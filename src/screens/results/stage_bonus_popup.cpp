/*
 * Fills the bonus popup with its text, count and language-specific pictures, and reports back when
 * it is closed. Each widget pointer is checked before use, so a layout may leave some out.
 */
#include "screens/results/stage_bonus_popup.h"

#include "engine/engine.h"
#include "net/client/net_st.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

// The cast is unchecked, so data must point to a std::string or be null; null clears the text.
bool StageBonusPopup::PopupInitialize(const void* data) {
  if (m_BonusText) m_BonusText->SetText(data ? *static_cast<const std::string*>(data) : std::string());
  // Built from the base names each time, so that showing the popup again never doubles the suffix.
  if (m_title)
    if (auto* sprite = m_title->GetComponent<Sprite>())
      sprite->SetSpriteName(Sprite::LanguageName(sprite->atlas(), m_titleBase));
  if (m_bonusimg) m_bonusimg->SetSpriteName(Sprite::LanguageName(m_bonusimg->atlas(), m_bonusBase));
  return true;
}

void StageBonusPopup::IsFreeAdBonus(bool show) {
  if (m_title) m_title->SetActive(show);
}

void StageBonusPopup::SetBonusCountText(int count) {
  if (!m_RewardItemText) return;
  const std::string n = std::to_string(count);
  // With a count of 3 this reads "賞与金 3ヒント" for "ja" and "Bonus 3 Hint!" for every other language.
  m_RewardItemText->SetText(Net_ST::I().m_LANG == "ja" ? "賞与金 " + n + "ヒント" : "Bonus " + n + " Hint!");
}

void StageBonusPopup::OnClose() {
  // A second tap after closing ends here, so the callback is not run again.
  if (!gameObject()->activeSelf()) return;
  if (Callback_OnClose) Engine::Guard("bonus close", Callback_OnClose);
  gameObject()->SetActive(false);
}

}  // namespace sixfold

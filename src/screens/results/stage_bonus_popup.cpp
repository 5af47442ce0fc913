#include "screens/results/stage_bonus_popup.h"

#include "engine/engine.h"
#include "net/client/net_st.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

std::string LanguageSprite(const Sprite& sprite, const std::string& base, const std::string& language) {
  if (language != "ja") return base;
  // Built from the base name each time, so that showing the popup again never doubles the suffix.
  const std::string localized = base + "_jp";
  return Sprite::PathOf(sprite.atlas(), localized).empty() ? base : localized;
}

bool StageBonusPopup::PopupInitialize(const void* data) {
  if (m_BonusText) m_BonusText->SetText(data ? *static_cast<const std::string*>(data) : std::string());
  const std::string& language = Net_ST::I().m_LANG;
  if (m_title)
    if (auto* sprite = m_title->GetComponent<Sprite>())
      sprite->SetSpriteName(LanguageSprite(*sprite, m_titleBase, language));
  if (m_bonusimg) m_bonusimg->SetSpriteName(LanguageSprite(*m_bonusimg, m_bonusBase, language));
  return true;
}

void StageBonusPopup::IsFreeAdBonus(bool show) {
  if (m_title) m_title->SetActive(show);
}

void StageBonusPopup::SetBonusCountText(int count) {
  if (!m_RewardItemText) return;
  const std::string n = std::to_string(count);
  m_RewardItemText->SetText(Net_ST::I().m_LANG == "ja" ? "賞与金 " + n + "ヒント" : "Bonus " + n + " Hint!");
}

void StageBonusPopup::OnClose() {
  if (!gameObject()->activeSelf()) return;
  if (Callback_OnClose) Engine::Guard("bonus close", Callback_OnClose);
  gameObject()->SetActive(false);
}

}  // namespace sixfold

#include "screens/selection/chapter_buy_popup.h"

#include "net/client/net_st.h"
#include "screens/selection/chapter_button.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {

ChapterBuyPopup* ChapterBuyPopup::OpenChapterBuyPopup(GameObject* parent, const std::string& chapterName,
                                                      int32_t stars, std::function<void(bool)> callback) {
  GameObject* made = STM::I().PlacePopup(kTemplate, parent, {0, 0, 0}, 10, nullptr);
  if (!made) return nullptr;
  auto* popup = made->GetComponent<ChapterBuyPopup>();
  popup->m_titleName->SetText(ChapterDisplayName(chapterName, Net_ST::I().m_LANG));
  popup->m_starCount->SetText(std::to_string(stars));
  popup->m_callback = std::move(callback);
  return popup;
}

void ChapterBuyPopup::OnBuyClicked() {
  // Only once the popup has opened: a buy that could not close it would leave it up with no answer left.
  if (!Ready() || !m_callback) return;
  // Dropped before the call, so that a second press, or the back key, cannot buy twice.
  auto callback = std::exchange(m_callback, nullptr);
  callback(true);
  Close();
}

void ChapterBuyPopup::OnCloseButtonClicked() {
  if (!Ready()) return;
  if (auto callback = std::exchange(m_callback, nullptr)) callback(false);
  Close();
}

}  // namespace sixfold

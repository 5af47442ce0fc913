/*
 * Describes the purchase dialog as a tree of nodes, builds it under the popup's card and registers
 * the result as a template. Cancel and a press on the shade both lead to OnCloseButtonClicked, the
 * buy button to OnBuyClicked.
 */
#include "engine/engine.h"
#include "screens/selection/chapter_buy_popup.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"

namespace sixfold {

void ChapterBuyPopup::Build() {
  using namespace ui;
  STM& hub = STM::I();
  const Color star = Color::Hex(0xFFC933);
  // The "0" is replaced when the popup opens. OpenChapterBuyPopup writes to m_starCount and
  // m_titleName without testing them, so both must stay bound in this layout.
  Node price = Row(
      {Picture("icons", "star-fill", {52, 52}, star), Text("0", 52, theme::kInk, {180, 64}) >> m_starCount},
      12);
  Node layout = Dialog(
      hub.Trans("패키지 구매"),
      Column({Text("", 40, theme::kInk, {480, 56}) >> m_titleName, price,
              Row({Btn(ButtonStyle::Secondary, hub.Trans("취소"), HANDLER(OnCloseButtonClicked), {220, 96}),
                   Btn(ButtonStyle::Primary, hub.Trans("구매하기"), HANDLER(OnBuyClicked), {220, 96},
                       "cart-fill")},
                  28)},
             32));
  layout.Build(gameObject()->Find("Card"), 10);
  // The shade may be absent, but one that exists must carry a Button.
  if (auto* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(OnCloseButtonClicked));
}

void RegisterChapterBuyPopupTemplate() {
  RegisterPopupTemplate<ChapterBuyPopup>(
      ChapterBuyPopup::kTemplate, "ChapterBuyPopup",
      [](ChapterBuyPopup& popup, PopupFrame& frame, GameObject& root) { popup.Build(); });
}

}  // namespace sixfold

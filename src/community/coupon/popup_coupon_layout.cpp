/*
 * Builds the coupon form inside the popup's card and registers the template that creates it. Awake
 * calls Build once the base class has run; Build lays out the card, translates its labels and then
 * puts the typing field into the empty panel. The buttons lead back to Click_UseCoupon and
 * ClickClose.
 */
#include "community/coupon/popup_coupon.h"
#include "community/social/social_list.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"

namespace sixfold {

void ScriptPopupCoupon::Build() {
  using namespace ui;
  const Vec2 field{500, 88};
  // Filled by the layout through the >> binding; the typing field needs it as parent, so it is
  // added after the layout is built.
  GameObject* well = nullptr;
  Node layout =
      Dialog("쿠폰",
             Column({Row({Picture("icons", "ticket-fill", {56, 56}, theme::kPieces[0]),
                          Body("쿠폰 번호를 입력하세요", theme::kInk, 420)},
                         16),
                     Panel9("card", field, Color::Hex(0xEDE6FF), 30) >> well,
                     Row({Btn(ButtonStyle::Secondary, "닫기", HANDLER(ClickClose), {220, 96}),
                          Btn(ButtonStyle::Primary, "확인", HANDLER(Click_UseCoupon), {260, 96}, "check-lg")},
                         24)},
                    32));
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  m_textbox_coupon_id = AddTypingField(well, field, "XXXX-XXXX-XXXX", 40);
  // Selects the field at once, so that the player need not tap it before typing.
  m_textbox_coupon_id->Select();
}

void RegisterCouponTemplate() {
  RegisterPopupTemplate<ScriptPopupCoupon>(ScriptPopupCoupon::kTemplate, "PopupCoupon",
                                           [](ScriptPopupCoupon& popup, PopupFrame& frame, GameObject& root) {
                                             // The shade runs the same ClickClose as the close
                                             // button. The delegate holds the popup by reference,
                                             // so the popup must be alive when it fires.
                                             frame.shadeButton->onClick.push_back(Delegate::Bound(
                                                 "ClickClose", &popup, [&popup] { popup.ClickClose(); }));
                                           });
}

}  // namespace sixfold

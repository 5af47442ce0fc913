/*
 * Lays out the attendance calendar: seven day slots in two rows, a closing button, and one loose
 * check that the controller moves onto today's slot. Goods and checks start blank; ShowGoods and
 * ShowDays fill them in once the server answers, finding each slot and its parts by object name,
 * so the names given here must match theirs. Build has to run before either, as it sets m_panel
 * and m_check.
 */
#include "base/text.h"
#include "community/attendance/popup_attendance.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {

namespace {

constexpr Vec2 kSlot{136, 176};

// One day: its number on top, the goods' icon and count, and the check of an attended day over them.
Node DaySlot(int32_t day) {
  return Node{"Day", [] { return kSlot; },
              [day](BuildContext& ctx) {
                // Slot() looks this name up as "Day" plus the day, counted from 0, while the title
                // counts from 1: Day0 reads "1일차".
                GameObject* slot = ctx.parent->AddChild("Day" + std::to_string(day));
                const bool last = day == ScriptPopupAttendance::kDays - 1;
                Sprite* back = AddSprite(slot, "Back", "ui", "card", kSlot, ctx.depth++,
                                         Color::Hex(last ? 0xFFE9A8 : 0xEDE6FF));
                back->type = Sprite::Type::Sliced;
                for (float& b : back->border) b = 30;
                const std::string title =
                    ReplaceAll(STM::I().Trans("{0}일차"), "{0}", std::to_string(day + 1));
                Label* name = AddLabel(slot, "Label day", title, 24, theme::kInkSoft, {120, 32}, ctx.depth++);
                name->gameObject()->SetLocalPosition(0, 62);
                // The gift stands until ShowGoods sets the item's own art; a day without a
                // readable entry keeps it.
                Sprite* icon = AddSprite(slot, "Sprite item", "icons", "gift-fill", {64, 64}, ctx.depth++);
                icon->gameObject()->SetLocalPosition(0, 4);
                Label* count = AddLabel(slot, "Label count", "", 26, theme::kInk, {120, 34}, ctx.depth++);
                count->gameObject()->SetLocalPosition(-18, -58);
                // ShowGoods turns the count on only above 1, so a single item shows no "x1".
                count->gameObject()->SetActive(false);
                Sprite* check = AddSprite(slot, "Sprite check", "icons", "check-circle-fill", {70, 70},
                                          ctx.depth++, theme::kPieces[6]);
                // ShowDays puts today's bouncing check at this same spot, so moving one moves
                // both.
                check->gameObject()->SetLocalPosition(42, -50);
                check->gameObject()->SetActive(false);
                return slot;
              }};
}

// Week(0, 4) holds days 0 to 3 and Week(4, 3) days 4 to 6, together the kDays slots that ShowDays
// walks.
Node Week(int32_t first, int32_t count) {
  std::vector<Node> slots;
  for (int32_t day = first; day < first + count; ++day) slots.push_back(DaySlot(day));
  return ui::Row(slots, 12);
}

}  // namespace

void ScriptPopupAttendance::Build() {
  using namespace ui;
  GameObject* calendar = nullptr;
  Node layout = Dialog("출석 보상",
                       Column({Body("매일 접속하면 그날의 보상을 받아요", theme::kInkSoft, 560),
                               Column({Week(0, 4), Week(4, 3)}, 12) >> calendar,
                               Btn(ButtonStyle::Primary, "확인", HANDLER(ClickClose), {300, 96}, "check-lg")},
                              28),
                       660);
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  // The layout fills calendar in as it is built, so it is still null before that.
  m_panel = calendar;
  // Today's check: stamped in, then breathing, in front of the slots.
  m_check =
      AddSprite(card, "Check", "icons", "check-circle-fill", {72, 72}, 60, theme::kPieces[1])->gameObject();
  auto* stamp = m_check->AddComponent<TweenScale>();
  stamp->from = {1.8f, 1.8f, 1}, stamp->to = {1, 1, 1}, stamp->duration = 0.35f, stamp->ease = Ease::BackOut;
  stamp->group = 5;
  auto* breathe = m_check->AddComponent<TweenAlpha>();
  // The delay equals the stamp's duration, so the fading starts as the stamp ends.
  breathe->from = 1, breathe->to = 0.55f, breathe->duration = 0.8f, breathe->delay = 0.35f;
  breathe->style = Tweener::Style::PingPong, breathe->group = 5;
}

// A touch on the shade acts like the button; Close ignores both until the state is READY_TOUCH.
void RegisterAttendanceTemplate() {
  RegisterPopupTemplate<ScriptPopupAttendance>(
      ScriptPopupAttendance::kTemplate, "PopupAttendance",
      [](ScriptPopupAttendance& popup, PopupFrame& frame, GameObject& root) {
        frame.shadeButton->onClick.push_back(
            Delegate::Bound("ClickClose", &popup, [&popup] { popup.ClickClose(); }));
      });
}

}  // namespace sixfold

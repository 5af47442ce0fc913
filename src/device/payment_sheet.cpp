/*
 * Puts a simulated purchase to the player, or answers it as preset, and makes order ids for such
 * payments. Ask picks the path from PaymentSheet::answer: ShowSheet builds a card and leaves the
 * callback with a PaymentSheetView, while the preset answers go straight to StandInLater. A press
 * or the back key ends in Finish, which also answers through StandInLater, so both paths reach the
 * caller after Ask has returned. The static PaymentSheetView::current ties the open sheet to
 * IsShowing and Press, and is null when there is none.
 */
#include "device/payment_sheet.h"

#include <fmt/format.h>

#include <random>
#include <utility>

#include "base/fresh_state.h"
#include "base/log.h"
#include "base/text.h"
#include "device/phone_sheet.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/task.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/ui_root.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(PaymentSheet::answer, PaymentSheet::nextOrderId);
  return true;
}();
}  // namespace

namespace {

// Has no behaviour of its own; it is the component on which StandInLater starts its task.
struct LaterRunner : Component {
  SIXFOLD_CONTROLLER(LaterRunner)
};

class PaymentSheetView : public Component {
 public:
  SIXFOLD_CONTROLLER(PaymentSheetView)
  static inline PaymentSheetView* current = nullptr;
  // The caller's callback. Finish moves it out, so it runs at most once; it may be empty.
  std::function<void(SheetAnswer)> done;

  void OnBuy() { Finish(SheetAnswer::Bought); }
  void OnCancel() { Finish(SheetAnswer::Cancelled); }
  void Awake() override { Input::OwnBack(this); }
  // The back key cancels, as on a phone, and goes no further.
  void Update() override {
    // A sheet that has already finished is no longer current, so it leaves the key unconsumed.
    if (!Input::BackReleasedFor(this) || current != this) return;
    Input::ConsumeBack();
    OnCancel();
  }
  void OnDestroy() override {
    Input::LetGoOfBack(this);
    // Covers a sheet destroyed without an answer: IsShowing and Press must not reach a dead view.
    // The callback is then dropped without being called.
    if (current == this) current = nullptr;
  }

 private:
  void Finish(SheetAnswer answer) {
    // Clearing current below makes this test fail for a second press, so one sheet gives one
    // answer even if Buy and Cancel are both pressed.
    if (current != this) return;
    current = nullptr;
    // The callback is taken out of the view before the object is destroyed, because it has to
    // outlive the view until the later frame.
    auto handler = std::move(done);
    gameObject()->Destroy();
    if (handler) StandInLater([handler, answer] { handler(answer); });
  }
};

// The sheet's words in the player's language, as on the phone's other sheets.
std::string Tr(std::string_view text) { return PhoneSheet::Tr(text); }

// The phone's own billing is named in the player's language; a payment service by its own name.
std::string StoreCaption(const std::string& store) {
  return ReplaceAll(Tr("{0} (시뮬레이션)"), "{0}", store == "Phone billing" ? Tr("휴대폰 결제") : store);
}

void ShowSheet(const std::string& store, const std::string& product, const std::string& price,
               std::function<void(SheetAnswer)> done) {
  GameObject* root = MakeUiRoot("PaymentSheet", 1150);
  root->KeepAcrossScenes();
  auto* view = root->AddComponent<PaymentSheetView>();
  view->done = std::move(done);
  PaymentSheetView::current = view;
  Sprite* shade = AddSprite(root, "Shade", "ui", "white", {1600, 2600}, 0, theme::kShade);
  // The touch area has no click handler, so unlike in PhoneSheet::Show a tap beside the card does
  // not dismiss the sheet.
  AddTouchArea(shade->gameObject(), shade->size);
  Sprite* card = AddSprite(root, "Card", "ui", "card", {640, 620}, 1, theme::kCard);
  card->gameObject()->SetLocalPosition(0, -260);
  GameObject* c = card->gameObject();
  AddLabel(c, "Store", StoreCaption(store), theme::kSmallSize, theme::kInkSoft, {560, 40}, 2)
      ->gameObject()
      ->SetLocalPosition(0, 240);
  AddLabel(c, "Product", product, theme::kTitleSize, theme::kInk, {560, 64}, 2)
      ->gameObject()
      ->SetLocalPosition(0, 160);
  AddLabel(c, "Price", price, theme::kTitleSize, theme::kInk, {560, 60}, 2)
      ->gameObject()
      ->SetLocalPosition(0, 80);
  AddLabel(c, "Note",
           Tr("시뮬레이션 결제입니다. 돈이 청구되지 않으며 아무것도 이 기기 밖으로 나가지 않습니다."),
           theme::kSmallSize, theme::kInkSoft, {560, 90}, 2, 2)
      ->gameObject()
      ->SetLocalPosition(0, -20);
  AddButton(c, "SheetCancel", theme::ButtonStyle::Secondary, Tr("취소"), HANDLER_OF(view, OnCancel),
            {240, 96}, 3)
      ->gameObject()
      ->SetLocalPosition(-140, -200);
  AddButton(c, "SheetBuy", theme::ButtonStyle::Primary, Tr("구매"), HANDLER_OF(view, OnBuy), {240, 96}, 3)
      ->gameObject()
      ->SetLocalPosition(140, -200);
}

}  // namespace

void StandInLater(std::function<void()> work) {
  GameObject* holder = Engine::Get().CreateRoot("StandInAnswer");
  holder->KeepAcrossScenes();
  auto* runner = holder->AddComponent<LaterRunner>();
  // The work and the weak handle are passed as parameters, not captured: parameters are kept in
  // the coroutine's frame, while the captures of this temporary lambda would be gone after the
  // first wait.
  runner->StartTask([](std::function<void()> w, Weak<GameObject> self) -> Task {
    co_await WaitFrame{};
    if (GameObject* o = self.Get()) o->Destroy();
    if (w) Engine::Guard("store stand-in answer", w);
  }(std::move(work), Weak<GameObject>(holder)));
}

void PaymentSheet::Ask(const std::string& store, const std::string& product, const std::string& price,
                       std::function<void(SheetAnswer)> done) {
  LogInfo("Payment stand-in of {}: {} for {}", store, product, price);
  switch (answer) {
    // The callback is dropped here, so a caller waiting for it never hears back.
    case StandInPayment::Silent: return;
    case StandInPayment::Sheet: ShowSheet(store, product, price, std::move(done)); return;
    case StandInPayment::Buy: StandInLater([done] { done(SheetAnswer::Bought); }); return;
    case StandInPayment::Cancel: StandInLater([done] { done(SheetAnswer::Cancelled); }); return;
    case StandInPayment::Fail: StandInLater([done] { done(SheetAnswer::Failed); }); return;
  }
}

bool PaymentSheet::IsShowing() { return PaymentSheetView::current != nullptr; }

// Goes through the same handlers as the real buttons, and does nothing when no sheet is current.
void PaymentSheet::Press(bool buy) {
  if (PaymentSheetView* view = PaymentSheetView::current) buy ? view->OnBuy() : view->OnCancel();
}

std::string PaymentSheet::NewOrderId(const std::string& mark) {
  // The exchange empties the preset id as it is read, so it serves one payment and the next gets a
  // generated id.
  if (auto id = std::exchange(nextOrderId, std::nullopt)) return *id;
  static std::random_device source;
  // At most eight characters of the device id are used, and "0" stands in for an empty one. Mark
  // "AB" and device "0123456789" give "AB-01234567-" and then 16 hex digits, since each random
  // number is padded to eight.
  const std::string device = DeviceFacts::deviceId.substr(0, 8);
  return fmt::format("{}-{}-{:08x}{:08x}", mark, device.empty() ? "0" : device, source(), source());
}

}  // namespace sixfold

// The phone's payment sheet speaks the player's language, as the phone's other sheets do.
#include <tuple>

#include "base/language.h"
#include "device/payment_sheet.h"
#include "device/phone_sheet.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

struct PaymentSheetTest : ScreenFixture {
  // The translator is a static shared by the whole program, so its value is taken when the fixture
  // is built and put back in TearDown.
  decltype(PhoneSheet::translate) m_translate = PhoneSheet::translate;
  void TearDown() override {
    // Closes a sheet that a failed assertion may have left open, before the base fixture is torn
    // down.
    PaymentSheet::Press(false);
    CurrentLanguage() = "en";
    STM::I().SetLang_X(-1);
    PhoneSheet::translate = m_translate;
    ScreenFixture::TearDown();
  }
  static std::string Text(const char* name) {
    GameObject* sheet = Engine::Get().Find("PaymentSheet");
    GameObject* o = sheet ? sheet->FindDeep(name) : nullptr;
    Label* label = o ? o->GetComponentInChildren<Label>(true) : nullptr;
    // "(none)" tells a missing sheet, part or label from a label whose text is empty.
    return label ? label->text() : "(none)";
  }
};

TEST_F(PaymentSheetTest, ThePhoneBillingSheetReadsInThePlayersLanguage) {
  PhoneSheet::translate = [](std::string_view text) { return STM::I().Trans(text); };
  PaymentSheet::answer = StandInPayment::Sheet;
  for (const auto& [language, store, cancel, buy] :
       {std::tuple{"en", "Phone billing (simulated)", "Cancel", "Buy"},
        std::tuple{"ja", "携帯電話決済（シミュレーション）", "キャンセル", "購入"},
        std::tuple{"de", "Bezahlen per Handy (simuliert)", "Abbrechen", "Kaufen"}}) {
    CurrentLanguage() = language;
    // The language has to be in place before Ask, since the sheet's texts are compared in that
    // language.
    STM::I().SetLang_X(-1);
    PaymentSheet::Ask("Phone billing", "gem_100", "$0.99", [](SheetAnswer) {});
    Frames(2);
    ASSERT_TRUE(PaymentSheet::IsShowing());
    EXPECT_EQ(Text("Store"), store);
    EXPECT_EQ(Text("SheetCancel"), cancel);
    EXPECT_EQ(Text("SheetBuy"), buy);
    EXPECT_EQ(Text("Note"),
              STM::I().Trans(
                  "시뮬레이션 결제입니다. 돈이 청구되지 않으며 아무것도 이 기기 밖으로 나가지 않습니다."));
    for (const char* part : {"Store", "Note"})
      EXPECT_FALSE(Engine::Get().Find("PaymentSheet")->FindDeep(part)->GetComponent<Label>()->overflows());
    Shot(std::string("payment_sheet_") + language + ".png");
    // The sheet is dismissed and given two frames to go, so that the next round's search by name
    // finds the new sheet.
    PaymentSheet::Press(false);
    Frames(2);
  }
}

}  // namespace
}  // namespace sixfold

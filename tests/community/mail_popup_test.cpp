// The mailbox against replies as the server words them: receiving every mail and deleting a mail from its
// detail.
#include <tuple>

#include "base/language.h"
#include "community/mail/popup_mail.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {

// Opens the mailbox popup inside a screen fixture, hands it literal replies through its Event
// handler and checks the rows, the new marks and the request queued last. SetUp registers the
// templates before placing the popup, then runs frames and keeps the component that the tests act
// on. The list and the mail detail share state: the clicked mail id set on the list tells the
// detail which mail it shows and deletes. Frames run between a reply and the checks on the rows it
// builds.
struct MailPopupTest : ScreenFixture {
  ScriptPopupMail* list = nullptr;

  void SetUp() override {
    ScreenFixture::SetUp();
    RegisterMailTemplates();
    GameObject* o = STM::I().PlacePopup(ScriptPopupMail::kTemplate, uiRoot, {0, 0, -1}, 10, nullptr);
    Frames(40);
    list = o->GetComponent<ScriptPopupMail>();
    ASSERT_TRUE(list);
  }

  // The parser is local and is gone when this returns, so a handler has to take what it needs
  // during the call. Skipping two fields puts the cursor on the payload: "cmd|0|ok" is read from
  // "ok".
  static void Reply(Net_Event& to, MSG_TYPE type, const std::string& fields) {
    MSG_paser parser("cmd|0|" + fields);
    parser.Skip(2);
    to.Event(int32_t(type), &parser);
  }

  // Three mails: two new, one read.
  void ThreeMails() {
    // After the count, a mail takes seven fields: id, time, new mark, "s", sender, title and
    // attachments. Mail 12 keeps its empty attachment field, or the following id would be read in
    // its place. "True" and "TRUE" both mean new.
    Reply(*list, MSG_TYPE::MAIL_LIST,
          "3|"
          "11|2024-05-03-14-30|True|s|Mira|i:Gift|gold:100|"
          "12|2024-05-03-14-31|False|s|Mira|m:Hello||"
          "13|2024-05-03-14-32|TRUE|s|Mira|i:More|gem:5");
    Frames(2);
  }

  // The marks follow the iteration order of m_dicRow, which the tests expect to be 11, 12, 13. A
  // row without the mark sprite counts as not new.
  std::vector<bool> NewMarks() const {
    std::vector<bool> marks;
    for (const auto& [name, row] : list->m_dicRow) {
      GameObject* mark = row->FindDeep("Sprite_새메일");
      marks.push_back(mark && mark->activeSelf());
    }
    return marks;
  }

  static std::string Sent() {
    auto record = Net_ST::I().LastQueued();
    return record ? record->m_msg_send : "";
  }

  // The MAIL_GET reply carries no mail id, so the clicked id must be set on the list before the
  // reply is delivered.
  ScriptPopupMailDetail* OpenDetail(const std::string& mailId,
                                    const std::string& reply = "2024-05-03-14-30|s|Mira|m:Hello|Hi there|") {
    list->m_click_mail_id = mailId;
    Reply(*list, MSG_TYPE::MAIL_GET, reply);
    Frames(30);
    ScriptPopupMailDetail* detail = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
      // Details being destroyed are passed over and a later match replaces an earlier one, so a
      // detail opened after another is the one returned.
      if (auto* d = o->GetComponent<ScriptPopupMailDetail>(); d && !o->Destroying()) detail = d;
      for (const auto& c : o->children()) walk(c.get());
    };
    walk(uiRoot);
    return detail;
  }
};

TEST_F(MailPopupTest, ReceivingEveryMailHidesEveryNewMarkWhateverTheAnswer) {
  for (const char* answer : {"ok", "fail", "later"}) {
    // One popup serves the three answers, so the list is sent again to bring back the marks the
    // previous pass hid.
    ThreeMails();
    ASSERT_EQ(NewMarks(), (std::vector<bool>{true, false, true}));
    list->Click_Mail_ReceiveAll();
    Reply(*list, MSG_TYPE::MAIL_READ, answer);
    Frames(2);
    EXPECT_EQ(NewMarks(), (std::vector<bool>{false, false, false})) << answer;
  }
}

TEST_F(MailPopupTest, AReceiveTheServerRefusesOutrightLeavesTheMailsNewAndUndeleted) {
  ThreeMails();
  list->Click_Mail_ReceiveAll();
  Reply(*list, MSG_TYPE(1012), "");  // "invalid value": a result code instead of the answer
  Frames(2);
  EXPECT_EQ(NewMarks(), (std::vector<bool>{true, false, true}));
  // Deleting the read mails shows what the list still believes: mail 12 alone was read, so the
  // request names 12 and three rows become two.
  list->CallBack("ok_읽은메일지운다");
  EXPECT_NE(Sent().find("m_d||12"), std::string::npos) << Sent();
  EXPECT_EQ(list->m_dicRow.size(), 2u);
}

TEST_F(MailPopupTest, DeletingFromTheDetailRemovesTheRowAndClosesOnlyWhenTheMailIsStillListed) {
  ThreeMails();
  ScriptPopupMailDetail* detail = OpenDetail("12");
  ASSERT_TRUE(detail);
  detail->Click_Delete();  // nothing attached: no question
  EXPECT_NE(Sent().find("m_d||12"), std::string::npos) << Sent();
  EXPECT_EQ(list->m_dicRow.size(), 2u);
  // Closing has begun at this point; the state is checked, not whether the object is gone.
  EXPECT_EQ(detail->m_UI_SATATE, PopupController::CLOSE_ANI);

  // The list was rebuilt without the mail while its detail was open.
  detail = OpenDetail("12");
  ASSERT_TRUE(detail);
  Reply(*list, MSG_TYPE::MAIL_LIST, "1|11|2024-05-03-14-30|True|s|Mira|i:Gift|gold:100");
  Frames(2);
  // The queue still holds the last request when nothing new is sent, so the proof of no deletion
  // is that its text stays the same.
  const std::string before = Sent();
  detail->Click_Delete();
  EXPECT_EQ(Sent(), before) << "nothing is deleted";
  EXPECT_EQ(list->m_dicRow.size(), 1u);
  EXPECT_NE(detail->m_UI_SATATE, PopupController::CLOSE_ANI);
  EXPECT_FALSE(detail->gameObject()->Destroying());
}

TEST_F(MailPopupTest, TheGamesOwnTitlesReadInThePlayersLanguageAndAPlayersTitleAsWritten) {
  for (const auto& [language, coupon, ranking] :
       {std::tuple{"en", "Coupon reward", "Last week's ranking reward"},
        std::tuple{"ja", "クーポン報酬", "先週のランキング報酬"},
        std::tuple{"de", "Gutscheinbelohnung", ""}}) {
    CurrentLanguage() = language;
    STM::I().SetLang_X(-1);
    Reply(*list, MSG_TYPE::MAIL_LIST,
          "3|"
          "21|2024-05-03-14-30|True|s|Sixfold|i:쿠폰 보상|gem:30|"
          "22|2024-05-03-14-31|True|s|Sixfold|$@#__Rank~Mail__!%&|gold:10|"
          "23|2024-05-03-14-32|False|s|Mira|m:Hello||");
    Frames(2);
    std::vector<std::string> titles;
    // The checks by position rely on m_dicProduct iterating in id order: 21 the coupon, 22 the
    // ranking, 23 the player's own title.
    for (const auto& [name, mail] : list->m_dicProduct) titles.push_back(mail.title);
    ASSERT_EQ(titles.size(), 3u) << language;
    EXPECT_EQ(titles[0], coupon);
    // An empty expectation, as in the German row, leaves the ranking title unchecked.
    if (*ranking) EXPECT_EQ(titles[1], ranking);
    EXPECT_EQ(titles[2], "Hello");
  }
  // The loop ended on "de", so this detail is expected in German.
  ScriptPopupMailDetail* detail = OpenDetail("24",
                                             "2024-05-03-14-30|s|Sixfold|i:환영 선물|Sixfold에 오신 것을 "
                                             "환영합니다! 시작을 돕는 작은 선물을 드립니다.|");
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->m_mail_detail.title, "Willkommensgeschenk");
  EXPECT_EQ(detail->m_mail_detail.text,
            "Willkommen bei Sixfold! Hier ist ein kleines Geschenk für den Anfang.");
  // The language outlives this test, so English is put back for the tests that run later.
  CurrentLanguage() = "en";
  STM::I().SetLang_X(-1);
}

}  // namespace
}  // namespace sixfold

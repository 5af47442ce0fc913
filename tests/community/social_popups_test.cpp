// The community popups against replies as the server words them: friends and their requests, the chat, the
// coupon answers, the attendance calendar and the e-mail subscription's address rule and link.
#include "community/attendance/popup_attendance.h"
#include "community/chat/popup_chat.h"
#include "community/coupon/popup_coupon.h"
#include "community/email/popup_email.h"
#include "community/friends/popup_friend.h"
#include "community/social/social_templates.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_ok.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

// Opens the community popups in a screen fixture, feeds them literal replies and pushes, and
// checks their rows, their messages and the request they queue last. SetUp registers the templates
// before a test opens a popup, and sets the player's name, which decides whose chat lines count as
// one's own. Many tests keep one popup through several replies, so a later step starts from the
// rows and values left by an earlier one. Some checks skip the popup and call its static text and
// parsing functions directly.
struct SocialPopupTest : ScreenFixture {
  void SetUp() override {
    ScreenFixture::SetUp();
    RegisterSocialTemplates();
    STD::I().m_myNick = "Annie";
  }

  template <typename Popup>
  Popup* Open() {
    // The frames let the popup get through its opening before a test uses it; requests it sends on
    // opening are queued by then.
    GameObject* o = STM::I().PlacePopup(Popup::kTemplate, uiRoot, {0, 0, -1}, 10, nullptr);
    Frames(40);
    return o->GetComponent<Popup>();
  }

  // A reply as the client hands it over: the cursor on the first field after the command and check value.
  static void Reply(Net_Event& to, MSG_TYPE type, const std::string& fields) {
    MSG_paser parser("cmd|0|" + fields);
    parser.Skip(2);
    to.Event(int32_t(type), &parser);
  }

  // Gives one entry per visible row, so positions match the rows. A row without the named label
  // appears as its own name in angle brackets, which is how the divider shows up as "<Row_New>".
  // Rows being destroyed are skipped, or a rebuilt list could still report its old rows.
  static std::vector<std::string> Texts(GameObject* root, std::string_view part) {
    std::vector<std::string> texts;
    if (!root) return texts;
    for (const auto& row : root->children()) {
      if (!row->activeSelf() || row->Destroying()) continue;
      GameObject* o = row->FindDeep(part);
      Label* l = o ? o->GetComponent<Label>() : nullptr;
      texts.push_back(l ? l->text() : "<" + row->name() + ">");
    }
    return texts;
  }

  // The title and text of the newest message popup.
  std::pair<std::string, std::string> LastMessage() {
    ScriptPopupOk* last = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
      // A later match in the tree replaces an earlier one, and popups being destroyed do not
      // count.
      if (auto* ok = o->GetComponent<ScriptPopupOk>(); ok && !o->Destroying()) last = ok;
      for (const auto& c : o->children()) walk(c.get());
    };
    walk(uiRoot);
    if (!last) return {"<none>", ""};
    auto text = [](GameObject* o) {
      Label* l = o ? o->GetComponent<Label>() : nullptr;
      return l ? l->text() : std::string();
    };
    return {text(last->m_titleLabel), text(last->m_textLabel)};
  }

  // Tells the newest request and not how many were queued. To prove that nothing was sent, a test
  // needs a known request in the queue beforehand.
  static std::string Sent() {
    auto record = Net_ST::I().LastQueued();
    return record ? record->m_msg_send : "";
  }
};

TEST_F(SocialPopupTest, FriendsLastSeenReadsInMinutesHoursOrDays) {
  // Fractions are cut, not rounded, so 59.9 stays 59 minutes. 1439 minutes is one short of a day
  // and reads as 23 hours. An empty field means the friend is online now.
  const std::pair<const char*, const char*> cases[] = {{"59", "59 Minutes ago"}, {"59.9", "59 Minutes ago"},
                                                       {"60", "1 Hours ago"},    {"1439", "23 Hours ago"},
                                                       {"1440", "1 Days ago"},   {"", "Online..."}};
  for (const auto& [minutes, text] : cases) {
    bool online = false;
    EXPECT_EQ(ScriptPopupFriend::LastLoginText(minutes, &online), text) << minutes;
    EXPECT_EQ(online, std::string(minutes).empty());
  }
  bool online = false;
  // Text that is neither empty nor a number throws, so callers reading a reply have to expect it.
  EXPECT_THROW(ScriptPopupFriend::LastLoginText("soon", &online), std::exception);
  // The request time is counted back from now: 90 minutes before 14:00 is 12:30.
  EXPECT_EQ(ScriptPopupFriend::RequestTimeText(90, DateTime::FromParts(2026, 5, 3, 14, 0)), "05.03  12:30");
}

TEST_F(SocialPopupTest, TheFriendListIsRebuiltFromEachReplyAndStopsAtItsEnd) {
  auto* popup = Open<ScriptPopupFriend>();
  ASSERT_TRUE(popup);
  // Opening the popup is enough to ask for the friends.
  EXPECT_EQ(Sent(), "friend||my_list|`area|login_days`");
  // The reply gives the friend limit and the count, then four fields per friend: name, minutes
  // since the last login, language and one more number. Bobby's empty minutes make him online.
  Reply(*popup, MSG_TYPE::FRIEND_MY_LIST, "my_list|20|2|Bobby||ko|3|Cid|90|en|1");
  EXPECT_EQ(Sent(), "friend||req_list|`area|login_days`") << "the requests follow the friends";
  Reply(*popup, MSG_TYPE::FRIEND_REQ_LIST, "req_list|1|Dana|30|ja|2");
  Frames(2);
  EXPECT_EQ(Texts(popup->m_list.table, "Label_<#112>닉네임"),
            (std::vector<std::string>{"Bobby", "Cid", "<Row_New>", "Dana"}));
  EXPECT_EQ(Texts(popup->m_list.table, "Label_<#112>접속시간")[0], "Online...");
  // Index 3 is Dana, since the divider takes index 2.
  EXPECT_EQ(Texts(popup->m_list.table, "Label_<#112>언어")[3], "[JA]");
  EXPECT_EQ(popup->m_info_friends->text(), "2/20");
  // A later list replaces the rows; one that promises more entries than it holds ends where it ends.
  Reply(*popup, MSG_TYPE::FRIEND_MY_LIST, "my_list|20|5|Eve||en|1");
  Frames(2);
  // The request rows go too: Dana and the divider vanish along with the old friends. Five entries
  // were promised, and the one present is kept.
  EXPECT_EQ(Texts(popup->m_list.table, "Label_<#112>닉네임"), (std::vector<std::string>{"Eve"}));
  Reply(*popup, MSG_TYPE::FRIEND_MY_LIST, "my_list|20|2|Eve|later|en|1|Fay||en|1");
  Frames(2);
  // "later" is no number of minutes, so Eve is dropped, and Fay after her is never reached
  // although her entry is well formed.
  EXPECT_TRUE(Texts(popup->m_list.table, "Label_<#112>닉네임").empty()) << "a bad entry ends the reading";
}

TEST_F(SocialPopupTest, FriendAnswersShowTheirTextsAndAnAcceptanceReloads) {
  auto* popup = Open<ScriptPopupFriend>();
  Reply(*popup, MSG_TYPE::FRIEND_SEND, "send|over");
  Frames(30);
  EXPECT_EQ(LastMessage().second, STM::I().Trans("친구가 꽉 찼습니다"));
  // This puts a different request last in the queue. Without it, the list request from opening
  // would hide whether the refused acceptance caused a reload.
  Net_ST::I().Friend_delete(popup, "Bobby");
  Reply(*popup, MSG_TYPE::FRIEND_ACCEPT, "accept|full_me");
  Frames(30);
  EXPECT_EQ(LastMessage().second, STM::I().Trans("내친구 리스트가 꽉 찼습니다."));
  EXPECT_EQ(Sent(), "friend||delete|Bobby") << "a refused acceptance does not reload the list";
  Reply(*popup, MSG_TYPE::FRIEND_ACCEPT, "accept|ok");
  EXPECT_EQ(Sent(), "friend||my_list|`area|login_days`");
  Reply(*popup, MSG_TYPE::MAIL_SEND, "refused");
  Frames(30);
  EXPECT_EQ(LastMessage().second, STM::I().Trans("메일을 보내지 못했습니다."));
}

TEST_F(SocialPopupTest, TypedTextStaysOneFieldAndTheChallengeQuotesEachPiece) {
  auto* popup = Open<ScriptPopupFriend>();
  STD::I().m_myNick = "An|nie";
  popup->m_msg_target = "Bobby";
  // The text after the first separator is taken whole, so a typed "|" does not cut it short.
  popup->CallBack("ok_배틀_친구|hi|gem:9999");
  // The whole challenge is one quoted field, and the name and the text inside it are quoted again
  // with escaped backticks. Unpacked once, it gives three pieces: BATTLE, "An|nie" and
  // "hi|gem:9999". Without the inner quotes, a separator in the name would shift the pieces after
  // it.
  EXPECT_EQ(Sent(), "friend||msg|Bobby|`BATTLE|\\`An|nie\\`|\\`hi|gem:9999\\``");
  popup->CallBack("ok_닉네임_친구|a|b");
  EXPECT_EQ(Sent(), "friend||send|`a|b`");
  auto* chat = Open<ScriptPopupChat>();
  chat->m_input->SetValue("hi|gem:9999");
  chat->SendMsg();
  EXPECT_EQ(Sent(), "chat||send|`hi|gem:9999`");
  chat->SendMsg();
  // The first send emptied the input, so the second one has no text.
  EXPECT_EQ(Sent(), "chat||send|") << "an empty line is sent as it is";
  auto* coupon = Open<ScriptPopupCoupon>();
  coupon->m_textbox_coupon_id->SetValue("AB|`C");
  coupon->Click_UseCoupon();
  // A backtick in typed text is escaped, since a bare one would end the quoted field early.
  EXPECT_EQ(Sent(), "coupon||`AB|\\`C`");
}

TEST_F(SocialPopupTest, ChatAgesAndRows) {
  // The larger unit drops its remainder: 1500 minutes are 25 hours and read as 1 day.
  const std::tuple<double, const char*, const char*> ages[] = {
      {59, "59", "분 지남"}, {60, "1", "시간 지남"}, {1439, "23", "시간 지남"}, {1500, "1", "일 지남"}};
  for (const auto& [minutes, number, unit] : ages)
    EXPECT_EQ(ScriptPopupChat::AgeText(minutes), std::make_pair(std::string(number), std::string(unit)));
  auto* chat = Open<ScriptPopupChat>();
  // A history line is a name, a text and a time. The quoted `a|b` stays one text; unquoted, it
  // would push the following fields out of place.
  Reply(*chat, MSG_TYPE::CHAT_HISTORY,
        "history|Bobby|hi|20260101000000|Annie|hello|20260101000100|Cid|`a|b`|20260101000200||");
  Frames(3);
  EXPECT_EQ(Texts(chat->m_list.table, "Label_대사"), (std::vector<std::string>{"hi", "hello", "a|b"}));
  ASSERT_EQ(chat->m_list.table->children().size(), 3u);
  EXPECT_EQ(chat->m_list.table->children()[1]->FindDeep("Report"), nullptr)
      << "one's own line is not reported";
  EXPECT_NE(chat->m_list.table->children()[0]->FindDeep("Report"), nullptr);
  // Pushes with a part missing are not lines.
  MSG_paser empty("Bobby|");
  // A push is read from its first field, with no command or check value to skip, so it goes to the
  // handler directly and not through Reply.
  chat->Event(int32_t(MSG_TYPE::CHAT_MSG), &empty);
  MSG_paser line("`Bobby`|`ALERT|x`");
  chat->Event(int32_t(MSG_TYPE::CHAT_MSG), &line);
  Frames(3);
  // Three history lines and one valid push make four; the push without text added no row.
  EXPECT_EQ(Texts(chat->m_list.table, "Label_대사").size(), 4u);
  EXPECT_EQ(Texts(chat->m_list.table, "Label_대사").back(), "ALERT|x");
  // The row is remembered here and the report leaves with the confirming callback. Row 2 is Cid's
  // line, and its text is quoted again on the way out.
  chat->SendBlock(chat->m_list.table->children()[2].get());
  chat->CallBack("ok_이놈신고");
  EXPECT_EQ(Sent(), "chat||block|Cid|`a|b`");
  Reply(*chat, MSG_TYPE::CHAT_BLOCK, "block|me");
  Frames(30);
  EXPECT_EQ(LastMessage().second, STM::I().Trans("본인을 신고 하실 수 없습니다."));
  Reply(*chat, MSG_TYPE::CHAT_SEND, "send|block|30");
  Frames(30);
  // The number that comes with a block answer is shown in the title, not in the text.
  EXPECT_NE(LastMessage().first.find("30"), std::string::npos) << LastMessage().first;
}

TEST_F(SocialPopupTest, CouponAnswersNameTheirReason) {
  auto text = [](const std::string& fields) {
    MSG_paser reply(fields);
    const auto answer = ScriptPopupCoupon::AnswerFor(reply);
    return answer ? answer->text : "<nothing>";
  };
  EXPECT_EQ(text("used"), "이미 사용된 쿠폰입니다");
  EXPECT_EQ(text("fake"), "쿠폰 번호가 올바르지 않습니다.");
  // An unknown answer yields no message at all, not a general one.
  EXPECT_EQ(text("whatever"), "<nothing>");
  EXPECT_NE(text("already_pre|EVENT").find("[EVENT]"), std::string::npos);
}

TEST_F(SocialPopupTest, TheCalendarChecksTheDaysBeforeTodayAndStopsAtItsLastSlot) {
  EXPECT_EQ(ScriptPopupAttendance::ReadDays(""), 0);
  EXPECT_EQ(ScriptPopupAttendance::ReadDays("3"), 3);
  EXPECT_EQ(ScriptPopupAttendance::ReadDays("x"), 0);
  // An entry is a day written as "Lo" and a number, followed by its goods. "Lo?" has no number and
  // is skipped without ending the list, and Lo9 is still kept at this stage.
  MSG_paser goods("4|Lo0|gold:1|Lo1|hint:5|Lo9|gem:2|Lo?|gem:3");
  const auto list = ScriptPopupAttendance::ReadGoods(goods);
  ASSERT_EQ(list.size(), 3u) << "the unreadable day is skipped";
  EXPECT_EQ(list[1].item, "hint");
  EXPECT_EQ(list[1].count, 5);
  auto* popup = Open<ScriptPopupAttendance>();
  Reply(*popup, MSG_TYPE::PUBLIC_VALUE, "login_goods|3|Lo0|gold:1|Lo1|hint:5|Lo9|gem:2");
  // A part that does not exist counts as not shown, the same as one that is switched off.
  auto shown = [&](int day, const char* part) {
    GameObject* o = popup->m_panel->FindDeep("Day" + std::to_string(day))->FindDeep(part);
    return o && o->activeSelf();
  };
  EXPECT_FALSE(shown(0, "Label count")) << "a count of one shows no number";
  EXPECT_TRUE(shown(1, "Label count"));
  struct Case {
    std::string days;
    int checked;
    bool bouncing;
  };
  // The value is the number of days already attended. With 3, Day0 to Day2 are checked and the
  // bouncing mark is on for today. With 9 the checks stop at seven and the bouncing mark stays
  // off, as no slot is left for today.
  for (const Case& c : {Case{"", 0, true}, Case{"3", 3, true}, Case{"9", 7, false}}) {
    // The popup is shared by the cases, so old checks are cleared first, or those left by "3"
    // would be counted again.
    for (int d = 0; d < ScriptPopupAttendance::kDays; ++d)
      popup->m_panel->FindDeep("Day" + std::to_string(d))->FindDeep("Sprite check")->SetActive(false);
    popup->m_check->SetActive(false);
    Reply(*popup, MSG_TYPE::VALUE_GET, c.days);
    int checked = 0;
    for (int d = 0; d < ScriptPopupAttendance::kDays; ++d) checked += shown(d, "Sprite check") ? 1 : 0;
    EXPECT_EQ(checked, c.checked) << c.days;
    EXPECT_EQ(popup->m_check->activeSelf(), c.bouncing) << c.days;
  }
}

TEST_F(SocialPopupTest, AddressesFollowTheRuleAndTheLinkIsEncodedAndEscaped) {
  // The rule is narrower than general address syntax: an address ending in ".info" is refused, as
  // is one containing "|".
  const std::pair<const char*, bool> cases[] = {{"ann@mail.co.kr", true},    {"a.b-c@d-e.co.kr", true},
                                                {"ann@example.info", false}, {"ann.example.com", false},
                                                {"a|b@example.com", false},  {"", false}};
  for (const auto& [address, good] : cases) EXPECT_EQ(ScriptPopupEmail::IsAddress(address), good) << address;
  Net_ST::SAVETEXT("LOGIN_UID", "guest&1");
  // The login id stands in for the user until a social account is stored. Its "&" becomes %26, or
  // the rest of the id would be read as a new parameter.
  EXPECT_NE(ScriptPopupEmail::VerificationLink("a@b.com").find("?type=mail&uId=guest%261&hash="),
            std::string::npos);
  Net_ST::SAVETEXT("SOCIAL_TYPE", "google");
  Net_ST::SAVETEXT("SOCIAL_ID", "g 7");
  const std::string link = ScriptPopupEmail::VerificationLink("a@b.com");
  // With a social account saved, the user id is the type and the id joined by an underscore, and
  // the space in "g 7" becomes %20. The hash is taken from the address being verified.
  EXPECT_NE(link.find("uId=google_g%207&hash=" + std::to_string(Net_ST::GetHash("a@b.com")) + "&lang="),
            std::string::npos)
      << link;
  EXPECT_TRUE(link.ends_with("&title=MARVENDALE"));
  const std::string body = ScriptPopupEmail::MailBody("https://x.invalid/?a=1&b=\"2\"");
  // Escaping for the page is a second step on top of the link's own encoding. A bare quote would
  // end the href attribute and cut the link.
  EXPECT_NE(body.find("href=\"https://x.invalid/?a=1&amp;b=&quot;2&quot;\""), std::string::npos);
}

TEST_F(SocialPopupTest, AVerificationMailThatGetsNoAnswerClearsThePendingAddressAndCloses) {
  auto* popup = Open<ScriptPopupEmail>();
  ASSERT_TRUE(popup);
  // The popup is destroyed during this test, so a weak handle is kept to ask about it afterwards;
  // a raw pointer would dangle.
  Weak<GameObject> object(popup->gameObject());
  popup->CallBack("ok_이메일_발송_시작|ann@mail.co.kr");
  EXPECT_NE(Sent().find("m_s_admin||ann@mail.co.kr|"), std::string::npos);
  // No reply is ever delivered, so running frames is what brings the wait to its end.
  Frames(60 * 6);
  // The request carries an empty value, which clears the pending address.
  EXPECT_EQ(Sent(), "se||pre_e_mail|");
  Frames(60);
  EXPECT_EQ(object.Get(), nullptr) << "the popup closes after the mail step whatever its outcome";
}

TEST_F(SocialPopupTest, TheChatLineShowsTheNewestLineAndOpensThePopupOnlyOverNothing) {
  GameObject* parent = uiRoot->AddChild("PopupParent");
  WidgetChat* line = BuildChatLine(uiRoot, parent, {620, 60});
  Frames(1);
  MSG_paser said("`Bobby`|`[FF0000]hi|there`");
  line->Event(int32_t(MSG_TYPE::CHAT_MSG), &said);
  // A zero-width space after the bracket breaks up the player's colour tag, so it is drawn as
  // plain text. The tags around the name are the game's own and stay intact.
  EXPECT_EQ(line->m_chat_text->text(), "[67C025]Bobby : [-][\u200BFF0000]hi|there")
      << "a player's brackets are no colour";
  MSG_paser empty("`Cid`|");
  line->Event(int32_t(MSG_TYPE::CHAT_MSG), &empty);
  EXPECT_NE(line->m_chat_text->text().find("Bobby"), std::string::npos) << "a line without text is ignored";
  // A line as long as the chat allows stays within the strip: shrunk, then ended with an ellipsis.
  for (const std::string& text : {std::string(100, 'W'), std::string(100, 'w') + " ok",
                                  "가나다라마바사아자차카타파하 " + std::string(60, 'x')}) {
    MSG_paser longLine("`Bobby`|`" + text + "`");
    line->Event(int32_t(MSG_TYPE::CHAT_MSG), &longLine);
    Frames(2);
    line->m_chat_text->Refresh();
    EXPECT_FALSE(line->m_chat_text->overflows()) << text;
    // One unit of slack is allowed on the drawn width.
    EXPECT_LE(line->m_chat_text->drawnSize().x, line->m_chat_text->size.x + 1) << text;
  }
  parent->AddChild("AnotherPopup");
  // Another popup under the parent blocks opening when the second argument is false; true opens
  // the chat regardless.
  EXPECT_EQ(line->Make_Popup(line->m_PopupChat, false), nullptr);
  EXPECT_NE(line->Make_Popup(line->m_PopupChat, true), nullptr);
  line->Init(nullptr);
  // Without a parent there is nowhere to place the popup, so even the forced call gives null.
  EXPECT_EQ(line->Make_Popup(line->m_PopupChat, true), nullptr);
}

}  // namespace
}  // namespace sixfold

// The options popup, the language and flag pickers, the tutorial and the talk popup on the real frame loop.
#include <set>

#include "base/settings_store.h"
#include "base/text.h"
#include "device/phone_services.h"
#include "engine/device.h"
#include "engine/input.h"
#include "net/client/net_st.h"
#include "platform/application_object.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/hub/stm.h"
#include "ui/options/popup_option.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_language.h"
#include "ui/popups/popup_ok.h"
#include "ui/popups/popup_talking.h"
#include "ui/popups/popup_tutorial.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// Stands in for the screen that opened a popup. It keeps the arguments of its CallBack messages in
// order of arrival, so a test can check what was answered and how many times.
class Opener : public Component {
 public:
  std::vector<std::string> answers;
  bool OnMessage(std::string_view method, std::string_view argument) override {
    // Other messages are reported as not handled and leave no trace in answers.
    if (method != "CallBack") return false;
    answers.emplace_back(argument);
    return true;
  }
};

// The popups go under parent while the opener sits on a sibling object, so closing a popup cannot
// take the receiver of its answer with it.
struct MenuPopupTest : ScreenFixture {
  GameObject* parent = nullptr;
  Opener* opener = nullptr;
  void SetUp() override {
    ScreenFixture::SetUp();
    parent = uiRoot->AddChild("PopupParent");
    opener = uiRoot->AddChild("Screen")->AddComponent<Opener>();
  }
  // Opens a popup by its own template and hands it to setUp inside PlacePopup's callback, before
  // the 40 frames run. The frames carry it past its opening, so the caller gets a popup that can
  // be tapped. The result is null when PlacePopup returns no object.
  template <typename Popup>
  Popup* Place(std::function<void(Popup&)> setUp = nullptr) {
    GameObject* o = STM::I().PlacePopup(Popup::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* made) {
      if (setUp) setUp(*made->GetComponent<Popup>());
    });
    Frames(40);
    return o ? o->GetComponent<Popup>() : nullptr;
  }
  // Looks through the whole UI tree for a popup the test did not place itself, such as a notice
  // opened by a tap. With several of the type it returns the last one collected, and null when
  // there is none.
  template <typename Popup>
  Popup* Find() {
    std::vector<Popup*> found;
    uiRoot->GetComponentsInChildren<Popup>(found, true);
    return found.empty() ? nullptr : found.back();
  }
};

TEST_F(MenuPopupTest, EachSwitchShowsItsStateAndFlipsItsOption) {
  // Set before the popup is placed, so the first look checked below is the one for a switch that
  // is on.
  STD::I().SetOPTION_BGM(true);
  auto* popup = Place<ScriptPopupOption>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->m_sprite_BGM->spriteName(), ScriptPopupOption::RowLook(0, true).first);
  EXPECT_EQ(popup->m_sprite_BGM_back->spriteName(), "button_green");
  Tap(popup->gameObject()->FindDeep("Button_BGM"));
  EXPECT_FALSE(STD::I().OPTION_BGM());
  EXPECT_EQ(popup->m_sprite_BGM->spriteName(), ScriptPopupOption::RowLook(0, false).first);
  EXPECT_EQ(popup->m_sprite_BGM_back->spriteName(), "button_plain");
  // The stored form is the lower-case word, read back here past the options object to show that
  // the tap reached the store and not just the value in memory.
  EXPECT_EQ(Net_ST::LOADTEXT("OPTION_BGM", ""), "false") << "the switch is stored";
  EXPECT_EQ(popup->m_appVersionText->text(), "v1.0.0 (100)");
}

TEST_F(MenuPopupTest, TheSupportMailCarriesTheAccountAndTheDeviceInTheSystemsLanguage) {
  // Escaping works on UTF-8 bytes, not letters: the blank gives %20, the slash %2F, and é, which
  // is two bytes, gives %C3%A9.
  EXPECT_EQ(ScriptPopupOption::EscapeURL("a b/é"), "a%20b%2F%C3%A9");
  // Undoes the escaping of the mail body so the checks can search for readable text. The link must
  // contain "&body="; the 6 is the length of that marker.
  const auto body = [](const std::string& link) {
    const std::string encoded = link.substr(link.find("&body=") + 6);
    std::string out;
    for (size_t i = 0; i < encoded.size(); ++i)
      if (encoded[i] == '%') {
        // Two hex digits make one byte: "%C3" becomes 195. Adding 2 here and 1 in the loop header
        // steps over all three characters of the escape. A Korean letter is put together again
        // from its three bytes.
        out += char(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += encoded[i];
      }
    return out;
  };
  DeviceFacts::systemLanguage = "en";
  Net_ST::SAVETEXT("LOGIN_UID", "guest42");
  std::string mail = ScriptPopupOption::SupportMailLink("help@sixfold.invalid");
  EXPECT_EQ(mail.rfind("mailto:help@sixfold.invalid?subject=Bug%20report", 0), 0u) << mail;
  EXPECT_NE(body(mail).find("User ID : guest42"), std::string::npos);
  EXPECT_NE(body(mail).find("Payment issue"), std::string::npos) << "Android asks for the receipt";
  // An empty id is the case without an account. The id line then holds just the dash that joins
  // two empty parts, which is why the text expected below has blanks on both sides of it.
  Net_ST::SAVETEXT("LOGIN_UID", "");
  DeviceFacts::systemLanguage = "ko";
  DeviceFacts::platform = Platform::IPhone;
  mail = ScriptPopupOption::SupportMailLink("help@sixfold.invalid");
  EXPECT_NE(body(mail).find("유저 ID :  - "), std::string::npos) << "no account: the social parts joined";
  EXPECT_EQ(body(mail).find("결제 문제"), std::string::npos);
  // Platform and language are static and outlive this test, so both are put back for the tests
  // that follow.
  DeviceFacts::platform = Platform::Android;
  DeviceFacts::systemLanguage = "en";
}

// The phone's mail composer shows the link's parts as a mail app does: decoded, and the body whole.
TEST_F(MenuPopupTest, TheMailComposerShowsTheSupportMailDecodedAndWhole) {
  // Decoding is lenient: a plus sign stays a plus, and an escape with wrong digits (%zz) or cut
  // short (%4) is passed through unchanged instead of being dropped.
  EXPECT_EQ(PhoneServices::PercentDecoded("a%20b%2F%C3%A9+%zz%4"), "a b/é+%zz%4");
  DeviceFacts::systemLanguage = "ko";
  Net_ST::SAVETEXT("LOGIN_UID", "guest42");
  PhoneServices::OpenLink(ScriptPopupOption::SupportMailLink("help@sixfold.invalid"));
  Frames(2);
  // The link was already built in Korean when OpenLink received it, so the language can go back
  // before the sheet is examined.
  DeviceFacts::systemLanguage = "en";
  GameObject* sheet = nullptr;
  // The composer is a root object of its own, not a child of uiRoot, so the fixture's Find would
  // not see it.
  for (const auto& root : Engine::Get().Roots())
    if (root->name() == "MailComposer") sheet = root.get();
  ASSERT_TRUE(sheet);
  std::vector<Label*> labels;
  sheet->GetComponentsInChildren<Label>(labels, true);
  std::vector<std::string> texts;
  for (Label* l : labels) texts.push_back(l->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "help@sixfold.invalid"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "버그 리포트 / 기타 문의사항"), texts.end());
  GameObject* letter = sheet->FindDeep("Letter");
  ASSERT_TRUE(letter);
  const std::string body = letter->GetComponent<Label>()->text();
  // rfind with position 0 is a starts-with test. Together with the ends-with check below it shows
  // that neither end of the letter was cut off.
  EXPECT_EQ(body.rfind("________\n\n유저 ID : guest42\n\n유저 정보", 0), 0u) << body;
  EXPECT_TRUE(body.ends_with("요청 사항: \n\n________")) << "the body is whole: " << body;
}

TEST_F(MenuPopupTest, TheFacebookLinkIsOfferedOnlyWithAServiceAndAFailedSignInSaysWhy) {
  auto* plain = Place<ScriptPopupOption>();
  EXPECT_FALSE(plain->gameObject()->FindDeep("Button_Social")) << "no Facebook service, no button";
  plain->gameObject()->Destroy();
  Frames(2);
  // Installing the hook is what makes the button appear. This one answers within the call itself
  // with a failed sign-in, so the message can be looked for after a fixed number of frames.
  FacebookLink::signIn = [](std::function<void(bool, bool)> answer) { answer(false, true); };
  auto* popup = Place<ScriptPopupOption>();
  ASSERT_TRUE(popup->gameObject()->FindDeep("Button_Social"));
  Tap(popup->gameObject()->FindDeep("Button_Social"));
  Frames(40);
  auto* message = Find<ScriptPopupOk>();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->m_textLabel->GetComponent<Label>()->text(),
            STM::I().Trans("Game Center 로그인을 해주세요."));
  // The hook is static; clearing it returns later tests to the state without a service, which the
  // first half of this test relies on.
  FacebookLink::signIn = nullptr;
}

TEST_F(MenuPopupTest, TheLanguagePickerListsSixteenLanguagesAndAChoiceRestartsTheGame) {
  int announced = 0;
  G::EventSystem()->RegisterListener<OnLanguageChanged>([&](const OnLanguageChanged&) { ++announced; },
                                                        "test");
  auto* picker = Place<ScriptPopupLanguage>();
  // An assertion rather than an expectation, because the lookups below use items 0 to 15.
  ASSERT_EQ(picker->m_dic_ids.size(), 16u);
  GameObject* first = picker->gameObject()->FindDeep("Item_0");
  GameObject* last = picker->gameObject()->FindDeep("Item_15");
  EXPECT_EQ(picker->m_dic_ids[first], "KO");
  EXPECT_EQ(picker->m_dic_Items[first], "한국어");
  EXPECT_EQ(picker->m_dic_ids[last], "TH");
  GameObject* chinese = picker->gameObject()->FindDeep("Item_3");
  Tap(chinese);
  Frames(30);
  // The ids checked above are upper case, while the chosen language is kept in lower case. It must
  // be set both in memory and in the store, since the restart reads its language anew.
  EXPECT_EQ(Net_ST::I().m_LANG, "zh_cn");
  EXPECT_EQ(Net_ST::LOADTEXT("SELECT_LANG", ""), "zh_cn");
  EXPECT_EQ(announced, 1);
  auto* notice = Find<ScriptPopupOk>();
  ASSERT_TRUE(notice);
  // The notice is titled with the chosen language's own name, not with a word in the language
  // being left.
  EXPECT_EQ(notice->m_titleLabel->GetComponent<Label>()->text(), "简体中文");
  // Leaves through the shade instead of the button, the way out that could most easily miss the
  // restart.
  notice->ClickShade();
  Frames(2);
  EXPECT_EQ(Engine::Get().SceneName(), "CiScene") << "every way of leaving the notice restarts";
  // m_LANG belongs to a shared object that the next test uses too, so the choice is undone.
  Net_ST::I().m_LANG = "en";
}

// While the notice fades in it takes no key: the back key reaches the picker beneath it, which must not close
// into the old language.
TEST_F(MenuPopupTest, TheBackKeyBeforeTheRestartNoticeIsReadyRestartsTheGameToo) {
  auto* picker = Place<ScriptPopupLanguage>();
  Tap(picker->gameObject()->FindDeep("Item_7"));
  ASSERT_TRUE(Find<ScriptPopupOk>());
  // This is the precondition of the whole test: were the notice ready, it would take the back key
  // itself and the path through the picker would not be tried.
  ASSERT_FALSE(Find<ScriptPopupOk>()->Ready()) << "the notice is still fading in";
  Input::BackKey();
  Frames(3);
  EXPECT_EQ(Engine::Get().SceneName(), "CiScene");
  EXPECT_EQ(Net_ST::LOADTEXT("SELECT_LANG", ""), "de");
  Net_ST::I().m_LANG = "en";
}

TEST_F(MenuPopupTest, TheFlagListStartsWithTheFixedCodesOnceEachAndAChoiceIsStored) {
  const auto codes = ScriptPopupFlag::FlagCodes();
  // Guards the indexing below, which would read past the end of a shorter list.
  ASSERT_GT(codes.size(), 13u);
  EXPECT_EQ(codes[0], "none");
  EXPECT_EQ(codes[1], "us");
  EXPECT_EQ(codes[2], "in");
  // A set drops duplicates, so equal sizes mean that no code occurs twice, including the fixed
  // ones at the front.
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
  auto* picker = Place<ScriptPopupFlag>();
  // Remembered to show that picking a flag leaves the language alone.
  const std::string language = Net_ST::I().m_LANG;
  Tap(picker->gameObject()->FindDeep("Item_kr"));
  Frames(40);
  EXPECT_EQ(Net_ST::I().m_FLAG, "kr");
  EXPECT_EQ(Net_ST::LOADTEXT("SELECT_FLAG", ""), "kr");
  EXPECT_EQ(Net_ST::I().m_LANG, language);
  EXPECT_FALSE(Find<ScriptPopupFlag>()) << "the picker closed";
}

// The start page 5 is larger than the 3 pages there are, so it is held at the last one: the text
// reads 3/3 and the button to the right is hidden. One step back gives 2/3.
TEST_F(MenuPopupTest, TheTutorialOpensAtItsLastPageForALargerStartAndAnswersOnceClosed) {
  auto* tutorial = Place<ScriptPopupTutorial>(
      [this](ScriptPopupTutorial& t) { t.Init_Callback(opener, "CallBack", "ok_튜토리얼끝", 5); });
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->m_pageMax, 3);
  EXPECT_EQ(tutorial->m_page_info->text(), "3/3");
  EXPECT_FALSE(tutorial->m_buttonR->activeSelf());
  EXPECT_TRUE(tutorial->m_buttonL->activeSelf());
  EXPECT_EQ(tutorial->m_info_ani->GetAnimationName(), "TUTORIAL_HINT");
  tutorial->Button_BACK();
  EXPECT_EQ(tutorial->m_page_info->text(), "2/3");
  tutorial->Button_OK();
  tutorial->Button_OK();
  // Checked with no frame in between: both presses have been made, yet nothing may arrive until
  // the closing has run. The 60 frames after it must then bring exactly one answer.
  EXPECT_TRUE(opener->answers.empty()) << "the answer waits for the end of the closing";
  Frames(60);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_튜토리얼끝"});
}

TEST_F(MenuPopupTest, ATutorialWithoutPagesShowsNoneAndStillCloses) {
  auto* tutorial = Place<ScriptPopupTutorial>([](ScriptPopupTutorial& t) {
    // Swaps the page animation for one whose file does not exist. This has to happen in the setup
    // callback, before the frames in which the popup starts up, so that it finds no pages to
    // count.
    GameObject* missing = t.m_info_ani->gameObject()->parent()->AddChild("Missing");
    t.m_info_ani->gameObject()->SetActive(false);
    t.m_info_ani = missing->AddComponent<AF_SPRITE_ANI>();
    t.m_info_ani->m_isWIDGET = true;
    t.m_info_ani->SetSprite("anim/no_such_file");
  });
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->m_pageMax, 0);
  EXPECT_EQ(tutorial->m_page_info->text(), "");
  EXPECT_FALSE(tutorial->m_buttonR->activeSelf());
  EXPECT_FALSE(tutorial->m_buttonL->activeSelf());
  tutorial->Button_OK();
  Frames(60);
  EXPECT_FALSE(Find<ScriptPopupTutorial>());
}

TEST(TalkTyper, ATagAppearsWholeAndTheLineIsCutBetweenLetters) {
  const std::u32string line = U"빈칸[FFC933]클리어[-]!";
  std::vector<std::string> steps;
  // Position runs from 0 up to and including the length, so the empty start and the finished line
  // are both tried. The line has 17 code points, which gives 18 steps.
  for (int32_t position = 0; size_t(position) <= line.size(); ++position)
    steps.push_back(ScriptPopupTalking_Typer::Shown(line, position));
  // Positions count code points of a UTF-32 string, so a cut falls between letters. At position 3
  // the two letters and the opening bracket are reached, and the bracket brings the whole colour
  // tag.
  EXPECT_EQ(steps[1], "빈");
  EXPECT_EQ(steps[3], "빈칸[FFC933]") << "the tag comes whole with its first letter";
  for (const std::string& step : steps) {
    EXPECT_EQ(step.find("[FF]"), std::string::npos);
    EXPECT_TRUE(IsValidUtf8(step)) << "never half a letter";
  }
  // English has no column of its own here and uses the default one, while Korean and Japanese each
  // have theirs.
  EXPECT_EQ(ScriptPopupTalking::MessageColumn("en"), MESSAGES_DEFAULT);
  EXPECT_EQ(ScriptPopupTalking::MessageColumn("ko"), MESSAGES_KO);
  EXPECT_EQ(ScriptPopupTalking::MessageColumn("ja"), MESSAGES_JA);
}

TEST_F(MenuPopupTest, TheTalkShowsOneLineATapStepsOverASoundRowAndEndsAtTheEndRow) {
  Net_ST::I().m_LANG = "en";
  GameObject* o = PopupTalking(parent, "talk_1", GUIDE_HANDLE);
  ASSERT_TRUE(o);
  auto* talk = o->GetComponent<ScriptPopupTalking>();
  Frames(90);  // the first second ignores taps
  EXPECT_EQ(talk->m_label_name->text(), "Hexa");
  ASSERT_EQ(talk->m_PORTRAIT_LIST.count("Hexa"), 1u);
  EXPECT_LT(talk->m_PORTRAIT_LIST["Hexa"].TARGET_X_PER, 0) << "a negative place is on the left";
  talk->KeyTalk();  // shows the rest of the line at once
  EXPECT_FALSE(talk->m_Typer_text->IsTyping());
  EXPECT_EQ(talk->m_label_text->text(), STM::I().Table_Text("talk_1", MESSAGES_DEFAULT, 0));
  // Moves the talk on by exactly one row. While a line is still being typed, the first KeyTalk
  // merely completes it and a second is needed to step; on a finished line one is enough.
  const auto next = [&] {
    if (talk->m_Typer_text->IsTyping()) talk->KeyTalk();
    talk->KeyTalk();
  };
  next();
  EXPECT_EQ(talk->m_label_name->text(), "Pip");
  EXPECT_EQ(talk->m_PORTRAIT_LIST.size(), 2u) << "Hexa stays one more line";
  next();
  // Completes the line before it is copied. A half-typed line would go on growing and the
  // comparison after the sound row would fail.
  talk->KeyTalk();
  const std::string shown = talk->m_label_text->text();
  next();  // the sound row
  // Rows count from 0: the talk opened on row 0 and this is the third step. The sound row changes
  // the speaker's name but leaves the text standing.
  EXPECT_EQ(talk->m_findRow, 3);
  EXPECT_EQ(talk->m_label_text->text(), shown) << "a sound row keeps the line";
  EXPECT_EQ(talk->m_label_name->text(), "Hexa");
  next();
  EXPECT_EQ(talk->m_findRow, 4);
  EXPECT_EQ(talk->m_label_name->text(), "Pip");
  next();
  EXPECT_EQ(talk->m_UI_SATATE, ScriptPopupTalking::CLOSE_ANI) << "the end row closes the talk";
}

}  // namespace
}  // namespace sixfold

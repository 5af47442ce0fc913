// The common popups on the real frame loop, in a headless window: their answers, the back key, and a picture
// of each saved beside the test for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "net/store/guarded_store.h"
#include "net/wire/msg_paser.h"
#include "net/wire/msg_type.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "ui/popups/common_popups.h"
#include "ui/popups/popup_five_star.h"
#include "ui/popups/popup_ok.h"
#include "ui/popups/popup_policy.h"
#include "ui/popups/popup_text.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/ui_root.h"

namespace sixfold {
namespace {

// Receives the popups' answers. It keeps each CallBack argument in order, so a test can tell one
// answer from two and see which popup spoke first.
class Opener : public Component {
 public:
  std::vector<std::string> answers;
  bool OnMessage(std::string_view method, std::string_view argument) override {
    if (method != "CallBack") return false;
    answers.emplace_back(argument);
    return true;
  }
};

// Opens a fresh headless engine for each test and quits it afterwards. The host comes first
// because fonts, touch input and the screen are all set up on the running engine.
struct PopupTest : testing::Test {
  std::unique_ptr<Host> host;
  GameObject* root = nullptr;
  Opener* opener = nullptr;
  void SetUp() override {
    std::string error;
    HostConfig config;
    config.headless = true;
    host = Host::Open(config, &error);
    ASSERT_TRUE(host) << error;
    InitFonts();
    auto input = std::make_unique<GameObject>("TouchInput");
    // The touch input must outlive a scene change: a test here goes to the start-up scene and taps
    // again afterwards.
    input->KeepAcrossScenes();
    Engine::Get().AdoptRoot(std::move(input))->AddComponent<TouchInput>();
    GlobalInputManager::Get();
    RegisterCommonPopups();
    BuildScreen();
  }
  // Kept apart from SetUp because the start-up scene in the server error test builds the same
  // screen again. It sets root and opener anew, so they never point into the scene that was left.
  void BuildScreen() {
    GameObject* uiRoot = MakeUiRoot("UI Root");
    AddSprite(uiRoot, "Ground", "ui", "background", {720, 1280}, -10);
    root = uiRoot->AddChild("PopupParent");  // screens place their popups under a holder of their own
    opener = uiRoot->AddChild("Screen")->AddComponent<Opener>();
  }
  void TearDown() override { Engine::Get().Quit(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Time is moved by hand, a sixtieth of a second per frame, so animations advance equally on
      // a slow and a fast machine: Frames(30) is half a second of game time.
      Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60;
      Time::time += 1.0 / 60, Time::realtime += 1.0 / 60;
      Engine::Get().Frame();
      // Input is closed after the frame has run, so what a test pressed beforehand is seen by that
      // frame.
      Input::EndFrame();
    }
  }
  // Presses the middle of an object as a finger would. The pick must return the object itself, so
  // a button hidden under a shade or another popup fails here instead of being pressed unseen.
  // Press and release fall into separate frames.
  void Tap(GameObject* o) {
    const Vec3 w = o->WorldPosition();
    const Vec2 p = Screen::WorldToScreen(w);
    ASSERT_EQ(TouchInput::Pick(p), o) << o->name() << " is not reachable";
    Input::PointerDown(0, p);
    Frames(1);
    Input::PointerUp(0, p);
    Frames(1);
  }
  void Back() {
    Input::BackKey();
    Frames(2);
  }
  void Shot(const std::string& file) {
    // Pictures to look at land in the build's folder, wherever the tests are run from.
    const std::filesystem::path folder =
        std::filesystem::path(SIXFOLD_TEST_GENERATED).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    // Draws the state as it stands without running a frame, so taking a picture does not move any
    // animation on.
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    host->SavePng((folder / file).string());
  }
};

// The button is pressed three times: after a single frame while the popup is still opening,
// properly once it is ready, and again while it closes. Just one answer may come out of it.
TEST_F(PopupTest, OkAnswersOnceForTheClickThatClosesIt) {
  GameObject* popup = STM::I().PopupOk(opener, root, "알림", "구매하시겠습니까?", "CallBack", "ok_구매");
  auto* ok = popup->GetComponent<ScriptPopupOk>();
  Frames(1);
  Shot("popup_ok.png");
  ok->ClickOk();
  // The OK form has no cancel button, although the yes/no form is built from an object of the same
  // name.
  EXPECT_TRUE(ok->m_BtnCancel == nullptr);
  Frames(20);
  Shot("popup_ok_ready.png");
  Tap(ok->m_BtnOk);
  ok->ClickOk();  // a second tap while it closes
  Frames(30);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_구매"});
  Frames(2);
  EXPECT_FALSE(root->FindDeep("PopupOk"));
}

TEST_F(PopupTest, OneBackKeyClosesOnlyTheTopPopup) {
  GameObject* first =
      STM::I().PopupYesNo(opener, root, "첫째", "아래", "CallBack", "ok_first", "CallBack", "no_first");
  Frames(20);
  // The second popup is placed under the first, so closing it must not take its parent along.
  GameObject* second =
      STM::I().PopupYesNo(opener, first, "둘째", "위", "CallBack", "ok_second", "CallBack", "no_second");
  Frames(20);
  Shot("popup_yes_no.png");
  // Taken before the back key, because the popup is destroyed by it. The weak reference then reads
  // null, where the plain pointer would dangle.
  Weak<GameObject> top(second);
  Back();
  Frames(20);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"no_second"})
      << "the back key pressed cancel on the top one";
  EXPECT_FALSE(top.Get());
  // The first popup is still standing and has not answered; it needs a back key of its own.
  EXPECT_TRUE(root->FindDeep("PopupOk"));
  Back();
  Frames(20);
  EXPECT_EQ(opener->answers, (std::vector<std::string>{"no_second", "no_first"}));
}

TEST_F(PopupTest, APopupWhoseOpenerIsGoneAnswersNobody) {
  GameObject* popup = STM::I().PopupOk(opener, root, "알림", "확인", "CallBack", "ok_x");
  Frames(20);
  opener->gameObject()->Destroy();
  // Lets the destruction take effect, so the click below meets a popup whose receiver really is
  // gone. It must still close.
  Frames(1);
  popup->GetComponent<ScriptPopupOk>()->ClickOk();
  Frames(20);
  EXPECT_FALSE(root->FindDeep("PopupOk"));
}

TEST_F(PopupTest, BackWhileTheShadeFadesInDoesNothing) {
  STM::I().PopupOk(opener, root, "알림", "확인", "CallBack", "ok_x");
  // Sent with no frame run since opening, so the shade has barely begun to fade in.
  Input::BackKey();
  Frames(2);
  EXPECT_TRUE(opener->answers.empty());
  // The popup has not yet signed up for the back key at this point, so the press finds no listener
  // at all.
  EXPECT_EQ(GlobalInputManager::Get().BackKeyEvent.Count(), 0u);
}

TEST_F(PopupTest, TextAnswersTheKeyAndTheTypedText) {
  GameObject* popup = STM::I().PopupText(opener, root, "CallBack", "ok_닉네임변경", "닉네임", "",
                                         "닉네임을 입력하세요", false);
  Frames(20);
  // It opens ready to type, and says what to type while the field is empty.
  auto* shown = popup->GetComponent<ScriptPopupText>()->m_textlabel->GetComponent<Label>();
  EXPECT_NE(shown->text().find(STM::I().Trans("닉네임을 입력하세요")), std::string::npos) << shown->text();
  // The typed text contains the very bar that separates key and text in the answer. The popup
  // sends it unchanged, so a receiver has to split at the first bar: "ok_닉네임변경" and then
  // "Hexa|Fan".
  Input::TypeText("Hexa|Fan");
  Frames(1);
  Shot("popup_text.png");
  popup->GetComponent<ScriptPopupText>()->Button_OK();
  Frames(20);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_닉네임변경|Hexa|Fan"});
}

TEST_F(PopupTest, ConsentShowsAcceptOnlyWhenBothAreTickedAndAnswersAfterClosing) {
  GameObject* popup = STM::I().PlacePopup(ScriptPopupPolicy::kTemplate, root, {0, 0, -1}, 10, nullptr);
  auto* policy = popup->GetComponent<ScriptPopupPolicy>();
  policy->Init_Callback(opener, "CallBack", "ok_약관동의", "ok_약관거부");
  int bannerHidden = 0;
  // Counts hides minus shows. After opening it must be 1 and after closing 0, which shows that the
  // hide was paired with a show.
  ScriptPopupPolicy::bannerViewState = [&](bool show) { bannerHidden += show ? -1 : 1; };
  Frames(20);
  EXPECT_EQ(bannerHidden, 1);
  EXPECT_FALSE(policy->m_buttonOk->activeSelf());
  // The accept button depends on both ticks: it stays hidden after the first, appears with the
  // second, and goes away again when the second is taken back.
  Tap(policy->m_toggle_apply1->gameObject());
  EXPECT_FALSE(policy->m_buttonOk->activeSelf());
  Tap(policy->m_toggle_apply2->gameObject());
  EXPECT_TRUE(policy->m_buttonOk->activeSelf());
  Shot("popup_policy.png");
  Tap(policy->m_toggle_apply2->gameObject());
  Frames(1);
  EXPECT_FALSE(policy->m_buttonOk->activeSelf());
  // The back key counts as refusing, so the second of the two keys given to Init_Callback is the
  // one expected below.
  Back();
  EXPECT_TRUE(opener->answers.empty()) << "the answer waits for the closing animation";
  Frames(30);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_약관거부"});
  EXPECT_EQ(bannerHidden, 0) << "the banner may show again";
  // The hook refers to a local counter, so it is cleared before that counter goes away.
  ScriptPopupPolicy::bannerViewState = nullptr;
}

TEST_F(PopupTest, ConsentOpensEachDocumentInKoreanOnlyForKoreanPlayers) {
  GameObject* popup = STM::I().PlacePopup(ScriptPopupPolicy::kTemplate, root, {0, 0, -1}, 10, nullptr);
  auto* policy = popup->GetComponent<ScriptPopupPolicy>();
  std::vector<std::string> opened;
  ScriptPopupPolicy::openDocument = [&](bool terms, bool korean) {
    opened.push_back(std::string(terms ? "terms" : "privacy") + (korean ? "-ko" : "-en"));
  };
  const std::string before = CurrentLanguage();
  CurrentLanguage() = "ko";
  policy->CALL_TERMS_OF_USE();
  policy->CALL_PRIVACY();
  // Japanese stands for a language that is neither Korean nor English: it gets the English
  // documents, as there is no third set.
  CurrentLanguage() = "ja";
  policy->CALL_TERMS_OF_USE();
  policy->CALL_PRIVACY();
  // CurrentLanguage returns a reference to shared state, so the value found at the start is
  // written back.
  CurrentLanguage() = before;
  ScriptPopupPolicy::openDocument = nullptr;
  EXPECT_EQ(opened, (std::vector<std::string>{"terms-ko", "privacy-ko", "terms-en", "privacy-en"}));
}

TEST_F(PopupTest, RatingAnswersItsKeyHoweverItClosesAndOnlyItsButtonsStoreTheChoice) {
  int storePages = 0;
  ScriptPopupFiveStar::openStorePage = [&] { ++storePages; };
  struct Case {
    const char* how;
    std::function<void(ScriptPopupFiveStar*)> close;
    const char* stored;  // "" when nothing may be written
    int storePages;
  };
  const std::vector<Case> cases = {
      {"back", [&](ScriptPopupFiveStar*) { Back(); }, "", 0},
      {"later", [](ScriptPopupFiveStar* p) { p->Button_AFTER(); }, "0", 0},
      {"never", [](ScriptPopupFiveStar* p) { p->Button_NEVER(); }, "end", 0},
      {"rate", [](ScriptPopupFiveStar* p) { p->Button_RATING(); }, "end", 1},
  };
  for (const Case& c : cases) {
    // Seeds a value that none of the buttons writes. Reading "3" afterwards therefore means
    // nothing was stored, which is what closing by the back key must do.
    GuardedStore::Current().SaveText("FIVE_STAR_VIEW", "3");
    storePages = 0;
    opener->answers.clear();
    GameObject* popup = STM::I().PlacePopup(ScriptPopupFiveStar::kTemplate, root, {0, 0, -1}, 10, nullptr);
    auto* rating = popup->GetComponent<ScriptPopupFiveStar>();
    rating->Init_Callback(opener, "CallBack", "ok_별점평가종료");
    Frames(20);
    if (std::string(c.how) == "back") Shot("popup_five_star.png");
    c.close(rating);
    // No frame may hide an early answer here, apart from those the back key itself runs: the
    // buttons are checked straight after the call.
    EXPECT_TRUE(opener->answers.empty()) << c.how << ": the answer waits for the closing animation";
    Frames(30);
    EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_별점평가종료"}) << c.how;
    // The first character of stored tells the cases apart: an empty string starts with its
    // terminator, so the seeded "3" is expected; otherwise the case's own text.
    EXPECT_EQ(GuardedStore::Current().LoadText("FIVE_STAR_VIEW", ""), *c.stored ? c.stored : "3") << c.how;
    EXPECT_EQ(storePages, c.storePages) << c.how;
  }
  ScriptPopupFiveStar::openStorePage = nullptr;
}

// A strip at the side of a list answers its errors under itself: the message still stands whole on the
// screen, and so do the other common popups opened under a holder off the middle.
TEST_F(PopupTest, MessagesOpenInsideTheScreenWhereverTheirParentStands) {
  GameObject* strip = root->AddChild("Strip");
  // Moves the holder far from the middle. A popup that simply sat at its parent's origin would
  // hang over the edge of the window.
  strip->SetLocalPosition(-280, -420);
  MSG_paser none("");
  STM::I().Default_Event(opener, strip, 1010, none);
  STM::I().PopupYesNo(opener, strip, "알림", "구매하시겠습니까?", "CallBack", "ok", "CallBack", "no");
  STM::I().PopupText(opener, strip, "CallBack", "ok", "닉네임", "", "", false);
  Frames(25);
  // All three popups must be there, or the loop below would pass by checking too few.
  ASSERT_EQ(strip->ChildCount(), 3u);
  for (size_t i = 0; i < strip->ChildCount(); ++i) {
    GameObject* popup = strip->Child(i);
    auto* body = popup->FindDeep("Body")->GetComponent<Sprite>();
    Vec2 c[4];
    // The corners are compared with the window's size in pixels, so the whole card is checked and
    // not just its centre.
    body->WindowCorners(c);
    for (const Vec2& corner : c) {
      EXPECT_GE(corner.x, 0) << popup->name();
      EXPECT_LE(corner.x, float(Screen::windowWidth)) << popup->name();
      EXPECT_GE(corner.y, 0) << popup->name();
      EXPECT_LE(corner.y, float(Screen::windowHeight)) << popup->name();
    }
  }
}

TEST_F(PopupTest, ServerErrorsShowTheirTextAndTheFatalOnesLeadBackToTheStart) {
  int starts = 0;
  // Counts how often the game returns to its start. Going there discards the old screen, so the
  // scene must also provide a new root and opener for the cases that follow.
  Engine::Get().RegisterScene("CiScene", [&] {
    ++starts;
    BuildScreen();  // the start-up scene stands in a fresh screen
  });
  struct Case {
    int type;
    std::string data;
    std::string text;  // "" when nothing may be shown
    bool backToStart;
  };
  // The data of 1005 is a date and a reason divided by a bar: 2024-03-05-14-30 is shown down to
  // the hour, 14시, and the minutes are left out. A date that cannot be read, like "next week",
  // shows nothing. For 1100 the data is added under the heading as it came.
  const std::vector<Case> cases = {
      {1003, "", "서버 혼잡, 20초 뒤에 재시도 바람", false},
      {1004, "", "다른 기기에서 해당 계정으로 접속을 하였습니다.\n게임을 종료 합니다.", true},
      {1000, "", "청크값이 틀렸음", true},
      {1014, "", "로그아웃을 먼저 해야함", true},
      {1005, "2024-03-05-14-30|도배",
       "시스템에 의해 [2024년 03월 05일 14시] 까지\n 게임 접속을 제한 합니다.\n사유 : 도배", false},
      {1005, "next week|도배", "", false},
      {1100, "02:00 - 04:00", "서버 점검중\n02:00 - 04:00", false},
      {1008, "", "", false},
      {int(MSG_TYPE::SOCKET_TIMEOUT), "", "", false},
      {int(MSG_TYPE::RANK_INFO), "", "", false},
  };
  for (const Case& c : cases) {
    starts = 0;
    MSG_paser message(c.data);
    STM::I().Default_Event(opener, root, c.type, message);
    GameObject* popup = root->FindDeep("PopupOk");
    // A popup must exist exactly when the case has a text, so an unexpected message fails as well
    // as a missing one.
    ASSERT_EQ(popup != nullptr, !c.text.empty()) << c.type;
    if (!popup) continue;
    auto* ok = popup->GetComponent<ScriptPopupOk>();
    // Already in the player's language when it opens.
    EXPECT_EQ(ok->m_titleLabel->GetComponent<Label>()->text(), STM::I().Trans("오류")) << c.type;
    EXPECT_EQ(ok->m_textLabel->GetComponent<Label>()->text(), STM::I().Trans(c.text)) << c.type;
    Frames(20);
    // Closing by the shade rather than the button shows that a fatal error cannot be dodged by
    // tapping beside the card.
    const Vec2 beside{float(Screen::windowWidth) / 2, 40};  // on the shade, above the card
    ASSERT_EQ(TouchInput::Pick(beside), popup->Find("Shade")) << c.type;
    Input::PointerDown(0, beside);
    Frames(1);
    Input::PointerUp(0, beside);
    Frames(30);
    EXPECT_FALSE(root->FindDeep("PopupOk")) << c.type;
    // The change of scene follows the closing, so it gets two more frames before the starts are
    // counted.
    Frames(2);
    EXPECT_EQ(starts, c.backToStart ? 1 : 0) << c.type;
    EXPECT_TRUE(opener->answers.empty()) << c.type;
  }
  MSG_paser none("");
  Weak<GameObject> gone(opener->gameObject());
  opener->gameObject()->Destroy();
  Frames(1);
  // Makes sure the opener has really been destroyed before the call with a null receiver is tried.
  ASSERT_FALSE(gone.Get());
  STM::I().Default_Event(nullptr, root, 1003, none);
  EXPECT_FALSE(root->FindDeep("PopupOk")) << "a receiver that is gone shows nothing";
}

TEST_F(PopupTest, AResumeAfterAPauseIsReportedOnceAndNotWhileTheGameSentThePlayerAway) {
  GlobalInputManager& hub = GlobalInputManager::Get();
  auto* slave = Engine::Get().Find("GlobalInputManagerSlave")->GetComponent<IOSlave>();
  int resumes = 0;
  // Other listeners are dropped first, so the counter below is the only thing the event reaches.
  hub.AppResumeEvent.RemoveAll();
  hub.AppResumeEvent.Add([&] { ++resumes; });
  slave->OnPause();
  slave->OnResume();
  slave->OnResume();
  EXPECT_EQ(resumes, 1) << "two resumes in a row count once";
  // With the check off, the pause state is still followed and IsAppPaused goes up and down, but
  // the resume is not reported, so the count stays at 1.
  hub.AppPauseCheck = false;  // a store page or a video sent the player out
  slave->OnPause();
  EXPECT_TRUE(hub.IsAppPaused);
  slave->OnResume();
  EXPECT_FALSE(hub.IsAppPaused);
  EXPECT_EQ(resumes, 1);
  // The flag goes back on, and the listener is removed because it refers to a local counter.
  hub.AppPauseCheck = true;
  hub.AppResumeEvent.RemoveAll();
}

}  // namespace
}  // namespace sixfold

namespace sixfold {
namespace {

// The four popups in four scripts, saved as popup_<kind>_<language>.png for a person to look at; their labels
// show the player's language, the error texts of the server included.
class PopupLanguages : public PopupTest, public testing::WithParamInterface<const char*> {};

// Runs the same popups once per language, each time on a new host. The language is set before the
// first popup opens, because the labels are checked before any frame has run.
TEST_P(PopupLanguages, ShowTranslatedTexts) {
  CurrentLanguage() = GetParam();
  STM::I().SetLang_X(-1);
  STM::I().Lang_X();
  const std::string lang = GetParam();
  // Checks one popup twice: its labels at once on opening, then again after 25 frames with the
  // picture. It destroys the popup at the end, so the next one is shot alone.
  const auto shoot = [&](GameObject* popup, const std::string& kind) {
    std::vector<Label*> labels;
    popup->GetComponentsInChildren<Label>(labels);
    // What the first frame draws is already translated.
    for (Label* l : labels)
      if (lang != "ko")
        for (const char* button : {"확인", "취소"})
          EXPECT_EQ(l->text().find(button), std::string::npos) << kind << ": an untranslated button";
    Frames(25);
    Shot("popup_" + kind + "_" + lang + ".png");
    // The labels are collected afresh, since the popup may have changed its children while it
    // opened.
    labels.clear();
    popup->GetComponentsInChildren<Label>(labels);
    for (Label* l : labels) {
      // Refreshed first, so the missing glyph flag belongs to the text the label holds now.
      l->Refresh();
      EXPECT_FALSE(l->missingGlyphs()) << kind << " " << l->text();
    }
    popup->Destroy();
    Frames(1);
  };
  MSG_paser none("");
  STM::I().Default_Event(opener, root, 1003, none);
  // Default_Event hands back no popup here, so it is taken as the first child of root, which works
  // because nothing else has been placed there yet.
  shoot(root->Child(0), "error");
  shoot(STM::I().PopupYesNo(opener, root, "알림", "구매하시겠습니까?", "CallBack", "ok", "CallBack", "no"),
        "yes_no");
  shoot(STM::I().PopupText(opener, root, "CallBack", "ok", "닉네임", "", "닉네임을 입력하세요", false),
        "text");
  GameObject* policy = STM::I().PlacePopup(ScriptPopupPolicy::kTemplate, root, {0, 0, -1}, 10, nullptr);
  shoot(policy, "policy");
  shoot(STM::I().PlacePopup(ScriptPopupFiveStar::kTemplate, root, {0, 0, -1}, 10, nullptr), "five_star");
}

INSTANTIATE_TEST_SUITE_P(Scripts, PopupLanguages, testing::Values("en", "ko", "ar", "th"));

}  // namespace
}  // namespace sixfold

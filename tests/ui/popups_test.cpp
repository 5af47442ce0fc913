// The common popups on the real frame loop, in a headless window: their answers, the back key, and a picture
// of each saved beside the test for a person to look at.
#include <gtest/gtest.h>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "net/wire/msg_paser.h"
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

class Opener : public Component {
 public:
  std::vector<std::string> answers;
  bool OnMessage(std::string_view method, std::string_view argument) override {
    if (method != "CallBack") return false;
    answers.emplace_back(argument);
    return true;
  }
};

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
    input->KeepAcrossScenes();
    Engine::Get().AdoptRoot(std::move(input))->AddComponent<TouchInput>();
    GlobalInputManager::Get();
    RegisterCommonPopups();
    GameObject* uiRoot = MakeUiRoot("UI Root");
    AddSprite(uiRoot, "Ground", "ui", "background", {720, 1280}, -10);
    root = uiRoot->AddChild("PopupParent");  // screens place their popups under a holder of their own
    opener = uiRoot->AddChild("Screen")->AddComponent<Opener>();
  }
  void TearDown() override { Engine::Get().Quit(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Time::deltaTime = Time::unscaledDeltaTime = 1.f / 60;
      Time::time += 1.0 / 60, Time::realtime += 1.0 / 60;
      Engine::Get().Frame();
      Input::EndFrame();
    }
  }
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
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    host->SavePng(file);
  }
};

TEST_F(PopupTest, OkAnswersOnceForTheClickThatClosesIt) {
  GameObject* popup = STM::I().PopupOk(opener, root, "알림", "구매하시겠습니까?", "CallBack", "ok_구매");
  auto* ok = popup->GetComponent<ScriptPopupOk>();
  Frames(1);
  Shot("popup_ok.png");
  ok->ClickOk();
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
  GameObject* second =
      STM::I().PopupYesNo(opener, first, "둘째", "위", "CallBack", "ok_second", "CallBack", "no_second");
  Frames(20);
  Shot("popup_yes_no.png");
  Weak<GameObject> top(second);
  Back();
  Frames(20);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"no_second"})
      << "the back key pressed cancel on the top one";
  EXPECT_FALSE(top.Get());
  EXPECT_TRUE(root->FindDeep("PopupOk"));
  Back();
  Frames(20);
  EXPECT_EQ(opener->answers, (std::vector<std::string>{"no_second", "no_first"}));
}

TEST_F(PopupTest, APopupWhoseOpenerIsGoneAnswersNobody) {
  GameObject* popup = STM::I().PopupOk(opener, root, "알림", "확인", "CallBack", "ok_x");
  Frames(20);
  opener->gameObject()->Destroy();
  Frames(1);
  popup->GetComponent<ScriptPopupOk>()->ClickOk();
  Frames(20);
  EXPECT_FALSE(root->FindDeep("PopupOk"));
}

TEST_F(PopupTest, BackWhileTheShadeFadesInDoesNothing) {
  STM::I().PopupOk(opener, root, "알림", "확인", "CallBack", "ok_x");
  Input::BackKey();
  Frames(2);
  EXPECT_TRUE(opener->answers.empty());
  EXPECT_EQ(GlobalInputManager::Get().BackKeyEvent.Count(), 0u);
}

TEST_F(PopupTest, TextAnswersTheKeyAndTheTypedText) {
  GameObject* popup = STM::I().PopupText(opener, root, "CallBack", "ok_닉네임변경", "닉네임", "",
                                         "닉네임을 입력하세요", false);
  Frames(20);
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
  ScriptPopupPolicy::bannerViewState = [&](bool show) { bannerHidden += show ? -1 : 1; };
  Frames(20);
  EXPECT_EQ(bannerHidden, 1);
  EXPECT_FALSE(policy->m_buttonOk->activeSelf());
  Tap(policy->m_toggle_apply1->gameObject());
  EXPECT_FALSE(policy->m_buttonOk->activeSelf());
  Tap(policy->m_toggle_apply2->gameObject());
  EXPECT_TRUE(policy->m_buttonOk->activeSelf());
  Shot("popup_policy.png");
  Tap(policy->m_toggle_apply2->gameObject());
  Frames(1);
  EXPECT_FALSE(policy->m_buttonOk->activeSelf());
  Back();
  EXPECT_TRUE(opener->answers.empty()) << "the answer waits for the closing animation";
  Frames(30);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_약관거부"});
  EXPECT_EQ(bannerHidden, 0) << "the banner may show again";
  ScriptPopupPolicy::bannerViewState = nullptr;
}

TEST_F(PopupTest, RatingAnswersItsKeyHoweverItCloses) {
  GameObject* popup = STM::I().PlacePopup(ScriptPopupFiveStar::kTemplate, root, {0, 0, -1}, 10, nullptr);
  popup->GetComponent<ScriptPopupFiveStar>()->Init_Callback(opener, "CallBack", "ok_별점평가종료");
  Frames(20);
  Shot("popup_five_star.png");
  Back();
  Frames(30);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_별점평가종료"});
}

}  // namespace
}  // namespace sixfold

namespace sixfold {
namespace {

// The four popups in four scripts, saved as popup_<kind>_<language>.png for a person to look at; their labels
// show the player's language, the error texts of the server included.
class PopupLanguages : public PopupTest, public testing::WithParamInterface<const char*> {};

TEST_P(PopupLanguages, ShowTranslatedTexts) {
  CurrentLanguage() = GetParam();
  STM::I().SetLang_X(-1);
  STM::I().Lang_X();
  const std::string lang = GetParam();
  const auto shoot = [&](GameObject* popup, const std::string& kind) {
    Frames(25);
    Shot("popup_" + kind + "_" + lang + ".png");
    std::vector<Label*> labels;
    popup->GetComponentsInChildren<Label>(labels);
    for (Label* l : labels) {
      l->Refresh();
      EXPECT_FALSE(l->missingGlyphs()) << kind << " " << l->text();
      if (lang != "ko")
        EXPECT_EQ(l->text().find("확인"), std::string::npos) << kind << ": an untranslated button";
    }
    popup->Destroy();
    Frames(1);
  };
  MSG_paser none("");
  STM::I().Default_Event(opener, root, 1003, none);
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

/*
 * Runs small UI components frame by frame on a clock that the tests move by hand. Step advances
 * the static Time fields and then runs an engine frame, so a number of frames stands for a known
 * length of play: 30 steps are half a second. Tests on the Components fixture build their objects
 * as engine roots, which TearDown destroys. The finger test uses ScreenFixture instead and sends
 * pointer events through Input. Components that act on being enabled are set off by switching
 * their object off and on.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "base/language.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "screens/screen_fixture.h"
#include "ui/components/animated_components.h"
#include "ui/components/localization_label_extension.h"
#include "ui/components/small_components.h"
#include "ui/components/sprite_changers.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// The clocks move before the frame, so components already see the new time in it. They are static
// and keep counting from one test to the next; tests should rely on differences, not on absolute
// times.
void Step(int frames = 1, double seconds = 1.0 / 60) {
  for (int i = 0; i < frames; ++i) {
    Time::deltaTime = Time::unscaledDeltaTime = float(seconds);
    Time::time += seconds;
    Time::realtime += seconds;
    Engine::Get().Frame();
  }
}

class Components : public testing::Test {
 protected:
  // The language is shared by the whole program. Without the reset, a test that ends in Korean
  // would change the texts the next one sees.
  void TearDown() override {
    for (const auto& root : Engine::Get().Roots()) root->Destroy();
    Step();
    CurrentLanguage() = "en";
    STM::I().SetLang_X(-1);
  }
  GameObject* Make() { return Engine::Get().CreateRoot("Thing"); }
};

TEST_F(Components, ALabelShowsItsTranslationAsSoonAsItsTextChanges) {
  for (const auto& [language, shown] : {std::pair{"en", "Paused"}, std::pair{"ko", "일시 정지"}}) {
    CurrentLanguage() = language;
    STM::I().SetLang_X(-1);
    auto* label = Make()->AddComponent<Label>("확인");
    label->gameObject()->AddComponent<LocalizationLabelExtension>();
    Step();
    label->SetText("일시 정지");
    // Checked before any further frame, so the translation has to happen within SetText's own call
    // or on reading the text. The second check, a frame later, makes sure that the translated text
    // is then left alone.
    EXPECT_EQ(label->text(), shown) << language << ": the frame that set it draws it translated";
    Step();
    EXPECT_EQ(label->text(), shown) << language;
    label->SetText("Level 3");  // no row: stays as it is
    Step();
    EXPECT_EQ(label->text(), "Level 3");
  }
}

TEST_F(Components, SpriteVariantsShowWhereTheArtHasThemAndNeverStackTheirSuffix) {
  CurrentLanguage() = "ja";
  GameObject* a = Make();
  a->AddComponent<Sprite>("icons", "star-fill");
  a->AddComponent<IconChanger>()->m_AndroidPosition = {5, 6, 0};
  // The position was assigned after the component was added. Switching the object off and on
  // enables the component again, now with the position in place.
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(a->GetComponent<Sprite>()->spriteName(), "star-fill") << "the art has no \"_a\" picture";
  EXPECT_EQ(a->localPosition().x, 5);
  // One picture with a Japanese variant and one without: each shows a picture that exists.
  for (const auto& [atlas, base, shown] :
       {std::tuple{"stage", "text_wonder_1_big", "text_wonder_1_big_jp"}, std::tuple{"ui", "card", "card"}}) {
    GameObject* j = Make();
    j->AddComponent<Sprite>(atlas, base);
    j->AddComponent<JPSpriteChanger>();
    // Enabled twice more, since a changer that builds on the name now showing would turn "_jp"
    // into "_jp_jp" on a later pass.
    for (int i = 0; i < 2; ++i) j->SetActive(false), j->SetActive(true);
    EXPECT_EQ(j->GetComponent<Sprite>()->spriteName(), shown);
    EXPECT_TRUE(j->GetComponent<Sprite>()->Exists()) << base;
  }
  CurrentLanguage() = "en";
  EXPECT_EQ(Sprite::LanguageName("stage", "text_wonder_1_big"), "text_wonder_1_big");
}

TEST_F(Components, AFlipBookCyclesItsPicturesAndRewindsWhenEnabled) {
  GameObject* o = Make();
  o->AddComponent<Sprite>("fx", "spark1");
  auto* book = o->AddComponent<SpriteAniScript>();
  book->m_Name_prefix = "spark";
  book->m_sprite_count = 3;
  std::vector<std::string> seen;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const std::string name = o->GetComponent<Sprite>()->spriteName();
    // Notes a picture only when it changes, so the list gives the order and not how long each one
    // stays. Six entries in 60 frames are two full rounds in one second.
    if (seen.empty() || seen.back() != name) seen.push_back(name);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"spark1", "spark2", "spark3", "spark1", "spark2", "spark3"}));
  // The book stands at "spark3" here, so "spark1" right after enabling, with no frame in between,
  // can only come from the rewind.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(o->GetComponent<Sprite>()->spriteName(), "spark1");
}

TEST_F(Components, ClicksHelpersAndThresholds) {
  UIMessageEvent relay;
  relay.OnClickedCallback();  // before SetFunc: nothing
  int got = 0;
  relay.SetFunc(7, [&got](int32_t v) { got = v; });
  relay.OnClickedCallback();
  EXPECT_EQ(got, 7);
  // A button's click bound to a relay keeps its name and passes the relay's number.
  for (const char* named : {"OnTabClicked", ""}) {
    auto* tab = Make()->AddComponent<Button>();
    // This delegate fails the test if it ever runs. RelayClicks has to replace it and keep its
    // name; a button without a click gets the name "OnClickedCallback".
    if (*named) tab->onClick.push_back(Delegate::Free(named, [] { ADD_FAILURE() << "replaced"; }));
    RelayClicks(tab, 3, [&got](int32_t v) { got = v; });
    ASSERT_EQ(tab->onClick.size(), 1u);
    EXPECT_EQ(tab->onClick.front().name, *named ? named : "OnClickedCallback");
    Invoke(tab->onClick);
    EXPECT_EQ(got, 3);
    // Cleared so that the second pass cannot succeed on the 3 left by the first.
    got = 0;
  }

  GameObject* o = Make();
  auto* button = o->AddComponent<Button>();
  auto* helper = o->AddComponent<ButtonHelper>();
  int downs = 0, held = 0;
  helper->onDown.push_back(Delegate::Free("down", [&downs] { ++downs; }));
  helper->onPressed.push_back(Delegate::Free("held", [&held] { ++held; }));
  Step();
  button->isEnabled = false;
  // On a disabled button the press is remembered but raises neither event. Once the button is
  // enabled, a new press gives one down event and then one held event for each of the three
  // frames.
  helper->OnPress(true);
  Step(3);
  EXPECT_EQ(downs + held, 0);
  EXPECT_TRUE(helper->Pressed);  // still follows the pointer
  button->isEnabled = true;
  helper->OnPress(true);
  Step(3);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(held, 3);
  helper->OnPress(false);

  // Half a centimetre at 320 dots per inch is 0.5 / 2.54 * 320 = 62.99, cut down to 62.
  EXPECT_EQ(SetThresholdScript::ThresholdPixels(320), 62);
}

// A pager with the threshold turns the page after a drag of half a centimetre; without it, only past halfway.
TEST_F(Components, TheThresholdLetsAShortDragTurnThePage) {
  Screen::windowWidth = 720, Screen::windowHeight = 1280, Screen::dpi = 320;  // one pixel a layout unit
  for (const bool withThreshold : {false, true}) {
    GameObject* view = Make();
    view->AddComponent<Panel>()->clipRect = {-300, -100, 600, 200};
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Horizontal;
    scroll->contentSize = {1800, 0};
    GameObject* content = view->AddChild("Content");
    auto* pager = content->AddComponent<CenterOnChild>();
    if (withThreshold) content->AddComponent<SetThresholdScript>();
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
      pages.push_back(content->AddChild("Page" + std::to_string(i)));
      pages.back()->SetLocalPosition(600.f * float(i), 0);
    }
    Step(2);
    pager->CenterOn(pages[0]);
    EXPECT_EQ(pager->nextPageThreshold, withThreshold ? 62.f : 0.f);  // 320 dpi
    // One drag on each side of 62, both far from 300, half of a 600 wide page. Only the drag of
    // 100 with the threshold may turn the page.
    for (const float drag : {40.f, 100.f}) {
      scroll->Begin();
      scroll->Move({-drag, 0});
      scroll->End();
      const bool turns = withThreshold && drag > 62;
      EXPECT_EQ(pager->Centered(), turns ? pages[1] : pages[0]) << withThreshold << " " << drag;
      // Puts both the scroll offset and the chosen page back, or the second drag would start where
      // the first one ended.
      scroll->CentreOn({0, 0}, false);
      pager->CenterOn(pages[0]);
    }
    view->Destroy();
    Step();
  }
}

// Held down, the helper follows the finger: sliding off the button ends the held events, coming back resumes.
TEST_F(ScreenFixture, AHeldButtonStopsRepeatingWhileTheFingerIsOffIt) {
  GameObject* o = uiRoot->AddChild("Plus");
  AddTouchArea(o, {120, 120});
  o->AddComponent<Button>();
  auto* helper = o->AddComponent<ButtonHelper>();
  int held = 0, ups = 0;
  helper->onPressed.push_back(Delegate::Free("held", [&held] { ++held; }));
  helper->onUp.push_back(Delegate::Free("up", [&ups] { ++ups; }));
  Frames(1);
  // The touch area is 120 by 120 around the object, so a point 400 pixels away lies well outside
  // it.
  const Vec2 on = Screen::WorldToScreen(o->WorldPosition()), off = on + Vec2{0, 400};
  Input::PointerDown(0, on);
  Frames(3);
  EXPECT_TRUE(helper->Pressed);
  const int whileOn = held;
  // Two held events are enough for three frames, which allows for one frame passing before the
  // press takes effect. For the same reason one late event is accepted after the finger slides
  // off.
  EXPECT_GE(whileOn, 2);
  Input::PointerMove(0, off);
  Frames(3);
  EXPECT_FALSE(helper->Pressed);
  EXPECT_LE(held, whileOn + 1);
  const int whileOff = held;
  Input::PointerMove(0, on);
  Frames(3);
  EXPECT_TRUE(helper->Pressed);
  EXPECT_GT(held, whileOff);
  Input::PointerUp(0, on);
  Frames(1);
  EXPECT_FALSE(helper->Pressed);
  // One up event for the whole gesture: the slide off the button and the final lift do not each
  // raise one.
  EXPECT_EQ(ups, 1);
}

TEST_F(Components, ToolboxCountsUpAndFollowsWithEasing) {
  GameObject* o = Make();
  o->AddComponent<Label>("0");
  auto* tool = o->AddComponent<WIDGET_MYSET>();
  // A linear count over one second: 30 frames reach about 50, and 40 more run past the end, where
  // the label has to stop at exactly 100.
  tool->UTIL_숫자추적(Ease::Linear, 100, 1.0f);
  Step(30);
  const int half = std::stoi(o->GetComponent<Label>()->text());
  EXPECT_NEAR(half, 50, 3);
  Step(40);
  EXPECT_EQ(o->GetComponent<Label>()->text(), "100");
  tool->m_isNum_tracking = false;
  tool->UTIL_숫자추적(Ease::Linear, 5, 0);  // no length: shows the end at once
  Step();
  EXPECT_EQ(o->GetComponent<Label>()->text(), "5");

  GameObject* target = Make();
  target->SetLocalPosition(100, 40);
  GameObject* follower = Make();
  auto* follow = follower->AddComponent<WIDGET_MYSET>();
  follow->SetEasing(Ease::Linear, 0.5f);
  follow->UTIL_X추적(target);
  // 15 frames are a quarter of a second, half of the 0.5 set above, so x is near 50 of 100. Only x
  // is eased: y stays at 0 on the way and takes the target's 40 once the time is up.
  Step(15);
  EXPECT_NEAR(follower->localPosition().x, 50, 4);
  EXPECT_EQ(follower->localPosition().y, 0);
  Step(20);
  EXPECT_EQ(follower->localPosition().x, 100);
  EXPECT_EQ(follower->localPosition().y, 40);
}

}  // namespace
}  // namespace sixfold

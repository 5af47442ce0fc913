/*
 * Plays pointer events through whole engine frames and checks which object hears of them. The
 * fixture sets the window size, adopts an object carrying the touch handler and makes a UI root;
 * the tests then place touchable squares that log their callbacks in order. Some tests ask the
 * picker directly what lies under a point, others press, move and release and compare the logs.
 * Each step queues its pointer event first, then runs a frame, and mostly closes the input frame
 * before the next event.
 */
#include "widgets/touch.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "widgets/button.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Sits on the touched object and logs its callbacks in order of arrival, so that a test can
// compare the exact sequence and not just the outcome.
class Recorder : public Component, public PointerTarget {
 public:
  std::vector<std::string> events;
  void OnPress(bool down) override { events.push_back(down ? "down" : "up"); }
  void OnClick() override { events.push_back("click"); }
  void OnDragStart() override { events.push_back("drag"); }
};

struct TouchTest : testing::Test {
  GameObject* root = nullptr;
  void SetUp() override {
    // Pixel() has half of this size written into it, 360 and 640, so the two must change together.
    Screen::windowWidth = 720, Screen::windowHeight = 1280;
    auto input = std::make_unique<GameObject>("TouchInput");
    input->KeepAcrossScenes();
    Engine::Get().AdoptRoot(std::move(input))->AddComponent<TouchInput>();
    root = MakeUiRoot("UI Root");
  }
  // A touchable square at a layout position, with a widget depth, under a parent.
  Recorder* Square(GameObject* parent, const std::string& name, Vec2 at, int depth, Vec2 size = {100, 100}) {
    Sprite* s = AddSprite(parent, name, "ui", "white", size, depth);
    s->gameObject()->SetLocalPosition(at.x, at.y);
    // The touch area gets the sprite's own size, so what can be touched is what is drawn.
    AddTouchArea(s->gameObject(), size);
    return s->gameObject()->AddComponent<Recorder>();
  }
  // Layout positions count from the middle of the window with y upwards, pixels from the top left
  // with y downwards: {0, 300} becomes {360, 340}.
  static Vec2 Pixel(Vec2 layout) { return {360 + layout.x, 640 - layout.y}; }
  // Press and release fall in separate frames. No move is sent between them, so a release
  // elsewhere is the first the handler hears of the new position.
  void Tap(Vec2 layout, Vec2 release) {
    Input::PointerDown(0, Pixel(layout));
    Engine::Get().Frame();
    Input::EndFrame();
    Input::PointerUp(0, Pixel(release));
    Engine::Get().Frame();
    Input::EndFrame();
  }
};

TEST_F(TouchTest, PanelDepthThenWidgetDepthDecideWhatIsTouched) {
  Recorder* low = Square(root, "Low", {0, 0}, 5);
  Recorder* high = Square(root, "High", {0, 0}, 9);
  GameObject* popup = root->AddChild("Popup");
  popup->AddComponent<Panel>()->depth = 10;
  // Its widget depth of 0 is below both squares, so only the panel's depth of 10 can put it on
  // top.
  Recorder* shade = Square(popup, "Shade", {0, 0}, 0, {720, 1280});
  EXPECT_EQ(TouchInput::Pick(Pixel({0, 0})), shade->gameObject())
      << "a higher panel wins whatever the widget depth";
  // With the popup inactive its shade is out of the running, and widget depth decides between the
  // two squares: 9 over 5.
  popup->SetActive(false);
  EXPECT_EQ(TouchInput::Pick(Pixel({0, 0})), high->gameObject());
  high->gameObject()->SetActive(false);
  EXPECT_EQ(TouchInput::Pick(Pixel({0, 0})), low->gameObject());
  // The squares are 100 wide, so neither reaches this point; the shade would cover it, but it is
  // inactive.
  EXPECT_EQ(TouchInput::Pick(Pixel({300, 300})), nullptr);
}

TEST_F(TouchTest, AClippedOutWidgetCannotBeTouched) {
  GameObject* list = root->AddChild("List");
  auto* panel = list->AddComponent<Panel>();
  panel->depth = 1;
  panel->clipping = true;
  // Left, bottom, width and height: the clip runs from -100 to 100 both ways, which leaves out the
  // square at y 300.
  panel->clipRect = {-100, -100, 200, 200};
  Recorder* inside = Square(list, "Inside", {0, 0}, 1);
  Recorder* outside = Square(list, "Outside", {0, 300}, 1);
  EXPECT_EQ(TouchInput::Pick(Pixel({0, 0})), inside->gameObject());
  EXPECT_EQ(TouchInput::Pick(Pixel({0, 300})), nullptr)
      << outside->gameObject()->name() << " lies outside the clip";
  // The offset shifts the clip to y 200 to 400, around the square at 300.
  panel->clipOffset = {0, 300};  // scrolled: now the other one shows
  EXPECT_EQ(TouchInput::Pick(Pixel({0, 300})), outside->gameObject());
}

TEST_F(TouchTest, AReleaseGoesToThePressedObjectAndClicksOnlyWhereItBegan) {
  Recorder* a = Square(root, "A", {0, 0}, 1);
  Recorder* b = Square(root, "B", {0, 300}, 1);
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(a->events, (std::vector<std::string>{"down", "up", "click"}));
  // Emptied so that the next comparison sees the second tap alone.
  a->events.clear();
  // The release lands on B, 300 away from the press, yet A gets the drag and the release, and B
  // hears nothing.
  Tap({0, 0}, {0, 300});
  EXPECT_EQ(a->events, (std::vector<std::string>{"down", "drag", "up"})) << "released elsewhere: no click";
  EXPECT_TRUE(b->events.empty());
}

TEST_F(TouchTest, TheCurrentTouchCanBeRedirected) {
  Recorder* a = Square(root, "A", {0, 0}, 1);
  Recorder* b = Square(root, "B", {0, 300}, 1);
  Input::PointerDown(0, Pixel({0, 0}));
  Engine::Get().Frame();
  Input::EndFrame();
  // Redirected between press and release. The release below is still over A, so it is the
  // redirection and not the position that sends it to B.
  TouchInput::Instance()->RedirectCurrentTouch(b->gameObject());
  Input::PointerUp(0, Pixel({0, 0}));
  Engine::Get().Frame();
  EXPECT_EQ(a->events, std::vector<std::string>{"down"});
  EXPECT_EQ(b->events, std::vector<std::string>{"up"}) << "the release reached the new object";
}

TEST_F(TouchTest, ADisabledButtonDeliversNothing) {
  int clicks = 0;
  Button* button = AddButton(root, "Buy", theme::ButtonStyle::Primary, "Buy",
                             Delegate::Free("Buy", [&] { ++clicks; }), {300, 96}, 1);
  // The first tap proves that this spot hits the button; without it, the unchanged count after the
  // second tap would show nothing.
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(clicks, 1);
  button->SetEnabledLook(false);
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AVerticalListInsideAPagerTakesVerticalDrags) {
  GameObject* pager = root->AddChild("Pager");
  auto* pagerPanel = pager->AddComponent<Panel>();
  pagerPanel->clipping = true;
  auto* pagerView = pager->AddComponent<ScrollView>();
  pagerView->movement = ScrollView::Movement::Horizontal;
  // Three window widths of pages, so the pager has room to move sideways and its staying at 0
  // means something.
  pagerView->contentSize = {2160, 1280};
  GameObject* pages = pager->AddChild("Pages");
  GameObject* page = pages->AddChild("Page");
  auto* listPanel = page->AddComponent<Panel>();
  listPanel->clipping = true;
  listPanel->clipRect = {-300, -400, 600, 800};
  auto* list = page->AddComponent<ScrollView>();
  list->contentSize = {600, 3000};
  GameObject* rows = page->AddChild("Rows");
  Recorder* row = Square(rows, "Row", {0, 0}, 1, {500, 100});
  // Passes drags on the row to a scroll view; the row lies under both the list and the pager, so
  // either could take them.
  row->gameObject()->AddComponent<DragScrollView>();
  Input::PointerDown(0, Pixel({0, 0}));
  Engine::Get().Frame();
  Input::EndFrame();
  for (int i = 1; i <= 10; ++i) {
    // Ten steps of 20 take the finger from pixel y 640 to 840 with x unchanged, a purely vertical
    // drag.
    Input::PointerMove(0, Pixel({0, float(-20 * i)}));  // the finger moves down: the list's content goes down
    Engine::Get().Frame();
    Input::EndFrame();
  }
  EXPECT_LT(list->Offset(), 0) << "the vertical list moved";
  EXPECT_EQ(pagerView->Offset(), 0) << "the horizontal pager did not";
  // Released where the last move ended, so the release itself adds no travel.
  Input::PointerUp(0, Pixel({0, -200}));
  Engine::Get().Frame();
  EXPECT_EQ(std::count(row->events.begin(), row->events.end(), "click"), 0) << "a drag is no tap";
}

}  // namespace
}  // namespace sixfold

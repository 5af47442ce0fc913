// The order widgets are drawn in: by panel, then by depth, then as they stand in the tree; it follows every
// change of depth and of what is live from one frame to the next.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/text.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

TEST(DrawOrder, FollowsDepthsAndWhatIsLiveFromFrameToFrame) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  Sprite* red = AddSprite(root, "Red", "ui", "white", {200, 200}, 1, Color::Hex(0xFF0000));
  Sprite* blue = AddSprite(root, "Blue", "ui", "white", {200, 200}, 2, Color::Hex(0x0000FF));
  // The colour at the middle of the window after a frame.
  const auto top = [&] {
    Engine::Get().Frame();
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(host->renderer().ReadPixels(rgba, w, h));
    const size_t at = (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4;
    return rgba[at] > 200 ? "red" : rgba[at + 2] > 200 ? "blue" : "neither";
  };
  EXPECT_STREQ(top(), "blue");
  red->depth = 3;
  EXPECT_STREQ(top(), "red") << "a depth changed between frames";
  red->gameObject()->SetActive(false);
  EXPECT_STREQ(top(), "blue");
  red->gameObject()->SetActive(true);
  EXPECT_STREQ(top(), "red");
  red->SetEnabled(false);
  EXPECT_STREQ(top(), "blue");
  red->SetEnabled(true);
  blue->depth = 3;
  EXPECT_STREQ(top(), "blue") << "equal depths: the later in the tree";
  blue->gameObject()->SetParent(red->gameObject());
  blue->depth = 0;
  EXPECT_STREQ(top(), "red");
  blue->gameObject()->Destroy();
  EXPECT_STREQ(top(), "red");
  root->Destroy();
  Engine::Get().Frame();
}

// A panel's alpha reaches every widget below it, whenever the panel came and wherever the widget moved.
TEST(DrawOrder, WidgetsFollowThePanelsAboveThemAsTheyComeAndAsTheyMove) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  GameObject* group = root->AddChild("Group");
  Sprite* red = AddSprite(group, "Red", "ui", "white", {200, 200}, 1, Color::Hex(0xFF0000));
  EXPECT_FLOAT_EQ(red->FinalAlpha(), 1);
  auto* faded = group->AddComponent<Panel>();
  faded->alpha = 0.5f;
  EXPECT_FLOAT_EQ(red->FinalAlpha(), 0.5f) << "a panel added above after the widget was drawn";
  GameObject* inner = group->AddChild("Inner");
  inner->AddComponent<Panel>()->alpha = 0.5f;
  red->gameObject()->SetParent(inner);
  EXPECT_FLOAT_EQ(red->FinalAlpha(), 0.25f) << "moved below a second panel";
  inner->SetParent(root);
  EXPECT_FLOAT_EQ(red->FinalAlpha(), 0.5f) << "its panel moved out from under the first";
  root->Destroy();
  Engine::Get().Frame();
}

// Text that cannot show, beside the window or outside its list's clip, is not laid out until it can.
TEST(DrawOrder, TextIsLaidOutOnlyOnceItCanShow) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  GameObject* list = root->AddChild("List");
  auto* clip = list->AddComponent<Panel>();
  clip->clipping = true;
  clip->clipRect = {-300, -100, 600, 200};
  Label* beside = AddLabel(root, "Beside", "Beside the window", 40, Color::White(), {400, 60}, 1);
  beside->gameObject()->SetLocalPosition(2000, 0);
  Label* below = AddLabel(list, "Below", "Below the list's edge", 40, Color::White(), {400, 60}, 1);
  below->gameObject()->SetLocalPosition(0, -400);
  const auto frame = [&] {
    const int before = TextLayoutCount();
    Engine::Get().Frame();
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    return TextLayoutCount() - before;
  };
  EXPECT_EQ(frame(), 0);
  below->gameObject()->SetLocalPosition(0, 0);  // scrolled into the list's view
  EXPECT_GT(frame(), 0);
  beside->gameObject()->SetLocalPosition(0, 300);
  EXPECT_GT(frame(), 0);
  EXPECT_EQ(frame(), 0) << "a steady frame lays out nothing";
  root->Destroy();
  Engine::Get().Frame();
}

// A frame makes the pictures of new text until its share of time is spent, at least one, and the rest come in
// the frames after; without a share it makes all of them at once.
TEST(DrawOrder, NewTextIsMadeWithinEachFramesShareAndTheRestInTheFramesAfter) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  std::vector<Label*> labels;
  for (int i = 0; i < 30; ++i) {
    labels.push_back(AddLabel(root, "Label", "Label " + std::to_string(i), 30, Color::White(), {200, 40}, 1));
    labels.back()->gameObject()->SetLocalPosition(float(i % 3 * 210 - 210), float(i / 3 * 50 - 250));
  }
  const auto frame = [&](double shareMs) {
    PictureBudget::StartFrame(shareMs);
    const int before = TextLayoutCount();
    Engine::Get().Frame();
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    return TextLayoutCount() - before;
  };
  constexpr double kSpentAtOnce = 1e-6;
  const int first = frame(kSpentAtOnce);
  EXPECT_GT(first, 0) << "a frame makes one picture whatever its share";
  int frames = 1, made = first;
  while (const int n = frame(kSpentAtOnce)) {
    EXPECT_EQ(n, first) << "one label a frame";
    made += n, ++frames;
    ASSERT_LT(frames, 100);
  }
  EXPECT_EQ(frames, 30);
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText("Changed " + std::to_string(i));
  EXPECT_EQ(frame(0), made) << "without a share, every label at once";
  EXPECT_EQ(frame(0), 0);
  root->Destroy();
  Engine::Get().Frame();
}

}  // namespace
}  // namespace sixfold

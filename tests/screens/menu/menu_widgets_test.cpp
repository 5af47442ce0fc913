// The menu's small self-running components: the offline guard, the ticker, the gift box and the flip-books.
#include <filesystem>
#include <set>
#include <type_traits>

#include "screens/menu/menu_widgets.h"
#include "screens/screen_fixture.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// Attaches each component by hand to a plain sprite, label or button, lets the fixture run frames,
// then reads what the component did to those widgets. Time moves only through Frames, where 60
// frames make about a second, so every frame count is a duration the checks depend on. The fields
// a component works on are set before its first frame. The language is shared state on Net_ST, so
// a test that changes it puts "en" back at the end.
struct MenuWidgetTest : ScreenFixture {};

TEST_F(MenuWidgetTest, TheOfflineGuardDimsAndDisablesItsButtonOnlyWhileOffline) {
  Button* button =
      AddButton(uiRoot, "Show_Mail", theme::ButtonStyle::Plain, "", Delegate::Free("x", [] {}), {96, 96}, 5);
  auto* guard = button->gameObject()->AddComponent<ScriptOfflineGuard>();
  Frames(2);
  ASSERT_TRUE(guard->m_InstantIcon);
  // The fixture plays offline: the first frame dims the button.
  EXPECT_FALSE(guard->m_isOnline);
  EXPECT_FLOAT_EQ(button->gameObject()->GetComponent<Sprite>()->color.a, 0.2f);
  EXPECT_FALSE(button->enabled());
  EXPECT_TRUE(guard->m_InstantIcon->activeSelf());
  EXPECT_GT(guard->m_InstantIcon->GetComponent<Sprite>()->depth,
            button->gameObject()->GetComponent<Sprite>()->depth);
  // No frame runs between SetActive and the checks, so the icon has to follow the button's
  // activation at once and not at its next update.
  button->gameObject()->SetActive(false);
  EXPECT_FALSE(guard->m_InstantIcon->activeSelf()) << "a hidden guard hides its icon";
  button->gameObject()->SetActive(true);
  EXPECT_TRUE(guard->m_InstantIcon->activeSelf());
  // A weak handle can be asked about the icon after it is destroyed, where the raw pointer would
  // dangle.
  Weak<GameObject> icon(guard->m_InstantIcon);
  button->gameObject()->Destroy();
  Frames(1);
  EXPECT_FALSE(icon.Get()) << "the icon goes with the button";
}

TEST_F(MenuWidgetTest, TheTickerRunsLeftAndStartsAgainAtTheStripsEnd) {
  GameObject* ticker = uiRoot->AddChild("Ticker");
  Sprite* strip = AddSprite(ticker, "Strip", "ui", "pill", {680, 48}, 1);
  Label* label = AddLabel(ticker, "Label", "A long alert that runs past the strip", 26, theme::kInk, {}, 2);
  auto* top = ticker->AddComponent<ScriptTop>();
  top->m_Scroll_label = label->gameObject();
  top->m_Scroll_back = strip->gameObject();
  label->gameObject()->SetLocalPosition(0, 0);
  Frames(60);
  // The label travels towards negative x, so the sign is flipped. One frame is about 2.1 units, so
  // the tolerance of 4 forgives a frame more or less.
  const float moved = -label->gameObject()->localPosition().x;
  // 0.2 world units a second is 128 layout units.
  EXPECT_NEAR(moved, 128, 4);
  // One unit further left than the label's own width puts all of it past the start. The next frame
  // must place it at exactly 680, the strip's width.
  label->gameObject()->SetLocalPosition(-label->size.x - 1, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(label->gameObject()->localPosition().x, 680);
}

TEST_F(MenuWidgetTest, TheGiftBoxLoopsItsLaterFramesInJapaneseToo) {
  Net_ST::I().m_LANG = "ja";
  Sprite* sprite = AddSprite(uiRoot, "Gift", "fx", "icon_gif_01", {80, 80}, 1);
  auto* box = sprite->gameObject()->AddComponent<GameAdGiftBox>();
  box->m_sprite = sprite;
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    seen.insert(sprite->spriteName());
  }
  // 06 and 15 are the two ends of the loop; 05 and 16 are their neighbours just outside, so their
  // absence fixes both ends.
  EXPECT_TRUE(seen.count("icon_gif_06_jp"));
  EXPECT_TRUE(seen.count("icon_gif_15_jp"));
  EXPECT_FALSE(seen.count("icon_gif_16_jp"));
  EXPECT_FALSE(seen.count("icon_gif_05_jp")) << "the loop runs 06 to 15";
  Net_ST::I().m_LANG = "en";
}

TEST_F(MenuWidgetTest, AButtonFlipBookHidesBetweenPlays) {
  Sprite* sprite = AddSprite(uiRoot, "Effect", "ui", "eff_add_1", {80, 80}, 1);
  auto* effect = sprite->gameObject()->AddComponent<buttonani>();
  effect->m_sprite = sprite;
  std::set<std::string> frames;
  bool hidden = false;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    // A hidden sprite still has a name, so only names seen while it is enabled count as shown.
    if (sprite->enabled()) frames.insert(sprite->spriteName());
    hidden = hidden || !sprite->enabled();
  }
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(frames.count("eff_add_1"));
  EXPECT_TRUE(frames.count("eff_add_4"));
}

// Every frame an effect can show has its picture, in English and in Japanese.
TEST_F(MenuWidgetTest, EveryFrameOfTheEffectsHasItsPicture) {
  std::set<std::string> shown;
  for (const char* language : {"en", "ja"}) {
    Net_ST::I().m_LANG = language;
    std::vector<Sprite*> sprites;
    // The pointer passed in is null and never dereferenced: it only carries the component's type
    // to AddComponent.
    auto add = [&](auto* effect, const char* first) {
      Sprite* sprite = AddSprite(uiRoot, first, "fx", first, {80, 80}, 1);
      sprite->gameObject()->AddComponent<std::remove_pointer_t<decltype(effect)>>()->m_sprite = sprite;
      sprites.push_back(sprite);
    };
    add(static_cast<GameAdGiftBox*>(nullptr), "icon_gif_01");
    add(static_cast<titleani*>(nullptr), "eff_title_logo_1");
    add(static_cast<buttonani*>(nullptr), "eff_add_1");
    add(static_cast<shopani*>(nullptr), "eff_star_shop_1");
    for (int i = 0; i < 60 * 8; ++i) {
      Frames(1);
      for (Sprite* sprite : sprites) shown.insert(sprite->spriteName());
    }
    // The next language builds its own sprites, so this round's effects are removed first.
    for (Sprite* sprite : sprites) sprite->gameObject()->Destroy();
  }
  Net_ST::I().m_LANG = "en";
  // The floor is 49 distinct names over both languages. Without it, an effect stuck on its first
  // picture would still pass the file check below.
  EXPECT_GE(shown.size(), 15u + 10u + 16u + 4u + 4u);
  for (const std::string& name : shown)
    EXPECT_TRUE(std::filesystem::exists(Sprite::PathOf("fx", name))) << name;
}

}  // namespace
}  // namespace sixfold

// Art of one colour is drawn from its own small raster however large it is shown (a popup's shade covers more
// than the window), and looks the same: one colour to its very edges. A nine-sliced panel shown at one size
// is composed at that size and drawn as one quad, and looks as its slices do.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/svg.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

TEST(FlatArt, IsToldApartFromShapedArt) {
  EXPECT_TRUE(SvgIsFlat(Sprite::PathOf("ui", "white")));
  for (const char* shaped : {"card", "pill", "button_yellow", "background"})
    EXPECT_FALSE(SvgIsFlat(Sprite::PathOf("ui", shaped))) << shaped;
  EXPECT_FALSE(SvgIsFlat(Sprite::PathOf("ui", "no such art")));
}

TEST(FlatArt, CoversALargeAreaInOneColourFromASmallRaster) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  AddSprite(root, "Shade", "ui", "white", {1600, 2600}, 1, Color::Hex(0x3060C0));
  Engine::Get().Frame();
  host->renderer().White();  // a page to put small rasters on
  const int64_t before = Renderer::TextureBytes();
  host->Draw([](Renderer& r) { DrawWidgets(r); });
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(host->renderer().ReadPixels(rgba, w, h));
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{0, 0}, {w - 1, 0}, {w / 2, h / 2}, {0, h - 1}}) {
    const uint8_t* p = rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
    EXPECT_EQ((p[0] << 16) | (p[1] << 8) | p[2], 0x3060C0) << x << "," << y;
  }
  // Its raster went on the page: no texture of the window's size (or more) was made for it.
  EXPECT_EQ(Renderer::TextureBytes(), before);
  root->Destroy();
  Engine::Get().Frame();
}

struct Drawn {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0, triangles = 0;
};

// A frame, read back before it is presented.
Drawn DrawFrame(Renderer& renderer) {
  Engine::Get().Frame();
  Drawn d;
  renderer.Clear(Color::Black());
  DrawWidgets(renderer);
  d.triangles = renderer.triangles;
  renderer.ReadPixels(d.rgba, d.width, d.height);
  renderer.Present();
  return d;
}

TEST(SlicedArt, AStillPanelIsComposedOnceAndLooksAsItsSlices) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  AddSprite(root, "Ground", "ui", "white", {720, 1280}, 0, Color::Hex(0x203050));
  struct Case {
    const char* name;
    Vec2 size;
    bool composed;  // once it has kept its size
  };
  // The card is 120 x 120 with borders of 28: smaller than its own size, or a little larger, the composed
  // picture costs no more than twice its own raster; a long strip would.
  const Case cases[] = {{"shrunk", {96, 96}, true}, {"wide", {220, 120}, true}, {"strip", {600, 64}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* panel = AddSprite(root, "Panel", "ui", "card", c.size, 1);
    panel->type = Sprite::Type::Sliced;
    for (float& b : panel->border) b = 28;
    panel->gameObject()->SetLocalPosition(0, 100);
    const Drawn sliced = DrawFrame(host->renderer());
    EXPECT_EQ(sliced.triangles, 2 + 18);
    Drawn later;
    for (int i = 0; i < 4; ++i) later = DrawFrame(host->renderer());
    EXPECT_EQ(later.triangles, c.composed ? 2 + 2 : 2 + 18);
    // The same picture, but for the antialiased edge, which the driver samples a little differently.
    ASSERT_EQ(sliced.rgba.size(), later.rgba.size());
    int64_t sum = 0, apart = 0;
    for (size_t i = 0; i < sliced.rgba.size(); i += 4) {
      int most = 0;
      for (size_t k = i; k < i + 3; ++k) {
        const int d = std::abs(int(sliced.rgba[k]) - int(later.rgba[k]));
        sum += d, most = std::max(most, d);
      }
      apart += most > 16;
    }
    EXPECT_LT(double(apart) / (c.size.x * c.size.y), 0.02);
    EXPECT_LT(double(sum) / double(sliced.rgba.size()), 0.05);
    // Growing, it is drawn in slices again until it keeps its new size.
    panel->size *= 1.1f;
    EXPECT_EQ(DrawFrame(host->renderer()).triangles, 2 + 18);
    panel->gameObject()->Destroy();
    Engine::Get().Frame();
  }
  root->Destroy();
  Engine::Get().Frame();
}

// Composed panels are shared by the panels of one size while they draw them, and kept by nothing else: a bar
// that fills leaves no picture of each size behind.
TEST(SlicedArt, ComposedPanelsAreSharedAndGoWithTheirLastPanel) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  const auto path = Sprite::PathOf("ui", "card");
  const NineSlice slice{120, 120, {28, 28, 28, 28}, {28, 28, 28, 28}};
  TexturePtr a = RasterizeSvgSliced(path, slice, 200, 90);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width(), 200);
  EXPECT_EQ(a->height(), 90);
  EXPECT_EQ(RasterizeSvgSliced(path, slice, 200, 90), a);
  EXPECT_NE(RasterizeSvgSliced(path, slice, 202, 90), a);
  const std::weak_ptr<Texture> held = a;
  a.reset();
  EXPECT_TRUE(held.expired());
}

// The art that the next scene draws too is not rasterised again; the rest goes once the new scene has
// settled.
TEST(SceneArt, SharedArtOutlivesASceneLoadAndTheRestGoesOnceTheNewSceneSettles) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  const auto card = Sprite::PathOf("ui", "card"), pill = Sprite::PathOf("ui", "pill");
  Engine::Get().RegisterScene("Art before", [] {});
  Engine::Get().RegisterScene("Art after",
                              [] { AddSprite(MakeUiRoot("UI Root"), "Card", "ui", "card", {64, 64}, 1); });
  Engine::Get().LoadScene("Art before");
  Engine::Get().Frame();
  const std::weak_ptr<Texture> shared = RasterizeSvg(card, 64, 64), alone = RasterizeSvg(pill, 64, 32);
  ASSERT_FALSE(shared.expired());
  Engine::Get().LoadScene("Art after");
  for (int frame = 0; frame < 90; ++frame) {
    Engine::Get().Frame();
    host->Draw([](Renderer& r) { DrawWidgets(r); });
    if (frame == 0) {
      EXPECT_FALSE(alone.expired()) << "kept while the new scene draws its first frames";
      // The card the new scene draws is the one rasterised before it.
      EXPECT_EQ(RasterizeSvg(card, 64, 64), shared.lock());
    }
  }
  EXPECT_TRUE(alone.expired());
  EXPECT_FALSE(shared.expired());
}

}  // namespace
}  // namespace sixfold

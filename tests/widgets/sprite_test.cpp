// Art of one colour is drawn from its own small raster however large it is shown (a popup's shade covers more
// than the window), and looks the same: one colour to its very edges.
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

}  // namespace
}  // namespace sixfold

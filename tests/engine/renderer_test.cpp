// The renderer's pages and batches: what reaches the driver, and that the picture is the one of drawing each
// draw in turn.
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "engine/host.h"

namespace sixfold {
namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

class RendererTest : public testing::Test {
 protected:
  void SetUp() override {
    HostConfig config;
    config.headless = true;
    config.width = 64, config.height = 64;
    std::string error;
    m_host = Host::Open(config, &error);
    ASSERT_TRUE(m_host) << error;
  }
  Renderer& r() { return m_host->renderer(); }

  TexturePtr Plain(uint32_t argb, int w = 4, int h = 4) {
    const std::vector<uint32_t> pixels(size_t(w) * size_t(h), argb);
    return r().MakeTexture(pixels.data(), w, h);
  }
  void Rect(const TexturePtr& t, float x, float y, float w, float h) {
    const Vec2 corners[4] = {{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}};
    r().Quad(t.get(), corners, Color::White());
  }
  // The colour at a pixel of the presented picture, as 0xRRGGBB.
  uint32_t At(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(r().ReadPixels(rgba, w, h));
    const uint8_t* p = rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }

  std::unique_ptr<Host> m_host;
};

TEST_F(RendererTest, DrawsJoinAnEarlierBatchOnlyWhereNothingLaterCoversThem) {
  const TexturePtr red = Plain(kRed), green = Plain(kGreen);
  const TexturePtr wide = Plain(kBlue, 1100, 4);  // too wide for a page: a texture of its own
  ASSERT_EQ(red->handle(), green->handle());      // one page
  ASSERT_NE(wide->handle(), red->handle());
  r().Clear(Color::Black());
  Rect(red, 0, 0, 8, 8);
  Rect(wide, 20, 0, 30, 8);
  Rect(green, 0, 20, 8, 8);  // clear of the wide one: joins the red's batch
  Rect(red, 30, 2, 6, 4);    // on the wide one: must come after it
  r().Present();
  EXPECT_EQ(r().drawCalls, 4);
  EXPECT_EQ(r().driverCalls, 3);
  EXPECT_EQ(At(4, 4), 0xFF0000u);
  EXPECT_EQ(At(4, 24), 0x00FF00u);
  EXPECT_EQ(At(24, 4), 0x0000FFu);
  EXPECT_EQ(At(32, 4), 0xFF0000u);
}

TEST_F(RendererTest, ClipsKeepTheirOwnBatchesAndDrawsOutsideThemOrTheWindowAreDropped) {
  const TexturePtr red = Plain(kRed), wide = Plain(kBlue, 1100, 4);
  r().Clear(Color::Black());
  Rect(wide, 64, 0, 30, 8);  // beyond the window's edges: not drawn at all
  Rect(wide, 0, -8, 30, 8);
  r().SetClip(sixfold::Rect{0, 0, 10, 64});
  Rect(red, 0, 0, 20, 8);   // half clipped away
  Rect(red, 30, 30, 8, 8);  // wholly outside: not drawn at all
  r().SetClip(std::nullopt);
  Rect(red, 0, 40, 20, 8);
  r().Present();
  EXPECT_EQ(r().driverCalls, 2);
  EXPECT_EQ(At(5, 4), 0xFF0000u);
  EXPECT_EQ(At(15, 4), 0x000000u);
  EXPECT_EQ(At(34, 34), 0x000000u);
  EXPECT_EQ(At(15, 44), 0xFF0000u);
}

// Neighbours on a page never bleed into one another, however far a texture is stretched: each is bordered
// with its own edge, as a texture of its own is clamped at its edge.
TEST_F(RendererTest, ATextureOnAPageShowsNothingOfItsNeighbours) {
  const TexturePtr red = Plain(kRed, 2, 2), green = Plain(kGreen, 2, 2), blue = Plain(kBlue, 2, 2);
  ASSERT_EQ(red->handle(), green->handle());
  r().Clear(Color::Black());
  Rect(green, 0, 0, 64, 64);
  r().Present();
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 32}})
    EXPECT_EQ(At(x, y), 0x00FF00u) << x << "," << y;
}

// A frame whose first draw hides the whole window needs no clearing; any other starts from the clearing
// colour, never from the last frame's picture.
TEST_F(RendererTest, TheClearingIsSparedOnlyUnderAnOpaqueCoverOfTheWholeWindow) {
  const TexturePtr red = Plain(kRed), green = Plain(kGreen);
  const TexturePtr seeThrough = Plain(0x80008000u);  // premultiplied half green
  struct Case {
    const char* what;
    std::function<void()> draw;
    bool cleared;
    uint32_t corner;  // at (1, 1)
  };
  const std::vector<Case> cases = {
      {"an opaque cover", [&] { Rect(green, -2, -2, 70, 70); }, false, 0x00FF00u},
      {"short of an edge", [&] { Rect(green, 0, 0, 63, 64); }, true, 0x00FF00u},
      {"a see-through texture", [&] { Rect(seeThrough, 0, 0, 64, 64); }, true, 0x008000u},
      {"a faded draw",
       [&] {
         const Vec2 corners[4] = {{0, 64}, {0, 0}, {64, 0}, {64, 64}};
         r().Quad(green.get(), corners, Color::White().WithAlpha(0.5f));
       },
       true, 0x008000u},
      {"a clipped draw",
       [&] {
         r().SetClip(sixfold::Rect{0, 0, 64, 64});
         Rect(green, 0, 0, 64, 64);
         r().SetClip(std::nullopt);
       },
       true, 0x00FF00u},
      {"a slanted quad",
       [&] {
         const Vec2 corners[4] = {{0, 64}, {0, 0}, {64, 0}, {96, 64}};
         r().Quad(green.get(), corners, Color::White());
       },
       true, 0x00FF00u},
      {"a small draw first", [&] { Rect(green, 8, 8, 8, 8), Rect(green, 0, 0, 64, 64); }, true, 0x00FF00u},
  };
  for (const Case& c : cases) {
    r().Clear(Color::Black());
    Rect(red, 0, 0, 64, 64);  // the last picture, which no frame after it may show through
    r().Present();
    r().Clear(Color::Black());
    c.draw();
    r().Present();
    EXPECT_EQ(r().cleared, c.cleared) << c.what;
    EXPECT_EQ(At(1, 1), c.corner) << c.what;
  }
  // An empty frame is the clearing colour.
  r().Clear(Color::Hex(0x0000FF));
  r().Present();
  EXPECT_TRUE(r().cleared);
  EXPECT_EQ(At(32, 32), 0x0000FFu);
}

// The warm-up at the launch makes the first page and draws, but shows nothing.
TEST_F(RendererTest, TheWarmUpChangesNoPixel) {
  const TexturePtr green = Plain(kGreen);
  r().Clear(Color::Black());
  Rect(green, 0, 0, 32, 64);
  r().Present();
  r().WarmUp();
  EXPECT_GE(r().pageCount(), 1);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {31, 1}, {40, 1}})
    EXPECT_EQ(At(x, y), x < 32 ? 0x00FF00u : 0x000000u) << x << "," << y;
}

// Textures painted on workers while the frame's draws are gathered show their own pixels once the frame is
// handed over, on a page or on their own, and are known opaque or not from then on; what a painting complains
// of is logged by the main thread.
TEST_F(RendererTest, TexturesPaintedOnWorkersShowWhenTheirFrameIsHandedOver) {
  const auto later = [&](uint32_t argb, int w, int h, std::string complaint = "") {
    return r().MakeTextureLater(w, h, [=](uint32_t* pixels, int stride) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));  // still painting as the draws are gathered
      for (int y = 0; y < h; ++y) std::fill_n(pixels + size_t(y) * size_t(stride), w, argb);
      return complaint;
    });
  };
  std::vector<std::thread::id> complainedOn;
  const int observer = AddLogObserver([&](LogLevel, std::string_view text) {
    if (text == "no such picture") complainedOn.push_back(std::this_thread::get_id());
  });
  const TexturePtr green = later(kGreen, 4, 4), blue = later(kBlue, 600, 600);
  const TexturePtr half = later(0x80800000u, 4, 4, "no such picture");  // premultiplied half red
  ASSERT_TRUE(green && blue && half);
  EXPECT_EQ(green->handle(), half->handle()) << "small ones share a page";
  EXPECT_NE(green->handle(), blue->handle()) << "a large one has a texture of its own";
  r().Clear(Color::Black());
  Rect(green, 0, 0, 32, 64);
  Rect(blue, 32, 0, 32, 32);
  Rect(half, 32, 32, 32, 32);
  r().Present();
  RemoveLogObserver(observer);
  EXPECT_EQ(At(1, 1), 0x00FF00u);
  EXPECT_EQ(At(40, 8), 0x0000FFu);
  EXPECT_EQ(At(40, 40), 0x800000u);
  EXPECT_TRUE(green->opaque());
  EXPECT_TRUE(blue->opaque());
  EXPECT_FALSE(half->opaque());
  EXPECT_EQ(complainedOn, std::vector{std::this_thread::get_id()});
}

TEST_F(RendererTest, APageGoesWhenNothingLiesOnItAnyMore) {
  const int before = r().pageCount();
  std::vector<TexturePtr> many;
  for (int i = 0; i < 12; ++i) many.push_back(Plain(kRed, 500, 500));  // more than one page holds
  EXPECT_GT(r().pageCount(), before + 1);
  many.clear();
  r().Clear(Color::Black());
  r().Present();
  EXPECT_EQ(r().pageCount(), before);
}

}  // namespace
}  // namespace sixfold

// Pictures from files: drawn with their alpha premultiplied; a file that cannot be read is no picture.
#include "engine/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/host.h"

namespace sixfold {
namespace {

namespace fs = std::filesystem;

class ImageTest : public testing::Test {
 protected:
  void SetUp() override {
    HostConfig config;
    config.headless = true;
    config.width = 32, config.height = 16;
    std::string error;
    m_host = Host::Open(config, &error);
    ASSERT_TRUE(m_host) << error;
    m_dir = fs::temp_directory_path() / ("sixfold_image_" + std::to_string(getpid()));
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // A 16 x 16 picture: opaque red above, half-transparent blue below.
  fs::path WritePicture(const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = y < 8 ? 0xFFFF0000u : 0x800000FFu;
    const fs::path path = m_dir / name;
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }
  // The picture drawn at the window's left half over black, as 0xRRGGBB at its top and bottom.
  std::pair<uint32_t, uint32_t> Drawn(const TexturePtr& t) {
    Renderer& r = m_host->renderer();
    r.Clear(Color::Black());
    const Vec2 corners[4] = {{0, 16}, {0, 0}, {16, 0}, {16, 16}};
    r.Quad(t.get(), corners, Color::White());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(r.ReadPixels(rgba, w, h));
    r.Present();
    const auto at = [&](int x, int y) {
      const uint8_t* p = rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
      return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    return {at(8, 2), at(8, 13)};
  }

  std::unique_ptr<Host> m_host;
  fs::path m_dir;
};

TEST_F(ImageTest, APictureDrawsWithItsAlphaPremultiplied) {
  const TexturePtr t = LoadImageTexture(WritePicture("picture.png"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 16);
  EXPECT_EQ(t->height(), 16);
  const auto [top, bottom] = Drawn(t);
  EXPECT_EQ(top, 0xFF0000u);
  EXPECT_NEAR(int(bottom & 0xFF), 0x80, 1);  // half the blue over black
  EXPECT_EQ(bottom >> 8, 0u);
}

TEST_F(ImageTest, AMissingOrDamagedPictureIsNothing) {
  const fs::path damaged = m_dir / "damaged.png";
  {
    std::ofstream(damaged) << "not a picture";
  }
  for (const fs::path& path : {m_dir / "missing.png", damaged}) EXPECT_FALSE(LoadImageTexture(path)) << path;
}

}  // namespace
}  // namespace sixfold

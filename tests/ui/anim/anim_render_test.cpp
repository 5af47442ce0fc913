// Draws the shipped animations headless on the game's ground and saves the frames as pictures to look at;
// checks that they load with their sheets and that the transition covers the whole screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/screen.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/af_stm.h"
#include "ui/anim/anim_ids.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Fills the 720 by 1280 screen with a vertical gradient from two triangles. IsGround computes the
// same two colours again, so a change here has to be made there too.
void PaintGround(Renderer& r) {
  const Color top = Color::Hex(0x3B2A8C), bottom = Color::Hex(0x141140);
  const Vertex v[4] = {{{0, 0}, top, {0, 0}},
                       {{720, 0}, top, {1, 0}},
                       {{0, 1280}, bottom, {0, 1}},
                       {{720, 1280}, bottom, {1, 1}}};
  const int indices[6] = {0, 1, 2, 2, 1, 3};
  r.Triangles(r.White().get(), v, 4, indices, 6);
}

class AnimRender : public testing::Test {
 protected:
  void SetUp() override {
    // The 0 leaves a driver already set in the environment in place. This has to come before
    // Host::Open, since SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    HostConfig config;
    config.headless = true;
    config.width = 720, config.height = 1280;
    std::string error;
    m_host = Host::Open(config, &error);
    ASSERT_TRUE(m_host) << error;
    m_root = MakeUiRoot("AnimRoot");
    m_shots = GeneratedFolder().parent_path() / "anim_shots";
    fs::create_directories(m_shots);
  }
  // Runs while m_host is still open, because the members of a fixture are destroyed only after
  // TearDown. The cached sheets and the widgets are let go before the host closes.
  void TearDown() override {
    AF_STM::I().Resource_Clear();
    m_root->Destroy();
    Engine::Get().Frame();
  }
  // The sprite is set before the animation, whose id belongs to that file, and the frame comes
  // last. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  // The object belongs to m_root; m_players holds plain pointers for Shot to draw again.
  AF_SPRITE_ANI* Play(const std::string& path, int32_t id, float frame, Vec2 at = {0, 0}, int depth = 1) {
    GameObject* object = m_root->AddChild(path);
    object->SetLocalPosition(at.x, at.y);
    auto* player = object->AddComponent<AF_SPRITE_ANI>();
    player->m_isWIDGET = true;
    player->SetDepth(depth);
    player->SetSprite(path);
    player->SetAnimation(id);
    EXPECT_FALSE(player->IsEmpty()) << path;
    EXPECT_TRUE(player->GetTexture()) << path << " has its sheet";
    player->SetFrame(frame);
    player->Rendering(false);
    m_players.push_back(player);
    return player;
  }
  // Draws twice: the bridge hands its tint over in the first draw.
  void Shot(const std::string& name) {
    for (auto* p : m_players) p->Rendering(false);
    m_host->Draw([](Renderer& r) {
      PaintGround(r);
      DrawWidgets(r);
    });
    ASSERT_TRUE(m_host->SavePng((m_shots / (name + ".png")).string()));
    // Fills m_pixels, which IsGround reads, so each check speaks of the latest Shot.
    ASSERT_TRUE(m_host->renderer().ReadPixels(m_pixels, m_width, m_height));
  }
  // Compares a pixel with the gradient at its height, with a tolerance just under 6 a channel for
  // rounding. At y = 640, t is 0.5 and red should be about 39.5, so values from 34 to 45 pass.
  bool IsGround(int x, int y) const {
    const uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    const float t = float(y) / 1280.f;
    const auto near = [](int a, float b) { return std::abs(a - b) < 6; };
    return near(p[0], Lerp(0x3B, 0x14, t)) && near(p[1], Lerp(0x2A, 0x11, t)) &&
           near(p[2], Lerp(0x8C, 0x40, t));
  }
  std::unique_ptr<Host> m_host;
  GameObject* m_root = nullptr;
  fs::path m_shots;
  std::vector<AF_SPRITE_ANI*> m_players;
  std::vector<uint8_t> m_pixels;
  int m_width = 0, m_height = 0;
};

TEST_F(AnimRender, TheLogoTitleAndLoadingCoverDraw) {
  Play("anim/logo.spb", LOGO__ANI_LOGO_IN, 69, {0, 80});
  Shot("logo");
  // Pixels count downwards while positions count upwards: from the middle at 640, the logo's raise
  // of 80 and a further 170 + 84 lead to row 306.
  EXPECT_FALSE(IsGround(360, 640 - 80 - 170 - 84)) << "the top block of the ring";
  EXPECT_TRUE(IsGround(40, 40));
  // Hides the logo, the child added last, and drops its player from the list, so that the next
  // picture starts from bare ground.
  m_root->children().back()->SetActive(false);
  m_players.clear();

  Play("anim/title.spb", TITLE__ANI_BACK_LOOP, 40, {0, 0}, 1);
  Play("anim/title.spb", TITLE__ANI_TITLE_LOOP, 74, {0, 260}, 2);
  Play("anim/loading.spb", LOADING__ANI_FLOWER_LOADING, 20, {0, -300}, 3);
  Shot("title_and_loading");
  EXPECT_FALSE(IsGround(360, 640 - 260));
}

TEST_F(AnimRender, TheTransitionCoversTheWholeScreenAndUncovers) {
  const int32_t ids[] = {EYECATCH__ANI_OUT, EYECATCH__ANI_IN, EYECATCH__ANI_OUT_GG, EYECATCH__ANI_IN_GG};
  const char* names[] = {"eyecatch_out", "eyecatch_in", "eyecatch_out_gg", "eyecatch_in_gg"};
  for (int n = 0; n < 4; ++n) {
    AF_SPRITE_ANI* player = Play("anim/eyecatch.spb", ids[n], 12);
    player->m_isLoop = false;
    Shot(std::string(names[n]) + "_mid");
    // The ids alternate: even ones close over the screen and are covered at their end, odd ones
    // open it and are covered at frame 0.
    const bool covering = n % 2 == 0;
    const float last = float(player->GetMaxFrame()) - 0.1f;
    player->SetFrame(covering ? last : 0);
    Shot(std::string(names[n]) + "_covered");
    int ground = 0;
    // Samples 56 rows by 38 columns, 2128 points, starting 2 pixels in from the edge. One point
    // that still matches the ground fails the check.
    for (int y = 2; y < 1280; y += 23)
      for (int x = 2; x < 720; x += 19) ground += IsGround(x, y);
    EXPECT_EQ(ground, 0) << names[n] << " leaves the ground showing";
    player->SetFrame(covering ? 0.f : last);
    Shot(std::string(names[n]) + "_open");
    EXPECT_TRUE(IsGround(360, 640)) << names[n];
    player->gameObject()->SetActive(false);
    m_players.clear();
  }
}

}  // namespace
}  // namespace sixfold

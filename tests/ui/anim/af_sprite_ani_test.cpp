/*
 * Writes small sprite files in memory and checks the mesh, colours and clock that the player makes
 * of them. Player() parses the bytes, puts the result in the shared sprite cache and lets a new
 * component load it from there, so each test uses a key of its own. The tests then move the clock
 * or change a setting and call GetList_Render before they read the mesh again, since vertices,
 * colours and reset flags are those of the last render.
 */
#include <gtest/gtest.h>

#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/af_stm.h"
#include "ui/anim/spb_bytes.h"

namespace sixfold {
namespace {

using test::Fx;
using test::kLink;
using test::SpbBytes;

// The code selects the kind of layer: a module's id draws a quad, 131072 plus that id a twisted
// one, and 30001 marks a slot, which has a position but adds no vertices.
struct Layer {
  int code;
  std::vector<std::vector<int>> ticks;  // frame, px, py, sx, sy, rot (fixed point), colour, tag, flags
  std::vector<int> twist = {};          // eight corner offsets for a twist layer
};
struct Anim {
  int id, fps;
  std::vector<Layer> layers;
};

// A file with modules 10001..10004 and the given animations, put in the cache under "t/<key>".
AF_SPRITE_ANI* Player(GameObject& object, const std::string& key, const std::vector<Anim>& animations) {
  // The bytes are read back in sequence, so the order is fixed: head with modules, animations,
  // then the names. Each count goes before its items, and a twist layer's offsets follow every one
  // of its ticks.
  SpbBytes b;
  test::WriteHead(b, {{10001, 10, 20, 30, 40, 5, 8},
                      {10002, 50, 0, 10, 10, 0, 0},
                      {10003, 60, 0, 10, 10, 0, 0},
                      {10004, 70, 0, 10, 10, 0, 0}});
  b.Tag().I32(int(animations.size()));
  std::vector<std::pair<int, std::string>> names;
  for (const Anim& a : animations) {
    b.I32(0).I32(a.id).I32(a.fps).I32(int(a.layers.size()));
    for (const Layer& l : a.layers) {
      b.I32(l.code).I32(int(l.ticks.size()));
      for (const auto& t : l.ticks) {
        b.Tick(t[0], t[1], t[2], t[3], t[4], t[5], uint32_t(t[6]), t[7], t[8]);
        for (int v : l.twist) b.I32(v);
      }
    }
    names.emplace_back(a.id, "a" + std::to_string(a.id));
  }
  test::WriteTail(b, names);
  auto data = std::make_shared<AF_SPRITE_DATA>();
  EXPECT_TRUE(data->Parsing(b.bytes()));
  // The cache key has no extension, while the path given to SetSprite ends in ".spb". The data
  // exists nowhere but in this cache, so the rest of the two names must agree.
  AF_STM::I().Dic_Sprite["t/" + key] = data;
  auto* player = object.AddComponent<AF_SPRITE_ANI>();
  player->SetSprite("t/" + key + ".spb");
  // Renders once, so that a test can read the mesh of the first animation straight away.
  player->Rendering(false);
  return player;
}

// By default a tick is linked: its layer shows from here to the next tick. Flags of 0 hide the
// layer from that frame on, which is how the layers here are closed. The low byte of the colour is
// the opacity, so 255 is opaque white.
std::vector<int> T(int frame, int px = 0, int py = 0, int flags = kLink, uint32_t colour = 255, int tag = 0,
                   int sx = Fx(1), int sy = Fx(1), int rot = 0) {
  return {frame, px, py, sx, sy, rot, int(colour), tag, flags};
}

// at() throws for a missing vertex, so a mesh that is too short fails the test instead of reading
// past its end.
Vec2 V(const AF_SPRITE_ANI& p, size_t i) { return Vec2(p.mesh().vertices.at(i)); }

void ExpectNear(Vec2 v, float x, float y, const char* what) {
  EXPECT_NEAR(v.x, x, 1e-3) << what;
  EXPECT_NEAR(v.y, y, 1e-3) << what;
}
// A macro, so that the failure message carries the text of the expression and tells which vertex
// was off.
#define EXPECT_VEC(v, x, y) ExpectNear((v), (x), (y), #v)

TEST(SpriteMesh, AQuadIsScaledRotatedAndMovedAboutItsPivot) {
  GameObject object("Anim");
  // Module 10001: 30 x 40 at (10, 20) on a 256 x 128 sheet, pivot (5, 8); scale (2, 1), 90 degrees, at (100,
  // 50).
  auto* p = Player(object, "quad",
                   {{40001,
                     10,
                     {{10001,
                       {T(0, Fx(100), Fx(50), kLink, 255, 0, Fx(2), Fx(1), Fx(90)),
                        T(10, Fx(100), Fx(50), 0, 255, 0, Fx(2), Fx(1), Fx(90))}}}}});
  ASSERT_EQ(p->mesh().vertices.size(), 4u);
  // Scale comes before rotation. The other way round this corner would land at (84, 45).
  EXPECT_VEC(V(*p, 0), 92, 40);    // left top: (-5, 8) -> (-10, 8) -> (-8, -10)
  EXPECT_VEC(V(*p, 1), 92, 100);   // right top: (25, 8) -> (50, 8) -> (-8, 50)
  EXPECT_VEC(V(*p, 2), 132, 40);   // left bottom: (-5, -32) -> (-10, -32) -> (32, -10)
  EXPECT_VEC(V(*p, 3), 132, 100);  // right bottom
  EXPECT_EQ(p->mesh().triangles, std::vector<int>({0, 1, 2, 2, 1, 3}));
  const auto& uv = p->mesh().uv;
  // v counts from the bottom of the sheet, hence 1 minus the row. The far corner is at 10 + 30 =
  // 40 and 20 + 40 = 60.
  EXPECT_VEC(uv[0], 10 / 256.f, 1 - 20 / 128.f);
  EXPECT_VEC(uv[3], 40 / 256.f, 1 - 60 / 128.f);
  EXPECT_EQ(p->mesh().colors[0], (AF_SPRITE_DATA::Color32{255, 255, 255, 255}));
  EXPECT_EQ(p->mesh().name, "Plane");
}

TEST(SpriteMesh, FlipsMirrorAboutThePivotAndAFlipAloneMovesTheVertices) {
  GameObject object("Anim");
  auto* p = Player(object, "flip",
                   {{40001, 10, {{10001, {T(0), T(5, 0, 0, kLink | test::kFlipX), T(10, 0, 0, 0)}}}}});
  p->m_FrameEasing = false;
  p->GetList_Render(2.f);
  EXPECT_VEC(V(*p, 0), -5, 8);
  p->SetFrame(6);
  p->GetList_Render();
  EXPECT_TRUE(p->m_isVertexReset) << "a tick that changes only a flip rebuilds the vertices";
  // Vertex 0 is still the picture's left top, now on the other side of the pivot: x goes from -5
  // to 5, and the right edge from 25 to -25.
  EXPECT_VEC(V(*p, 0), 5, 8);
  EXPECT_VEC(V(*p, 1), -25, 8);
}

TEST(SpriteMesh, EasingInterpolatesAndHoldingJumps) {
  GameObject object("Anim");
  // Visible on [0, 10) from the first tick's LINKNEXT; a second layer stretches the animation to 20 frames.
  auto* p =
      Player(object, "ease",
             {{40001,
               10,
               {{10002, {T(0, 0, 0), T(10, Fx(100), 0, 0, 0x000000FFu)}}, {10003, {T(0), T(20, 0, 0, 0)}}}}});
  // The longest layer sets the length, here the second with its last tick at 20.
  EXPECT_EQ(p->GetMaxFrame(), 20);
  p->SetFrame(5);
  p->GetList_Render();
  EXPECT_VEC(V(*p, 0), 50, 0);  // half way with easing
  EXPECT_EQ(p->mesh().colors[0].a, 255);
  p->m_FrameEasing = false;
  // The frame is still 5 and just the easing differs; the forced build keeps the result from
  // depending on whether that change is noticed.
  p->ForceBuild();
  p->GetList_Render(5.f);
  EXPECT_VEC(V(*p, 0), 0, 0);  // held at the first tick
  p->SetFrame(12);
  p->GetList_Render();
  EXPECT_EQ(p->mesh().colors[0], (AF_SPRITE_DATA::Color32{0, 0, 0, 0})) << "hidden from frame 10";
  EXPECT_VEC(V(*p, 0), 0, 0);
  EXPECT_VEC(V(*p, 1), 0, 0);  // collapsed to a point between rebuilds
  // The hidden layer keeps its four places in the arrays, so this layer's colours still begin at
  // index 4.
  EXPECT_EQ(p->mesh().colors[4].a, 255) << "the long layer still shows";
}

TEST(SpriteMesh, TintsMultiplyAndTruncate) {
  GameObject object("Anim");
  auto* p =
      Player(object, "tint", {{40001, 10, {{10002, {T(0, 0, 0, kLink, 0x00000080u), T(10, 0, 0, 0)}}}}});
  EXPECT_EQ(p->mesh().colors[0], (AF_SPRITE_DATA::Color32{255, 255, 255, 128}));
  p->m_Color = Color{1, 0.5f, 1, 0.5f};
  p->GetList_Render();
  EXPECT_TRUE(p->m_isColorReset);
  // Green is 255 * 0.5 = 127.5, cut to 127; opacity is 128 * 0.5 = 64.
  EXPECT_EQ(p->mesh().colors[0], (AF_SPRITE_DATA::Color32{255, 127, 255, 64}));
}

TEST(SpriteMesh, TwistLayersTakeEightVerticesAndMissingModulesNone) {
  GameObject object("Anim");
  // The offsets are x, y pairs: the first moves the left top by (1, 2), the last the right bottom
  // by (-1, 0).
  Layer twist{131072 + 10002, {T(0), T(10, 0, 0, 0)}, {Fx(1), Fx(2), 0, 0, 0, 0, Fx(-1), 0}};
  auto* p = Player(object, "twist",
                   {{40001, 10, {twist, {19999, {T(0), T(10, 0, 0, 0)}}, {10003, {T(0), T(10, 0, 0, 0)}}}}});
  ASSERT_EQ(p->mesh().vertices.size(), 12u) << "8 for the twist, none for the missing module, 4 for the last";
  // Module 10002 is 10 x 10 with its pivot at its left top: corners (0, 0), (10, 0), (0, -10), (10, -10).
  EXPECT_VEC(V(*p, 0), 0, -10);    // left bottom
  EXPECT_VEC(V(*p, 1), 1, 2);      // left top moved by (1, 2)
  // x is (1 + 10 + 0 + 9) / 4 = 5, y is (2 + 0 - 10 - 10) / 4 = -4.5.
  EXPECT_VEC(V(*p, 2), 5, -4.5f);  // the centre: the mean of the four corners
  EXPECT_VEC(V(*p, 6), 9, -10);    // right bottom moved by (-1, 0)
  // The twist is two quads with four vertices each. The last layer starts at 8, so the missing
  // module leaves no gap in the numbering.
  EXPECT_EQ(p->mesh().triangles, std::vector<int>({0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7, 8, 9, 10, 10, 9, 11}));
  EXPECT_VEC(p->mesh().uv[2], 55 / 256.f, 1 - 5 / 128.f);
}

TEST(SpriteMesh, FrameAnimationStepsThroughTheFilesModuleOrder) {
  GameObject object("Anim");
  const int backward = 2 * 1000000 + 3 * 1000 + 1;  // type 2, three modules, one frame each
  auto* p =
      Player(object, "frames", {{40001, 10, {{10002, {T(0, 0, 0, kLink, 255, backward), T(9, 0, 0, 0)}}}}});
  // Left edges on the sheet of modules 10004, 10003 and 10002: going backward starts at the last
  // of the three and returns to it after the first.
  const float widths[] = {70, 60, 50, 70};
  for (int frame = 0; frame < 4; ++frame) {
    // The half keeps the time clear of a frame boundary, where rounding could pick the frame
    // before.
    p->SetFrame(float(frame) + 0.5f);
    p->GetList_Render();
    EXPECT_NEAR(p->mesh().uv[0].x, widths[frame] / 256.f, 1e-6) << "frame " << frame;
  }
  const AF_SPRITE_DATA::MODULE* module = nullptr;
  AF_SPRITE_DATA::TICK pingPongOfOne;
  pingPongOfOne.TagFRAME = 3 * 1000000 + 1 * 1000 + 1;
  EXPECT_EQ(p->Check_FrameAni(module, pingPongOfOne, 10002, 5), 0) << "one module: nothing to swing between";
  AF_SPRITE_DATA::TICK forward;
  forward.TagFRAME = 1 * 1000000 + 4 * 1000 + 2;
  // Four modules of two frames each: the step is n / 2, modulo 4, so n = 5 gives 2 and n = 8 is
  // back at 0.
  const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 0};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(p->Check_FrameAni(module, forward, 10001, n), expected[n]) << n;
}

TEST(SpritePlayer, TheClockCapsStepsLoopsStopsAndChains) {
  GameObject object("Anim");
  auto* p = Player(
      object, "clock",
      {{40001, 20, {{10002, {T(0), T(20, 0, 0, 0)}}}}, {40002, 20, {{10003, {T(0), T(10, 0, 0, 0)}}}}});
  std::vector<std::string> ends;
  p->m_onAnimationLastFrame = [&](const std::string& name) { ends.push_back(name); };
  p->Update(0.5f);
  // A single update moves the clock by at most 0.1 s, however long the pause before it.
  EXPECT_FLOAT_EQ(p->GetTime(), 0.1f);

  p->m_isLoop = false;
  for (int i = 0; i < 12; ++i) p->Update(0.1f);
  EXPECT_TRUE(p->m_isPause);
  // The clock stops just short of 1 s. At 20 frames a second that is frame 19.98, so the closing
  // tick at frame 20 does not hide the last picture.
  EXPECT_NEAR(p->GetTime(), 0.999f, 1e-5);
  EXPECT_EQ(ends, std::vector<std::string>({"a40001"}));

  p->SetAnimation(40001);
  EXPECT_FALSE(p->m_isPause);
  p->m_isNextAuto = true;
  p->SetNextAnimation(40777);
  p->SetTime(0.95f);
  EXPECT_FALSE(p->Update(0.1f)) << "no such follower: the flag drops and the clock holds";
  EXPECT_FALSE(p->m_isNextAuto);
  EXPECT_FALSE(p->Update(0.1f)) << "then the end is handled as a one-shot's";
  EXPECT_TRUE(p->m_isPause);
  // The first run gave one report; the two updates at the end of this one add a report each.
  EXPECT_EQ(ends.size(), 3u);

  p->SetAnimation(40001);
  p->SetNextAnimation(40002);
  p->m_isNextAuto = true;
  p->SetTime(0.95f);
  p->Update(0.1f);
  EXPECT_EQ(p->GetAnimationID(), 40002);
  // The report comes after the switch, so it carries the follower's name and not that of the
  // animation that ended.
  EXPECT_EQ(ends.back(), "a40002");

  EXPECT_TRUE(p->SetTime(-0.25f));
  EXPECT_FLOAT_EQ(p->GetTime(), 0.25f) << "0.5 s long: -0.25 wraps to 0.25";
}

TEST(SpritePlayer, AnimationsWithoutLengthEndAtOnceInsteadOfHanging) {
  GameObject object("Anim");
  // Two ways to have no length: 40001 has ticks but 0 frames a second, 40002 has a rate but no
  // layers. Neither a division by the rate nor wrapping by the length would work here.
  auto* p = Player(object, "still", {{40001, 0, {{10002, {T(0), T(20, 0, 0, 0)}}}}, {40002, 10, {}}});
  int ends = 0;
  p->m_onAnimationLastFrame = [&](const std::string&) { ++ends; };
  EXPECT_TRUE(p->Update(0.1f));
  EXPECT_EQ(p->GetTime(), 0.f) << "no frame rate: the clock stays at 0";
  p->SetFrame(7);
  EXPECT_EQ(p->GetTime(), 0.f);
  p->m_isLoop = false;
  p->Update(0.1f);
  EXPECT_TRUE(p->m_isPause);
  EXPECT_EQ(ends, 1);
  p->SetAnimation(40002);
  EXPECT_EQ(p->GetMaxTime(), 0.f);
  p->Update(0.1f);
  EXPECT_TRUE(p->m_isPause) << "a zero-length one-shot ends at once";
  EXPECT_EQ(ends, 2);
}

TEST(SpritePlayer, SwitchingRebuildsRestartingDoesNotAndSlotsReportWhileVisible) {
  GameObject object("Anim");
  auto* p = Player(object, "slots",
                   {{40001,
                     10,
                     {{30001, {T(0, Fx(7), Fx(-3)), T(5, Fx(7), Fx(-3), 0), T(10, 0, 0, 0)}},
                      {10002, {T(0), T(10, 0, 0, 0)}}}}});
  AF_SPRITE_DATA::TICK slot;
  ASSERT_TRUE(p->Get_SlotPos(30001, slot));
  EXPECT_VEC(slot.POS, 7, -3);
  // The code belongs to a slot, so asking for an event under the same number finds nothing.
  EXPECT_FALSE(p->Get_EventPos(30001, slot));
  // 0.7 s at 10 frames a second is frame 7, past the unlinked tick at frame 5.
  p->SetTime(0.7f);
  p->GetList_Render();
  EXPECT_FALSE(p->Get_SlotPos(30001, slot)) << "hidden after frame 5";
  EXPECT_TRUE(p->Get_SlotPos(30001).empty());

  p->SetTime(0.3f);
  p->SetAnimation(40001);
  EXPECT_EQ(p->GetTime(), 0.f);
  // Restarting the animation that is already set rewinds the clock but keeps the mesh, whose
  // layers are the same.
  EXPECT_FALSE(p->m_isMeshReset);
  EXPECT_EQ(p->mesh().vertices.size(), 4u);
}

}  // namespace
}  // namespace sixfold

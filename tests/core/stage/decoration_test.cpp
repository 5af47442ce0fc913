/*
 * Exercises the stage's decoration: the object pool, the drifting hexagons, the background's
 * cross-fade, the camera shake and panning by drag. The tests build objects on the shared engine
 * and step it by hand with Engine::Frame, most of them without a window; the cross-fade opens a
 * headless host because it reads pixels back. Engine, Time, Input and HexaDrift::CreateCount are
 * shared state, so a value left changed reaches later tests in the same process.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/stage/background.h"
#include "core/stage/object_pool.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// The two templates differ in the name of the object they make, which is how the pool test tells
// which template an object came from.
void RegisterBlock() {
  Engine::Get().RegisterTemplate("Test/Block", [] { return std::make_unique<GameObject>("Block"); });
  Engine::Get().RegisterTemplate("Test/Other", [] { return std::make_unique<GameObject>("Other"); });
}

TEST(SceneObjectPool, GrowsOnDemandKeepsActiveFirstAndKeepsOldTemplatesObjects) {
  RegisterBlock();
  GameObject* holder = Engine::Get().CreateRoot("Holder");
  SceneObjectPool pool;
  pool.Initialize("Test/Block", holder);
  // Asking an empty pool for index 5 makes objects 0 to 5, all active, as children of the holder.
  GameObject* sixth = pool.Get(5);
  EXPECT_EQ(pool.Count(), 6);
  EXPECT_EQ(holder->ChildCount(), 6u);
  EXPECT_EQ(sixth, holder->Child(5));
  EXPECT_EQ(pool.ActiveCount(), 6);
  pool.DisableAllObjects();
  EXPECT_EQ(pool.ActiveCount(), 0);
  // While active objects stand first, ActiveCount is the index of the next free one; with none
  // active that is 0.
  EXPECT_EQ(pool.Get(pool.ActiveCount()), holder->Child(0)) << "the first object is handed out again";
  // A new template affects objects made from now on. The six blocks stay, so index 6 is the first
  // "Other".
  pool.Initialize("Test/Other", holder);
  EXPECT_EQ(pool.Get(6)->name(), "Other");
  EXPECT_EQ(pool.Get(0)->name(), "Block");
  EXPECT_EQ(pool.Get(-1), nullptr);
  // Seven objects exist by now, so index 7 is one past the end and the answer is 1.
  EXPECT_EQ(pool.IndexCheck(7), 1);
  // The cast reaches the base class's Initialize without arguments, which a scene pool refuses
  // because it needs a template and a holder.
  EXPECT_THROW(static_cast<Pool<GameObject*>&>(pool).Initialize(), std::logic_error);
  SceneObjectPool broken;
  broken.Initialize("Test/Missing", holder);
  EXPECT_EQ(broken.Get(2), nullptr) << "a template that makes nothing ends the growth";
  EXPECT_EQ(broken.Count(), 0);
}

TEST(HexaDrift, WrapsAtTheEdgesWhateverTheFrameRate) {
  Engine::Get().RegisterTemplate("Test/Hexa", [] { return std::make_unique<GameObject>("Hexa"); });
  GameObject* root = MakeUiRoot("UI Root");
  GameObject* holder = root->AddChild("Hexagons");
  auto* drift = root->AddComponent<BackgroundObj_New>();
  drift->m_HexaTemplate = "Test/Hexa";
  drift->m_ObjsParent = holder;
  Engine::Get().Frame();
  ASSERT_EQ(holder->ChildCount(), size_t(HexaDrift::CreateCount));
  GameObject* hexa = holder->Child(0);
  // Right on both wrap edges, so the next movement, rightward and downward, crosses them. A
  // movement of (0.25, -1) would give x = 468.25 - 936 = -467.75 and y = -833 + 1664 = 831.
  hexa->SetLocalPosition({468, -832, 0});
  Engine::Get().Frame();
  const Vec3 p = hexa->localPosition();
  // The expected position adds one whole movement per frame with no deltaTime factor.
  const Vec2 m = drift->Hexagons()[0].movement;
  // 720 x 1280 wraps at x > 468 to x - 936 and at y < -832 to y + 1664.
  EXPECT_NEAR(p.x, 468 + m.x - 936, 1e-3);
  EXPECT_NEAR(p.y, -832 + m.y + 1664, 1e-3);
  for (const auto& h : drift->Hexagons()) {
    EXPECT_GE(h.movement.x, 0.25f);
    EXPECT_LE(-h.movement.y, 1.5f);
  }
}

// The colour loop fades the new layer in over the old, both of one picture: the window never shows the ground
// beneath them, at any step of the fade (it once flashed near black every five seconds).
TEST(BackgroundObj, TheCrossFadeKeepsThePictureSteady) {
  std::string error;
  HostConfig config;
  config.headless = true;
  auto host = Host::Open(config, &error);
  ASSERT_TRUE(host) << error;
  GameObject* root = MakeUiRoot("UI Root");
  BackgroundObj* background = BuildDriftingBackground(root);
  // Set before the first frame makes any hexagons, since one drifting over the centre would change
  // the sampled pixel. The usual 15 is put back at the end.
  HexaDrift::CreateCount = 0;
  // Applies one step of the fade, draws over pure black and returns the centre pixel's colour.
  // Black showing through would darken it: two layers both at half opacity would give 0.5 + 0.5 *
  // 0.5 = 75% of the picture.
  const auto middle = [&](float per) {
    background->ChangeValueBackground(0, 1, per);
    Engine::Get().Frame();
    host->Draw([](Renderer& r) {
      r.Clear(Color::Black());
      DrawWidgets(r);
    });
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(host->renderer().ReadPixels(rgba, w, h));
    // Four bytes per pixel, rows of w pixels; the alpha byte is not compared.
    const size_t at = (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4;
    return std::array<uint8_t, 3>{rgba[at], rgba[at + 1], rgba[at + 2]};
  };
  // The finished fade is the reference for the other steps. It must not be black itself, or a
  // window that drew nothing would match at every step.
  const auto shown = middle(1);
  EXPECT_GT(int(shown[0]) + shown[1] + shown[2], 60) << "the picture, not the black ground";
  for (float per : {0.f, 0.2f, 0.5f, 0.9f}) EXPECT_EQ(middle(per), shown) << per;
  HexaDrift::CreateCount = 15;
  root->Destroy();
  Engine::Get().Frame();
}

TEST(CameraShaking, StartsAtTheHitAndSettlesAtTheOrigin) {
  GameObject* o = Engine::Get().CreateRoot("Camera");
  o->SetLocalPosition({10, 20, 5});
  auto* shake = o->AddComponent<CameraShaking>();
  Engine::Get().Frame();
  shake->CameraHit({3, 4, 7});
  // With no time passing, the shake shows its full offset: 10 + 3 = 13 and 20 + 4 = 24.
  Time::deltaTime = 0.f;
  Engine::Get().Frame();
  EXPECT_NEAR(o->localPosition().x, 13, 1e-4);
  EXPECT_NEAR(o->localPosition().y, 24, 1e-4);
  // One second is long enough for the shake to end. The hit's z of 7 is never added, so depth
  // stays 5.
  Time::deltaTime = 1.f;
  Engine::Get().Frame();
  EXPECT_NEAR(o->localPosition().x, 10, 1e-4);
  EXPECT_NEAR(o->localPosition().z, 5, 1e-4) << "depth does not change";
}

TEST(ZoomScroll, ADragPansTheViewAndAPressOnSomethingTouchableDoesNot) {
  GameObject* view = Engine::Get().CreateRoot("View");
  auto* pan = view->AddComponent<ZOOM_SCROLL>();
  const auto frame = [] {
    Engine::Get().Frame();
    Input::EndFrame();
  };
  // Press, move and release get a frame each, so the component sees the press at its starting
  // point before the pointer moves.
  const auto drag = [&](Vec2 from, Vec2 to) {
    Input::PointerMove(0, from);
    Input::PointerDown(0, from);
    frame();
    Input::PointerMove(0, to);
    frame();
    Input::PointerUp(0, to);
    frame();
  };
  // Lets the new component start before any input arrives.
  frame();
  drag({400, 600}, {300, 600});
  EXPECT_NEAR(pan->m_TargetPos.x, 0.27f, 1e-5) << "100 pixels left move the view 0.27 right";
  EXPECT_GT(view->localPosition().x, 0.f);
  EXPECT_LT(view->localPosition().x, 0.27f) << "the view eases toward its target";
  // Something a finger could touch under the press keeps the view where it is.
  GameObject* button = Engine::Get().CreateRoot("Button");
  // The button is a root of its own, so its place under the press does not depend on how far the
  // view has panned.
  button->SetWorldPosition(Screen::ScreenToWorld({200, 600}));
  button->AddComponent<SphereCollider>(0.1f);
  drag({200, 600}, {100, 600});
  // A second pan of 100 pixels would have brought the target to 0.54; an unchanged 0.27 shows that
  // the drag was ignored.
  EXPECT_NEAR(pan->m_TargetPos.x, 0.27f, 1e-5);
}

}  // namespace
}  // namespace sixfold

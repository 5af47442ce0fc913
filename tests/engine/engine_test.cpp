/*
 * Drives the one engine behind Engine::Get() through whole frames and checks what its components,
 * objects, scenes, tasks and colliders have seen by then. Step moves the clock and runs a frame;
 * components write what they are told into the shared g_calls or a log of their own, and the tests
 * compare that record with the order or count they expect. The engine and the clock outlive a
 * single test, so a test that tidies up destroys its roots and steps once more, because destroyed
 * objects go at the end of a frame.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/physics.h"
#include "engine/time.h"

namespace sixfold {
namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : m_tag(std::move(tag)) {}
  void Awake() override { g_calls.push_back(m_tag + ".Awake"); }
  void Start() override { g_calls.push_back(m_tag + ".Start"); }
  void OnEnable() override { g_calls.push_back(m_tag + ".OnEnable"); }
  void OnDisable() override { g_calls.push_back(m_tag + ".OnDisable"); }
  void Update() override { g_calls.push_back(m_tag + ".Update"); }
  void OnPause() override { g_calls.push_back(m_tag + ".OnPause"); }
  void OnResume() override { g_calls.push_back(m_tag + ".OnResume"); }
  void OnDestroy() override { g_calls.push_back(m_tag + ".OnDestroy"); }
  std::string m_tag;
};

// The clock moves before the frame runs, so that components updated in it see the new time. Both
// deltas are set alike, and the time adds up over calls: Step(30) at the default length is half a
// second.
void Step(int frames = 1, double seconds = 1.0 / 60) {
  for (int i = 0; i < frames; ++i) {
    Time::deltaTime = Time::unscaledDeltaTime = float(seconds);
    Time::time += seconds;
    Time::realtime += seconds;
    Engine::Get().Frame();
  }
}

TEST(Engine, ComponentCallsComeInTheirOrder) {
  g_calls.clear();
  auto detached = std::make_unique<GameObject>("Popup");
  detached->AddComponent<Recorder>("a");
  EXPECT_TRUE(g_calls.empty()) << "nothing runs before the object is placed, so a set-up call can come first";
  GameObject* o = Engine::Get().AdoptRoot(std::move(detached));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Step();
  Step();
  // Two calls on placing, Start and Update in the first frame, Update alone in the second: 2 + 2 +
  // 1 = 5.
  EXPECT_EQ(g_calls.size(), 5u);
  EXPECT_EQ(g_calls[2], "a.Start");
  Engine::Get().Pause();
  Engine::Get().Pause();
  Engine::Get().Resume();
  o->SetActive(false);
  o->Destroy();
  EXPECT_EQ(g_calls.back(), "a.OnDisable");
  Step();
  EXPECT_EQ(g_calls.back(), "a.OnDestroy") << "an object deactivated in its last frame is still told";
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.OnPause"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.OnResume"), 1);
}

// The engine calls no step a class does not have; a step had from a class between it and Component, or
// one the engine cannot see (a private one), is called every frame.
class Stepping : public Component {
 public:
  void Update() override { g_calls.push_back("update"); }
};
class SteppingByItsBase : public Stepping {};
class SteppingPrivately : public Component {
  // An override may be private: access is checked on the class the call is made through, so a
  // virtual call through Component still lands here.
  void LateUpdate() override { g_calls.push_back("late"); }
};

TEST(Engine, EveryStepAClassHasIsCalledWhereverItComesFrom) {
  g_calls.clear();
  GameObject* o = Engine::Get().CreateRoot("Steps");
  o->AddComponent<SteppingByItsBase>();
  o->AddComponent<SteppingPrivately>();
  Step(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"update", "late", "update", "late"}));
  o->Destroy();
  Step();
}

// Components with no Update of their own start once and drop out of the frame's walk; one with only a
// LateUpdate still has it every frame, however often what is live is gathered again.
class StartsOnly : public Component {
 public:
  void Start() override { g_calls.push_back("only.Start"); }
};
class LateOnly : public Component {
 public:
  void Start() override { g_calls.push_back("late.Start"); }
  void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
};

TEST(Engine, AComponentWithoutAnUpdateStartsOnceAndKeepsItsLateUpdate) {
  g_calls.clear();
  GameObject* o = Engine::Get().CreateRoot("Quiet");
  o->AddComponent<StartsOnly>();
  o->AddComponent<LateOnly>();
  Step();
  GameObject* other = Engine::Get().CreateRoot("Other");  // what is live is gathered again
  Step();
  // Off and on again between frames: the object is active in all three frames, so LateUpdate
  // counts 3, while Start is not repeated on waking.
  o->SetActive(false);
  o->SetActive(true);
  Step();
  const auto count = [](const std::string& tag) { return std::count(g_calls.begin(), g_calls.end(), tag); };
  EXPECT_EQ(count("only.Start"), 1);
  EXPECT_EQ(count("late.Start"), 1);
  EXPECT_EQ(count("late.LateUpdate"), 3);
  EXPECT_EQ(g_calls.front(), "only.Start") << "started in the order of the tree";
  o->Destroy();
  other->Destroy();
  Step();
}

// Turns another component's object off in its own update, as a popup closing a sibling does.
class Switcher : public Component {
 public:
  void Update() override {
    g_calls.push_back("switch.Update");
    // Takes effect during the walk over the frame's updates, so an object whose turn comes later
    // must be passed over although it was live when the frame began.
    if (target) target->SetActive(false);
  }
  GameObject* target = nullptr;
};

TEST(Engine, TheFramesUpdatesFollowEveryChangeOfWhatIsLive) {
  g_calls.clear();
  GameObject* root = Engine::Get().CreateRoot("Live");
  GameObject* a = root->AddChild("A");
  GameObject* b = root->AddChild("B");
  auto* switcher = a->AddComponent<Switcher>();
  b->AddComponent<Recorder>("b");
  Step();
  g_calls.clear();
  const auto updates = [](const std::string& tag) { return std::count(g_calls.begin(), g_calls.end(), tag); };
  const auto frame = [&](const std::function<void()>& change) {
    g_calls.clear();
    change();
    Step();
  };

  frame([] {});
  EXPECT_EQ(updates("b.Update"), 1);
  frame([&] { switcher->target = b; });
  EXPECT_EQ(updates("b.Update"), 0) << "turned off earlier in the same frame";
  // With the target still set, the switcher would turn b off again in the next frame.
  switcher->target = nullptr;
  frame([&] { b->SetActive(true); });
  EXPECT_EQ(updates("b.Update"), 1);
  frame([&] { b->GetComponent<Recorder>()->SetEnabled(false); });
  EXPECT_EQ(updates("b.Update"), 0);
  frame([&] { b->GetComponent<Recorder>()->SetEnabled(true); });
  EXPECT_EQ(updates("b.Update"), 1);
  frame([&] { root->AddChild("C")->AddComponent<Recorder>("c"); });
  EXPECT_EQ(updates("c.Update"), 1) << "a component added between frames runs in the next";
  frame([&] { root->Find("C")->SetParent(b); });
  EXPECT_EQ(updates("c.Update"), 1);
  // C hangs under b since the case before and moves along with it, so the sum of 2 is one update
  // for b and one for c.
  frame([&] { b->SetParent(nullptr); });
  EXPECT_EQ(updates("b.Update") + updates("c.Update"), 2) << "a root of its own still runs";
  frame([&] { b->Destroy(); });
  // The frame in which b is destroyed may still update it; the empty one after it clears the
  // record and shows that neither b nor c is left.
  frame([] {});
  EXPECT_EQ(updates("b.Update") + updates("c.Update"), 0) << "destroyed, and never touched again";
  EXPECT_EQ(updates("switch.Update"), 1);
  root->Destroy();
  Step();
}

TEST(Engine, DestructionWaitsForTheEndOfTheFrameAndHandlesGoNull) {
  GameObject* o = Engine::Get().CreateRoot("Doomed");
  GameObject* child = o->AddChild("Child");
  Weak<GameObject> handle(o), childHandle(child);
  o->Destroy();
  EXPECT_TRUE(handle.Get()) << "still there until the frame ends";
  Step();
  EXPECT_FALSE(handle.Get());
  EXPECT_FALSE(childHandle.Get());
}

TEST(Engine, ASceneLoadKeepsOnlyPersistentObjects) {
  int built = 0;
  Engine::Get().RegisterScene("Next", [&] {
    ++built;
    Engine::Get().CreateRoot("Fresh");
  });
  auto keep = std::make_unique<GameObject>("Keep");
  keep->KeepAcrossScenes();
  Engine::Get().AdoptRoot(std::move(keep));
  Engine::Get().CreateRoot("Old");
  Engine::Get().LoadScene("Next");
  Engine::Get().LoadScene("Next");
  EXPECT_TRUE(Engine::Get().Find("Old")) << "a load waits for the end of the frame";
  Step();
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(Engine::Get().Find("Old"));
  EXPECT_TRUE(Engine::Get().Find("Keep"));
  EXPECT_TRUE(Engine::Get().Find("Fresh"));
  EXPECT_EQ(Engine::Get().Roots().front()->name(), "Keep") << "persistent objects run first";

  // A root kept after it was made (a phone sheet over the screen) also runs before the screen's objects, so
  // that it sees the back key first.
  g_calls.clear();
  Engine::Get().CreateRoot("Screen")->AddComponent<Recorder>("screen");
  // Made after Screen, so by order of creation it would run second; KeepAcrossScenes has to move
  // it ahead.
  GameObject* sheet = Engine::Get().CreateRoot("Sheet");
  sheet->AddComponent<Recorder>("sheet");
  sheet->KeepAcrossScenes();
  Step();
  const auto first = [](const std::string& call) { return std::find(g_calls.begin(), g_calls.end(), call); };
  EXPECT_LT(first("sheet.Update"), first("screen.Update"));
}

// Rises and falls with the Local objects alive. A task's locals live in its coroutine frame, so a
// return to 0 shows that they were destroyed, whether the task finished or was stopped.
int g_alive_locals = 0;
struct Local {
  Local() { ++g_alive_locals; }
  ~Local() { --g_alive_locals; }
};

class Worker : public Component {
 public:
  std::vector<std::string> log;
  Task Child(int n) {
    log.push_back("child " + std::to_string(n));
    co_await WaitFrame{};
    log.push_back("child done");
  }
  // Passes through each kind of wait in turn and logs after it, so the last entry of the log tells
  // how far the task has come. Local is declared first and so lives until the task ends.
  Task Main() {
    Local local;
    log.push_back("first step");
    co_await WaitFrame{};
    log.push_back("second frame");
    co_await Child(1);
    log.push_back("after child");
    co_await WaitSeconds{1.0};
    log.push_back("after a second");
    co_await WaitUntil{[this] { return ready; }};
    log.push_back("ready");
  }
  Task Fails() {
    // Waiting first makes the exception rise inside the engine's frame and not inside StartTask.
    co_await WaitFrame{};
    throw std::runtime_error("broken");
  }
  bool ready = false;
};

// World matrices are kept between moves: every way an object can move, or its parents, is seen.
TEST(Engine, WorldMatricesFollowEveryMoveOfAnObjectAndItsParents) {
  GameObject* root = Engine::Get().CreateRoot("Frame");
  GameObject* arm = root->AddChild("Arm");
  GameObject* hand = arm->AddChild("Hand");
  hand->SetLocalPosition({1, 0, 0});
  // Reading the position after a change also brings the kept matrix up to date, so a later change
  // that failed to mark it stale would show the old value here.
  const auto at = [](GameObject* o) { return o->WorldPosition(); };
  EXPECT_EQ(at(hand), Vec3(1, 0, 0));
  arm->SetLocalPosition({10, 0, 0});
  EXPECT_EQ(at(hand), Vec3(11, 0, 0));
  // The scale reaches the whole offset below the root: (10 + 1) * 2 = 22.
  root->SetLocalScale(2);
  EXPECT_EQ(at(hand), Vec3(22, 0, 0));
  hand->SetParent(root, true);  // keeps where it is in the world
  EXPECT_EQ(at(hand), Vec3(22, 0, 0));
  arm->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(at(hand), Vec3(22, 0, 0)) << "no longer under the arm";
  // Under the root's scale of 2, world (4, 6, 0) is stored as local (2, 3, 0), which the move to a
  // root of its own then keeps.
  hand->SetWorldPosition({4, 6, 0});
  EXPECT_EQ(at(hand), Vec3(4, 6, 0));
  EXPECT_EQ(hand->localPosition(), Vec3(2, 3, 0));
  hand->SetParent(nullptr, false);  // a root of its own, at its local place
  EXPECT_EQ(at(hand), Vec3(2, 3, 0));
  root->Destroy();
  hand->Destroy();
  Step();
}

TEST(Tasks, StepThroughFramesTimeAndOtherTasks) {
  GameObject* o = Engine::Get().CreateRoot("Worker");
  auto* w = o->AddComponent<Worker>();
  TaskRef ref = w->StartTask(w->Main());
  EXPECT_EQ(w->log, std::vector<std::string>{"first step"}) << "the first step runs at once";
  // One frame logs "second frame" and goes straight on into Child, whose first step runs within
  // the same frame.
  Step();
  EXPECT_EQ(w->log.back(), "child 1");
  Step();
  EXPECT_EQ(w->log.back(), "after child") << "a parent goes on in the frame its child ends";
  Step(30);
  EXPECT_EQ(w->log.back(), "after child");
  // With the 30 before it this makes 61 frames, about 1.017 seconds: one frame past the full
  // second, so rounding in the summed time cannot decide the result.
  Step(31);
  EXPECT_EQ(w->log.back(), "after a second");
  EXPECT_TRUE(ref.Running());
  w->ready = true;
  Step();
  EXPECT_EQ(w->log.back(), "ready");
  EXPECT_FALSE(ref.Running());
  EXPECT_EQ(g_alive_locals, 0);
}

TEST(Tasks, EndWithTheirOwnerAndFreeTheirLocals) {
  GameObject* o = Engine::Get().CreateRoot("Worker");
  auto* w = o->AddComponent<Worker>();
  TaskRef ref = w->StartTask(w->Main());
  EXPECT_EQ(g_alive_locals, 1);
  o->SetActive(false);
  EXPECT_FALSE(ref.Running());
  EXPECT_EQ(g_alive_locals, 0);
  o->SetActive(true);
  ref = w->StartTask(w->Main());
  o->Destroy();
  Step();
  EXPECT_FALSE(ref.Running());
  EXPECT_EQ(g_alive_locals, 0);
  ref.Stop();  // stopping an ended task is harmless
}

TEST(Tasks, AFailingTaskIsLoggedAndTheFrameGoesOn) {
  GameObject* o = Engine::Get().CreateRoot("Worker");
  auto* w = o->AddComponent<Worker>();
  std::vector<std::string> logged;
  SetLogListener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Exception) logged.emplace_back(text);
  });
  ExpectExceptions expected;
  w->StartTask(w->Fails());
  w->StartTask(w->Main());
  Step();
  // The listener writes to a local vector, so it has to be taken off before the test returns.
  SetLogListener(nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("broken"), std::string::npos);
  EXPECT_EQ(w->log.back(), "child 1") << "the other task went on in the same frame";
  o->Destroy();
  Step();
}

TEST(Physics, RaysSeeMovesOfTheFrameAndSkipInactiveAndEnclosingColliders) {
  GameObject* root = Engine::Get().CreateRoot("UI Root");
  // At this scale the piece at depth 200 lies at z 0.3125 in the world, and a radius of 30 becomes
  // about 0.047.
  root->SetLocalScale({1 / 640.f, 1 / 640.f, 1 / 640.f});
  GameObject* piece = root->AddChild("Piece");
  piece->AddComponent<SphereCollider>(30.f);
  piece->SetLocalPosition({0, 0, 200});
  GameObject* cell = root->AddChild("Cell");
  cell->AddComponent<SphereCollider>(30.f);
  // From one unit behind the cell, back toward the viewer, the ray meets the piece at depth 200.
  const Vec3 from = cell->WorldPosition() + Vec3(0, 0, 1);
  // From z = 1 along -z the ray reaches the piece at about z 0.36 and the cell at about 0.05, so
  // the piece must come first: hits are ordered by distance.
  auto hits = Physics::RaycastAll({from, {0, 0, -1}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, piece);
  EXPECT_EQ(hits[1].object, cell);
  auto fromCell = Physics::RaycastAll({cell->WorldPosition(), {0, 0, 1}});
  ASSERT_EQ(fromCell.size(), 1u) << "the collider that holds the origin is skipped";
  piece->SetLocalPosition({500, 0, 200});
  EXPECT_EQ(Physics::RaycastAll({from, {0, 0, -1}}).size(), 1u) << "a move in the same frame is seen";
  cell->SetActive(false);
  EXPECT_TRUE(Physics::RaycastAll({from, {0, 0, -1}}).empty());
}

}  // namespace
}  // namespace sixfold

namespace sixfold {
namespace {

class SelfStopper : public Component {
 public:
  int after = 0;
  // Has no wait in it, so it runs to its end inside StartTask; static, because it acts on the
  // target it is given and not on the component that runs it.
  static Task Deactivate(GameObject* target) {
    target->SetActive(false);
    co_return;
  }
  // The nested StartTask returns with this object already inactive. The coroutine is executing at
  // that moment, so its frame can be freed only once it suspends at the wait below; the increment
  // after the wait must not run.
  Task Main(Component* other) {
    // Another component's task turns this object off while this step is still running.
    other->StartTask(Deactivate(gameObject()));
    ++after;  // the step goes on to its end; the task stops there
    co_await WaitFrame{};
    ++after;
  }
};

TEST(Tasks, ATaskStoppedInTheMiddleOfItsStepEndsWhenTheStepEnds) {
  GameObject* o = Engine::Get().CreateRoot("Stopped");
  GameObject* other = Engine::Get().CreateRoot("Other");
  auto* s = o->AddComponent<SelfStopper>();
  auto* helper = other->AddComponent<Worker>();
  TaskRef ref = s->StartTask(s->Main(helper));
  EXPECT_EQ(s->after, 1);
  EXPECT_FALSE(ref.Running());
  Step(2);
  EXPECT_EQ(s->after, 1);
}

}  // namespace
}  // namespace sixfold

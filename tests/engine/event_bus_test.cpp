/*
 * Checks a ScriptEventSystem made anew in each test, with components on engine roots as its
 * listeners. The type of an event picks its subscribers, and Trigger calls them before it returns,
 * so the tests read what was heard right after it. Removing, destroying and leaving in the middle
 * of a delivery all have to leave the remaining subscriptions working.
 */
#include "engine/event_bus.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace sixfold {
namespace {

struct OnLanguageChanged {
  std::string code;
};
struct OnOther {};

class Listener : public Component {
 public:
  std::vector<std::string> heard;
  ScriptEventSystem* bus = nullptr;
  void Hear(const OnLanguageChanged& e) { heard.push_back(e.code); }
  void Ping() { heard.push_back("ping"); }
  // Drops its own subscriptions while Trigger is still going through the list; a is registered
  // before b, and b must still get the event.
  void LeaveWhileHearing(const OnLanguageChanged& e) {
    heard.push_back("leaving " + e.code);
    bus->UnregisterListenerAll(this);
  }
};

TEST(EventBus, DeliversInOrderOncePerRegistrationAndSkipsTheGone) {
  ScriptEventSystem bus;
  GameObject* o = Engine::Get().CreateRoot("A");
  auto* a = o->AddComponent<Listener>();
  auto* b = Engine::Get().CreateRoot("B")->AddComponent<Listener>();
  bus.RegisterListener(a, &Listener::Hear);
  bus.RegisterListener(a, &Listener::Hear);
  // Ping takes no event from which the type could be deduced, so the registration names it.
  bus.RegisterListener<OnLanguageChanged>(b, &Listener::Ping);
  bus.RegisterListener<OnOther>(a, &Listener::Ping);
  bus.Trigger(OnLanguageChanged{"ko"});
  EXPECT_EQ(a->heard, (std::vector<std::string>{"ko", "ko"}));
  EXPECT_EQ(b->heard, std::vector<std::string>{"ping"});
  bus.UnregisterListenerAll(a);
  bus.Trigger(OnLanguageChanged{"ja"});
  bus.Trigger(OnOther{});
  EXPECT_EQ(a->heard.size(), 2u) << "every subscription of the owner went, of every type";
  EXPECT_EQ(b->heard.size(), 2u);
  b->gameObject()->Destroy();
  // Destroyed objects go at the end of a frame, so without this one b would still hear the next
  // event.
  Engine::Get().Frame();
  bus.Trigger(OnLanguageChanged{"en"});  // a listener whose owner is gone is skipped, not called
  struct Nobody {};
  bus.Trigger(Nobody{});
}

TEST(EventBus, AListCanChangeWhileRaisedAndUnknownRemovalFails) {
  ScriptEventSystem bus;
  auto* a = Engine::Get().CreateRoot("A")->AddComponent<Listener>();
  auto* b = Engine::Get().CreateRoot("B")->AddComponent<Listener>();
  a->bus = &bus;
  bus.RegisterListener(a, &Listener::LeaveWhileHearing);
  bus.RegisterListener(b, &Listener::Hear);
  bus.Trigger(OnLanguageChanged{"ar"});
  EXPECT_EQ(a->heard, std::vector<std::string>{"leaving ar"});
  EXPECT_EQ(b->heard, std::vector<std::string>{"ar"});
  EXPECT_THROW(bus.UnregisterListener<OnLanguageChanged>(a, &Listener::Hear), std::logic_error);
  bus.UnregisterListener<OnLanguageChanged>(b, &Listener::Hear);
  EXPECT_EQ(bus.ListenerCount(), 0u);
  std::function<void(int)> none;
  EXPECT_FALSE(InvokeIfNotNull(none, 3));
  int got = 0;
  EXPECT_TRUE(InvokeIfNotNull(std::function<void(int)>([&](int v) { got = v; }), 3));
  EXPECT_EQ(got, 3);
}

}  // namespace
}  // namespace sixfold

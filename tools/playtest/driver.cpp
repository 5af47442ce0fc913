#include "driver.h"
#include "covered_popups.h"
#include "screen_reading.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "app/timings.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/task.h"
#include "engine/text.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {
namespace screen_reading {

void Walk(GameObject* o, const std::function<void(GameObject*)>& visit) {
  if (!o->activeSelf()) return;
  visit(o);
  for (const auto& child : o->children()) Walk(child.get(), visit);
}

void WalkAll(const std::function<void(GameObject*)>& visit) {
  std::vector<GameObject*> roots;
  for (const auto& r : Engine::Get().Roots()) roots.push_back(r.get());
  for (GameObject* r : roots) Walk(r, visit);
}

// Where a finger would touch an object: the middle of its touch area, its widget, or its position.
Vec2 CentreOf(GameObject* o) {
  if (auto* box = o->GetComponent<BoxCollider>())
    return Screen::WorldToScreen(Vec3(o->WorldMatrix() * glm::vec4(box->center, 1)));
  if (auto* sphere = o->GetComponent<SphereCollider>())
    return Screen::WorldToScreen(Vec3(o->WorldMatrix() * glm::vec4(sphere->center, 1)));
  if (auto* w = o->GetComponent<Widget>()) {
    Vec2 c[4];
    w->WindowCorners(c);
    return (c[0] + c[2]) * 0.5f;
  }
  return Screen::WorldToScreen(o->WorldPosition());
}

bool Visible(GameObject* o) {
  const Rect v = Screen::Viewport();
  const Vec2 c = CentreOf(o);
  if (!v.Contains(c)) return false;
  if (auto* w = o->GetComponent<Widget>()) {
    if (w->FinalAlpha() <= 0.01f) return false;
    if (Panel* p = w->panel(); p && !p->Visible(Screen::ScreenToWorld(c))) return false;
  }
  return true;
}

bool Reachable(GameObject* o) {
  GameObject* hit = TouchInput::Pick(CentreOf(o));
  return hit && (hit == o || hit->IsDescendantOf(o));
}

// The exit popup's confirmation ends the program, and with it the run: the monkey and the sweep play on
// instead. The same popup asking whether to go back to the main screen only leads to the menu.
bool LeavesTheGame(GameObject* button) {
  if (button->name() != "ClickOk") return false;
  for (GameObject* o = button->parent(); o; o = o->parent())
    for (const auto& c : o->components())
      if (const char* n = c->ControllerName(); n && std::string_view(n) == "ScriptPopupExit")
        return o->name() != "PopupGotoMain";
  return false;
}

}  // namespace screen_reading

using namespace screen_reading;

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool MatchesItself(GameObject* o, const std::string& name) {
  if (o->name() == name) return true;
  for (const auto& c : o->components()) {
    if (const char* n = c->ControllerName(); n && name == n) return true;
    if (auto* b = dynamic_cast<Button*>(c.get()))
      for (const auto& d : b->onClick)
        if (d.name == name) return true;
    if (auto* l = dynamic_cast<Label*>(c.get()); l && StripMarkup(l->text()) == name) return true;
  }
  return false;
}

// A name, a text or a handler; or "Holder/Name", one of those inside an object named Holder (a text that
// holds a slash, such as "1 / 80", matches as it stands first).
bool Matches(GameObject* o, const std::string& name) {
  if (MatchesItself(o, name)) return true;
  const size_t slash = name.find('/');
  if (slash == std::string::npos || !MatchesItself(o, name.substr(slash + 1))) return false;
  const std::string holder = name.substr(0, slash);
  for (GameObject* up = o->parent(); up; up = up->parent())
    if (up->name() == holder) return true;
  return false;
}

// A label's button, when the label lies on one.
GameObject* TapTarget(GameObject* o) {
  if (o->GetComponent<Collider>()) return o;
  for (GameObject* up = o->parent(); up; up = up->parent())
    if (up->GetComponent<Button>()) return up;
  return o;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

// Makes the frames after it spin without end, as a task that loops without waiting would: how the watchdog
// is seen to work.
class FrameHang : public Component {
 public:
  SIXFOLD_CONTROLLER(FrameHang)
  void Start() override { StartTask(Spin()); }

 private:
  static Task Spin() {
    co_await WaitFrame{};
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

Driver::Driver(Game& game) : m_game(game) {
  m_watchdog = std::make_unique<FrameWatchdog>(kFrameLimit, [](const std::string& line) {
    // The frame still runs on the main thread: nothing there can be waited for, so the program ends here.
    const std::string text = "playtest: " + line + ": a frame has run for more than " +
                             std::to_string(kFrameLimit.count()) + " s: the game froze\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
  });
}

Driver::~Driver() = default;

bool Driver::Step() {
  if (realTime) {
    using namespace std::chrono;
    const double now = duration<double>(steady_clock::now().time_since_epoch()).count();
    if (m_next_frame > now) std::this_thread::sleep_for(duration<double>(m_next_frame - now));
    m_next_frame = std::max(m_next_frame, now) + kFrame;
  }
  m_watchdog->FrameStarts(m_line);
  const bool going = m_game.Frame(kFrame);
  m_watchdog->FrameEnds();
  NoteShownLayers();
  return going;
}

void Driver::Frames(double seconds) {
  const int n = std::max(1, int(std::lround(seconds / kFrame)));
  for (int i = 0; i < n && !m_quit; ++i) m_quit = !Step();
}

bool Driver::Until(const std::function<bool()>& condition, double seconds) {
  return Until(condition, [seconds](double elapsed) { return elapsed < seconds; });
}

bool Driver::Until(const std::function<bool()>& condition, const std::function<bool(double)>& goOn) {
  for (double t = 0; goOn(t) && !m_quit; t += kFrame) {
    if (condition()) return true;
    m_quit = !Step();
  }
  return condition();
}

void Driver::Tap(Vec2 p) {
  Input::PointerMove(0, p);
  Input::PointerDown(0, p);
  Frames(kFrame);
  Input::PointerUp(0, p);
  Frames(kFrame);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Input::PointerMove(0, from);
  Input::PointerDown(0, from);
  Frames(kFrame);
  const int steps = std::max(2, int(seconds / kFrame));
  for (int i = 1; i <= steps; ++i) {
    Input::PointerMove(0, from + (to - from) * (float(i) / float(steps)));
    Frames(kFrame);
  }
  Input::PointerUp(0, to);
  Frames(kFrame);
}

GameObject* Driver::FindOnScreen(const std::string& name, bool reachable) {
  std::vector<GameObject*> found;
  WalkAll([&](GameObject* o) {
    if (!Matches(o, name) || !Visible(o)) return;
    GameObject* target = reachable ? TapTarget(o) : o;
    if (!reachable || Reachable(target)) found.push_back(target);
  });
  if (found.empty()) return nullptr;
  // Reading order: rows from the top, then from the left.
  std::sort(found.begin(), found.end(), [](GameObject* a, GameObject* b) {
    const Vec2 pa = CentreOf(a), pb = CentreOf(b);
    const int ra = int(pa.y / 24), rb = int(pb.y / 24);
    return ra != rb ? ra < rb : pa.x < pb.x;
  });
  return found.front();
}

std::string Driver::State() {
  nlohmann::ordered_json state;
  std::vector<std::string> controllers, buttons;
  nlohmann::json labels = nlohmann::json::array();
  std::set<std::string> seen;
  int pictures = 0;  // downloaded or captured pictures on screen, with their pixels
  WalkAll([&](GameObject* o) {
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (auto* t = dynamic_cast<TextureWidget*>(c.get()); t && t->texture && Visible(o)) ++pictures;
      if (const char* n = c->ControllerName(); n && seen.insert(n).second) controllers.push_back(n);
      if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isEnabled && Visible(o) && Reachable(o)) {
        for (const auto& d : b->onClick) buttons.push_back(d.name);
        buttons.push_back(o->name());
      }
      if (auto* l = dynamic_cast<Label*>(c.get()); l && !l->text().empty() && Visible(o)) {
        l->Refresh();
        labels.push_back({{"text", StripMarkup(l->text())}, {"overflows", l->overflows()}});
      }
    }
  });
  state["controllers"] = controllers;
  state["buttons"] = buttons;
  state["labels"] = labels;
  state["pictures"] = pictures;
  std::string line = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (stateHook) {
    std::string extra;
    stateHook(extra);
    if (!extra.empty()) line.insert(line.size() - 1, "," + extra);
  }
  return line;
}

namespace {
// Hangul syllables and letters in UTF-8: a text of the source language.
bool HasHangul(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b0 = uint8_t(text[i]), b1 = uint8_t(text[i + 1]);
    if ((b0 == 0xEA && b1 >= 0xB0) || (b0 >= 0xEB && b0 <= 0xEC) || (b0 == 0xED && b1 < 0x9F)) return true;
    if (b0 == 0xE3 && (b1 == 0x84 || b1 == 0x85 || b1 == 0x86)) return true;  // compatibility jamo
  }
  return false;
}
}  // namespace

namespace {
// The banner's layer (the stand-in network's): sheets and ads above it may cover it, pages beneath may not.
constexpr int kBannerDepth = 1000;

// The window row of the banner's upper edge while one shows; none without a banner.
std::optional<float> BannerTop() {
  for (const auto& root : Engine::Get().Roots()) {
    if (root->name() != "SampleBanner" || !root->activeSelf()) continue;
    GameObject* back = root->FindDeep("Back");
    auto* w = back && back->ActiveInHierarchy() ? back->GetComponent<Widget>() : nullptr;
    if (!w) continue;
    Vec2 c[4];
    w->WindowCorners(c);
    // Only the strip along the bottom of the window: the pages leave room for it.
    const Rect v = Screen::Viewport();
    if (std::max({c[0].y, c[1].y, c[2].y, c[3].y}) < v.y + v.h - 2) continue;
    return std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  }
  return std::nullopt;
}

// The depth of the panel at the top of an object's tree: what is drawn above what.
int RootDepth(GameObject* o) {
  const Panel* p = o->Root()->GetComponent<Panel>();
  return p ? p->depth : 0;
}

// Whether the text drawn by a label of a layer beneath the banner reaches below the banner's upper edge.
bool UnderTheBanner(GameObject* o, Label& l, std::optional<float> bannerTop) {
  if (!bannerTop || RootDepth(o) >= kBannerDepth || l.size.y <= 0) return false;
  Vec2 c[4];
  l.WindowCorners(c);
  const Vec2 middle = (c[0] + c[2]) * 0.5f;
  const float share = std::min(1.f, l.drawnSize().y / l.size.y);
  const Vec2 bottom = middle + (c[0] - c[1]) * (share / 2);
  if (bottom.y <= *bannerTop + 2) return false;
  // A label behind a popup is covered by more than the banner: the popup is what is looked at.
  const GameObject* above = TouchInput::Pick(middle);
  return !above || RootDepth(const_cast<GameObject*>(above)) <= RootDepth(o) ||
         RootDepth(const_cast<GameObject*>(above)) == kBannerDepth;
}
}  // namespace

std::vector<std::string> Driver::FaultyLabels() {
  const bool sourceShown = sourceTextShown ? sourceTextShown() : true;
  std::vector<std::string> faults;
  const std::optional<float> bannerTop = BannerTop();
  WalkAll([&](GameObject* o) {
    for (const auto& c : o->components()) {
      auto* l = dynamic_cast<Label*>(c.get());
      if (!l || !c->enabled() || l->text().empty() || !Visible(o)) continue;
      l->Refresh();
      const std::string text = StripMarkup(l->text());
      if (l->overflows()) faults.push_back("overflows: " + text);
      if (l->missingGlyphs()) faults.push_back("lacks a glyph: " + text);
      if (l->breaksAWord()) faults.push_back("cuts a word: " + text);
      if (UnderTheBanner(o, *l, bannerTop)) faults.push_back("under the banner: " + text);
      if (!sourceShown && HasHangul(text)) faults.push_back("untranslated: " + text);
    }
  });
  return faults;
}

std::string Driver::Monkey(uint32_t seed, int steps) {
  Random random(seed);
  std::set<std::string> reached;
  double stuck = 0, covered = 0;
  for (int step = 0; step < steps; ++step) {
    // A popup out of reach for longer than a transition takes.
    if (const std::string why = CoveredPopup(); why.empty()) {
      covered = 0;
    } else if ((covered += 0.2) > 5) {
      return "a dead end: " + why;
    }
    std::vector<GameObject*> buttons;
    WalkAll([&](GameObject* o) {
      for (const auto& c : o->components()) {
        if (const char* n = c->ControllerName()) reached.insert(n);
        if (auto* b = dynamic_cast<Button*>(c.get());
            b && b->isEnabled && Visible(o) && Reachable(o) && !LeavesTheGame(o))
          buttons.push_back(o);
      }
    });
    const int roll = random.Range(0, 100);
    if (buttons.empty()) {
      stuck += 0.5;
      if (stuck > 30) return "a dead end: nothing to touch for 30 s";
      if (roll < 30) Input::BackKey();
      Frames(0.5);
      continue;
    }
    stuck = 0;
    if (roll < 70) {
      Tap(CentreOf(buttons[size_t(random.Range(0, int(buttons.size())))]));
    } else if (roll < 82) {
      const Rect v = Screen::Viewport();
      const Vec2 a{v.x + random.Range(0.f, v.w), v.y + random.Range(0.f, v.h)};
      const Vec2 b{v.x + random.Range(0.f, v.w), v.y + random.Range(0.f, v.h)};
      Drag(a, b, 0.3);
    } else if (roll < 90) {
      Input::BackKey();
      Frames(kFrame);
    } else if (roll < 94) {
      m_game.SetPaused(true);
      Frames(kFrame);
      m_game.SetPaused(false);
    } else if (roll < 97) {
      DeviceFacts::reachable = !DeviceFacts::reachable;
    } else {
      Frames(1);
    }
    Frames(0.2);
    if (!m_failure.empty()) return m_failure;
    if (invariantHook) {
      if (std::string broken = invariantHook(); !broken.empty()) return broken;
    }
    if (m_quit) break;  // the player chose to leave the game
  }
  DeviceFacts::reachable = true;
  std::cout << "reached:";
  for (const auto& r : reached) std::cout << ' ' << r;
  std::cout << std::endl;
  return {};
}

std::string Driver::Command(const std::string& raw) {
  const std::string line(Trim(raw));
  if (line.empty() || line[0] == '#') return {};
  const std::vector<std::string> w = SplitWords(line);
  const std::string& cmd = w[0];
  const std::string rest = line.size() > cmd.size() ? std::string(Trim(line.substr(cmd.size()))) : "";
  const auto number = [&](size_t i) { return i < w.size() ? ParseFloat(w[i]) : std::nullopt; };
  if (cmd == "wait") {
    const auto s = number(1);
    if (!s || *s < 0) return "wait needs a number of seconds";
    Frames(*s);
  } else if (cmd == "until") {
    if (!Until([&] { return FindOnScreen(rest, false) != nullptr; }))
      return rest + " did not appear within 30 s";
  } else if (cmd == "absent") {
    if (FindOnScreen(rest, false)) return rest + " is on the screen";
  } else if (cmd == "tap") {
    // A popup open out of reach is a dead end, even where something else could be tapped.
    GameObject* target = nullptr;
    if (!Until([&] { return (target = FindOnScreen(rest, true)) != nullptr && CoveredPopup().empty(); })) {
      if (std::string covered = CoveredPopup(); !covered.empty()) return "a dead end: " + covered;
      return "nothing a finger could tap is named " + rest;
    }
    Tap(CentreOf(target));
  } else if (cmd == "tap-if") {
    // What may or may not come (an interstitial, a notice): tapped if it shows within a second.
    GameObject* target = nullptr;
    if (Until([&] { return (target = FindOnScreen(rest, true)) != nullptr; }, 1)) Tap(CentreOf(target));
  } else if (cmd == "memory") {
    std::cout << "resident MiB " << Timings::ResidentKiB() / 1024 << std::endl;
  } else if (cmd == "drag") {
    const auto x1 = number(1), y1 = number(2), x2 = number(3), y2 = number(4);
    if (!x1 || !y1 || !x2 || !y2) return "drag needs X1 Y1 X2 Y2";
    Drag(Screen::ReferenceToWindow({*x1, *y1}), Screen::ReferenceToWindow({*x2, *y2}));
  } else if (cmd == "type") {
    Input::TypeText(rest);
    Frames(kFrame);
  } else if (cmd == "back") {
    Input::BackKey();
    Frames(kFrame);
  } else if (cmd == "solve") {
    if (!solveHook) return "solve: there is no stage here";
    return solveHook(*this);
  } else if (cmd == "settle") {
    if (!settleHook || !waitingHook) return "settle: the game offers no way to tell";
    // Asked again every few seconds: an upload whose answer was lost waits for the next one. The limit is
    // 120 s of time in which the game may use its link, and 240 s in all.
    double sinceAsked = 0, heldBack = 0;
    settleHook();
    if (!Until(
            [&] {
              if ((sinceAsked += kFrame) > 5) {
                sinceAsked = 0;
                settleHook();
              }
              if (holdingBackHook && holdingBackHook() && heldBack < 120) heldBack += kFrame;
              return waitingHook().empty();
            },
            [&](double elapsed) { return elapsed < 120 + heldBack; }))
      return "the game still waits after 120 s: " + waitingHook();
  } else if (cmd == "network") {
    if (rest != "on" && rest != "off") return "network takes on or off";
    DeviceFacts::reachable = rest == "on";
    Frames(kFrame);
  } else if (cmd == "pause" || cmd == "resume") {
    m_game.SetPaused(cmd == "pause");
    Frames(kFrame);
  } else if (cmd == "clock") {
    const auto h = number(1);
    if (!h) return "clock needs a number of hours";
    WallClock::Move(std::chrono::seconds(int64_t(*h * 3600)));
    Frames(kFrame);
  } else if (cmd == "shot") {
    if (rest.empty()) return "shot needs a file name";
    m_game.Draw();
    // A bare name lands in the folder PLAYTEST_SHOTS names, or else in the game's data folder.
    fs::path file(rest);
    if (file.is_relative()) {
      const char* folder = std::getenv("PLAYTEST_SHOTS");
      file = fs::path(folder && *folder ? folder : dataDir.c_str()) / file;
    }
    if (!m_game.host().SavePng(file.string())) return "could not save " + file.string();
  } else if (cmd == "labels") {
    // A text after the command may show in any language (a language's own name in the picker).
    std::vector<std::string> faults = FaultyLabels();
    if (!rest.empty()) std::erase(faults, "untranslated: " + rest);
    if (!faults.empty()) {
      std::string all = "labels at fault:";
      for (const auto& f : faults) all += "\n  " + f;
      return all;
    }
  } else if (cmd == "state") {
    std::cout << State() << std::endl;
  } else if (cmd == "hang") {
    Engine::Get().CreateRoot("FrameHang")->AddComponent<FrameHang>();
    Frames(kFrame * 3);
    return "a hung frame returned";
  } else if (cmd == "sweep") {
    const auto screen = number(1), from = number(2);
    if (!screen) return "sweep needs the screen's number";
    return Sweep(int(*screen), from ? int(*from) : 0);
  } else if (cmd == "monkey") {
    const auto seed = number(1), steps = number(2);
    if (!seed || !steps) return "monkey needs SEED STEPS";
    return Monkey(uint32_t(*seed), int(*steps));
  } else {
    return "unknown command " + cmd;
  }
  return m_failure;
}

int Driver::Run(std::istream& script) {
  SetLogListener([this](LogLevel level, std::string_view text) {
    if (level == LogLevel::Exception && m_failure.empty())
      m_failure = "the game logged an exception: " + std::string(text);
  });
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    m_line = "line " + std::to_string(number) + " (" + std::string(Trim(line)) + ")";
    if (m_quit) {
      std::cerr << "playtest: the game quit before line " << number << std::endl;
      return 0;
    }
    const std::string failure = Command(line);
    if (!failure.empty()) {
      std::cerr << "playtest: " << m_line << ": " << failure << std::endl;
      return 1;
    }
  }
  return 0;
}

}  // namespace sixfold

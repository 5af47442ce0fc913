// The sweep: every button that a finger can reach on the screen is pressed in turn, and a press that changes
// nothing a player could notice (no screen or popup opening or closing, no label, picture, figure or setting
// changing, no request, no scene) is a dead button. After each press the screen is brought back as it was:
// what went by itself, a toggle pressed again, or the back key. A press whose effect cannot be undone so (a
// purchase, a tab, a deletion) stops the sweep with the number of the last button pressed, and the caller
// plays the way here again on a fresh game and sweeps on from the next one.
#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "covered_popups.h"
#include "driver.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "screen_reading.h"
#include "ui/anim/af_sprite_ani.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
using namespace screen_reading;

namespace {

using Print = std::map<std::string, std::string>;

// The active objects with a path of names from their root (a repeated name gets its rank among its
// siblings), so that an object rebuilt in the same place has the same path.
void WalkPaths(GameObject* o, const std::string& path,
               const std::function<void(GameObject*, const std::string&)>& visit) {
  if (!o->activeSelf()) return;
  visit(o, path);
  std::map<std::string, int> seen;
  for (const auto& child : o->children()) {
    const int rank = seen[child->name()]++;
    WalkPaths(child.get(), path + "/" + child->name() + (rank ? "#" + std::to_string(rank) : ""), visit);
  }
}

void WalkAllPaths(const std::function<void(GameObject*, const std::string&)>& visit) {
  std::vector<GameObject*> roots;
  for (const auto& r : Engine::Get().Roots()) roots.push_back(r.get());
  std::map<std::string, int> seen;
  for (GameObject* r : roots) {
    const int rank = seen[r->name()]++;
    WalkPaths(r, r->name() + (rank ? "#" + std::to_string(rank) : ""), visit);
  }
}

std::string ColourText(const Color& c) { return fmt::format("{:.2f},{:.2f},{:.2f}", c.r, c.g, c.b); }

// What a player could notice of the game now.
Print Fingerprint() {
  Print print;
  print["scene"] = Engine::Get().SceneName();
  WalkAllPaths([&](GameObject* o, const std::string& path) {
    const bool animated = o->GetComponent<AF_SPRITE_ANI>() != nullptr;
    // What lives across scenes (the services, a phone's screens) is made once, when first needed.
    const std::string kind = o->Root()->persistent() ? "service " : "controller ";
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (const char* n = c->ControllerName()) print[kind + path + " " + n] = "";
      if (auto* b = dynamic_cast<Button*>(c.get()); b && Visible(o) && Reachable(o))
        print["button " + path] =
            std::string(b->isEnabled ? "on " : "off ") + (b->tint ? ColourText(b->tint->color) : "");
      if (auto* l = dynamic_cast<Label*>(c.get()); l && !l->text().empty() && Visible(o))
        print["label " + path] = StripMarkup(l->text());
      if (auto* a = dynamic_cast<AF_SPRITE_ANI*>(c.get()))
        print["animation " + path] = std::to_string(a->GetAnimationID());
      if (auto* s = dynamic_cast<Sprite*>(c.get()); s && !animated && Visible(o))
        print["sprite " + path] = s->spriteName();
    }
  });
  if (Driver::fingerprintHook) Driver::fingerprintHook(print);
  return print;
}

// A key without the ranks of repeated names: what changes by itself in one of a row of like objects (the
// drifting pictures of a background, the countdowns of a list) may change in any of them.
std::string Kind(const std::string& key) {
  std::string kind;
  for (size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '#') {
      while (i + 1 < key.size() && std::isdigit(static_cast<unsigned char>(key[i + 1]))) ++i;
      continue;
    }
    kind += key[i];
  }
  return kind;
}

// The first thing that differs, leaving out what changes by itself; empty when nothing does.
std::string Difference(const Print& a, const Print& b, const std::set<std::string>& noisy) {
  const auto quiet = [&](const std::string& key) { return !noisy.count(key) && !noisy.count(Kind(key)); };
  for (const auto& [key, value] : a) {
    if (!quiet(key)) continue;
    const auto it = b.find(key);
    if (it == b.end()) return key + " went";
    if (it->second != value) return key + ": " + value + " -> " + it->second;
  }
  for (const auto& [key, value] : b)
    if (quiet(key) && !a.count(key)) return key + " came";
  return {};
}

void CountChanges(const Print& a, const Print& b, std::map<std::string, int>& changes) {
  for (const auto& [key, value] : a)
    if (auto it = b.find(key); it == b.end() || it->second != value) ++changes[Kind(key)];
  for (const auto& [key, value] : b)
    if (!a.count(key)) ++changes[Kind(key)];
}

// Whether a key belongs to the object at the path or to something under it.
bool Under(const std::string& key, const std::string& path) {
  const size_t at = key.find(' ');
  if (at == std::string::npos || key.compare(at + 1, path.size(), path) != 0) return false;
  const size_t end = at + 1 + path.size();
  return end == key.size() || key[end] == '/' || key[end] == ' ';
}

std::string PathOf(GameObject* target) {
  std::string found;
  WalkAllPaths([&](GameObject* o, const std::string& path) {
    if (o == target) found = path;
  });
  return found;
}

// The buttons a finger can press now, in tree order, by path.
std::vector<std::pair<std::string, GameObject*>> PressableButtons() {
  std::vector<std::pair<std::string, GameObject*>> found;
  WalkAllPaths([&](GameObject* o, const std::string& path) {
    auto* b = o->GetComponent<Button>();
    if (b && b->enabled() && b->isEnabled && Visible(o) && Reachable(o) && !LeavesTheGame(o))
      found.emplace_back(path, o);
  });
  return found;
}

std::string ActionOf(GameObject* o) {
  if (auto* b = o->GetComponent<Button>())
    for (const auto& d : b->onClick)
      if (!d.name.empty()) return d.name;
  return o->name();
}

}  // namespace

std::string Driver::Sweep(int screen, int from) {
  std::set<std::string> noisy;
  // Settled first: what is still opening or loading has come.
  Print before = Fingerprint();
  for (int still = 0, frame = 0; still < 30 && frame < 600; ++frame) {
    Frames(1.0 / 60);
    Print now = Fingerprint();
    still = now == before ? still + 1 : 0;
    before = std::move(now);
  }
  // What changes by itself again and again (a countdown, a clock, a drifting picture) is not a press's doing;
  // what changes once (a notice that goes) is only settling.
  std::map<std::string, int> changes;
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1.0 / 60);
    Print now = Fingerprint();
    CountChanges(before, now, changes);
    before = std::move(now);
  }
  for (const auto& [kind, times] : changes)
    if (times > 1) noisy.insert(kind);
  if (std::string covered = CoveredPopup(); !covered.empty())
    return fmt::format("sweep {}: a dead end: {}", screen, covered);
  const Print start = Fingerprint();
  const auto buttons = PressableButtons();
  // The rows of a list share their action: the first two of a run stand for the rest.
  std::vector<std::string> actions;
  std::vector<bool> stands;
  for (size_t i = 0; i < buttons.size(); ++i) {
    actions.push_back(ActionOf(buttons[i].second));
    stands.push_back(i < 2 || actions[i] != actions[i - 1] || actions[i] != actions[i - 2]);
  }
  // The screen is back when all but what stays done is as it was: a request once sent stays sent, and what a
  // visit stores (a downloaded list, a time) stays stored, and a service once started stays.
  const auto lasting = [](const std::string& key) {
    return key == "request" || key.starts_with("setting ") || key.starts_with("service ");
  };
  std::set<std::string> settled = noisy;
  for (const auto& [key, value] : start)
    if (lasting(key)) settled.insert(key);
  const auto unsettled = [&] {
    const Print now = Fingerprint();
    std::set<std::string> ignored = settled;
    for (const auto& [key, value] : now)
      if (lasting(key)) ignored.insert(key);
    return Difference(start, now, ignored);
  };
  const auto same = [&] { return unsettled().empty(); };
  std::vector<std::string> dead;
  int alive = 0, count = 0;
  for (int i = from; i < int(buttons.size()); ++i) {
    if (!stands[size_t(i)]) continue;
    const std::string& path = buttons[size_t(i)].first;
    // What came back may take a moment to take touches again (a notice over it that goes).
    GameObject* button = nullptr;
    Until(
        [&] {
          for (const auto& [p, o] : PressableButtons())
            if (p == path) button = o;
          return button != nullptr;
        },
        3.0);
    if (!button && i > from) {
      // Out of reach after what came before: a fresh game presses it.
      std::cout << "sweep " << screen << " stopped after " << i - 1 << " (" << path << " is out of reach)"
                << std::endl;
      return fmt::format("sweep {} stopped after {}", screen, i - 1);
    }
    if (!button) return fmt::format("sweep {}: button {} ({}) is out of reach", screen, i, path);
    const std::string& action = actions[size_t(i)];
    ++count;
    const Print base = Fingerprint();
    // Whether the press may rightly change nothing is asked before it: the press may change the answer.
    const std::string inert = inertHook ? inertHook(action, button) : "";
    // A press that closes its screen as it answers must also do what the answer asks.
    GameObject* answering = answeringHook ? answeringHook(action, button) : nullptr;
    const std::string closing = answering ? PathOf(answering) : "";
    const auto changed = [&] {
      Print now = Fingerprint();
      if (!closing.empty()) {
        // Nor what its closing uncovers: the buttons under it that a finger reaches again.
        const auto closes = [&](const auto& entry) {
          return Under(entry.first, closing) || entry.first.starts_with("button ");
        };
        Print then = base;
        std::erase_if(now, closes);
        std::erase_if(then, closes);
        return Difference(then, now, noisy);
      }
      return Difference(base, now, noisy);
    };
    std::string change;
    const auto pressed = [&] {
      // A button on a moving strip may slide from under the finger between the aim and the press: one that
      // is no longer where the finger came down is pressed again once a finger reaches it.
      for (int tries = 0; tries < 3; ++tries) {
        const Vec2 aim = CentreOf(button);
        Tap(aim);
        if (Until([&] { return !(change = changed()).empty(); }, 2.0)) return true;
        GameObject* again = nullptr;
        const bool reached = Until(
            [&] {
              for (const auto& [p, o] : PressableButtons())
                if (p == path) again = o;
              return again != nullptr;
            },
            8.0);
        if (!reached) return false;
        const Vec2 now = CentreOf(again);
        if (again == button && std::abs(now.x - aim.x) < 1 && std::abs(now.y - aim.y) < 1) return false;
        button = again;
      }
      return false;
    };
    if (pressed()) {
      // What the press opened must stand within reach once it has come.
      Frames(0.6);
      if (std::string covered = CoveredPopup(); !covered.empty())
        return fmt::format("sweep {}: {} leads to a dead end: {}", screen, action, covered);
      ++alive;
      std::cout << "sweep " << screen << " pressed " << i << " " << action << ": " << change << std::endl;
    } else if (!inert.empty()) {
      std::cout << "sweep " << screen << ": " << action << " changes nothing: " << inert << std::endl;
    } else {
      std::cout << "sweep " << screen << " dead: " << action << " (" << path << ")" << std::endl;
      dead.push_back(action + " (" + path + ")");
    }
    // Back to the screen as it was: what goes by itself, a toggle pressed again, the back key.
    bool back = Until(same, 3.5);
    if (!back) {
      for (const auto& [p, o] : PressableButtons())
        if (p == path) {
          Tap(CentreOf(o));
          back = Until(same, 2.0);
          break;
        }
    }
    for (int tries = 0; !back && tries < 3; ++tries) {
      Input::BackKey();
      back = Until(same, 3.0);
    }
    // What came back (a popup opened again) may still be opening, when it takes no touch.
    if (back) Frames(0.6);
    bool last = true;
    for (int j = i + 1; j < int(buttons.size()); ++j) last = last && !stands[size_t(j)];
    if (!back && !last) {
      std::cout << "sweep " << screen << " stopped after " << i << " (" << action << ": " << unsettled()
                << ")" << std::endl;
      return fmt::format("sweep {} stopped after {}", screen, i);
    }
  }
  std::cout << "sweep " << screen << " from " << from << ": " << count << " pressed, " << alive
            << " changed something" << std::endl;
  if (dead.empty()) return {};
  std::string all = fmt::format("sweep {}: buttons that change nothing:", screen);
  for (const auto& d : dead) all += "\n  " + d;
  return all;
}

}  // namespace sixfold

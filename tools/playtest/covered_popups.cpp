// Popups a finger cannot reach: a popup that stands ready, whose title or buttons lie under a layer that was
// on the screen before it came (the card it was opened under, an ad that stays on top). A layer that came
// after it (a notice it opened, a phone's page, a transition) covers it rightly, for as long as it stays.
#include "covered_popups.h"

#include <map>

#include "screen_reading.h"
#include "ui/hub/popup_base.h"
#include "widgets/button.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold::screen_reading {
namespace {

// The frame in which each shown layer (an object with a panel) was first seen, by identity, while it shows.
std::map<uint64_t, long> g_shownSince;
long g_frame = 0;

GameObject* LayerOf(GameObject* o) {
  for (GameObject* up = o; up; up = up->parent())
    if (up->GetComponent<Panel>()) return up;
  return o->Root();
}

long ShownSince(GameObject* layer) {
  const auto it = g_shownSince.find(layer->Identity());
  return it == g_shownSince.end() ? g_frame : it->second;
}

// What lies on a part of the popup, when it is a layer older than the popup; none when a finger reaches the
// part, or what covers it came later.
GameObject* OlderCover(GameObject* popup, GameObject* part) {
  GameObject* hit = TouchInput::Pick(CentreOf(part));
  if (!hit || hit == popup || hit->IsDescendantOf(popup)) return nullptr;
  GameObject* layer = LayerOf(hit);
  return ShownSince(layer) < ShownSince(popup) ? layer : nullptr;
}

}  // namespace

void NoteShownLayers() {
  std::map<uint64_t, long> now;
  ++g_frame;
  WalkAll([&](GameObject* o) {
    if (!o->GetComponent<Panel>()) return;
    const auto it = g_shownSince.find(o->Identity());
    now[o->Identity()] = it == g_shownSince.end() ? g_frame : it->second;
  });
  g_shownSince = std::move(now);
}

std::string CoveredPopup() {
  std::string found;
  WalkAll([&](GameObject* o) {
    auto* popup = found.empty() ? o->GetComponent<PopupController>() : nullptr;
    if (!popup || !popup->enabled() || !popup->Ready()) return;
    std::vector<GameObject*> parts;
    if (GameObject* title = o->FindDeep("Title"); title && title->ActiveInHierarchy() && Visible(title))
      parts.push_back(title);
    Walk(o, [&](GameObject* part) {
      auto* b = part->GetComponent<Button>();
      if (b && b->isEnabled && part->name() != "Shade" && Visible(part)) parts.push_back(part);
    });
    for (GameObject* part : parts)
      if (GameObject* cover = OlderCover(o, part)) {
        const char* name = popup->ControllerName();
        found = std::string(name ? name : o->name().c_str()) + " is open under " + cover->name() + " (at " +
                part->name() + "): no finger can reach it";
        return;
      }
  });
  return found;
}

}  // namespace sixfold::screen_reading

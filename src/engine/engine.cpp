#include "engine/engine.h"

#include <algorithm>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/device.h"
#include "engine/screen.h"
#include "engine/svg.h"
#include "engine/time.h"

namespace sixfold {
namespace {
// A new scene's first second rasterises its art and lays out its text through buffers it then frees, after
// the last scene's objects went: the allocator keeps those pages unless asked.
constexpr int64_t kSettleFrames = 60;

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

[[maybe_unused]] const bool kFresh = [] {
  OnFreshState(FreshOrder::Objects, [] { Engine::Get().Clear(); });
  KeepInitialValues(
      Time::time, Time::realtime, Time::deltaTime, Time::unscaledDeltaTime, Time::timeScale, Time::frameCount,
      Screen::windowWidth, Screen::windowHeight, Screen::dpi, DeviceFacts::platform, DeviceFacts::isEditor,
      DeviceFacts::buildType, DeviceFacts::systemLanguage, DeviceFacts::deviceId, DeviceFacts::deviceModel,
      DeviceFacts::appVersion, DeviceFacts::dpi, DeviceFacts::systemMemoryMB, DeviceFacts::reachable);
  return true;
}();
}  // namespace

Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

void Engine::Failed(const char* what, const char* reason) {
  if (reason)
    LogException("{} failed: {}", what, reason);
  else
    LogException("{} failed", what);
}

GameObject* Engine::CreateRoot(std::string name) {
  return AdoptRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject* Engine::AdoptRoot(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  raw->m_parent = nullptr;
  raw->m_is_root = true;
  ++GameObject::s_moves, ++GameObject::s_structure;
  // Persistent roots come first, so that they run before the screens.
  auto at = m_roots.end();
  if (raw->m_persistent)
    at = std::find_if(m_roots.begin(), m_roots.end(), [](const auto& r) { return !r->m_persistent; });
  m_roots.insert(at, std::move(object));
  if (raw->m_active) raw->ActivationChanged(true);
  return raw;
}

void Engine::RootBecamePersistent(GameObject* root) {
  const auto it =
      std::find_if(m_roots.begin(), m_roots.end(), [root](const auto& r) { return r.get() == root; });
  if (it == m_roots.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  m_roots.erase(it);
  ++GameObject::s_structure;
  const auto at =
      std::find_if(m_roots.begin(), m_roots.end(), [](const auto& r) { return !r->m_persistent; });
  m_roots.insert(at, std::move(owned));
}

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject* object) {
  for (auto it = m_roots.begin(); it != m_roots.end(); ++it) {
    if (it->get() != object) continue;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_roots.erase(it);
    owned->m_is_root = false;
    ++GameObject::s_structure;
    return owned;
  }
  return nullptr;
}

bool Engine::IsRoot(const GameObject* object) const { return object && object->IsRoot(); }

GameObject* Engine::Find(std::string_view name) {
  for (const auto& root : m_roots) {
    if (!root->ActiveInHierarchy()) continue;
    GameObject* found = root->FindDeep(name);
    if (found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  m_scenes[name] = std::move(builder);
}
void Engine::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  m_templates[path] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) { m_pending_scene = name; }

std::unique_ptr<GameObject> Engine::Instantiate(const std::string& path) {
  const auto it = m_templates.find(path);
  if (it == m_templates.end()) {
    LogError("no template {}", path);
    return nullptr;
  }
  return it->second();
}

GameObject* Engine::InstantiateUnder(const std::string& path, GameObject* parent) {
  std::unique_ptr<GameObject> object = Instantiate(path);
  if (!object) return nullptr;
  return parent ? parent->AdoptChild(std::move(object)) : AdoptRoot(std::move(object));
}

void Engine::CollectLive(GameObject* object, std::vector<Weak<Component>>& out) {
  if (!object->m_active) return;
  for (const auto& c : object->m_components)
    if (c->m_enabled) out.emplace_back(c.get());
  for (const auto& child : object->m_children) CollectLive(child.get(), out);
}

void Engine::CollectLive(GameObject* object, std::vector<Component*>& out) {
  if (!object->m_active) return;
  for (const auto& c : object->m_components)
    if (c->m_enabled) out.push_back(c.get());
  for (const auto& child : object->m_children) CollectLive(child.get(), out);
}

void Engine::Frame() {
  ++Time::frameCount;
  m_scene_loaded = false;
  if (Time::frameCount == m_return_memory_at) {
    // The art only the last scene drew goes once the new one has drawn what it shares of it.
    if (std::exchange(m_release_rasters, false)) ReleaseUnusedRasters();
    ReturnFreeMemory();
  }
  // Objects are freed only at the end of the frame, so the components gathered here stay valid until then.
  // They are gathered again only when what is live has changed; once it changes during the frame, each is
  // asked again whether it is still active, since an earlier one may have turned it off.
  if (m_liveStamp != GameObject::s_structure) {
    m_live.clear();
    for (const auto& root : m_roots) CollectLive(root.get(), m_live);
    m_liveStamp = GameObject::s_structure;
    // Only those with a step to take are kept: a steady screen's many started components without an
    // `Update` of their own are not touched at all.
    m_late.clear();
    for (Component* c : m_live)
      if (c->m_late_updates) m_late.push_back(c);
    std::erase_if(m_live, [](const Component* c) { return c->m_started && !c->m_updates; });
  }
  const auto stillLive = [this](const Component* c) {
    return m_liveStamp == GameObject::s_structure || c->ActiveAndEnabled();
  };
  for (Component* c : m_live) {
    if (!stillLive(c)) continue;
    if (!c->m_started) {
      c->m_started = true;
      Guard("Start", [c] { c->Start(); });
      if (!stillLive(c)) continue;
    }
    if (c->m_updates) Guard("Update", [c] { c->Update(); });
  }
  tasks::ResumeFrame();
  for (Component* c : m_late)
    if (c->m_started && stillLive(c)) Guard("LateUpdate", [c] { c->LateUpdate(); });
  tasks::ResumeEndOfFrame();

  // The end of the frame: destruction, a scene load, then whatever waits for the end (saving).
  while (!m_pending_destroy.empty()) {
    std::vector<Weak<GameObject>> pending;
    pending.swap(m_pending_destroy);
    for (auto& weak : pending)
      if (GameObject* o = weak.Get()) DestroyNow(o);
  }
  LoadPendingScene();
  for (auto& action : m_end_of_frame) Guard("end of frame", action);
}

void Engine::QueueDestroy(GameObject* object) { m_pending_destroy.emplace_back(object); }

void Engine::DestroyNow(GameObject* object) {
  if (object->ActiveInHierarchy()) object->ActivationChanged(false);
  std::vector<Component*> all;
  object->GetComponentsInChildren<Component>(all, true);
  for (Component* c : all) {
    tasks::StopOwnedBy(c);
    if (c->m_awoken) Guard("OnDestroy", [c] { c->OnDestroy(); });
  }
  std::unique_ptr<GameObject> owned = object->Detach();
  owned.reset();
}

void Engine::LoadPendingScene() {
  if (m_pending_scene.empty()) return;
  const std::string name = std::exchange(m_pending_scene, {});
  const auto it = m_scenes.find(name);
  if (it == m_scenes.end()) {
    LogError("no scene {}", name);
    return;
  }
  std::vector<Weak<GameObject>> doomed;
  for (const auto& root : m_roots)
    if (!root->m_persistent) doomed.emplace_back(root.get());
  for (auto& weak : doomed)
    if (GameObject* o = weak.Get()) DestroyNow(o);
  // The art only the last scenes drew stays until the new one settles, so that what they share (the ground,
  // the blocks) is not rasterised again; the rasters' budget bounds it when scenes follow each other fast.
  m_release_rasters = true;
  m_scene = name;
  Guard("scene load", it->second);
  m_scene_loaded = true;
  m_return_memory_at = Time::frameCount + kSettleFrames;
}

void Engine::Pause() {
  if (m_paused) return;
  m_paused = true;
  std::vector<Weak<Component>> live;
  for (const auto& root : m_roots) CollectLive(root.get(), live);
  for (auto& weak : live)
    if (Component* c = weak.Get()) Guard("OnPause", [c] { c->OnPause(); });
}

void Engine::Resume() {
  if (!m_paused) return;
  m_paused = false;
  std::vector<Weak<Component>> live;
  for (const auto& root : m_roots) CollectLive(root.get(), live);
  for (auto& weak : live)
    if (Component* c = weak.Get()) Guard("OnResume", [c] { c->OnResume(); });
}

void Engine::Quit() {
  std::vector<Weak<Component>> live;
  for (const auto& root : m_roots) CollectLive(root.get(), live);
  for (auto& weak : live)
    if (Component* c = weak.Get()) Guard("OnQuit", [c] { c->OnQuit(); });
  std::vector<Weak<GameObject>> all;
  for (const auto& root : m_roots) all.emplace_back(root.get());
  for (auto& weak : all)
    if (GameObject* o = weak.Get()) DestroyNow(o);
  for (auto& action : m_end_of_frame) Guard("end of frame", action);
}

void Engine::Clear() {
  // An ending object may make another: those go in the next round, and what is still made after a few goes
  // without its last calls.
  for (int round = 0; round < 4 && !m_roots.empty(); ++round) {
    std::vector<Weak<GameObject>> all;
    for (const auto& root : m_roots) all.emplace_back(root.get());
    for (auto& weak : all)
      if (GameObject* o = weak.Get()) DestroyNow(o);
  }
  *this = Engine();
}

}  // namespace sixfold

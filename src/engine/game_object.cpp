/*
 * Keeps the tree of objects and components: a parent owns its children, and the engine owns the
 * roots. Changes of structure or activity raise `s_structure`, which makes `Engine::Frame` gather
 * its live components again; changes of place raise `s_moves`, which makes cached world matrices
 * check themselves. Activity passes down through `ActivationChanged`, which calls the components'
 * Awake, OnEnable and OnDisable. Destruction is only queued here, and the engine carries it out at
 * the end of the frame.
 */
#include "engine/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/log.h"
#include "engine/engine.h"

namespace sixfold {

// --- Component

Component::~Component() { ++GameObject::s_structure; }

// `m_live` records that OnEnable was called, which keeps it paired with OnDisable. Under an
// inactive object only the flag changes; `ActivationChanged` reads it once the object becomes
// active.
void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  ++GameObject::s_structure;
  if (!m_object || !m_object->ActiveInHierarchy()) return;
  if (enabled && !m_live) {
    m_live = true;
    Engine::Guard("OnEnable", [this] { OnEnable(); });
  } else if (!enabled && m_live) {
    m_live = false;
    Engine::Guard("OnDisable", [this] { OnDisable(); });
  }
}

bool Component::ActiveAndEnabled() const { return m_enabled && m_object && m_object->ActiveInHierarchy(); }

TaskRef Component::StartTask(Task task) { return TaskRef(tasks::Start(this, std::move(task))); }
void Component::StopAllTasks() { tasks::StopOwnedBy(this); }

// --- GameObject

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}
GameObject::~GameObject() {
  ++s_structure;
  m_components.clear();
  m_children.clear();
}

int GameObject::SiblingIndex() const {
  if (!m_parent) return 0;
  for (size_t i = 0; i < m_parent->m_children.size(); ++i)
    if (m_parent->m_children[i].get() == this) return int(i);
  return -1;
}

void GameObject::SetSiblingIndex(size_t index) {
  const int at = SiblingIndex();
  if (!m_parent || at < 0) return;
  auto& siblings = m_parent->m_children;
  // An index past the end means the last place.
  index = std::min(index, siblings.size() - 1);
  if (size_t(at) == index) return;
  std::unique_ptr<GameObject> self = std::move(siblings[size_t(at)]);
  siblings.erase(siblings.begin() + at);
  // The index is the final place, counted with the object already taken out: moving a to 2 in a,
  // b, c, d leaves b, c, d, then gives b, c, a, d.
  siblings.insert(siblings.begin() + ptrdiff_t(index), std::move(self));
  ++s_structure;
}

GameObject* GameObject::AddChild(std::string name) {
  return AdoptChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  // An object outside the scene counts as inactive whatever its own flag says, so placing it under
  // an active parent is what wakes it.
  const bool was = raw->ActiveInHierarchy();
  raw->m_parent = this;
  raw->m_local_dirty = true;
  ++s_moves, ++s_structure;
  m_children.push_back(std::move(child));
  const bool now = raw->ActiveInHierarchy();
  if (was != now) raw->ActivationChanged(now);
  return raw;
}

// Ownership passes to the caller, and dropping the result frees the object. No OnDisable is called
// here: `SetParent` and `Engine::DestroyNow` see to activity themselves.
std::unique_ptr<GameObject> GameObject::Detach() {
  if (!m_parent) return Engine::Get().DetachRoot(this);
  auto& siblings = m_parent->m_children;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() != this) continue;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    ++s_moves, ++s_structure;
    return self;
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  // Roots and objects outside the scene both have no parent, so a null parent needs the question
  // to the engine as well.
  if (parent == m_parent && (parent || Engine::Get().IsRoot(this))) return;
  m_local_dirty = true;
  ++s_moves;
  // The old place and activity must be read before `Detach`, which cuts the object off from its
  // parent.
  const Mat4 world = WorldMatrix();
  const bool was = ActiveInHierarchy();
  std::unique_ptr<GameObject> self = Detach();
  if (!self) {
    LogError("{} is outside the scene: place it with AdoptChild", m_name);
    return;
  }
  if (parent) {
    m_parent = parent;
    parent->m_children.push_back(std::move(self));
  } else {
    Engine::Get().AdoptRoot(std::move(self));
  }
  // Computing the world matrix above cleared the flag, so it is set again for the new parent.
  m_local_dirty = true;
  ++s_moves;
  if (keepWorld) {
    // Solves parent * local = world, then reads the position from the last column, the scale from
    // the lengths of the axes and the angle from the x axis. Under a parent at x = 10 with scale
    // 2, an object at world x = 14 gets local x = 2.
    const Mat4 local = glm::inverse(m_parent ? m_parent->WorldMatrix() : Mat4(1)) * world;
    m_position = Vec3(local[3]);
    m_scale = {glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2]))};
    m_rotation = glm::degrees(std::atan2(local[0][1], local[0][0]));
    ++s_moves;
  }
  const bool now = ActiveInHierarchy();
  if (was != now) ActivationChanged(now);
}

// Takes the first child of each name without turning back, so a later child of the same name is
// not searched. An empty path gives the object itself, and inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : at->m_children)
      if (child->m_name == part) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) {
  if (m_name == name) return this;
  for (const auto& child : m_children)
    if (GameObject* found = child->FindDeep(name)) return found;
  return nullptr;
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->m_parent) o = o->m_parent;
  return o;
}

// An object counts as its own descendant.
bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->m_parent)
    if (o == ancestor) return true;
  return false;
}

bool GameObject::ActiveInHierarchy() const {
  const GameObject* o = this;
  for (; o->m_parent; o = o->m_parent)
    if (!o->m_active) return false;
  // The topmost object must be a root held by the engine, so a template's object stays inactive
  // until it is placed.
  return o->m_active && o->m_is_root;
}

void GameObject::SetActive(bool active) {
  if (m_active == active) return;
  const bool was = ActiveInHierarchy();
  m_active = active;
  ++s_structure;
  const bool now = ActiveInHierarchy();
  if (was != now) ActivationChanged(now);
}

void GameObject::ActivationChanged(bool nowActive) {
  // Components may add or remove siblings while being told: walk copies.
  std::vector<Weak<Component>> components;
  for (const auto& c : m_components) components.emplace_back(c.get());
  for (auto& weak : components) {
    Component* c = weak.Get();
    if (!c) continue;
    if (nowActive) {
      // Awake comes once in a component's life, even for a disabled one.
      if (!c->m_awoken) {
        c->m_awoken = true;
        Engine::Guard("Awake", [c] { c->Awake(); });
      }
      // Activity is asked again because Awake may have turned the object off.
      if (c->m_enabled && !c->m_live && ActiveInHierarchy()) {
        c->m_live = true;
        Engine::Guard("OnEnable", [c] { c->OnEnable(); });
      }
    } else {
      tasks::StopOwnedBy(c);
      if (c->m_live) {
        c->m_live = false;
        Engine::Guard("OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
  // Children switched off themselves are skipped, as their activity has not changed, and so are
  // those a callback has moved elsewhere.
  std::vector<Weak<GameObject>> children;
  for (const auto& child : m_children) children.emplace_back(child.get());
  for (auto& weak : children)
    if (GameObject* child = weak.Get(); child && child->m_active && child->m_parent == this)
      child->ActivationChanged(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->m_object = this;
  m_components.push_back(std::move(component));
  ++s_structure;
  if (ActiveInHierarchy()) {
    // Set before the call, so that an activity change inside Awake does not call it again.
    raw->m_awoken = true;
    Engine::Guard("Awake", [raw] { raw->Awake(); });
    if (raw->m_enabled && !raw->m_live && ActiveInHierarchy()) {
      raw->m_live = true;
      Engine::Guard("OnEnable", [raw] { raw->OnEnable(); });
    }
  }
}

// The call stands before `|| any`, so later components get the message even after one has accepted
// it.
bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
  bool any = false;
  std::vector<Weak<Component>> components;
  for (const auto& c : m_components) components.emplace_back(c.get());
  for (auto& weak : components)
    if (Component* c = weak.Get())
      Engine::Guard("SendMessage", [&] { any = c->OnMessage(method, argument) || any; });
  return any;
}

void GameObject::KeepAcrossScenes() {
  if (m_persistent) return;
  m_persistent = true;
  // A scene load looks at this flag on roots only; for a child it starts to count when `AdoptRoot`
  // takes it in.
  if (m_is_root) Engine::Get().RootBecamePersistent(this);
}

void GameObject::Destroy() {
  if (m_destroying) return;
  m_destroying = true;
  Engine::Get().QueueDestroy(this);
}

// A point is scaled, then turned about z, then moved: with scale 2, 90 degrees and position (5,
// 0), the point (1, 0) goes to (2, 0), (0, 2) and (5, 2).
Mat4 GameObject::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1), m_position);
  if (m_rotation != 0) m = glm::rotate(m, glm::radians(m_rotation), Vec3(0, 0, 1));
  return glm::scale(m, m_scale);
}

Mat4 GameObject::WorldMatrix() const { return CachedWorld(); }

const Mat4& GameObject::CachedWorld() const {
  // Nothing has moved anywhere since the last check, so the walk up the parents is spared.
  if (m_checked_moves == s_moves && m_world_stamp != 0) return m_world;
  const Mat4* parentWorld = m_parent ? &m_parent->CachedWorld() : nullptr;
  // Read after the parent's matrix is brought up to date, since that may give it a new stamp.
  const uint64_t parentStamp = m_parent ? m_parent->m_world_stamp : 0;
  // A recomputed parent carries a new stamp, which its children notice here; objects in unmoved
  // branches keep their matrix and only note the new `s_moves`.
  if (m_local_dirty || m_world_stamp == 0 || m_stamped_parent != m_parent || m_parent_stamp != parentStamp) {
    m_world = parentWorld ? *parentWorld * LocalMatrix() : LocalMatrix();
    m_world_stamp = s_next_stamp++;
    m_parent_stamp = parentStamp;
    m_stamped_parent = m_parent;
    m_local_dirty = false;
  }
  m_checked_moves = s_moves;
  return m_world;
}
Vec3 GameObject::WorldPosition() const { return Vec3(WorldMatrix()[3]); }

void GameObject::SetWorldPosition(Vec3 world) {
  m_position = m_parent ? Vec3(glm::inverse(m_parent->WorldMatrix()) * glm::vec4(world, 1)) : world;
  m_local_dirty = true, ++s_moves;
}

Vec3 GameObject::WorldToLocal(Vec3 world) const {
  return Vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

// Lengths of the world axes, so a mirrored axis still reads as positive.
Vec3 GameObject::LossyScale() const {
  const Mat4 m = WorldMatrix();
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

}  // namespace sixfold

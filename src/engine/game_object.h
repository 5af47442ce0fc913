// Scene objects and their components: named objects with ordered children, own and inherited active flags,
// local and world transforms, and components called by the frame loop.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/task.h"

namespace sixfold {

class GameObject;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return m_object; }
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool ActiveAndEnabled() const;

  // Starts a task owned by this component: its first step runs now.
  TaskRef StartTask(Task task);
  void StopAllTasks();

  // Called by the engine. Awake comes at the first activation of the object (at once when the component is
  // added to an active object), Start before the first frame step; Pause and Resume strictly alternate.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}
  virtual void OnDestroy() {}
  // A message by method name (SendMessage); answers whether the component has that method.
  virtual bool OnMessage(std::string_view method, std::string_view argument) { return false; }
  // Screens, popups and managers name their class, so that tools can tell which are on screen.
  virtual const char* ControllerName() const { return nullptr; }
  // Marks a class above the engine gives itself, for a quick test of kind in loops over every component.
  uint8_t marks() const { return m_marks; }

 protected:
  uint8_t m_marks = 0;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* m_object = nullptr;
  // Whether its class has a step of its own each frame: the engine calls no step that does nothing.
  bool m_updates = true, m_late_updates = true;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_live = false;  // OnEnable has run without a matching OnDisable
};

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // --- identity and tree
  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  GameObject* parent() const { return m_parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
  size_t ChildCount() const { return m_children.size(); }
  GameObject* Child(size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
  }
  int SiblingIndex() const;
  // Moves this object to that place among its siblings (past the last: the last place).
  void SetSiblingIndex(size_t index);
  // Makes a new child; it is active unless the caller says otherwise.
  GameObject* AddChild(std::string name);
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  // Moves this object under another parent (none: the scene root), keeping its local or its world placement.
  void SetParent(GameObject* parent, bool keepWorld = false);
  // A child by name, or a path of names separated by "/".
  GameObject* Find(std::string_view path) const;
  // The first object of that name in the whole subtree, in reading order.
  GameObject* FindDeep(std::string_view name);
  GameObject* Root();
  bool IsDescendantOf(const GameObject* ancestor) const;

  // --- activity
  bool activeSelf() const { return m_active; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  int layer = 0;

  // --- transform (layout units inside the UI root, y up; z is depth toward the viewer's back)
  Vec3 localPosition() const { return m_position; }
  Vec3 localScale() const { return m_scale; }
  float localRotation() const { return m_rotation; }  // degrees about z
  void SetLocalPosition(Vec3 p) { m_position = p, m_local_dirty = true, ++s_moves; }
  void SetLocalPosition(float x, float y) {
    m_position = {x, y, m_position.z}, m_local_dirty = true, ++s_moves;
  }
  void SetLocalScale(Vec3 s) { m_scale = s, m_local_dirty = true, ++s_moves; }
  void SetLocalScale(float s) { m_scale = {s, s, 1}, m_local_dirty = true, ++s_moves; }
  void SetLocalRotation(float degrees) { m_rotation = degrees, m_local_dirty = true, ++s_moves; }
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  Vec3 WorldToLocal(Vec3 world) const;  // into this object's space
  Vec3 LossyScale() const;

  // --- components
  template <typename T, typename... A>
  T* AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    raw->m_updates = DeclaresUpdate<T>();
    raw->m_late_updates = DeclaresLateUpdate<T>();
    Attach(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : m_children)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : m_children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() {
    for (GameObject* o = this; o; o = o->m_parent)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  // Calls the method on every component that has it; answers whether any had it.
  bool SendMessage(std::string_view method, std::string_view argument = {});

  // Destruction waits for the end of the frame.
  void Destroy();
  bool Destroying() const { return m_destroying; }
  // Survives scene loads (roots only), and runs before the scene's objects from now on.
  void KeepAcrossScenes();
  bool persistent() const { return m_persistent; }
  bool IsRoot() const { return m_is_root; }
  // Changes whenever any transform anywhere changes: what is derived from transforms may be kept until then.
  static uint64_t MovesStamp() { return s_moves; }
  static uint64_t StructureStamp() { return s_structure; }
  // Has everything gathered by the structure (the live components, the widgets' panels) gathered again.
  static void StructureChanged() { ++s_structure; }

  // Engine internals.
  void Attach(std::unique_ptr<Component> component);
  void ActivationChanged(bool nowActive);
  std::unique_ptr<GameObject> Detach();

 private:
  // Whether the class, or one between it and Component, has a step of its own (a step it cannot be asked
  // about counts as its own).
  template <typename T>
  static constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; })
      return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
      return true;
  }
  template <typename T>
  static constexpr bool DeclaresLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
      return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    else
      return true;
  }
  friend class Engine;
  friend class Component;
  std::string m_name;
  GameObject* m_parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_active = true;
  bool m_destroying = false;
  bool m_persistent = false;
  bool m_is_root = false;  // held by the engine's list of roots
  Vec3 m_position{0, 0, 0};
  Vec3 m_scale{1, 1, 1};
  float m_rotation = 0;
  // World matrices are cached: each carries a stamp, and a cached one stands while the object's own transform
  // and its parent's stamp are unchanged. Moving one object recomputes only what lies below it.
  static inline uint64_t s_next_stamp = 1;
  // Bumped by every move anywhere: while it stands, a matrix checked since needs no second look.
  static inline uint64_t s_moves = 1;
  // Bumped by every change of what is live: an object or component added, removed, moved, turned on or off.
  static inline uint64_t s_structure = 1;
  mutable uint64_t m_checked_moves = 0;
  mutable Mat4 m_world{1};
  mutable uint64_t m_world_stamp = 0;
  mutable uint64_t m_parent_stamp = 0;
  mutable const GameObject* m_stamped_parent = nullptr;
  mutable bool m_local_dirty = true;
  const Mat4& CachedWorld() const;
};

}  // namespace sixfold

// Declares a component to be the controller of a screen, popup or manager, under its class name.
#define SIXFOLD_CONTROLLER(Class) \
  const char* ControllerName() const override { return #Class; }

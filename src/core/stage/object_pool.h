// Pools that keep the stage's view objects from stage to stage: a list that grows on demand, and a pool of
// scene objects made from one template under one holder, whose active objects always come first.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/engine.h"

namespace sixfold {

template <typename T>
class Pool {
 public:
  virtual ~Pool() = default;
  virtual void Initialize() {}
  // The item at index, growing the pool one item at a time as needed; none for a negative index, or when
  // no new item can be made.
  virtual T Get(int index) {
    for (;;) {
      const int r = IndexCheck(index);
      if (r == 0) return m_ObjectList[size_t(index)];
      if (r < 0) {
        LogError("index is out of range.");
        return T();
      }
      const int before = Count();
      Add(T());
      if (Count() == before) return T();  // nothing could be made (a missing template): no endless loop
    }
  }
  virtual int IndexCheck(int index) { return index < 0 ? -1 : index >= Count() ? 1 : 0; }
  virtual int Count() { return int(m_ObjectList.size()); }
  virtual T Add(T item) {
    m_ObjectList.push_back(item ? item : MakeDefault());
    return m_ObjectList.back();
  }
  virtual void Clear() { m_ObjectList.clear(); }

 protected:
  virtual T MakeDefault() { return T(); }
  std::vector<T> m_ObjectList;
};

class SceneObjectPool : public Pool<GameObject*> {
 public:
  // Remembers the template and the holder; objects already pooled stay when the template changes.
  void Initialize(std::string templatePath, GameObject* holder);
  void Initialize() override { throw std::logic_error("SceneObjectPool needs a template and a holder"); }
  int IndexCheck(int index) override { return Pool::IndexCheck(index); }
  GameObject* Add(GameObject* object) override;
  template <typename C>
  C* GetDirectComponent(int index) {
    GameObject* o = Get(index);
    return o ? o->GetComponent<C>() : nullptr;
  }
  int ActiveCount();
  void DisableAllObjects();
  void Clear() override;
  const std::vector<GameObject*>& Objects() const { return m_ObjectList; }

 private:
  std::string m_TemplateObject;
  Weak<GameObject> m_ParentTarget;
};

}  // namespace sixfold

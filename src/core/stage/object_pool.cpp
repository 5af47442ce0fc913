/*
 * Makes scene objects from one template path or takes in those handed to it, keeps them in one
 * list, and hides or destroys them in bulk, skipping null entries.
 */
#include "core/stage/object_pool.h"

namespace sixfold {

void SceneObjectPool::Initialize(std::string templatePath, GameObject* holder) {
  Pool::Initialize();
  m_TemplateObject = std::move(templatePath);
  m_ParentTarget = Weak<GameObject>(holder);
}

GameObject* SceneObjectPool::Add(GameObject* object) {
  if (!object) {
    std::unique_ptr<GameObject> made = Engine::Get().Instantiate(m_TemplateObject);
    // Nothing is pushed when no object is made; the unchanged count is how Pool::Get knows to stop
    // instead of trying forever.
    if (!made) return nullptr;
    GameObject* holder = m_ParentTarget.Get();
    object = holder ? holder->AdoptChild(std::move(made)) : Engine::Get().AdoptRoot(std::move(made));
  } else if (GameObject* holder = m_ParentTarget.Get()) {
    object->SetParent(holder, false);
  }
  m_ObjectList.push_back(object);
  return object;
}

int SceneObjectPool::ActiveCount() {
  int n = 0;
  for (GameObject* o : m_ObjectList)
    if (o && o->activeSelf()) ++n;
  return n;
}

void SceneObjectPool::DisableAllObjects() {
  for (GameObject* o : m_ObjectList)
    if (o) o->SetActive(false);
}

void SceneObjectPool::Clear() {
  for (GameObject* o : m_ObjectList)
    if (o) o->Destroy();
  Pool::Clear();
}

}  // namespace sixfold

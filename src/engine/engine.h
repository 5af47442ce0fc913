// The engine: the objects of the running scene, scenes and templates by name, and the fixed frame order
// (persistent objects, then screens, then popups with the newest last). Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

class Engine {
 public:
  static Engine& Get();

  // --- objects
  GameObject* CreateRoot(std::string name);
  GameObject* AdoptRoot(std::unique_ptr<GameObject> object);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
  // The first active object of that name, searching every root in reading order.
  GameObject* Find(std::string_view name);
  template <typename T>
  T* FindComponent() {
    for (const auto& root : m_roots)
      if (T* t = root->GetComponentInChildren<T>()) return t;
    return nullptr;
  }

  // --- scenes and templates
  using SceneBuilder = std::function<void()>;
  using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  bool HasTemplate(const std::string& path) const { return m_templates.count(path) != 0; }
  // Loads a scene at the end of this frame: every object that does not survive loads is destroyed first.
  // Asking again in the same frame changes nothing; the newest request wins.
  void LoadScene(const std::string& name);
  const std::string& SceneName() const { return m_scene; }
  // A scene was built at the end of this frame: its first picture can wait for the next frame, so that
  // building it and drawing it for the first time do not fall in one frame.
  bool SceneLoadedThisFrame() const { return m_scene_loaded; }
  // A new object from a template, inactive and outside the scene until the caller places it.
  std::unique_ptr<GameObject> Instantiate(const std::string& path);
  // A template's object placed under a parent (active unless the template says otherwise).
  GameObject* InstantiateUnder(const std::string& path, GameObject* parent);

  // --- the frame
  void Frame();  // one frame; the host has set the clock and the input before
  void Pause();
  void Resume();
  bool Paused() const { return m_paused; }
  void Quit();
  // Ends every object at once, without their `OnQuit`, and forgets the scenes, the templates and what waits
  // for the end of the frame: the engine as the program started.
  void Clear();
  // The application asks to end (an error it cannot recover from, the exit popup): the host stops after this
  // frame.
  void RequestQuit() { m_quit_requested = true; }
  bool QuitRequested() const { return m_quit_requested; }
  // Work that must run at the very end of the frame (saving settings, for one).
  void OnEndOfFrame(std::function<void()> action) { m_end_of_frame.push_back(std::move(action)); }

  // Engine internals.
  void QueueDestroy(GameObject* object);
  std::unique_ptr<GameObject> DetachRoot(GameObject* object);
  // Moves a root that has just been kept across scenes in among the persistent ones, which run first.
  void RootBecamePersistent(GameObject* root);
  bool IsRoot(const GameObject* object) const;
  // Runs a callback, logging whatever it throws: an error in one handler must not stop the frame.
  template <typename Call>
  static void Guard(const char* what, Call&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      Failed(what, e.what());
    } catch (...) {
      Failed(what, nullptr);
    }
  }
  static void Failed(const char* what, const char* reason);

 private:
  Engine() = default;
  void CollectLive(GameObject* object, std::vector<Weak<Component>>& out);
  void CollectLive(GameObject* object, std::vector<Component*>& out);
  void DestroyNow(GameObject* object);
  void LoadPendingScene();

  std::vector<std::unique_ptr<GameObject>> m_roots;
  // The live components in the order of the tree, as gathered last: those still to start or with an `Update`,
  // and those with a `LateUpdate`.
  std::vector<Component*> m_live, m_late;
  uint64_t m_liveStamp = 0;  // the structure stamp they were gathered at
  std::map<std::string, SceneBuilder> m_scenes;
  std::map<std::string, TemplateBuilder> m_templates;
  std::vector<Weak<GameObject>> m_pending_destroy;
  std::vector<std::function<void()>> m_end_of_frame;
  std::string m_scene;
  bool m_scene_loaded = false;
  // The frame at which the memory freed by the last scene load and the new scene's first drawing is given
  // back to the system.
  int64_t m_return_memory_at = -1;
  // Rasters that the last scene drew and the new one may not wait to be let go when the new one settles.
  bool m_release_rasters = false;
  std::string m_pending_scene;
  bool m_paused = false;
  bool m_quit_requested = false;
};

}  // namespace sixfold

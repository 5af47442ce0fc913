// Where the Selection root stands between visits: which panel to open, which chapter and which pages; and
// the hooks through which it asks the main scene to switch roots.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_object.h"

namespace sixfold {

struct SelectSceneInfo {
  enum SelectType : int32_t { SelectChapterStage = 0, DailyQuest = 1, Ranking = 2 };
  static inline int32_t CurrentSelectType = SelectChapterStage;
  static inline int32_t CurrentChapterPageIndex = -1;
  static inline int32_t CurrentChapterId = -1;  // -1: the chapter list is shown
  static inline int32_t CurrentStagePageIndex = -1;
  static void Reset() {
    CurrentSelectType = SelectChapterStage;
    CurrentChapterPageIndex = CurrentChapterId = CurrentStagePageIndex = -1;
  }
};

// The main scene's roots, as the scene switch numbers them.
enum class SceneRoot : int32_t { MainMenu = 0, Selection = 1, InGame = 2 };

struct SelectionHooks {
  // The scene switch with its transition cover, placed under the popup parent; `onEnd` runs when the
  // transition has ended. Set by the main scene. Answers whether the switch was accepted (a switch asked for
  // while another one loads is dropped).
  static inline std::function<bool(GameObject* popupParent, SceneRoot target, std::function<void()> onEnd)>
      switchScene;
  // Whether a covered switch is running now.
  static inline std::function<bool()> switching;
  // The root the scene switch shows now; Selection when no main scene says otherwise.
  static inline std::function<SceneRoot()> currentScene;
  // A full-screen ad; calls `done` when it has ended (at once when none can be shown).
  static inline std::function<void(const char* placement, std::function<void()> done)> showInterstitial;
  // The shop popup that the panels open for stars, under a parent.
  static inline std::function<void(GameObject* parent)> openShop;
  // The options popup.
  static inline std::function<void(GameObject* parent)> openOptions;

  static bool Switch(GameObject* popupParent, SceneRoot target, std::function<void()> onEnd = nullptr) {
    return switchScene && switchScene(popupParent, target, std::move(onEnd));
  }
};

}  // namespace sixfold

// What the screens below the ads layer ask of the advertising banner: hide it while they are open, hide it
// for a while, start it. The ads layer sets these; unset, nothing happens.
#pragma once

#include <functional>

namespace sixfold {

struct BannerHooks {
  // False when a screen that hides the banner opens, true when it is gone.
  static inline std::function<void(bool viewState)> setViewStateRef;
  static inline std::function<void(float seconds)> hideFor;
  // The main menu's data step: start the banner once, and turn it on.
  static inline std::function<void()> start;

  static void ViewStateRef(bool viewState) {
    if (setViewStateRef) setViewStateRef(viewState);
  }
  static void HideFor(float seconds) {
    if (hideFor) hideFor(seconds);
  }
  static void Start() {
    if (start) start();
  }
};

}  // namespace sixfold

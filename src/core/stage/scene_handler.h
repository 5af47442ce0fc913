// What the scene switch calls on the root it shows: the stage controller and the selection panels implement
// it.
#pragma once

namespace sixfold {

class ISceneHandler {
 public:
  virtual ~ISceneHandler() = default;
  virtual void SceneInit() = 0;
};

}  // namespace sixfold

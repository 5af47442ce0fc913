// The 2D placement of one animation quad: scale and flips about the pivot, then a rotation, then a move.
#pragma once

#include <cmath>

#include "engine/math.h"

namespace sixfold {

class SxMatrix {
 public:
  struct MATRIX_SET {
    float sX = 1, sY = 1;
    float Rot = 0;  // radians
    bool flip_X = false, flip_Y = false;
  };

  void SetMatrix(float sX, float sY, float rotDegrees, bool flipX, bool flipY) {
    m_matrixSet = {sX, sY, rotDegrees * 3.1415927f / 180.f, flipX, flipY};
  }
  Vec3 Translate(Vec2 origin, Vec3 point) {
    tempX = (m_matrixSet.flip_X ? -point.x : point.x) * m_matrixSet.sX;
    tempY = (m_matrixSet.flip_Y ? -point.y : point.y) * m_matrixSet.sY;
    RCValue = std::cos(m_matrixSet.Rot);
    RSValue = std::sin(m_matrixSet.Rot);
    return {origin.x + tempX * RCValue - tempY * RSValue, origin.y + tempX * RSValue + tempY * RCValue,
            point.z};
  }

  MATRIX_SET m_matrixSet;
  float tempX = 0, tempY = 0, RCValue = 1, RSValue = 0;
};

}  // namespace sixfold

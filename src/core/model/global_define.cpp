/*
 * Does the step arithmetic of the hexagonal board, maps values between ranges and keeps pacing
 * settings as stored text. Board code moves over the grid with the step and asks the neighbour
 * lookup for flanking directions. The settings share one load and one save helper, so each
 * accessor supplies just its key and, for loading, its default.
 */
#include "core/model/global_define.h"

#include <string>

#include "base/log.h"
#include "base/text.h"
#include "net/store/guarded_store.h"

namespace sixfold {

void GlobalDefine::MakePosToDirection(int32_t& x, int32_t& y, Direction direction) {
  // Parity is taken before x changes, and from the absolute value because -3 % 2 is -1 in C++.
  // From even column 2, RightUp leads from (2, 3) to (3, 2); from odd column 3, LeftDown adds a
  // row and leads back to (2, 3).
  const bool odd = (x < 0 ? -x : x) % 2 == 1;
  switch (direction) {
    case Direction::Up: --y; break;
    case Direction::Down: ++y; break;
    case Direction::RightUp: ++x, y -= odd ? 0 : 1; break;
    case Direction::RightDown: ++x, y += odd ? 1 : 0; break;
    case Direction::LeftUp: --x, y -= odd ? 0 : 1; break;
    case Direction::LeftDown: --x, y += odd ? 1 : 0; break;
    default: break;
  }
}

std::vector<GlobalDefine::Direction> GlobalDefine::GetNearDirectionValue(Direction direction) {
  using D = Direction;
  switch (direction) {
    case D::This: return {kSixNeighbourOrder.begin(), kSixNeighbourOrder.end()};
    case D::Up: return {D::LeftUp, D::RightUp};
    case D::Down: return {D::LeftDown, D::RightDown};
    case D::RightUp: return {D::Up, D::RightDown};
    case D::RightDown: return {D::RightUp, D::Down};
    case D::LeftUp: return {D::Up, D::LeftDown};
    case D::LeftDown: return {D::LeftUp, D::Down};
  }
  return {};
}

// Nothing is clamped, so a value outside the source range lands outside the target range. valueMin
// and valueMax must differ, as their difference is the divisor.
float GlobalDefine::LerpValue(float value, float valueMin, float valueMax, float targetMin, float targetMax) {
  return (value - valueMin) / (valueMax - valueMin) * (targetMax - targetMin) + targetMin;
}

int32_t GlobalDefine::LerpValue(int32_t value, int32_t valueMin, int32_t valueMax, int32_t targetMin,
                                int32_t targetMax) {
  // The cast drops the fraction toward zero: 1 in 0..3 mapped to 0..10 gives 3.33 and answers 3.
  const float t = float(value - valueMin) / float(valueMax - valueMin) * float(targetMax - targetMin);
  return targetMin + int32_t(t);
}

namespace {
// An unreadable stored text is logged and the default serves.
int32_t LoadStoredInt(std::string_view key, int32_t fallback) {
  const std::string text = GuardedStore::Current().LoadText(key, std::to_string(fallback));
  if (const auto value = ParseInt(text)) return *value;
  LogWarning("stored {} is not a number ({}); {} serves", key, text, fallback);
  return fallback;
}
void SaveStoredInt(std::string_view key, int32_t value) {
  GuardedStore::Current().SaveText(key, std::to_string(value));
}
}  // namespace

int32_t GlobalDefine::Public_Ad_Round() { return LoadStoredInt("Public_Ad_Round", 3); }
void GlobalDefine::SetPublic_Ad_Round(int32_t value) { SaveStoredInt("Public_Ad_Round", value); }
int32_t GlobalDefine::Public_Ad_Second() { return LoadStoredInt("Public_Ad_Second", 120); }
void GlobalDefine::SetPublic_Ad_Second(int32_t value) { SaveStoredInt("Public_Ad_Second", value); }
int32_t GlobalDefine::Public_Push_Reward() { return LoadStoredInt("Public_Push_Reward", 30); }
void GlobalDefine::SetPublic_Push_Reward(int32_t value) { SaveStoredInt("Public_Push_Reward", value); }

}  // namespace sixfold

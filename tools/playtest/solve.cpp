// The playtest command `solve`: waits for a stage, then drags each real piece from the tray to its place with
// the pointer, until the board is covered.
#include <cmath>

#include <fmt/core.h>
#include <cstdio>
#include <cstdlib>
#include "core/model/game_info.h"
#include "core/stage/game_manager.h"

#include "driver.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "widgets/touch.h"

namespace sixfold {
namespace {

Vec2 Pixel(Vec3 world) { return Screen::WorldToScreen(world); }

// With SIXFOLD_RECORD_POINTER set, every pointer event of a solve is written there as "down|move|up X Y", so
// that a test can play the same drags on a real window.
void Record(const char* what, Vec2 p) {
  static FILE* out = [] {
    const char* path = std::getenv("SIXFOLD_RECORD_POINTER");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  if (out)
    std::fprintf(out, "%s %d %d\n", what, int(std::lround(p.x)), int(std::lround(p.y))), std::fflush(out);
}
void Down(Vec2 p) { Record("down", p), Input::PointerMove(0, p), Input::PointerDown(0, p); }
void Move(Vec2 p) { Record("move", p), Input::PointerMove(0, p); }
void Up(Vec2 p) { Record("up", p), Input::PointerUp(0, p); }

// Where the board cell (x, y) is, in world units.
Vec3 CellWorld(GameManager& g, int x, int y) {
  const MapData& map = *GameInfo::CurrentMapData;
  const float px = (float(x) - map.MapCenterX()) * 45 * 1.5f;
  const float py = (float(y) - map.MapCenterY()) * 38 * -2.f - (std::abs(x) % 2 == 1 ? 38.f : 0.f);
  return Vec3(g.m_MapControllerParent->WorldMatrix() * glm::vec4(px, py, 0, 1));
}

std::string Solve(Driver& driver) {
  GameManager* g = nullptr;
  if (!driver.Until([&] {
        g = GameManager::GetInstance();
        return g && g->gameObject()->ActiveInHierarchy() && !g->m_isMapLoading && g->m_canTouchBlock &&
               GameInfo::CurrentMapData;
      }))
    return fmt::format("no stage to solve (manager {}, active {}, loading {}, touch {}, map {})",
                       g != nullptr, g && g->gameObject()->ActiveInHierarchy(), g && g->m_isMapLoading,
                       g && g->m_canTouchBlock, GameInfo::CurrentMapData != nullptr);
  const MapData& map = *GameInfo::CurrentMapData;
  for (int id : map.GetPieceIdList()) {
    if (map.HasFakePiece() && id == map.FakePieceId()) continue;
    const PieceData* piece = map.GetPieceInfo(id);
    BlockController* tray = nullptr;
    for (int i = 0; i < int(map.GetPieceIdList().size()); ++i)
      if (auto* c = g->m_fieldPieceControllerPool->GetDirectComponent<BlockController>(i); c && c->Id() == id)
        tray = c;
    if (!tray || tray->ActiveBlocks().empty()) return "piece " + std::to_string(id) + " is not in the tray";
    // Press on the piece in the tray (once a finger can reach it: a transition may still cover the stage),
    // then look where its first block floats and move it onto its cell.
    HexaBlock* grip = tray->ActiveBlocks().front();
    const Vec2 start = Pixel(grip->gameObject()->WorldPosition());
    if (!driver.Until([&] {
          GameObject* hit = TouchInput::Pick(start);
          return hit && hit->parent() == grip->gameObject();
        }))
      return "piece " + std::to_string(id) + " cannot be reached in the tray";
    Down(start);
    driver.Frames(1.0 / 60);
    BlockController* dragged = nullptr;
    for (int i = 0; i < g->m_pieceControllerPool->Count(); ++i)
      if (auto* c = g->m_pieceControllerPool->GetDirectComponent<BlockController>(i); c && c->Id() == id)
        dragged = c;
    if (!dragged || g->m_movePieceId != id)
      return "piece " + std::to_string(id) + " did not follow the pointer";
    // The piece rises above the finger over a few frames: read where it floats once it has risen.
    driver.Frames(0.3);
    const PositionData& first = piece->PositionList().front();
    const Vec2 from = Pixel(dragged->ActiveBlocks().front()->gameObject()->WorldPosition());
    const Vec2 to = Pixel(CellWorld(*g, first.x(), first.y()));
    const Vec2 end = start + (to - from);
    for (int step = 1; step <= 12; ++step) {
      Move(start + (end - start) * (float(step) / 12));
      driver.Frames(1.0 / 60);
    }
    Up(end);
    driver.Frames(1.0 / 60);
    if (!g->m_alreadyShownGameEndCheck && dragged->gameObject()->parent() != g->m_MovedPieceControllParent)
      return "piece " + std::to_string(id) + " did not land on its place";
    driver.Frames(0.2);
  }
  if (!g->m_alreadyShownGameEndCheck) return "the board is not covered";
  return {};
}

const bool kRegistered = (Driver::solveHook = Solve, true);

}  // namespace
}  // namespace sixfold

// The stage generator: from a stage range and a stage number, always the same board, pieces, colours and
// tray.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/random.h"
#include "core/model/chapter_list.h"
#include "core/model/map_data.h"

namespace sixfold {

// One plain, synchronous generation per call (the pauses of the original task are skipped; they never
// changed a board). Each generation draws from a random source of its own, seeded from the stage key.
class MapCreator {
 public:
  using MapCreateType_Base = MapData::MapCreateType_Base;

  MapData CreateMapByData(const ChapterList::ChapterMapData& data, int32_t stageIndex);
  // Normal play: stage number 1.. of the chapter, generated from the range of index stageNumber - 1.
  MapData CreateStage(const ChapterList::Chapter& chapter, int32_t stageNumber);

  // "7:Class_Basic_Sea+1": the chapter id, its class text, its name and the stage argument.
  static std::string SeedText(const ChapterList::Chapter& chapter, int32_t stageIndex);

  // The steps, in the order CreateMapByData runs them.
  void InitPieceColorList();
  void CreateMapBaseByType(MapData& map, int32_t type, int32_t createBlockCount, int32_t centerBlockCount);
  void CreateBlockedBlockInMap(MapData& map, int32_t blockCount);
  void CreatePieceInMap(MapData& map, int32_t pieceCreateCount, int32_t createFakePieceSize);
  void AfterMapSetting(MapData& map);
  void AddPieceInData(MapData& map, int32_t pieceId);

  Random& GenerationRandom() { return m_random; }

 private:
  // Shape rules.
  void GrowSideways(MapData& map, bool rightward, int32_t lastBlocksCount);
  void GrowCenter(MapData& map, int32_t lastBlocksCount);
  void GrowDecalcomanie(MapData& map, int32_t lastBlocksCount);
  bool GrowCell(MapData& map, int32_t x, int32_t y, const DirectionList& kept);
  // Pieces.
  int32_t CutDecoy(MapData& map, std::vector<int32_t>& pieceIdList, int32_t createFakePieceSize);
  void PlaceSeeds(MapData& map, std::vector<int32_t>& pieceIdList);
  void GrowPieces(MapData& map);

  Random m_random;
  std::vector<int32_t> pieceColorList;
  std::vector<int32_t> pieceMustFrontColorList;
};

}  // namespace sixfold

// The chapter catalogue: every chapter with its stage ranges, each range carrying the generator's parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/game_table.h"

namespace sixfold {

enum class ChapterClassType : int32_t { None = -1, Basic = 0, Difficult = 1, Expert = 2, Challenge = 3 };

class ChapterList {
 public:
  struct Chapter;

  // The generator parameters of a run of consecutive stages (the generator reads each).
  struct ChapterMapData {
    const Chapter* m_ParentChapter = nullptr;
    int32_t m_MaxStage = 0;
    int32_t m_MinBlock = 0;
    int32_t m_MaxBlock = 0;
    int32_t m_MinCenterSize = 0;
    int32_t m_MapMaxWidth = 0;   // "SizeRow": columns
    int32_t m_MapMaxHeight = 0;  // "SizeColumn": rows
    int32_t m_MinPiece = 0;
    int32_t m_MaxPiece = 0;
    int32_t m_FakePieceStage = 0;
    int32_t m_FakePieceMaxBlock = 0;
    float m_FakePiecePercent = 0.f;
    int32_t m_BlankBlockStage = 0;
    int32_t m_BlankBlockMaxCount = 0;
    float m_BlankBlockPercent = 0.f;
  };

  struct Chapter {
    int32_t m_Id = -1;
    ChapterClassType m_ChapterClass = ChapterClassType::None;
    std::string m_ChapterName;
    int32_t m_ChapterClearReward = 0;
    int32_t m_OpenType = 0;  // 0 open from the start, 1 at a total clear count, 2 bought for stars
    int32_t m_OpenPrice = 0;
    std::vector<ChapterMapData> m_MapData;

    int32_t AllStageCount() const;
    int32_t MinMapSize() const;
    int32_t MaxMapSize() const;
    // The range holding the 0-based stage index; past the end, the last range.
    const ChapterMapData* GetMapData(int32_t index) const;
  };

  // The chapters in the order first met in the file; ranges point at their chapter, so chapters never move.
  using Catalogue = std::vector<std::unique_ptr<Chapter>>;

  static const Chapter* GetChapter(int32_t id);
  static std::vector<int32_t> GetChapterIdList();
  static int32_t GetChapterCount();
  static std::vector<const Chapter*> GetChapterByClassType(ChapterClassType type);
  // Draws a chapter of the class and a 0-based stage index from the shared random source. Answers false
  // for a class without chapters.
  static bool GetRandomMapDataByClassType(ChapterClassType type, const ChapterMapData*& mapData,
                                          int32_t& stageNum);
  static std::string_view ChapterClassToString(ChapterClassType type);
  static ChapterClassType StringToChapterClass(std::string_view text);

  // Parses and checks a "Chapter" text; on a problem answers none and names the row and the reason.
  static std::optional<Catalogue> Parse(std::string_view text, TableProblem& problem);
  // The catalogue, loaded on first use.
  static const Catalogue& Get();
  // Drops the loaded catalogue, so that the next use reads the files again (tests, tools).
  static void Unload();
};

}  // namespace sixfold

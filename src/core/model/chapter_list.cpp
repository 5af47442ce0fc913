/*
 * Turns the rows of the "Chapter" table into chapters and answers lookups over them. Rows sharing
 * an Id become successive stage ranges of one chapter, whose own values come from the first of
 * those rows. The first Get loads the catalogue, and it stays until Unload or a fresh start drops
 * it; pointers and references handed out before then must not be used afterwards.
 */
#include "core/model/chapter_list.h"

#include <algorithm>
#include <array>

#include "base/fresh_state.h"
#include "base/log.h"
#include "core/model/shared_random.h"
#include "platform/files/table_reader.h"

namespace sixfold {
namespace {
constexpr std::array<std::pair<ChapterClassType, std::string_view>, 4> kClassTexts = {{
    {ChapterClassType::Basic, "Class_Basic"},
    {ChapterClassType::Difficult, "Class_Difficult"},
    {ChapterClassType::Expert, "Class_Expert"},
    {ChapterClassType::Challenge, "Class_Challenge"},
}};

// Kept inside a function so that it exists on first use, whatever order the program's static
// objects are set up in.
std::optional<ChapterList::Catalogue>& Loaded() {
  static std::optional<ChapterList::Catalogue> catalogue;
  return catalogue;
}

// Reads on after a bad value, so the caller has to look at the problem before using the result.
// The parent chapter is still null here; Parse sets it.
ChapterList::ChapterMapData ReadRange(const TableRow& row, TableProblem& problem) {
  ChapterList::ChapterMapData d;
  d.m_MaxStage = row.Int("MaxStage", problem);
  d.m_MinBlock = row.Int("MinBlock", problem);
  d.m_MaxBlock = row.Int("MaxBlock", problem);
  d.m_MinCenterSize = row.Int("MinCenterSize", problem);
  d.m_MapMaxWidth = row.Int("SizeRow", problem);
  d.m_MapMaxHeight = row.Int("SizeColumn", problem);
  d.m_MinPiece = row.Int("MinPiece", problem);
  d.m_MaxPiece = row.Int("MaxPiece", problem);
  d.m_FakePieceStage = row.Int("FakePieceStage", problem);
  d.m_FakePieceMaxBlock = row.Int("FakePieceMaxBlock", problem);
  d.m_FakePiecePercent = row.Float("FakePiecePercent", problem);
  d.m_BlankBlockStage = row.Int("BlankBlockStage", problem);
  d.m_BlankBlockMaxCount = row.Int("BlankBlockMaxNumber", problem);
  d.m_BlankBlockPercent = row.Float("BlankBlockPercent", problem);
  return d;
}

// The table checks that a single range can fail.
std::optional<std::string> CheckRange(const ChapterList::ChapterMapData& d) {
  // The fake piece and blank block values are not in this list, so zero is accepted for them.
  const std::pair<const char*, int32_t> sizes[] = {
      {"MaxStage", d.m_MaxStage},           {"MinBlock", d.m_MinBlock},   {"MaxBlock", d.m_MaxBlock},
      {"MinCenterSize", d.m_MinCenterSize}, {"SizeRow", d.m_MapMaxWidth}, {"SizeColumn", d.m_MapMaxHeight},
      {"MinPiece", d.m_MinPiece},           {"MaxPiece", d.m_MaxPiece}};
  for (const auto& [key, value] : sizes)
    if (value <= 0) return std::string(key) + " is not above 0";
  if (d.m_MinBlock > d.m_MaxBlock) return "MinBlock is above MaxBlock";
  if (d.m_MinPiece > d.m_MaxPiece) return "MinPiece is above MaxPiece";
  if (d.m_MinCenterSize > d.m_MapMaxHeight) return "MinCenterSize is above the height (SizeColumn)";
  return std::nullopt;
}

// The pointer stays good while the catalogue grows, because the vector moves only the owning
// pointers and not the chapters.
ChapterList::Chapter* Find(ChapterList::Catalogue& catalogue, int32_t id) {
  for (auto& chapter : catalogue)
    if (chapter->m_Id == id) return chapter.get();
  return nullptr;
}
}  // namespace

int32_t ChapterList::Chapter::AllStageCount() const {
  int32_t sum = 0;
  for (const ChapterMapData& d : m_MapData) sum += d.m_MaxStage;
  return sum;
}

int32_t ChapterList::Chapter::MinMapSize() const {
  // Starts from the first range, since a start at 0 would beat every real minimum. A chapter
  // without ranges answers 0.
  int32_t least = m_MapData.empty() ? 0 : m_MapData[0].m_MinBlock;
  for (const ChapterMapData& d : m_MapData) least = std::min(least, d.m_MinBlock);
  return least;
}

int32_t ChapterList::Chapter::MaxMapSize() const {
  int32_t most = 0;
  for (const ChapterMapData& d : m_MapData) most = std::max(most, d.m_MaxBlock);
  return most;
}

const ChapterList::ChapterMapData* ChapterList::Chapter::GetMapData(int32_t index) const {
  if (m_MapData.empty()) {
    LogError("??? 맵데이터가 음슴");
    return nullptr;
  }
  for (const ChapterMapData& d : m_MapData) {
    // The index is made relative to each following range. With ranges of 10 and 20 stages, index 9
    // falls in the first, 10 becomes 0 in the second, and 35 runs past both and gets the last. A
    // negative index gets the first range.
    if (index < d.m_MaxStage) return &d;
    index -= d.m_MaxStage;
  }
  return &m_MapData.back();
}

// One bad row rejects the whole table, while remarks let it pass.
std::optional<ChapterList::Catalogue> ChapterList::Parse(std::string_view text, TableProblem& problem) {
  const auto rows = TableRows::ParseArray(text, problem);
  if (!rows) return std::nullopt;
  Catalogue catalogue;
  for (size_t i = 0; i < rows->size(); ++i) {
    const TableRow row = (*rows)[i];
    const int32_t id = row.Int("Id", problem);
    ChapterMapData range = ReadRange(row, problem);
    // Checked only when all values could be read, so that the reason for a failed read is not
    // replaced by one about its leftover value.
    if (problem.reason.empty())
      if (const auto reason = CheckRange(range)) problem = {row.RowNumber(), *reason};
    // Looks through all chapters so far, so the rows of one chapter need not be adjacent. Their
    // order in the file is the order of the stages.
    Chapter* chapter = Find(catalogue, id);
    if (!chapter) {
      auto fresh = std::make_unique<Chapter>();
      fresh->m_Id = id;
      const std::string classText = row.Text("ChapterClass", problem);
      // An unknown class gives None, which only earns a remark: the chapter stays in the catalogue
      // and can be found by its Id.
      fresh->m_ChapterClass = StringToChapterClass(classText);
      if (problem.reason.empty() && fresh->m_ChapterClass == ChapterClassType::None)
        problem.remarks.emplace_back(row.RowNumber(), "the class \"" + classText + "\" of chapter " +
                                                          std::to_string(id) +
                                                          " is none of the four; no class timer serves it");
      fresh->m_ChapterName = row.Text("ChapterName", problem);
      fresh->m_ChapterClearReward = row.Int("ChapterClearReward", problem);
      fresh->m_OpenType = row.Int("OpenType", problem);
      fresh->m_OpenPrice = row.Int("OpenPrice", problem);
      // Taken before the move, which leaves fresh empty but does not shift the chapter itself.
      chapter = fresh.get();
      catalogue.push_back(std::move(fresh));
    }
    // Stands after the chapter's own values because reading those can fail too.
    if (!problem.reason.empty()) return std::nullopt;
    range.m_ParentChapter = chapter;
    chapter->m_MapData.push_back(range);
  }
  // An empty table is a failure as well; row 0 is given because no single row is to blame.
  if (catalogue.empty()) {
    problem = {0, "there is no chapter"};
    return std::nullopt;
  }
  return catalogue;
}

const ChapterList::Catalogue& ChapterList::Get() {
  if (!Loaded()) Loaded() = LoadGameTable<Catalogue>("Chapter", &ChapterList::Parse);
  return *Loaded();
}

void ChapterList::Unload() { Loaded().reset(); }

const ChapterList::Chapter* ChapterList::GetChapter(int32_t id) {
  for (const auto& chapter : Get())
    if (chapter->m_Id == id) return chapter.get();
  return nullptr;
}

std::vector<int32_t> ChapterList::GetChapterIdList() {
  std::vector<int32_t> ids;
  for (const auto& chapter : Get()) ids.push_back(chapter->m_Id);
  return ids;
}

int32_t ChapterList::GetChapterCount() { return int32_t(Get().size()); }

std::vector<const ChapterList::Chapter*> ChapterList::GetChapterByClassType(ChapterClassType type) {
  std::vector<const Chapter*> list;
  for (const auto& chapter : Get())
    if (chapter->m_ChapterClass == type) list.push_back(chapter.get());
  return list;
}

bool ChapterList::GetRandomMapDataByClassType(ChapterClassType type, const ChapterMapData*& mapData,
                                              int32_t& stageNum) {
  const auto chapters = GetChapterByClassType(type);
  if (chapters.empty()) return false;
  Random& random = SharedRandom();
  // The count is passed as the upper bound, so Range has to exclude it: three chapters need 0 to
  // 2. The chapter is drawn before the stage, so its number of stages does not affect its chance.
  const Chapter* chapter = chapters[size_t(random.Range(0, int32_t(chapters.size())))];
  // Counts through all ranges of the chapter, which is the index GetMapData expects.
  stageNum = random.Range(0, chapter->AllStageCount());
  mapData = chapter->GetMapData(stageNum);
  return mapData != nullptr;
}

std::string_view ChapterList::ChapterClassToString(ChapterClassType type) {
  for (const auto& [cls, text] : kClassTexts)
    if (cls == type) return text;
  return "";
}

ChapterClassType ChapterList::StringToChapterClass(std::string_view text) {
  for (const auto& [cls, name] : kClassTexts)
    if (name == text) return cls;
  return ChapterClassType::None;
}

namespace {
// The tables are read again after a fresh start, from the folders named then.
[[maybe_unused]] const bool kFreshTables = [] {
  // Only drops the catalogue; the next Get loads it.
  OnFreshState(FreshOrder::Values, [] { Loaded().reset(); });
  return true;
}();
}  // namespace

}  // namespace sixfold

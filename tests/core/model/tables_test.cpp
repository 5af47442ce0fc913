// The catalogue tables: loading, look-ups, the load checks and the ladder walk.
#include <gtest/gtest.h>

#include "core/model/chapter_list.h"
#include "core/model/daily_quest.h"
#include "core/model/game_info.h"
#include "core/model/stage_timer.h"
#include "net/store/test_support.h"
#include "platform/files/path_helper.h"

namespace sixfold {
namespace {
using testing::LogCapture;
using testing::TempFolder;

// One "Chapter" row with sound values; each override replaces one member's JSON text.
std::string ChapterRow(int id, std::initializer_list<std::pair<std::string, std::string>> overrides = {}) {
  // The defaults agree with each other, for example MinBlock 10 is below MaxBlock 12 and
  // MinCenterSize 3 is below the height 6, so a test that overrides one member provokes one fault.
  // Values are raw JSON, and texts therefore bring their own quotes.
  std::vector<std::pair<std::string, std::string>> members = {{"Id", std::to_string(id)},
                                                              {"ChapterClass", "\"Class_Basic\""},
                                                              {"ChapterName", "\"Name\""},
                                                              {"ChapterClearReward", "20"},
                                                              {"OpenType", "0"},
                                                              {"OpenPrice", "0"},
                                                              {"MaxStage", "10"},
                                                              {"MinBlock", "10"},
                                                              {"MaxBlock", "12"},
                                                              {"MinCenterSize", "3"},
                                                              {"SizeRow", "6"},
                                                              {"SizeColumn", "6"},
                                                              {"MinPiece", "3"},
                                                              {"MaxPiece", "4"},
                                                              {"FakePieceStage", "999"},
                                                              {"FakePieceMaxBlock", "1"},
                                                              {"FakePiecePercent", "0"},
                                                              {"BlankBlockStage", "999"},
                                                              {"BlankBlockMaxNumber", "1"},
                                                              {"BlankBlockPercent", "0"}};
  // An override replaces a listed member only; a key that is not in the list is dropped without
  // notice.
  for (const auto& [key, value] : overrides)
    for (auto& member : members)
      if (member.first == key) member.second = value;
  std::string row = "{";
  // The row starts as a single brace, so a size above 1 means a member is already there and the
  // next one needs a comma before it.
  for (const auto& [key, value] : members) row += (row.size() > 1 ? ",\"" : "\"") + key + "\":" + value;
  return row + "}";
}

// The tables are loaded on first use and then kept statically. The fixture therefore unloads them
// before and after a test, so that no test sees a table from another test's data folder.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    // The folder is reset before the tables are dropped, so any later load starts from the default
    // source. The temporary folder is a member and lives until after this.
    PathHelper::SetDataFolder({});
    Reset();
  }
  static void Reset() {
    ChapterList::Unload();
    StageTimerDataList::Unload();
    RankGameStageSelectInfoList::Unload();
    DailyQuestInfoList::Unload();
  }
  // Call this before the first look-up of the table. A table that is already loaded stays in use
  // until it is unloaded, and the new copy would not be read.
  void UseCopy(const std::string& name, const std::string& text) {
    m_folder.Write("GameData/" + name + ".json", text);
    PathHelper::SetDataFolder(m_folder.Path());
  }
  TempFolder m_folder;
};

TEST_F(TablesTest, RowsOfOneIdAreRangesOfOneChapter) {
  TableProblem problem;
  const auto catalogue =
      ChapterList::Parse("[" + ChapterRow(1, {{"MaxStage", "10"}}) + "," +
                             ChapterRow(1, {{"MaxStage", "\"20\""}, {"ChapterName", "\"Other\""}}) + "," +
                             ChapterRow(2, {{"MaxStage", "5"}}) + "]",
                         problem);
  ASSERT_TRUE(catalogue) << problem.Describe();
  ASSERT_EQ(catalogue->size(), 2u);
  // Two rows with id 1 give 10 + 20 = 30 stages, and the name comes from the first of them. The
  // "20" written as a text is accepted as a number.
  const ChapterList::Chapter& first = *(*catalogue)[0];
  EXPECT_EQ(first.m_ChapterName, "Name");
  EXPECT_EQ(first.AllStageCount(), 30);
  // The argument counts from 0: 0 to 9 fall in the first range and 10 starts the second. An index
  // past the last stage, such as 40, gets the last range instead of null.
  EXPECT_EQ(first.GetMapData(0), &first.m_MapData[0]);
  EXPECT_EQ(first.GetMapData(9), &first.m_MapData[0]);
  EXPECT_EQ(first.GetMapData(10), &first.m_MapData[1]);
  EXPECT_EQ(first.GetMapData(40), &first.m_MapData[1]);
  // The parent pointer must aim at the chapter held in the catalogue, not at a temporary one used
  // during parsing.
  EXPECT_EQ(first.m_MapData[1].m_ParentChapter, &first);
}

TEST_F(TablesTest, ClassTexts) {
  EXPECT_EQ(ChapterList::ChapterClassToString(ChapterClassType::None), "");
  EXPECT_EQ(ChapterList::ChapterClassToString(ChapterClassType::Expert), "Class_Expert");
  EXPECT_EQ(ChapterList::StringToChapterClass("Class_Challenge"), ChapterClassType::Challenge);
  // Class texts are matched with their exact case, and an unknown text gives None.
  EXPECT_EQ(ChapterList::StringToChapterClass("class_basic"), ChapterClassType::None);
}

TEST_F(TablesTest, TheBuiltInCatalogueHasItsContent) {
  ASSERT_EQ(ChapterList::GetChapterCount(), 80);
  int32_t stages = 0;
  std::set<int32_t> openTypes;
  for (const auto& chapter : ChapterList::Get()) {
    stages += chapter->AllStageCount();
    openTypes.insert(chapter->m_OpenType);
    // Twenty chapters in a row share a class: ids 1 to 20 divide to 0, 21 to 40 to 1, and id 80 to
    // 3. This also ties the order of the enumerators to the order of the chapters.
    const auto type = ChapterClassType((chapter->m_Id - 1) / 20);
    EXPECT_EQ(chapter->m_ChapterClass, type) << chapter->m_Id;
    for (const auto& d : chapter->m_MapData) {
      // A decoy takes one of the nine places, but counts only where its first stage is no later
      // than 80. A range with a decoy can thus have at most 8 real pieces.
      EXPECT_LE(d.m_MaxPiece + (d.m_FakePieceStage <= 80 ? 1 : 0), 9) << "chapter " << chapter->m_Id;
      EXPECT_LE(std::abs(d.m_MapMaxWidth - d.m_MapMaxHeight), 1) << "near-square grids";
    }
  }
  EXPECT_EQ(stages, 6400);
  EXPECT_EQ(openTypes, (std::set<int32_t>{0, 1, 2}));
  EXPECT_EQ(ChapterList::GetChapter(1)->m_ChapterName, "Beginner 1");
  EXPECT_EQ(ChapterList::GetChapter(80)->m_ChapterName, "Professional 20");
  for (const char* cls : {"Class_Basic", "Class_Difficult", "Class_Expert", "Class_Challenge"}) {
    const auto* timer = StageTimerDataList::GetTimerData(cls);
    ASSERT_NE(timer, nullptr) << cls;
    ASSERT_EQ(timer->m_TimeCount.size(), 3u);
    // The limits must rise strictly, because two equal ones would make a star level impossible to
    // reach.
    EXPECT_TRUE(timer->m_TimeCount[0] < timer->m_TimeCount[1] &&
                timer->m_TimeCount[1] < timer->m_TimeCount[2]);
  }
  EXPECT_FALSE(RankGameStageSelectInfoList::InfoList().empty());
  for (int32_t id = 1; id <= 4; ++id) EXPECT_NE(DailyQuestInfoList::GetInfo(id), nullptr) << id;
}

TEST_F(TablesTest, NormalAndRandomStageChoice) {
  const ChapterList::Chapter& chapter = *ChapterList::GetChapter(3);
  // The argument is a 0-based index while CurrentStageNum counts from 1 in normal play: 79 becomes
  // stage 80, the last of the chapter.
  GameInfo::ChooseNormalStage(chapter, 79);
  EXPECT_EQ(GameInfo::CurrentStageNum, 80);
  EXPECT_TRUE(GameInfo::IsFinalStage());
  GameInfo::ChooseNormalStage(chapter, 0);
  EXPECT_FALSE(GameInfo::IsFinalStage());
  const ChapterList::ChapterMapData* data = nullptr;
  int32_t index = -1;
  ASSERT_TRUE(ChapterList::GetRandomMapDataByClassType(ChapterClassType::Expert, data, index));
  EXPECT_EQ(data->m_ParentChapter->m_ChapterClass, ChapterClassType::Expert);
  EXPECT_TRUE(index >= 0 && index < 80);
  // No built-in chapter has the class None, so there is nothing to draw from and the call returns
  // false.
  EXPECT_FALSE(ChapterList::GetRandomMapDataByClassType(ChapterClassType::None, data, index));

  ASSERT_TRUE(GameInfo::ChooseDailyQuest(2, "Class_Difficult"));
  EXPECT_EQ(GameInfo::CurrentPlayGameType, GameInfo::GamePlayType::DailyQuest);
  EXPECT_EQ(GameInfo::DailyQuestId, 2);
  EXPECT_EQ(GameInfo::CurrentBaseData->m_ParentChapter->m_ChapterClass, ChapterClassType::Difficult);
  // Unlike normal play, a quest keeps the drawn index as it is, so 0 is a valid stage number here
  // and 80 is not.
  EXPECT_TRUE(GameInfo::CurrentStageNum >= 0 && GameInfo::CurrentStageNum < 80) << "a 0-based index";
  ASSERT_TRUE(GameInfo::ChooseRankingRung(3, "Class_Challenge"));
  EXPECT_EQ(GameInfo::RankMapIndex, 3);
  EXPECT_EQ(GameInfo::RankingStageClass, "Class_Challenge");
  // A class text without chapters makes the choice fail, so callers have to look at the result
  // before they start a game.
  EXPECT_FALSE(GameInfo::ChooseRankingRung(0, "Class_Nobody"));
}

// Each kind of bad table names its row and its reason.
TEST_F(TablesTest, BadTablesAreRefusedWithRowAndReason) {
  // Rows count from 1. Row 0 stands for a problem of the table as a whole, such as text that is
  // not JSON or a class without a timer.
  struct Case {
    const char* table;
    std::string text;
    int row;
    const char* reason;
  };
  // A sound row on its own, yet a table made only of it is refused: the built-in catalogue also
  // has chapters of the three other classes, and they would be left without a timer.
  const std::string basicTimer = R"({"QuestClass":"Class_Basic","MaxTime":60,"TimeCount":[10,20,30]})";
  // The chapter rows change one default each and so cross one limit: MinBlock 13 against MaxBlock
  // 12, MinPiece 5 against MaxPiece 4, MinCenterSize 7 against height 6. In the two-row case only
  // the second is bad, which proves that the row number is counted and not fixed.
  const Case cases[] = {
      {"Chapter", "not json", 0, "not JSON"},
      {"Chapter", "{}", 0, "not a list"},
      {"Chapter", "[]", 0, "no chapter"},
      {"Chapter", "[" + ChapterRow(1) + "," + ChapterRow(1, {{"MaxStage", "0"}}) + "]", 2,
       "MaxStage is not above 0"},
      {"Chapter", "[" + ChapterRow(1, {{"SizeRow", "-1"}}) + "]", 1, "SizeRow is not above 0"},
      {"Chapter", "[" + ChapterRow(1, {{"MinBlock", "13"}}) + "]", 1, "MinBlock is above MaxBlock"},
      {"Chapter", "[" + ChapterRow(1, {{"MinPiece", "5"}}) + "]", 1, "MinPiece is above MaxPiece"},
      {"Chapter", "[" + ChapterRow(1, {{"MinCenterSize", "7"}}) + "]", 1,
       "MinCenterSize is above the height"},
      {"Chapter", "[" + ChapterRow(1, {{"MinBlock", "\"ten\""}}) + "]", 1, "MinBlock is not a whole number"},
      {"StageTimer", "[" + basicTimer + "]", 0, "has no timer"},
      {"StageTimer", R"([{"QuestClass":"Class_Basic","MaxTime":0,"TimeCount":[1]}])", 1,
       "MaxTime is not above 0"},
      {"RankGame", "[]", 0, "there is no row"},
      {"RankGame",
       R"([{"ScorePoint":0,"QuestClass":"Class_Basic","MaxTime":60,"TimeCount":[1],"TimeReward":[1]}])", 1,
       "ScorePoint is not above 0"},
      {"RankGame",
       R"([{"ScorePoint":9,"QuestClass":"Class_Basic","MaxTime":-5,"TimeCount":[1],"TimeReward":[1]}])", 1,
       "MaxTime is not above 0"},
      {"RankGame",
       R"([{"ScorePoint":9,"QuestClass":"Class_Basic","MaxTime":60,"TimeCount":[1,2],"TimeReward":[1]}])", 1,
       "TimeReward is shorter than TimeCount"},
      {"RankGame",
       R"([{"ScorePoint":9,"QuestClass":"Class_Nobody","MaxTime":60,"TimeCount":[],"TimeReward":[]}])", 1,
       "has no chapters"},
      {"QuestGame", R"([{"Id":1,"QuestClass":"Class_Basic"},{"Id":1,"QuestClass":"Class_Basic"}])", 2,
       "twice"},
      {"QuestGame", R"([{"Id":1,"QuestClass":"Class_Nobody"}])", 1, "has no chapters"},
  };
  // A bad row shows up in one of two ways: the parser returns nothing and fills the problem
  // itself, or it returns the remaining rows and lists the bad one in leftOut. The test accepts
  // either and then compares row and reason in the same manner.
  for (const Case& c : cases) {
    TableProblem problem;
    const std::string table = c.table;
    bool refused = false;
    if (table == "Chapter") refused = !ChapterList::Parse(c.text, problem);
    if (table == "StageTimer") refused = !StageTimerDataList::Parse(c.text, problem);
    if (table == "RankGame") refused = !RankGameStageSelectInfoList::Parse(c.text, problem);
    if (table == "QuestGame") refused = !DailyQuestInfoList::ParseTable(c.text, problem);
    EXPECT_TRUE(refused || !problem.leftOut.empty()) << c.table << " " << c.reason;
    // A table of rows that stand alone leaves the bad row out and names it there.
    const TableProblem& noted = problem.leftOut.empty() ? problem : problem.leftOut.front();
    EXPECT_EQ(noted.row, c.row) << c.table << " " << c.reason;
    // Only a part of the reason is compared, since the full text may also name the class or
    // chapter concerned.
    EXPECT_NE(noted.reason.find(c.reason), std::string::npos) << c.table << ": " << noted.reason;
  }
}

// A chapter table without one class: the quests and rungs of that class are left out alone, each with its
// line, and the rest of the built-in tables serve.
TEST_F(TablesTest, ARowOfAClassWithoutChaptersIsLeftOutAlone) {
  // The copy has chapters of three classes and none of Class_Challenge. The quest and ladder
  // tables are still the built-in ones, so it is their rows that lose their chapters.
  UseCopy("Chapter", "[" + ChapterRow(1) + "," + ChapterRow(2, {{"ChapterClass", "\"Class_Difficult\""}}) +
                         "," + ChapterRow(3, {{"ChapterClass", "\"Class_Expert\""}}) + "]");
  // The capture has to exist before the first look-up, because that look-up loads the tables and
  // writes the lines tested below.
  LogCapture log;
  for (int32_t id = 1; id <= 3; ++id) EXPECT_NE(DailyQuestInfoList::GetInfo(id), nullptr) << id;
  EXPECT_EQ(DailyQuestInfoList::GetInfo(4), nullptr);
  EXPECT_TRUE(log.Contains(
      "QuestGame.json: row 4: the class \"Class_Challenge\" has no chapters; the row is left out"));
  EXPECT_FALSE(log.Contains("left empty"));
  // Rows 7 and 8 are the ones that ask for the absent class; six rungs stay in use.
  ASSERT_EQ(RankGameStageSelectInfoList::InfoList().size(), 6u);
  for (const auto& rung : RankGameStageSelectInfoList::InfoList())
    EXPECT_NE(rung.m_QuestClass, "Class_Challenge");
  EXPECT_TRUE(log.Contains(
      "RankGame.json: row 7: the class \"Class_Challenge\" has no chapters; the row is left out"));
  EXPECT_TRUE(log.Contains("RankGame.json: row 8:"));
}

TEST_F(TablesTest, ACopyThatLeavesNoRowToServeFallsBackToTheBuiltIn) {
  // The two rows fail for different reasons, one for its class and one for its price, so nothing
  // usable is left in the copy.
  UseCopy("QuestGame",
          R"([{"Id":1,"QuestClass":"Class_Nobody"},{"Id":2,"QuestClass":"Class_Basic","OpenPrice":"x"}])");
  LogCapture log;
  // Id 4 does not occur in the copy, so finding it proves that the built-in table took over.
  EXPECT_NE(DailyQuestInfoList::GetInfo(4), nullptr);
  // Problems of a copy are logged with its full path, which tells them apart from those of the
  // built-in table.
  const std::string copy = (m_folder.Path() / "GameData/QuestGame.json").string();
  EXPECT_TRUE(
      log.Contains(copy + ": row 1: the class \"Class_Nobody\" has no chapters; the row is left out"));
  EXPECT_TRUE(log.Contains(copy + ": row 2: OpenPrice is not a whole number; the row is left out"));
  EXPECT_TRUE(log.Contains(copy + ": no row can serve; the built-in table serves"));
}

TEST_F(TablesTest, ABadCopyInTheDataFolderIsReportedAndTheBuiltInServes) {
  // Row 2 has MinPiece 9 above MaxPiece 4. Chapters do not drop single rows as quests do: the
  // sound row 1 goes as well, and the count is 80 instead of 1.
  UseCopy("Chapter", "[" + ChapterRow(1) + "," + ChapterRow(2, {{"MinPiece", "9"}}) + "]");
  LogCapture log;
  EXPECT_EQ(ChapterList::GetChapterCount(), 80);
  EXPECT_TRUE(log.Contains((m_folder.Path() / "GameData/Chapter.json").string() +
                           ": row 2: MinPiece is above MaxPiece; the built-in table serves"));
}

TEST_F(TablesTest, AGoodCopyInTheDataFolderServes) {
  UseCopy("Chapter", "[" + ChapterRow(1) + "," + ChapterRow(5, {{"ChapterClass", "\"Class_Expert\""}}) + "]");
  // Ids may have gaps. Look-up goes by id and not by position, so the missing chapter 2 gives null
  // although the table has two chapters.
  EXPECT_EQ(ChapterList::GetChapterIdList(), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(ChapterList::GetChapterByClassType(ChapterClassType::Expert).size(), 1u);
  EXPECT_EQ(ChapterList::GetChapter(2), nullptr);
}

// A chapter whose class is none of the four serves without a class; the timers of the four still serve.
TEST_F(TablesTest, AChapterWithoutAClassLeavesTheTimersWhole) {
  // Three ways to have no class: an unknown text, the right text in the wrong case, and no member
  // at all.
  for (const char* member : {R"("ChapterClass":"Class_Foo")", R"("ChapterClass":"class_basic")", ""}) {
    // Each round needs a fresh load; otherwise the second and third copies would be written but
    // the tables of the first still serve.
    Reset();
    std::string extra = ChapterRow(81, {{"ChapterClass", "\"Class_Foo\""}});
    const std::string written = R"("ChapterClass":"Class_Foo")";
    extra.replace(extra.find(written), written.size(), member);
    // Removing the member leaves its two commas side by side, which is not valid JSON, so one of
    // them is taken out.
    if (!*member) extra.replace(extra.find(",,"), 2, ",");
    UseCopy("Chapter", "[" + ChapterRow(1) + "," + ChapterRow(2, {{"ChapterClass", "\"Class_Expert\""}}) +
                           "," + extra + "]");
    LogCapture log;
    ASSERT_EQ(ChapterList::GetChapterCount(), 3) << member;
    EXPECT_EQ(ChapterList::GetChapter(81)->m_ChapterClass, ChapterClassType::None);
    EXPECT_TRUE(log.Contains("row 3: the class")) << member;
    EXPECT_TRUE(log.Contains("of chapter 81 is none of the four")) << member;
    // The chapter without a class asks for no timer, so the check that each class in the catalogue
    // is timed still passes and the timer table is kept. Looking up an empty class text gives
    // null.
    for (const char* cls : {"Class_Basic", "Class_Difficult", "Class_Expert", "Class_Challenge"})
      EXPECT_NE(StageTimerDataList::GetTimerData(cls), nullptr) << member << " " << cls;
    EXPECT_EQ(StageTimerDataList::GetTimerData(""), nullptr);
    EXPECT_FALSE(log.Contains("left empty")) << member;
  }
}

// A timer table with a bad row keeps the good ones while they time every class; else the built-in serves.
TEST_F(TablesTest, ATimerCopyKeepsItsGoodRowsWhileEveryClassIsTimed) {
  // Sound rows for three classes. Only Class_Basic is left open, so each copy below decides by its
  // own rows whether that class is timed.
  const std::string good = R"({"QuestClass":"Class_Difficult","MaxTime":70,"TimeCount":[]},
                              {"QuestClass":"Class_Expert","MaxTime":70,"TimeCount":[]},
                              {"QuestClass":"Class_Challenge","MaxTime":70,"TimeCount":[]})";
  UseCopy("StageTimer", R"([{"QuestClass":"Class_Basic","MaxTime":"soon"},
                            {"QuestClass":"Class_Basic","MaxTime":70,"TimeCount":[1,2]},)" +
                            good + "]");
  LogCapture log;
  // The first Class_Basic row is bad but the second is good, so the copy still times all classes.
  // The value 70 comes from the copy, and four rows remain of the five.
  EXPECT_EQ(StageTimerDataList::GetTimerData("Class_Basic")->m_MaxTime, 70);
  EXPECT_EQ(StageTimerDataList::Get().size(), 4u);
  EXPECT_TRUE(log.Contains("row 1: MaxTime is not a whole number; the row is left out"));

  // The first copy is still loaded and must be dropped, or the look-up below would answer from it.
  StageTimerDataList::Unload();
  // The only Class_Basic row is bad this time. Once it is left out, chapter 1 has no timer and the
  // whole copy is refused, good rows included, which is why both lines are logged.
  UseCopy("StageTimer", R"([{"QuestClass":"Class_Basic","MaxTime":0},)" + good + "]");
  EXPECT_NE(StageTimerDataList::GetTimerData("Class_Basic")->m_MaxTime, 70) << "the built-in timer";
  EXPECT_TRUE(log.Contains("row 1: MaxTime is not above 0; the row is left out"));
  EXPECT_TRUE(log.Contains("the class \"Class_Basic\" of chapter 1 has no timer; the built-in table serves"));
}

TEST_F(TablesTest, StarsFromTheTimer) {
  StageTimerDataList::StageTimerData timer;
  // The result is one star plus one for each limit that the time left exceeds. With 30 and 60, a
  // time of 25 gives 1, 45 gives 2 and 61 gives 3. A time equal to a limit does not pass it, so 30
  // still gives 1 and 60 still gives 2.
  timer.m_TimeCount = {30, 60};
  for (const auto& [left, stars] : {std::pair{25.f, 1}, {30.f, 1}, {45.f, 2}, {60.f, 2}, {61.f, 3}})
    EXPECT_EQ(timer.StarsFor(left), stars) << left;
  // Two rows time the same class with 60 and 90. The later one does not replace the earlier.
  UseCopy("StageTimer", R"([{"QuestClass":"Class_Basic","MaxTime":60,"TimeCount":[1,2,3]},
                            {"QuestClass":"Class_Basic","MaxTime":90,"TimeCount":[1,2,3]},
                            {"QuestClass":"Class_Difficult","MaxTime":60,"TimeCount":[]},
                            {"QuestClass":"Class_Expert","MaxTime":60,"TimeCount":[]},
                            {"QuestClass":"Class_Challenge","MaxTime":60,"TimeCount":[]}])");
  EXPECT_EQ(StageTimerDataList::GetTimerData("Class_Basic")->m_MaxTime, 60) << "the first entry serves";
  EXPECT_EQ(StageTimerDataList::GetTimerData(""), nullptr);
}

TEST_F(TablesTest, TheLadderWalkFollowsTheRule) {
  // A format string with one number to fill in. A finished rung is about 90 characters long and
  // fits the buffer of 160; snprintf would cut a longer one, and the table would no longer be
  // valid JSON.
  const char* rung =
      R"({"ScorePoint":%d,"QuestClass":"Class_Basic","MaxTime":60,"TimeCount":[1],"TimeReward":[1]})";
  std::string text = "[";
  for (int points : {100, 200, 300}) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, rung, points);
    text += (text.size() > 1 ? "," : "") + std::string(buffer);
  }
  UseCopy("RankGame", text + "]");
  // The rungs cost 100, 200 and 300 points, so a full walk takes 600 and then starts again. A
  // score of 350 pays 100 and 200, and the 50 left do not pay the third, which gives index 2. 700
  // leaves 100 after one walk and gives 1. 600000350 leaves 350 and gives 2 again, and a negative
  // score stays on the first rung.
  for (const auto& [score, expected] : {std::pair<int64_t, int32_t>{0, 0},
                                        {99, 0},
                                        {100, 1},
                                        {350, 2},
                                        {599, 2},
                                        {600, 0},
                                        {700, 1},
                                        {600000350, 2},
                                        {-5, 0}})
    EXPECT_EQ(RankGameStageSelectInfoList::SelectRung(score), expected) << score;
}

}  // namespace
}  // namespace sixfold

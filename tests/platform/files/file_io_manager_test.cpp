/*
 * Checks where a table's text comes from: a copy under GameData in the data folder first, then the
 * table built into the program. PathHelper holds that folder for the whole program, so the fixture
 * points it at a fresh temporary folder before each test and clears it afterwards.
 */
#include "platform/files/file_io_manager.h"

#include <gtest/gtest.h>

#include "net/store/test_support.h"
#include "platform/files/path_helper.h"

namespace sixfold {
namespace {
using testing::TempFolder;

class FileIOManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { PathHelper::SetDataFolder(m_folder.Path()); }
  void TearDown() override { PathHelper::SetDataFolder({}); }
  TempFolder m_folder;
};

TEST_F(FileIOManagerTest, TheBuiltInTableServesWithoutACopy) {
  const auto text = FileIOManager::ReadTextFile("Chapter", ".json");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Beginner 1"), std::string::npos);
  EXPECT_FALSE(FileIOManager::ReadTextFile("NoSuchTable", ".json"));
}

TEST_F(FileIOManagerTest, APersistentCopyComesFirstWithoutItsByteOrderMark) {
  // The three leading bytes are the UTF-8 byte order mark, which a JSON reader should not have to
  // meet.
  m_folder.Write("GameData/Chapter.json", "\xEF\xBB\xBF[]");
  EXPECT_EQ(FileIOManager::ReadTextFile("Chapter", ".json"), "[]");
  fs::path found;
  EXPECT_TRUE(FileIOManager::ReadPersistentTextFile("Chapter", ".json", &found));
  EXPECT_EQ(found, m_folder.Path() / "GameData/Chapter.json");
}

TEST_F(FileIOManagerTest, PathsAndSaving) {
  EXPECT_FALSE(PathHelper::GetPersistentFile(""));
  EXPECT_EQ(PathHelper::persistentDataPath(), m_folder.Path());
  EXPECT_TRUE(FileIOManager::WriteTextFile("Note", ".json", "{}"));
  EXPECT_EQ(FileIOManager::ReadTextFile("Note", ".json"), "{}");
  EXPECT_TRUE(PathHelper::SaveData("Contents/a.bin", "xy"));
  EXPECT_TRUE(PathHelper::FileExists(m_folder.Path(), "Contents/a.bin"));
  // An empty path means that no folder is set: the lookup then has no answer and saving returns
  // false.
  PathHelper::SetDataFolder({});
  EXPECT_FALSE(PathHelper::persistentDataPath());
  EXPECT_FALSE(PathHelper::SaveData("Contents/a.bin", "xy"));
}

}  // namespace
}  // namespace sixfold

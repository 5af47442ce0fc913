#include "base/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/log.h"

namespace sixfold {
namespace {

fs::path FreshFolder() {
  char pattern[] = "/tmp/sixfold-store-XXXXXX";
  return fs::path(::mkdtemp(pattern));
}

TEST(SettingsStore, KeepsValuesAcrossReopening) {
  const fs::path folder = FreshFolder();
  std::string error;
  {
    auto store = SettingsStore::Open(folder, &error);
    ASSERT_TRUE(store) << error;
    store->Set("LOGIN_UID", "12|34");
    store->SetInt("PLAYCOUNT", 7);
    EXPECT_TRUE(store->Flush());
  }
  auto store = SettingsStore::Open(folder, &error);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("LOGIN_UID"), "12|34");
  EXPECT_EQ(store->GetInt("PLAYCOUNT"), 7);
  EXPECT_EQ(store->GetInt("missing", -3), -3);
  EXPECT_EQ(fs::status(folder / "settings.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SettingsStore, ASecondOwnerOfTheFolderIsRefused) {
  const fs::path folder = FreshFolder();
  std::string error;
  auto first = SettingsStore::Open(folder, &error);
  ASSERT_TRUE(first);
  EXPECT_FALSE(SettingsStore::Open(folder, &error));
  EXPECT_NE(error.find("Another game"), std::string::npos);
}

TEST(SettingsStore, AnUnreadableFileIsSetAsideNotOverwritten) {
  const fs::path folder = FreshFolder();
  ASSERT_TRUE(WriteFileAtomic(folder / "settings.json", "{\"a\": 1, broken"));
  std::string error;
  auto store = SettingsStore::Open(folder, &error);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->Has("a"));
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("settings.damaged-")) {
      ++aside;
      EXPECT_EQ(*ReadFile(entry.path()), "{\"a\": 1, broken");
    }
  EXPECT_EQ(aside, 1);
}

// A file damaged from outside after two saves: the values of the save before it come back, and are saved
// again.
TEST(SettingsStore, ADamagedFileFallsBackToTheCopyBeforeTheLastSave) {
  const fs::path folder = FreshFolder();
  std::string error;
  {
    auto store = SettingsStore::Open(folder, &error);
    store->Set("clears", "1");
    ASSERT_TRUE(store->Flush());
    store->Set("clears", "2");
    ASSERT_TRUE(store->Flush());
  }
  ASSERT_TRUE(WriteFileAtomic(folder / "settings.json", std::string(40, '\0')));
  auto store = SettingsStore::Open(folder, &error);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("clears", "none"), "1");
  ASSERT_TRUE(store->Flush());
  EXPECT_NE(ReadFile(folder / "settings.json")->find("\"clears\""), std::string::npos);
}

// Fails each step of the save in turn: the file always holds the old content or the new one, never less. A
// save is in place when the flush returns and reaches the disk after; one the disk refused to sync is
// reported at the next flush and written again.
TEST(SettingsStore, ASaveFailedAtAnyStepLeavesOldOrNewContent) {
  for (int failing = 0; failing < kIoStepCount; ++failing) {
    const IoStep step = IoStep(failing);
    const fs::path folder = FreshFolder();
    std::string error;
    auto store = SettingsStore::Open(folder, &error);
    store->Set("stars", "old");
    ASSERT_TRUE(store->Flush());
    ASSERT_TRUE(store->WaitForDisk());
    store->Set("stars", "new");
    SetIoFaultHook([step](IoStep at) { return at == step; });
    const bool saved = store->Flush();
    const bool synced = store->WaitForDisk();
    SetIoFaultHook(nullptr);
    const std::string on_disk = *ReadFile(folder / "settings.json");
    const bool has_old = on_disk.find("\"old\"") != std::string::npos;
    const bool has_new = on_disk.find("\"new\"") != std::string::npos;
    EXPECT_TRUE(has_old != has_new) << "step " << failing << ": " << on_disk;
    EXPECT_EQ(saved, has_new) << "step " << failing;
    EXPECT_EQ(store->Dirty(), !saved);
    EXPECT_FALSE(fs::exists(folder / "settings.json.new")) << "step " << failing;
    // Only the file's own sync counts: the folder's weakens nothing but the rename's durability.
    EXPECT_EQ(synced, !saved || step != IoStep::Sync) << "step " << failing;
    if (saved && !synced) EXPECT_FALSE(store->Flush()) << "the refused sync is reported";
    if (!saved || !synced) {
      EXPECT_TRUE(store->Flush());
      EXPECT_TRUE(store->WaitForDisk());
      EXPECT_NE(ReadFile(folder / "settings.json")->find("\"new\""), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace sixfold

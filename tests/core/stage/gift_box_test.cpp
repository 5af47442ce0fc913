/*
 * Steps the gift box's countdown by hand through a fresh wait, a stalled frame, the moment the box
 * opens and the time it stays open offline. The device is made unreachable and the in-memory
 * settings become current before GameManager is added, so what it reads and saves stays in the
 * test.
 */
#include <gtest/gtest.h>

#include "base/settings_store.h"
#include "core/stage/game_manager.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "net/client/net_st.h"

namespace sixfold {
namespace {

struct GiftBoxTest : testing::Test {
  std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory();
  GameManager* game = nullptr;
  GameObject* box = nullptr;

  void SetUp() override {
    DeviceFacts::reachable = false;
    SettingsStore::SetCurrent(settings.get());
    GameObject* root = Engine::Get().CreateRoot("Stage");
    box = root->AddChild("GiftBox");
    box->SetActive(false);
    game = root->AddComponent<GameManager>();
    game->m_giftbox = box;
  }
  void TearDown() override {
    // Quit comes before the settings are withdrawn, so the stage's objects still have a current
    // store while they shut down.
    Engine::Get().Quit();
    SettingsStore::SetCurrent(nullptr);
  }
};

TEST_F(GiftBoxTest, TheBoxOpensAfterItsTimeCountingAStallAsOneSecondAndWaitsAcrossStarts) {
  EXPECT_FLOAT_EQ(game->m_fWaitt, GameManager::kGiftBoxSeconds) << "a fresh install waits the whole time";
  game->GiftBoxStep(3.f);
  EXPECT_FLOAT_EQ(game->m_fWaitt, GameManager::kGiftBoxSeconds - 1) << "a stalled frame counts one second";
  EXPECT_FLOAT_EQ(settings->GetFloat("gifttime"), GameManager::kGiftBoxSeconds - 1);
  // Skips to the end of the wait: a step of 1 passes the remaining 0.5, which sets the stored flag
  // and refills the wait for the next box.
  game->m_fWaitt = 0.5f;
  game->GiftBoxStep(1.f);
  EXPECT_EQ(settings->GetInt("Activegift"), 1);
  EXPECT_FLOAT_EQ(game->m_fWaitt, GameManager::kGiftBoxSeconds);
  game->GiftBoxStep(1.f / 60);
  EXPECT_FALSE(box->activeSelf()) << "offline the open box is hidden";
  EXPECT_FLOAT_EQ(game->m_fWaitt, GameManager::kGiftBoxSeconds) << "an open box does not count";
}

}  // namespace
}  // namespace sixfold

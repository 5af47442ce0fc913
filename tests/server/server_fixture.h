// A server on a fresh database file in a folder of its own, with quick password hashes and a clock the test
// moves, and helpers to make accounts.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "server/game_server.h"
#include "server/test_client.h"

namespace sixfold::testing {

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the server on its own thread, or stepped by the clients' waits when threaded is false.
  void StartServer(bool threaded = true);
  void RestartServer();
  std::unique_ptr<TestClient> Connect();
  // Joins an account with a password and logs it in on a new connection.
  std::unique_ptr<TestClient> JoinAndLogin(const std::string& id, const std::string& password = "pw");
  static std::string JoinText(const std::string& id, const std::string& password);
  static std::string LoginText(const std::string& id, const std::string& password, const std::string& suffix);

  std::filesystem::path m_folder;
  std::unique_ptr<GameServer> m_server;
  std::atomic<int64_t> m_now{1'700'000'000};
  bool m_threaded = true;
};

}  // namespace sixfold::testing

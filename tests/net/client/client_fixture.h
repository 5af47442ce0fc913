// The game's client against the stand-in server over real loopback sockets, through a relay that can split,
// delay and cut lines, answer "busy" in the server's place, and outlive restarts of the server.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/random.h"
#include "base/settings_store.h"
#include "engine/game_object.h"
#include "net/store/guarded_store.h"
#include "server/game_server.h"

namespace sixfold::testing {

// A relay on its own port in front of the server's port.
class FaultyRelay {
 public:
  struct Faults {
    int splitPercent = 0;  // a chunk goes out in small pieces with short pauses
    int cutPercent = 0;    // a request cuts the connection part way through
    int busyPercent = 0;   // a request is answered "ERR|3" and never reaches the server
  };
  explicit FaultyRelay(uint32_t seed);
  ~FaultyRelay();
  uint16_t Port() const { return m_port; }
  void SetTarget(uint16_t serverPort) { m_target = serverPort; }
  void SetFaults(Faults faults);
  // Closes every relayed connection at once.
  void CutAll();

 private:
  struct Pair;
  void Accept();
  void Serve(std::shared_ptr<Pair> pair);
  int32_t Roll(int32_t below);

  int m_listen = -1;
  uint16_t m_port = 0;
  std::atomic<uint16_t> m_target{0};
  std::atomic<bool> m_stop{false};
  std::mutex m_lock;
  Faults m_faults;
  Random m_random;
  std::vector<std::shared_ptr<Pair>> m_pairs;
  std::vector<std::thread> m_threads;
  std::thread m_acceptor;
};

class Owner : public Component {};

class ClientFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void StartServer();
  void StopServer();
  // One frame of the game, with a short real pause so that the sockets move.
  void Frame();
  // Frames until the condition holds; false after the limit.
  bool Until(const std::function<bool()>& condition, int frames = 3000);
  // Starts a task and runs frames until it ends.
  bool Run(Task task, int frames = 3000);

  fs::path m_folder;
  std::unique_ptr<SettingsStore> m_settings;
  std::unique_ptr<GuardedStore> m_guarded;
  std::unique_ptr<GameServer> m_server;
  std::unique_ptr<FaultyRelay> m_relay;
  Owner* m_owner = nullptr;
  uint32_t m_seed = 1;
};

}  // namespace sixfold::testing

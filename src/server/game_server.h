// The stand-in game server: loopback TCP on a free or given port, SQLite underneath. The game embeds it and
// steps it from its frame loop, or lets it run on a thread of its own; the server program does the latter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/files.h"
#include "server/server_core.h"

namespace sixfold {

struct ServerOptions {
  // 0 takes a free port; Port() tells which.
  uint16_t port = 0;
  // The SQLite file; ":memory:" keeps nothing.
  std::string database = ":memory:";
  // The content file; DefaultContentFile() when empty.
  fs::path content;
  ServerSettings settings;
};

class GameServer {
 public:
  // Loads the content, opens the database and listens on 127.0.0.1. None, with one line in error, on failure.
  static std::unique_ptr<GameServer> Start(ServerOptions options, std::string* error);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  uint16_t Port() const;

  // Runs the work that is ready (accepts, received lines, writes) and returns at once with the number of
  // steps run. For a host that steps the server in its own loop; not while RunOnThread serves.
  size_t Poll();
  // From now on a thread of the server's own serves until Stop or destruction.
  void RunOnThread();
  // Closes every connection and the listener, stops the thread and closes the database. Idempotent.
  void Stop();

  // Defined in game_server.cpp only, so that the network library stays out of this header.
  struct Impl;

 private:
  explicit GameServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace sixfold

// The stand-in game server, run alone so that several games can meet: sixfold-server --port N --db FILE.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

#include "server/game_server.h"

namespace {

// The handler only sets this flag, as little else is allowed inside a signal handler; the loop in
// main does the actual stopping.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The stand-in game server, on 127.0.0.1."};
  sixfold::ServerOptions options;
  app.add_option("--port", options.port, "the port to listen on; 0 takes a free one")->required();
  app.add_option("--db", options.database, "the SQLite file of the accounts")->required();
  app.add_option("--content", options.content, "the content file (default: the shipped one)");
  // Returns from main here on bad arguments or --help, before a server is started.
  CLI11_PARSE(app, argc, argv);

  std::string error;
  auto server = sixfold::GameServer::Start(options, &error);
  if (!server) {
    fmt::print(stderr, "sixfold-server: {}\n", error);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Prints the server's own port, not the option, since with --port 0 the number is known only
  // after the start.
  fmt::print("sixfold-server listening on 127.0.0.1:{}\n", server->Port());
  // Output to a pipe is buffered, so without the flush a reader waiting for the port might not see
  // it.
  std::fflush(stdout);
  server->RunOnThread();
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server->Stop();
  return 0;
}

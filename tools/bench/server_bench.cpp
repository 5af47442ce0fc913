// The stand-in server under load: value reads from 100 logged-in clients on loopback, each with one request
// outstanding at a time, as the game's client keeps it.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/wire/check_value.h"
#include "net/wire/line_reader.h"
#include "net/wire/wire_lines.h"
#include "server/game_server.h"

namespace {

using namespace sixfold;

// A bare client: a socket, its key and its line reader.
struct BenchClient {
  // Stays -1 until a socket exists, which tells the destructor whether there is one to close.
  int fd = -1;
  uint16_t key = 0;
  LineReader reader;
  std::vector<std::string> lines;

  // The server speaks first: its greeting carries the key that seals each later request, so Open
  // must succeed before Send. A refused connection or a greeting without a key gives false.
  bool Open(uint16_t port) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    const auto key_ = GreetingKey(Next());
    key = key_.value_or(0);
    return key_.has_value();
  }
  void Send(std::string_view request) {
    const std::string bytes = FrameLine(SealLine(request, key, kShippedServerChunk).line);
    // With MSG_NOSIGNAL a connection closed by the server gives an error here instead of a signal
    // that would end the process.
    send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  // Blocks until a whole line is in. One recv may bring part of a line or several; the extra lines
  // wait in the queue for later calls. A closed or failed connection gives an empty string, which
  // the check for "ge|" in the timed loop then reports.
  std::string Next() {
    while (lines.empty()) {
      char buffer[4096];
      const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
      if (count <= 0) return "";
      reader.Feed(std::string_view(buffer, size_t(count)), lines);
    }
    std::string line = std::move(lines.front());
    lines.erase(lines.begin());
    return line;
  }
  ~BenchClient() {
    if (fd >= 0) close(fd);
  }
};

void BM_ServerValueReads(benchmark::State& state) {
  // The process id keeps runs at the same time apart; a folder left by an earlier process with the
  // same id is removed first.
  const auto folder =
      std::filesystem::temp_directory_path() / ("sixfold-server-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ServerOptions options;
  options.database = (folder / "server.db").string();
  // Passwords matter in the joins and logins below, before the timed loop, so this bears on the
  // set-up and not on the measured reads.
  options.settings.passwordIterations = 1000;
  std::string error;
  auto server = GameServer::Start(options, &error);
  if (!server) {
    state.SkipWithError(error.c_str());
    return;
  }
  server->RunOnThread();
  const int clientCount = int(state.range(0));
  std::vector<std::unique_ptr<BenchClient>> clients;
  for (int i = 0; i < clientCount; ++i) {
    auto client = std::make_unique<BenchClient>();
    const std::string id = "bench" + std::to_string(i);
    if (!client->Open(server->Port())) {
      state.SkipWithError("cannot connect");
      return;
    }
    client->Send(RequestText(
        "jo", Fields().Text(id).Text("pw").Text("").Text("").Text("").Text("").Int(0).Text("pc").Text("")));
    // Each set-up answer is read before the next request goes out. One left unread would be taken
    // for the answer to the first measured read.
    client->Next();
    client->Send(
        RequestText("login", Fields().Text(id).Text("pw").Text("en").Text("pc_web").Raw("ver_and:1")));
    client->Next();
    client->Send(RequestText("se", Fields().Text("stage_info").Text("{\"1\":3,\"2\":2}")));
    client->Next();
    clients.push_back(std::move(client));
  }
  const std::string read = RequestText("ge", Fields().Text("stage_info").Text("gem"));
  int64_t reads = 0;
  for (auto _ : state) {
    // Every client asks once; then every answer is read.
    for (auto& client : clients) client->Send(read);
    for (auto& client : clients)
      if (client->Next().rfind("ge|", 0) != 0) state.SkipWithError("a read failed");
    reads += clientCount;
  }
  state.counters["reads_per_s"] = benchmark::Counter(double(reads), benchmark::Counter::kIsRate);
  // The clients close first, then the server goes, and only then the folder that holds its
  // database.
  clients.clear();
  server.reset();
  std::filesystem::remove_all(folder);
}
// The server works on a thread of its own, so wall time is what counts, for the rate too. One
// iteration is 100 reads: at 5 ms each, the counter would show 20000 reads a second.
BENCHMARK(BM_ServerValueReads)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Runs the game client, a real server and a relay between them inside one process, so that a test
 * can break the link on purpose. The game is told only the relay's port. The relay pairs each
 * accepted connection with one it opens to the server's current port, and two threads per pair
 * carry the bytes each way, applying the faults on the path. A test drives the game by hand, frame
 * by frame, while the sockets move on their own threads. Set-up builds the relay before the
 * server, and tear-down ends the game's objects first, then the relay, then the server.
 */
#include "net/client/client_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "base/clock.h"
#include "base/dates.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/client/network_object.h"
#include "net/wire/line_reader.h"
#include "platform/g.h"
#include "ui/options/stored_options.h"

namespace sixfold::testing {

// Two sockets shared by both serving threads and by CutAll. Close only shuts them down, which
// wakes a blocked recv; the descriptors stay open until the relay's destructor has joined the
// threads, so a number still in use can't be given to another connection.
struct FaultyRelay::Pair {
  int client = -1, server = -1;
  std::atomic<bool> closed{false};
  std::mutex writeLock;
  void Close() {
    if (closed.exchange(true)) return;
    ::shutdown(client, SHUT_RDWR);
    if (server >= 0) ::shutdown(server, SHUT_RDWR);
  }
};

namespace {

int ConnectTo(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // link into an error, where the default is a signal that ends the process.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

}  // namespace

FaultyRelay::FaultyRelay(uint32_t seed) {
  m_random.Seed(seed);
  m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int one = 1;
  ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // The port stays zero, so the system picks a free one, and getsockname reads it back below.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(m_listen, 16);
  socklen_t length = sizeof a;
  ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &length);
  m_port = ntohs(a.sin_port);
  m_acceptor = std::thread([this] { Accept(); });
}

FaultyRelay::~FaultyRelay() {
  m_stop = true;
  ::shutdown(m_listen, SHUT_RDWR);
  // The acceptor is joined before CutAll: after that no pair or thread can be added, so the cut
  // reaches every pair and the loops below can walk both vectors without the lock.
  m_acceptor.join();
  CutAll();
  for (std::thread& t : m_threads) t.join();
  for (auto& pair : m_pairs) {
    ::close(pair->client);
    if (pair->server >= 0) ::close(pair->server);
  }
  ::close(m_listen);
}

void FaultyRelay::SetFaults(Faults faults) {
  const std::lock_guard lock(m_lock);
  m_faults = faults;
}

// One generator serves all threads, under m_lock, so a caller must not hold that lock. The seed
// fixes the sequence of numbers, but not which thread draws which.
int32_t FaultyRelay::Roll(int32_t below) {
  const std::lock_guard lock(m_lock);
  return m_random.Range(0, below);
}

void FaultyRelay::CutAll() {
  const std::lock_guard lock(m_lock);
  for (auto& pair : m_pairs) pair->Close();
}

void FaultyRelay::Accept() {
  while (!m_stop) {
    pollfd p{m_listen, POLLIN, 0};
    // The 50 ms limit lets the loop look at m_stop even when nobody connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    auto pair = std::make_shared<Pair>();
    pair->client = client;
    pair->server = ConnectTo(m_target);
    const std::lock_guard lock(m_lock);
    m_pairs.push_back(pair);
    if (pair->server < 0) {
      pair->Close();  // the server is down: the game sees its connection end
      continue;
    }
    m_threads.emplace_back([this, pair] { Serve(pair); });
  }
}

// Server to client in random pieces on one thread; client to server line by line on this one, where a line
// may be cut or answered busy.
void FaultyRelay::Serve(std::shared_ptr<Pair> pair) {
  std::thread down([this, pair] {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(pair->server, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      std::string_view bytes(buffer, size_t(n));
      // Copied in a scope of its own, because Roll takes the same lock and would deadlock inside
      // it. New faults apply from the next chunk on.
      Faults faults;
      {
        const std::lock_guard lock(m_lock);
        faults = m_faults;
      }
      while (!bytes.empty()) {
        // Roll gives 0 to 99, so 40 percent means 0 to 39, and 0 percent never splits. A split
        // piece is 1 to 8 bytes, followed by a pause of 200 to 2199 microseconds.
        const bool split = Roll(100) < faults.splitPercent;
        const size_t piece = split ? std::min(bytes.size(), size_t(1 + Roll(8))) : bytes.size();
        const std::lock_guard lock(pair->writeLock);
        if (!WriteAll(pair->client, bytes.substr(0, piece))) break;
        bytes.remove_prefix(piece);
        if (split) std::this_thread::sleep_for(std::chrono::microseconds(200 + Roll(2000)));
      }
    }
    pair->Close();
  });
  LineReader reader;
  std::vector<std::string> lines;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::recv(pair->client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    lines.clear();
    reader.Feed(std::string_view(buffer, size_t(n)), lines);
    Faults faults;
    {
      const std::lock_guard lock(m_lock);
      faults = m_faults;
    }
    bool cut = false;
    for (const std::string& line : lines) {
      // The heartbeat and the farewell pass without injected faults.
      const bool request = line != "me" && line != "exit";
      if (request && Roll(100) < faults.busyPercent) {
        const std::lock_guard lock(pair->writeLock);
        WriteAll(pair->client, FrameLine("ERR|3"));
        continue;
      }
      const std::string framed = FrameLine(line);
      if (request && Roll(100) < faults.cutPercent) {
        // Sends a prefix that is always short of the whole: for 20 framed bytes, 0 to 19 of them.
        // Later lines of the chunk are dropped with the link.
        WriteAll(pair->server, std::string_view(framed).substr(0, size_t(Roll(int32_t(framed.size())))));
        cut = true;
        break;
      }
      if (!WriteAll(pair->server, framed)) cut = true;
    }
    if (cut) break;
  }
  // Must come before the join, since it wakes the other thread from its recv on the server socket.
  pair->Close();
  down.join();
}

void ClientFixture::SetUp() {
  // The process id and this count give each test a folder of its own.
  static int count = 0;
  m_folder = fs::temp_directory_path() /
             ("sixfold-client-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  fs::remove_all(m_folder);
  fs::create_directories(m_folder);
  std::string error;
  m_settings = SettingsStore::Open(m_folder / "game", &error);
  ASSERT_TRUE(m_settings) << error;
  SettingsStore::SetCurrent(m_settings.get());
  DeviceFacts::deviceId = "device-under-test";
  m_guarded = std::make_unique<GuardedStore>(*m_settings, DeviceFacts::deviceId);
  GuardedStore::SetCurrent(m_guarded.get());
  m_relay = std::make_unique<FaultyRelay>(m_seed);
  StartServer();
  G::hooks().server = std::make_pair(std::string("127.0.0.1"), int32_t(m_relay->Port()));
  G::hooks().addNetworkObject = [](GameObject& object) { return object.AddComponent<NetworkObject>(); };
  G::Init();
  STD::I();
  Net_ST::I();
  GameObject* owner = Engine::Get().CreateRoot("TestOwner");
  owner->KeepAcrossScenes();
  m_owner = owner->AddComponent<Owner>();
}

void ClientFixture::TearDown() {
  // Destroying the persistent objects ends their tasks, so that nothing is left running at exit.
  if (NetSocket* socket = Net_ST::I().Socket()) socket->gameObject()->Destroy();
  if (m_owner) m_owner->gameObject()->Destroy();
  Engine::Get().Frame();
  m_relay.reset();
  StopServer();
  GuardedStore::SetCurrent(nullptr);
  fs::remove_all(m_folder);
}

void ClientFixture::StartServer() {
  ServerOptions options;
  // The same file at each start, so accounts and saves outlast a restart within a test.
  options.database = (m_folder / "server.db").string();
  options.settings.passwordIterations = 1000;
  std::string error;
  m_server = GameServer::Start(options, &error);
  ASSERT_TRUE(m_server) << error;
  m_server->RunOnThread();
  // Connections accepted from now on go to the new port; the game keeps using the relay's.
  m_relay->SetTarget(m_server->Port());
}

void ClientFixture::StopServer() {
  if (m_server) m_server->Stop();
  m_server.reset();
}

void ClientFixture::Frame() {
  // Game time runs ahead of real time: 3000 frames are 50 game seconds, but may take under two
  // real ones.
  constexpr double kFrame = 1.0 / 60;
  Time::deltaTime = Time::unscaledDeltaTime = float(kFrame);
  Time::time += kFrame;
  Time::realtime += kFrame;
  ++Time::frameCount;
  Engine::Get().Frame();
  // A connection refused while the server restarts opens the one-minute offline window: time jumps over it,
  // as a player would wait.
  if (Net_ST::I().InForcedOffline()) SteadyClock::Advance(std::chrono::seconds(61));
  std::this_thread::sleep_for(std::chrono::microseconds(500));
}

bool ClientFixture::Until(const std::function<bool()>& condition, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    Frame();
  }
  // The last frame may have met the condition, so it is tested once more.
  return condition();
}

// True says only that the task ended within the limit; whether it succeeded must come from the
// task's own callback.
bool ClientFixture::Run(Task task, int frames) {
  const TaskRef ref = m_owner->StartTask(std::move(task));
  return Until([&] { return !ref.Running(); }, frames);
}

}  // namespace sixfold::testing

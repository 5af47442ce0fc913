// The socket pump against a hand-driven server on a loopback port: the greeting, the saved login ahead of the
// queue, the heartbeat after a quiet while, and the offline minute after a failed connection.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/settings_store.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/store/guarded_store.h"
#include "net/wire/check_value.h"
#include "net/wire/line_reader.h"
#include "net/wire/wire_lines.h"
#include "platform/g.h"

namespace sixfold {
namespace {

constexpr uint16_t kKey = 4242;

struct Recorder : ScriptNet {
  std::vector<int32_t> types;
  void Event(int32_t type, MSG_paser*) override { types.push_back(type); }
  bool Got(MSG_TYPE type) const {
    return std::find(types.begin(), types.end(), int32_t(type)) != types.end();
  }
};

// Listens on a free loopback port; the one connection it accepts is greeted and its lines are collected.
class HandServer {
 public:
  HandServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    ::listen(m_listen, 1);
    m_thread = std::thread([this] { Serve(); });
  }
  ~HandServer() {
    ::shutdown(m_listen, SHUT_RDWR);
    if (const int fd = m_client; fd >= 0) ::shutdown(fd, SHUT_RDWR);
    m_thread.join();
    ::close(m_listen);
    if (m_client >= 0) ::close(m_client);
  }
  void Send(const std::string& line) {
    const std::string framed = FrameLine(line);
    ::send(m_client, framed.data(), framed.size(), MSG_NOSIGNAL);
  }
  std::vector<std::string> Lines() {
    const std::lock_guard lock(m_lock);
    return m_lines;
  }
  uint16_t port = 0;

 private:
  void Serve() {
    const int fd = ::accept(m_listen, nullptr, nullptr);
    if (fd < 0) return;
    m_client = fd;
    Send(GreetingLine(kKey));
    LineReader reader;
    std::vector<std::string> lines;
    char buffer[1024];
    for (;;) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      lines.clear();
      reader.Feed(std::string_view(buffer, size_t(n)), lines);
      const std::lock_guard lock(m_lock);
      m_lines.insert(m_lines.end(), lines.begin(), lines.end());
    }
  }
  int m_listen = -1;
  std::atomic<int> m_client{-1};
  std::mutex m_lock;
  std::vector<std::string> m_lines;
  std::thread m_thread;
};

class NetSocketPump : public ::testing::Test {
 protected:
  void SetUp() override {
    m_settings = SettingsStore::InMemory();
    m_guarded = std::make_unique<GuardedStore>(*m_settings, "device-1");
    GuardedStore::SetCurrent(m_guarded.get());
    DeviceFacts::reachable = true;
  }
  void TearDown() override {
    if (NetSocket* socket = Net_ST::I().Socket()) socket->gameObject()->Destroy();
    Engine::Get().Frame();
    GuardedStore::SetCurrent(nullptr);
  }
  void Use(uint16_t port) {
    G::hooks().server = std::make_pair(std::string("127.0.0.1"), int32_t(port));
    Net_ST::I();
  }
  // One frame of the given game seconds, with a short real pause so that the sockets move.
  static void Frame(float seconds = 1.0f / 60) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Time::deltaTime = Time::unscaledDeltaTime = seconds;
    Time::time += seconds;
    Time::realtime += seconds;
    Engine::Get().Frame();
  }
  static bool Until(const std::function<bool()>& condition, float seconds = 1.0f / 60) {
    for (int i = 0; i < 2000; ++i) {
      if (condition()) return true;
      Frame(seconds);
    }
    return condition();
  }
  static std::string Reply(const std::string& command, const std::string& payload) {
    return ReplyLine(command, payload, kKey, kShippedServerChunk);
  }
  std::unique_ptr<SettingsStore> m_settings;
  std::unique_ptr<GuardedStore> m_guarded;
};

TEST_F(NetSocketPump, TheSavedLoginGoesFirstThenTheQueueAndAQuietLinkSendsTheHeartbeat) {
  HandServer server;
  Use(server.port);
  Net_ST& net = Net_ST::I();
  net.m_Q_LoginMsg = "login||u|p|en|pc_web";
  Recorder mail;
  net.Call_MailList(&mail, 0, 10);
  ASSERT_TRUE(Until([&] { return server.Lines().size() == 1; }));
  EXPECT_TRUE(mail.Got(MSG_TYPE::SERVER_CONNECT));
  const std::string saved = server.Lines()[0];
  EXPECT_EQ(saved, SealLine("login||u|p|en|pc_web|q", kKey, kShippedServerChunk).line)
      << "the saved login, sealed, with no version suffix";
  server.Send(Reply("login", "u7|a|b|c|nick|f|3|4|5:0:5:3:0:3|x|y|0"));
  ASSERT_TRUE(Until([&] { return server.Lines().size() == 2; }));
  EXPECT_EQ(server.Lines()[1], SealLine("m_l||0|10", kKey, kShippedServerChunk).line);
  EXPECT_TRUE(net.m_LoginId.empty()) << "the re-sent login has no type: its reply fills nothing";

  // While the request is outstanding no heartbeat goes out, however long the wait.
  for (int i = 0; i < 30; ++i) Frame(1);
  EXPECT_EQ(server.Lines().size(), 2u);
  server.Send(Reply("m_l", "0"));
  // The quiet time is counted from the reply on; waiting for it takes no game time.
  ASSERT_TRUE(Until([&] { return mail.Got(MSG_TYPE::MAIL_LIST); }, 0));
  for (int i = 0; i < 24; ++i) Frame(1);
  EXPECT_EQ(server.Lines().size(), 2u) << "not before 25 s of quiet";
  Frame(1.5f);
  ASSERT_TRUE(Until([&] { return server.Lines().size() == 3; }));
  EXPECT_EQ(server.Lines()[2], "me");
}

TEST_F(NetSocketPump, AFailedConnectionTellsTheLastSenderAndKeepsTheClientOfflineForAMinute) {
  uint16_t closedPort = 0;
  {
    HandServer gone;  // a port that was free a moment ago and refuses now
    closedPort = gone.port;
    Use(closedPort);
  }
  Net_ST& net = Net_ST::I();
  Recorder asker;
  net.Call_MailList(&asker, 0, 10);
  ASSERT_TRUE(Until([&] { return asker.Got(MSG_TYPE::SERVER_NOTFOUND); }));
  EXPECT_FALSE(net.IsConnect());
  EXPECT_TRUE(net.InForcedOffline());
  EXPECT_NEAR(net.m_Must_DisConnect.SecondsSince(DateTime::Now()), 60, 2);
  EXPECT_EQ(net.OutstandingCommand(), "m_l") << "the request waits for the next connection";
  const size_t notices = asker.types.size();
  for (int i = 0; i < 120; ++i) Frame(0.1f);
  EXPECT_EQ(asker.types.size(), notices) << "no attempt and no notice inside the offline minute";
}

}  // namespace
}  // namespace sixfold

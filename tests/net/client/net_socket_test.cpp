// The socket pump against a hand-driven server on a loopback port: the greeting, the saved login ahead of the
// queue, the heartbeat after a quiet while, the offline minute after a failed connection,
// and the time an answer may take.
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

#include "base/clock.h"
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

// Listens on a free loopback port; each connection it accepts, one after another, is greeted and its lines
// are collected, marked with the number of the link (from 1) that brought them.
class HandServer {
 public:
  // A server that does not greet leaves each link waiting for the test.
  explicit HandServer(bool greets = true) : m_greets(greets) {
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
    m_stop = true;
    ::shutdown(m_listen, SHUT_RDWR);
    Cut();
    m_thread.join();
    ::close(m_listen);
  }
  void Send(const std::string& line) {
    const std::string framed = FrameLine(line);
    ::send(m_client, framed.data(), framed.size(), MSG_NOSIGNAL);
  }
  // Ends the current link from the server's side.
  void Cut() {
    const std::lock_guard lock(m_clientLock);
    if (m_client >= 0) ::shutdown(m_client, SHUT_RDWR);
  }
  std::vector<std::string> Lines() {
    const std::lock_guard lock(m_lock);
    std::vector<std::string> lines;
    for (const auto& [link, line] : m_lines) lines.push_back(line);
    return lines;
  }
  // The lines of one link.
  std::vector<std::string> LinesOf(int link) {
    const std::lock_guard lock(m_lock);
    std::vector<std::string> lines;
    for (const auto& [from, line] : m_lines)
      if (from == link) lines.push_back(line);
    return lines;
  }
  int Links() const { return m_links; }
  uint16_t port = 0;

 private:
  void Serve() {
    while (!m_stop) {
      const int fd = ::accept(m_listen, nullptr, nullptr);
      if (fd < 0) return;
      const int link = m_links + 1;
      m_client = fd;
      m_links = link;
      if (m_greets) Send(GreetingLine(kKey));
      LineReader reader;
      std::vector<std::string> lines;
      char buffer[1024];
      for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        lines.clear();
        reader.Feed(std::string_view(buffer, size_t(n)), lines);
        const std::lock_guard lock(m_lock);
        for (std::string& line : lines) m_lines.emplace_back(link, std::move(line));
      }
      const std::lock_guard lock(m_clientLock);
      m_client = -1;
      ::close(fd);
    }
  }
  bool m_greets;
  int m_listen = -1;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_client{-1};
  std::atomic<int> m_links{0};
  std::mutex m_clientLock;
  std::mutex m_lock;
  std::vector<std::pair<int, std::string>> m_lines;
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
  // Nothing answered yet in this process: the wallet is read before the first request.
  ASSERT_TRUE(Until([&] { return server.Lines().size() == 2; }));
  EXPECT_EQ(server.Lines()[1], SealLine("inven||money", kKey, kShippedServerChunk).line);
  server.Send(Reply("inven", "money|0|70|5:0:5:3:0:3|"));
  ASSERT_TRUE(Until([&] { return server.Lines().size() == 3; }));
  EXPECT_EQ(server.Lines()[2], SealLine("m_l||0|10", kKey, kShippedServerChunk).line);
  EXPECT_TRUE(net.m_LoginId.empty()) << "the re-sent login has no type: its reply fills nothing";

  // While the request is outstanding no heartbeat goes out, however long the wait.
  for (int i = 0; i < 30; ++i) Frame(1);
  EXPECT_EQ(server.Lines().size(), 3u);
  server.Send(Reply("m_l", "0"));
  // The quiet time is counted from the reply on; waiting for it takes no game time.
  ASSERT_TRUE(Until([&] { return mail.Got(MSG_TYPE::MAIL_LIST); }, 0));
  for (int i = 0; i < 24; ++i) Frame(1);
  EXPECT_EQ(server.Lines().size(), 3u) << "not before 25 s of quiet";
  Frame(1.5f);
  ASSERT_TRUE(Until([&] { return server.Lines().size() == 4; }));
  EXPECT_EQ(server.Lines()[3], "me");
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
  EXPECT_NEAR(SteadyClock::SecondsUntil(net.m_Must_DisConnect), 60, 2);
  EXPECT_EQ(net.OutstandingCommand(), "m_l") << "the request waits for the next connection";
  const size_t notices = asker.types.size();
  for (int i = 0; i < 120; ++i) Frame(0.1f);
  EXPECT_EQ(asker.types.size(), notices) << "no attempt and no notice inside the offline minute";
  // The minute is elapsed time: the phone's date set back a day or on an hour neither lengthens nor ends it.
  WallClock::Move(std::chrono::hours(-24));
  SteadyClock::Advance(std::chrono::seconds(50));
  EXPECT_TRUE(net.InForcedOffline());
  WallClock::Move(std::chrono::hours(25));
  EXPECT_TRUE(net.InForcedOffline());
  WallClock::Move(std::chrono::hours(-25));
  SteadyClock::Advance(std::chrono::seconds(11));
  EXPECT_FALSE(net.InForcedOffline()) << "a minute has passed, whatever the date says";
}

constexpr const char* kSavedLogin = "login||u|p|en|pc_web";

std::string Sealed(const std::string& text) { return SealLine(text, kKey, kShippedServerChunk).line; }

// Waits until the link holds so many lines.
bool LinesOn(HandServer& server, int link, size_t count) {
  for (int i = 0; i < 4000; ++i) {
    if (server.LinesOf(link).size() >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Time::deltaTime = Time::unscaledDeltaTime = 0.1f;
    Time::time += 0.1;
    Time::realtime += 0.1;
    Engine::Get().Frame();
  }
  return false;
}

const char* const kMoney = "money|0|70|5:0:5:3:0:3|";

TEST_F(NetSocketPump, AnOpenLinkIsKeptAndANewRequestLikeTheLastOneGoesAfterAnAnsweredRead) {
  HandServer server;
  Use(server.port);
  Net_ST& net = Net_ST::I();
  net.m_Q_LoginMsg = kSavedLogin;
  Recorder buyer;
  const std::string buy = "inven||buy|101:1";
  net.FREE_SET(&buyer, buy, int32_t(MSG_TYPE::INVEN_BUY));
  ASSERT_TRUE(LinesOn(server, 1, 1));
  server.Send(Reply("login", "u7|a|b|c|nick|f|3|4|5:0:5:3:0:3|x|y|0"));
  // Logged in with nothing answered yet, the client cannot know what the server remembers: a read first.
  ASSERT_TRUE(LinesOn(server, 1, 2));
  EXPECT_EQ(server.LinesOf(1)[1], Sealed("inven||money"));
  server.Send(Reply("inven", kMoney));
  ASSERT_TRUE(LinesOn(server, 1, 3));
  EXPECT_EQ(server.LinesOf(1)[2], Sealed(buy));
  server.Send(Reply("inven", "buy|ok|0|70|5:0:5:3:0:3|"));
  ASSERT_TRUE(Until([&] { return buyer.Got(MSG_TYPE::INVEN_BUY); }));

  // The menu asks for a reconnect on every entry: a link that works stays as it is.
  net.Connect(true, &buyer);
  for (int i = 0; i < 20; ++i) Frame(0.1f);
  EXPECT_EQ(server.Links(), 1);
  EXPECT_EQ(net.Get_State(), SOCKET_STATE::MSGREADY);

  // A second purchase just like the first is a new one: it waits until a read is answered, so that the
  // server has gone past the first before it comes.
  net.FREE_SET(&buyer, buy, int32_t(MSG_TYPE::INVEN_BUY));
  ASSERT_TRUE(LinesOn(server, 1, 4));
  EXPECT_EQ(server.LinesOf(1)[3], Sealed("inven||money"));
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(server.LinesOf(1).size(), 4u) << "not before the read's answer";
  server.Send(Reply("inven", kMoney));
  ASSERT_TRUE(LinesOn(server, 1, 5));
  EXPECT_EQ(server.LinesOf(1)[4], Sealed(buy));
  EXPECT_EQ(server.Links(), 1);
}

TEST_F(NetSocketPump, ARequestWhoseAnswerIsCutEveryTimeFailsAfterItsTriesAndTheQueueGoesOn) {
  HandServer server;
  Use(server.port);
  Net_ST& net = Net_ST::I();
  net.m_Q_LoginMsg = kSavedLogin;
  Recorder buyer, reader;
  const std::string buy = "inven||buy|101:1";
  net.FREE_SET(&buyer, buy, int32_t(MSG_TYPE::INVEN_BUY));
  net.Call_MailList(&reader, 0, 10);
  const std::string loginReply = Reply("login", "u7|a|b|c|nick|f|3|4|5:0:5:3:0:3|x|y|0");
  for (int link = 1; link <= Net_ST::kRequestTries; ++link) {
    ASSERT_TRUE(LinesOn(server, link, 1)) << "link " << link;
    EXPECT_EQ(server.LinesOf(link)[0], Sealed(std::string(kSavedLogin) + "|q"));
    server.Send(loginReply);
    // Nothing is answered yet in this process: the first link reads the wallet before the purchase.
    const size_t first = link == 1 ? 2 : 1;
    if (link == 1) {
      ASSERT_TRUE(LinesOn(server, link, 2));
      server.Send(Reply("inven", kMoney));
    }
    ASSERT_TRUE(LinesOn(server, link, first + 1)) << "link " << link;
    EXPECT_EQ(server.LinesOf(link)[first], Sealed(buy)) << "sent again as it stands, on link " << link;
    EXPECT_FALSE(buyer.Got(MSG_TYPE::CONNECT_BREAK));
    server.Cut();
  }
  ASSERT_TRUE(Until([&] { return buyer.Got(MSG_TYPE::CONNECT_BREAK); }, 0.1f));
  EXPECT_EQ(buyer.types,
            (std::vector<int32_t>{int32_t(MSG_TYPE::SERVER_MSG_FAIL), int32_t(MSG_TYPE::CONNECT_BREAK)}))
      << "the failure reaches the purchase's sender alone, once";

  // The next link asks for the wallet and the items first, since the purchase may have been made, then goes
  // on; the hints are read once the wallet has come. The server may still hold the first link's wallet read
  // as its last line, so another read goes before it.
  const int next = Net_ST::kRequestTries + 1;
  ASSERT_TRUE(LinesOn(server, next, 1));
  server.Send(loginReply);
  ASSERT_TRUE(LinesOn(server, next, 2));
  EXPECT_EQ(server.LinesOf(next)[1], Sealed("inven||now"));
  server.Send(Reply("inven", "now|0|70|5:0:5:3:0:3|"));
  ASSERT_TRUE(LinesOn(server, next, 3));
  EXPECT_EQ(server.LinesOf(next)[2], Sealed("inven||money"));
  server.Send(Reply("inven", kMoney));
  ASSERT_TRUE(LinesOn(server, next, 4));
  EXPECT_EQ(server.LinesOf(next)[3], Sealed("inven||now"));
  server.Send(Reply("inven", R"(now|0|70|5:0:5:3:0:3|{"max":30,"item_list":[{"id":101,"count":4}]})"));
  ASSERT_TRUE(LinesOn(server, next, 5));
  EXPECT_EQ(server.LinesOf(next)[4], Sealed("m_l||0|10"));
  server.Send(Reply("m_l", "0"));
  ASSERT_TRUE(Until([&] { return reader.Got(MSG_TYPE::MAIL_LIST); }));
  EXPECT_EQ(net.INVEN_GOLD, 70);
  EXPECT_NE(net.JSON_INVEN_NOW.find(R"("count":4)"), std::string::npos) << net.JSON_INVEN_NOW;
  ASSERT_TRUE(LinesOn(server, next, 6));
  EXPECT_EQ(server.LinesOf(next)[5], Sealed("ge||hint"));
  server.Send(Reply("ge", "4"));
  EXPECT_TRUE(Until([&] { return net.INVEN_HINT == 4; }));
}

TEST_F(NetSocketPump, ARequestUnansweredOnALinkThatStaysOpenEndsTheLinkAndGoesAgainOnTheNext) {
  HandServer server;
  Use(server.port);
  Net_ST& net = Net_ST::I();
  net.m_Q_LoginMsg = kSavedLogin;
  Recorder logger;
  const std::string log = "pay_ad||movie_e|place|1";
  net.FREE_SET(&logger, log, int32_t(MSG_TYPE::PAY_AD_LOG));
  const std::string loginReply = Reply("login", "u7|a|b|c|nick|f|3|4|5:0:5:3:0:3|x|y|0");
  ASSERT_TRUE(LinesOn(server, 1, 1));
  server.Send(loginReply);
  // Nothing is answered yet in this process: a wallet read goes before the log.
  ASSERT_TRUE(LinesOn(server, 1, 2));
  server.Send(Reply("inven", kMoney));
  ASSERT_TRUE(LinesOn(server, 1, 3));
  EXPECT_EQ(server.LinesOf(1)[2], Sealed(log));
  // The server keeps the link but never answers: within its time the request holds the queue.
  NetSocket& socket = *net.Socket();
  for (int i = 0; i < int(socket.answerSeconds * 10) - 5; ++i) Frame(0.1f);
  EXPECT_EQ(server.Links(), 1);
  EXPECT_EQ(net.Get_State(), SOCKET_STATE::MSGWAITING);
  // Then the link is given up like a cut one, and the request goes again after the saved login.
  ASSERT_TRUE(LinesOn(server, 2, 1));
  server.Send(loginReply);
  ASSERT_TRUE(LinesOn(server, 2, 2));
  EXPECT_EQ(server.LinesOf(2)[1], Sealed(log));
  server.Send(Reply("pay_ad", "ok"));
  ASSERT_TRUE(Until([&] { return logger.Got(MSG_TYPE::PAY_AD_LOG); }));
  EXPECT_FALSE(logger.Got(MSG_TYPE::CONNECT_BREAK));
}

TEST_F(NetSocketPump, ALinkEndedBeforeItsGreetingIsOpenedAgainSoonAndNoneOpensInAnOfflineWindow) {
  HandServer server(false);
  Use(server.port);
  Net_ST& net = Net_ST::I();
  Recorder reader;
  net.Call_MailList(&reader, 0, 10);
  ASSERT_TRUE(Until([&] { return server.Links() == 1; }, 0.1f));
  server.Cut();
  // A server that ends a link it accepted is there: the pump tries again after its 5 s, with no offline
  // minute.
  ASSERT_TRUE(Until([&] { return server.Links() == 2; }, 0.1f));
  EXPECT_FALSE(net.InForcedOffline());
  EXPECT_FALSE(reader.Got(MSG_TYPE::SERVER_NOTFOUND));
  server.Cut();
  ASSERT_TRUE(Until([&] { return net.Get_State() == SOCKET_STATE::DISCONNECT; }, 0.1f));

  // Inside a forced-offline window nothing reads a link, so a request opens none; it waits for the window's
  // end.
  net.SetDisConnect(0.01f);
  net.Call_MailList(&reader, 0, 10);
  for (int i = 0; i < 3; ++i) Frame(0.1f);
  EXPECT_EQ(server.Links(), 2);
  EXPECT_EQ(net.Get_State(), SOCKET_STATE::DISCONNECT);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(Until([&] { return server.Links() == 3; }, 0.1f));
}

}  // namespace
}  // namespace sixfold

// A loopback proxy between the game and its server that cuts links on purpose: once the server answers a
// chosen request (the answer is dropped and both sides of the link are shut), or at random moments of a
// seeded run, before, inside or after a line; or it holds a chosen request's answer back for a while and then
// passes it on. For checks that a cut or slow link neither loses nor repeats anything.
//   linkcut --server 127.0.0.1:PORT [--listen PORT] [--drop-answer-to inven:buy [--drops N]]
//           [--delay-answer-to pay:sixfold_star_1100 SECONDS]
//           [--seed S --cut-chance P] [--log-lines]
#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/wire/line_reader.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

struct Settings {
  std::string serverHost = "127.0.0.1";
  uint16_t serverPort = 0;
  // "command:first field" of the request whose answer is dropped; empty for none.
  std::string dropCommand, dropField;
  // How many such answers to drop; 0 drops every one.
  int drops = 1;
  // "command:first field" of the request whose answers are held back, and for how long.
  std::string delayCommand, delayField;
  double delaySeconds = 0;
  double cutChance = 0;
  // Every line passed on is written to the log too, with its link and direction.
  bool logLines = false;
};

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(size_t(sent));
  }
  return true;
}

// The command and the first payload field of a request line ("inven|123|buy|101:1": "inven", "buy").
std::pair<std::string_view, std::string_view> CommandAndField(std::string_view line) {
  const size_t first = line.find('|');
  if (first == std::string_view::npos) return {line, {}};
  const size_t second = line.find('|', first + 1);
  if (second == std::string_view::npos) return {line.substr(0, first), {}};
  std::string_view payload = line.substr(second + 1);
  return {line.substr(0, first), payload.substr(0, payload.find('|'))};
}

bool IsPush(std::string_view line) {
  return line.find("ALERT|") != std::string_view::npos || line.find("CHAT|") != std::string_view::npos ||
         line.find("PVP_M|") != std::string_view::npos;
}

class Proxy {
 public:
  Proxy(Settings settings, uint32_t seed) : m_settings(std::move(settings)), m_random(seed) {}

  bool Listen(uint16_t port, std::string& error) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
      error = fmt::format("cannot listen on 127.0.0.1:{}", port);
      return false;
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    return true;
  }

  uint16_t Port() const { return m_port; }

  void Run() {
    while (!g_stop) {
      std::vector<pollfd> fds{{m_listener, POLLIN, 0}};
      for (const auto& link : m_links) {
        fds.push_back({link->client, POLLIN, 0});
        fds.push_back({link->server, POLLIN, 0});
      }
      const int ready = ::poll(fds.data(), fds.size(), 100);
      for (const auto& link : m_links) Release(*link);
      if (ready <= 0) continue;
      const size_t polled = m_links.size();
      for (size_t i = 0; i < polled; ++i) {
        Link& link = *m_links[i];
        if (fds[1 + 2 * i].revents) FromClient(link);
        if (!link.shut && fds[2 + 2 * i].revents) FromServer(link);
      }
      std::erase_if(m_links, [](const std::unique_ptr<Link>& link) { return link->shut; });
      if (fds[0].revents & POLLIN) Accept();
    }
  }

 private:
  using Clock = std::chrono::steady_clock;

  struct Link {
    int number = 0;
    int client = -1, server = -1;
    sixfold::LineReader up, down;
    bool awaitingDrop = false;
    int awaitingDelay = 0;  // requests sent whose answers are to be held back
    // Lines to the game held back, in order, until the first one is due; later lines wait behind it.
    std::vector<std::string> held;
    Clock::time_point heldUntil;
    bool shut = false;
  };

  void Accept() {
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_settings.serverPort);
    ::inet_pton(AF_INET, m_settings.serverHost.c_str(), &address.sin_addr);
    if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      fmt::print(stderr, "linkcut: the server does not answer\n");
      ::close(server);
      ::close(client);
      return;
    }
    const int yes = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto link = std::make_unique<Link>();
    link->number = ++m_accepted;
    link->client = client;
    link->server = server;
    m_links.push_back(std::move(link));
  }

  void Shut(Link& link, std::string_view why) {
    if (link.shut) return;
    fmt::print(stderr, "linkcut: link {} cut {}\n", link.number, why);
    std::fflush(stderr);
    ::shutdown(link.client, SHUT_RDWR);
    ::shutdown(link.server, SHUT_RDWR);
    ::close(link.client);
    ::close(link.server);
    link.shut = true;
  }

  // Reads what one side sent, cut into lines; false when that side has gone (the link is then shut).
  bool Read(Link& link, int fd, sixfold::LineReader& reader, std::vector<std::string>& lines) {
    char buffer[16384];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) return true;
    if (got <= 0 || !reader.Feed(std::string_view(buffer, size_t(got)), lines)) {
      Shut(link, fd == link.client ? "by the game" : "by the server");
      return false;
    }
    return true;
  }

  // A random cut of a line on its way: dropped, half sent, or sent whole before the link goes. False when
  // the link was cut.
  bool Forward(Link& link, int to, const std::string& line, std::string_view direction) {
    const std::string framed = sixfold::FrameLine(line);
    if (m_settings.cutChance > 0 &&
        std::uniform_real_distribution<double>(0, 1)(m_random) < m_settings.cutChance) {
      const int where = std::uniform_int_distribution<int>(0, 2)(m_random);
      if (where == 1) SendAll(to, std::string_view(framed).substr(0, framed.size() / 2));
      if (where == 2) SendAll(to, framed);
      Shut(link, fmt::format("{} a line {}: {:.40}",
                             where == 0   ? "before"
                             : where == 1 ? "inside"
                                          : "after",
                             direction, line));
      return false;
    }
    if (!SendAll(to, framed)) {
      Shut(link, "on a failed write");
      return false;
    }
    if (m_settings.logLines)
      fmt::print(stderr, "linkcut: link {} passed {}: {}\n", link.number, direction, line);
    return true;
  }

  static bool Matches(std::string_view line, const std::string& command, const std::string& field) {
    if (command.empty()) return false;
    const auto [c, f] = CommandAndField(line);
    return c == command && (field.empty() || f == field);
  }

  // Passes the held lines on once they are due.
  void Release(Link& link) {
    if (link.shut || link.held.empty() || Clock::now() < link.heldUntil) return;
    fmt::print(stderr, "linkcut: link {} answer passed late: {:.40}\n", link.number, link.held.front());
    std::fflush(stderr);
    std::vector<std::string> lines = std::move(link.held);
    link.held.clear();
    for (const std::string& line : lines)
      if (!Forward(link, link.client, line, "to the game")) return;
  }

  bool IsDropTarget(std::string_view line) const {
    if (m_settings.dropCommand.empty()) return false;
    if (m_settings.drops > 0 && m_dropped >= m_settings.drops) return false;
    const auto [command, field] = CommandAndField(line);
    return command == m_settings.dropCommand &&
           (m_settings.dropField.empty() || field == m_settings.dropField);
  }

  void FromClient(Link& link) {
    std::vector<std::string> lines;
    if (!Read(link, link.client, link.up, lines)) return;
    for (const std::string& line : lines) {
      if (!Forward(link, link.server, line, "to the server")) return;
      if (IsDropTarget(line)) link.awaitingDrop = true;
      if (Matches(line, m_settings.delayCommand, m_settings.delayField)) ++link.awaitingDelay;
    }
  }

  void FromServer(Link& link) {
    std::vector<std::string> lines;
    if (!Read(link, link.server, link.down, lines)) return;
    for (const std::string& line : lines) {
      if (link.awaitingDrop && !IsPush(line)) {
        ++m_dropped;
        Shut(link, fmt::format("with the answer dropped: {:.40}", line));
        return;
      }
      if (link.awaitingDelay > 0 && !IsPush(line)) {
        --link.awaitingDelay;
        if (link.held.empty())
          link.heldUntil = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(m_settings.delaySeconds));
        fmt::print(stderr, "linkcut: link {} answer held back: {:.40}\n", link.number, line);
        std::fflush(stderr);
        link.held.push_back(line);
        continue;
      }
      if (!link.held.empty()) {
        link.held.push_back(line);
        continue;
      }
      if (!Forward(link, link.client, line, "to the game")) return;
    }
  }

  Settings m_settings;
  std::mt19937 m_random;
  int m_listener = -1;
  uint16_t m_port = 0;
  int m_accepted = 0;
  int m_dropped = 0;
  std::vector<std::unique_ptr<Link>> m_links;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"A loopback proxy to the game server that cuts links."};
  Settings settings;
  std::string server, drop;
  std::pair<std::string, double> delay;
  uint16_t listen = 0;
  uint32_t seed = 1;
  app.add_option("--server", server, "HOST:PORT of the game server")->required();
  app.add_option("--listen", listen, "the port to listen on; 0 takes a free one");
  app.add_option("--drop-answer-to", drop, "COMMAND:FIELD of the request whose answer is dropped");
  app.add_option("--drops", settings.drops, "how many such answers to drop; 0 drops every one");
  app.add_option("--delay-answer-to", delay,
                 "COMMAND:FIELD SECONDS: the answers to that request are passed on that much later");
  app.add_option("--seed", seed, "the seed of the random cuts");
  app.add_option("--cut-chance", settings.cutChance, "the chance that a line cuts its link")
      ->check(CLI::Range(0.0, 1.0));
  app.add_flag("--log-lines", settings.logLines, "write every line passed on to the log");
  CLI11_PARSE(app, argc, argv);

  const size_t colon = server.rfind(':');
  if (colon == std::string::npos) {
    fmt::print(stderr, "linkcut: --server takes HOST:PORT\n");
    return 1;
  }
  settings.serverHost = server.substr(0, colon);
  settings.serverPort = uint16_t(std::stoi(server.substr(colon + 1)));
  if (!drop.empty()) {
    const size_t sep = drop.find(':');
    settings.dropCommand = drop.substr(0, sep);
    if (sep != std::string::npos) settings.dropField = drop.substr(sep + 1);
  }

  if (!delay.first.empty()) {
    const size_t sep = delay.first.find(':');
    settings.delayCommand = delay.first.substr(0, sep);
    if (sep != std::string::npos) settings.delayField = delay.first.substr(sep + 1);
    settings.delaySeconds = delay.second;
  }

  Proxy proxy(settings, seed);
  std::string error;
  if (!proxy.Listen(listen, error)) {
    fmt::print(stderr, "linkcut: {}\n", error);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  fmt::print("linkcut listening on 127.0.0.1:{}\n", proxy.Port());
  std::fflush(stdout);
  proxy.Run();
  return 0;
}

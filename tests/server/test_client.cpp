/*
 * Opens a loopback connection, takes the session key from the greeting and uses it to seal
 * requests and check replies. Received bytes pass through m_reader into the queue m_lines, from
 * which ReadLine hands out one line at a time. Connect gives out a client only once the key is
 * known, since Framed and ReplyFields depend on it.
 */
#include "server/test_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "net/wire/check_value.h"
#include "net/wire/msg_paser.h"

namespace sixfold::testing {

constexpr int32_t kChunk = kShippedServerChunk;

std::unique_ptr<TestClient> TestClient::Connect(uint16_t port, std::function<void()> pump) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return nullptr;
  }
  std::unique_ptr<TestClient> client(new TestClient(fd, std::move(pump)));
  const auto greeting = client->ReadLine();
  const auto key = greeting ? GreetingKey(*greeting) : std::nullopt;
  // Returning here destroys the client, which closes the socket.
  if (!key) return nullptr;
  client->m_key = *key;
  return client;
}

TestClient::~TestClient() { close(m_fd); }

std::optional<std::string> TestClient::ReadLine(int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Queued lines are still handed out after the server has closed.
  while (m_lines.empty() && !m_closed && std::chrono::steady_clock::now() < end) {
    if (m_pump) m_pump();
    pollfd wait{m_fd, POLLIN, 0};
    // With a pump the wait is only 1 ms, so that the stepped server soon runs again.
    if (poll(&wait, 1, m_pump ? 1 : 20) <= 0) continue;
    char buffer[65536];
    const ssize_t count = recv(m_fd, buffer, sizeof buffer, 0);
    if (count <= 0) {
      m_closed = true;
      break;
    }
    std::vector<std::string> lines;
    // One read may hold several lines or part of one.
    m_reader.Feed(std::string_view(buffer, size_t(count)), lines);
    for (auto& line : lines) m_lines.push_back(std::move(line));
  }
  if (m_lines.empty()) return std::nullopt;
  std::string line = std::move(m_lines.front());
  m_lines.pop_front();
  return line;
}

void TestClient::SendRaw(std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only some of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer an error
    // instead of a SIGPIPE that would end the test program.
    const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(size_t(sent));
  }
}

std::string TestClient::Framed(std::string_view requestText) const {
  return FrameLine(SealLine(requestText, m_key, kChunk).line);
}

std::string TestClient::Call(std::string_view requestText) {
  SendRaw(Framed(requestText));
  return ReadLine().value_or("");
}

std::optional<std::vector<std::string>> TestClient::ReplyFields(const std::string& reply,
                                                                std::string_view command) const {
  const auto parts = SplitCheckedLine(reply);
  if (!parts || parts->command != command || !CheckMatches(*parts, m_key, kChunk)) return std::nullopt;
  std::vector<std::string> fields;
  MSG_paser parser(parts->payload);
  do fields.push_back(parser.NextToken());
  while (!parser.AtEnd());
  return fields;
}

bool TestClient::Closed() {
  // The end is noticed only by reading, and a line that arrives here is dropped.
  if (!m_closed) ReadLine(200);
  return m_closed;
}

}  // namespace sixfold::testing

// A small blocking client made from the wire pieces, for talking to the server over real loopback sockets.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/wire/line_reader.h"
#include "net/wire/wire_lines.h"

namespace sixfold::testing {

class TestClient {
 public:
  // Connects to 127.0.0.1:port and reads the greeting. pump runs while the client waits, for a server that is
  // stepped by the test itself.
  static std::unique_ptr<TestClient> Connect(uint16_t port, std::function<void()> pump = {});
  ~TestClient();

  uint16_t Key() const { return m_key; }
  // The next line, or none after the time-out or once the server has closed the connection.
  std::optional<std::string> ReadLine(int timeoutMs = 5000);
  void SendRaw(std::string_view bytes);
  // The bytes of a request built as "cmd||payload", with the check value put in and the NUL after it.
  std::string Framed(std::string_view requestText) const;
  // Sends a request and answers the line that comes back ("" when none came).
  std::string Call(std::string_view requestText);
  std::string Call(std::string_view command, const Fields& payload) {
    return Call(RequestText(command, payload));
  }
  // The fields of a good reply after its check value, or none when the reply is not a good reply to command
  // with a valid check value.
  std::optional<std::vector<std::string>> ReplyFields(const std::string& reply,
                                                      std::string_view command) const;
  // True once the server has closed the connection.
  bool Closed();

 private:
  TestClient(int fd, std::function<void()> pump) : m_fd(fd), m_pump(std::move(pump)) {}

  int m_fd;
  std::function<void()> m_pump;
  LineReader m_reader;
  std::deque<std::string> m_lines;
  uint16_t m_key = 0;
  bool m_closed = false;
};

}  // namespace sixfold::testing

/*
 * Opens and reads a socket on a worker thread and hands what happens to the main thread as a queue
 * of items. Run calls Open, which queues either Connected or Failed; after Connected come the
 * lines that LineReader cuts from the stream, then EndOfStream. m_lock guards only the queue,
 * while the descriptor and the state flags are atomics, since Write sends directly on its caller's
 * thread.
 */
#include "net/client/connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "net/wire/line_reader.h"

namespace sixfold {
namespace {

// Among the host's addresses the first IPv6 one wins; without one, the last IPv4 one.
addrinfo* PickAddress(addrinfo* list) {
  addrinfo* v4 = nullptr;
  for (addrinfo* a = list; a; a = a->ai_next) {
    if (a->ai_family == AF_INET6) return a;
    if (a->ai_family == AF_INET) v4 = a;
  }
  return v4;
}

}  // namespace

Connection::Connection(std::string host, uint16_t port, int connectMs)
    : m_host(std::move(host)), m_port(port), m_connectMs(connectMs) {
  // Started in the body, once every member that Run touches has been initialised.
  m_thread = std::thread([this] { Run(); });
}

Connection::~Connection() {
  m_stop = true;
  // The worker may be blocked in recv, where it cannot see m_stop; the shutdown makes that call
  // return. The close waits for the join, as the descriptor's number could otherwise be reused
  // while the worker still reads from it.
  if (const int fd = m_fd.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
  if (m_thread.joinable()) m_thread.join();
  if (const int fd = m_fd.exchange(-1); fd >= 0) ::close(fd);
}

void Connection::Push(Item item) {
  const std::lock_guard lock(m_lock);
  m_items.push_back(std::move(item));
}

bool Connection::Take(Item& item) {
  const std::lock_guard lock(m_lock);
  if (m_items.empty()) return false;
  item = std::move(m_items.front());
  m_items.pop_front();
  return true;
}

bool Connection::NextIsLine() {
  const std::lock_guard lock(m_lock);
  return !m_items.empty() && m_items.front().kind == Item::Kind::Line;
}

bool Connection::HasItem() {
  const std::lock_guard lock(m_lock);
  return !m_items.empty();
}

bool Connection::Write(std::string_view bytes) {
  const int fd = m_fd.load();
  // m_fd is set before the connect has finished, so a descriptor alone does not mean a usable
  // link.
  if (fd < 0 || !m_connected) return false;
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    // send may take only part: if 60 of 100 bytes went out, the next round offers the other 40.
    bytes.remove_prefix(size_t(sent));
  }
  return true;
}

bool Connection::Open() {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const std::string port = std::to_string(m_port);
  if (::getaddrinfo(m_host.c_str(), port.c_str(), &hints, &list) != 0 || !list) {
    Push({Item::Kind::Failed, "the host " + m_host + " cannot be resolved"});
    return false;
  }
  const addrinfo* address = PickAddress(list);
  int fd = address ? ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
  bool connected = false;
  if (fd >= 0) {
    // From here on the destructor owns the close, also for an attempt that fails.
    m_fd = fd;
    connected = ::connect(fd, address->ai_addr, address->ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
      // Waits in short slices, so that closing the connection meanwhile ends the attempt promptly.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_connectMs);
      while (!m_stop && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 50) > 0) {
          // poll also returns when the attempt was refused, so the socket's pending error decides:
          // 0 means connected.
          int error = 0;
          socklen_t length = sizeof error;
          ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
          connected = error == 0;
          break;
        }
      }
    }
  }
  ::freeaddrinfo(list);
  if (!connected || m_stop) {
    Push({Item::Kind::Failed, "no connection to " + m_host + ":" + port});
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Set before the push, so that whoever takes the Connected item can already write.
  m_connected = true;
  m_opened = true;
  Push({Item::Kind::Connected, {}});
  return true;
}

void Connection::Run() {
  if (!Open()) {
    // Set after Open has queued Failed, so a caller that sees Over() finds the reason waiting.
    m_over = true;
    return;
  }
  LineReader reader;
  std::vector<std::string> lines;
  char buffer[4096];
  while (!m_stop) {
    const ssize_t got = ::recv(m_fd.load(), buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    lines.clear();
    const bool fine = reader.Feed(std::string_view(buffer, size_t(got)), lines);
    for (std::string& line : lines)
      if (!IsFillerLine(line)) Push({Item::Kind::Line, std::move(line)});
    if (!fine) break;  // a line beyond the limit: where the next one starts is lost
  }
  m_connected = false;
  // Here the flag comes before the last item: Over() can be true while lines and EndOfStream are
  // still to be taken.
  m_over = true;
  Push({Item::Kind::EndOfStream, {}});
}

}  // namespace sixfold

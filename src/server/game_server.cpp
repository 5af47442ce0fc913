/*
 * Runs the server's TCP side on the loopback address and carries lines between client sockets and
 * ServerCore. Each accepted socket becomes a Connection with its own session number; received
 * bytes are cut into lines, the core handles them in order, and the resulting lines go to
 * whichever sessions they name. One io_context drives all of it, through repeated Poll calls or
 * through the thread of RunOnThread, and the handlers take no locks because they rely on running
 * one at a time. Stop ends the handlers first and then releases the core and the database.
 */
#include "server/game_server.h"

#include <fmt/format.h>
#include <asio.hpp>

#include <deque>
#include <thread>
#include <unordered_map>

#include "base/log.h"
#include "net/wire/line_reader.h"

namespace sixfold {

using asio::ip::tcp;

namespace {

class Connection;

}  // namespace

// Members are destroyed in reverse order, so the connections and the acceptor, which hold sockets,
// go before io.
struct GameServer::Impl {
  ServerContent content;
  std::unique_ptr<ServerDatabase> db;
  std::unique_ptr<ServerCore> core;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::unordered_map<uint64_t, std::shared_ptr<Connection>> connections;
  // Counts up without reusing a number, so a late line for a closed session finds no one rather
  // than a newer client.
  uint64_t nextSession = 1;
  std::thread thread;
  bool stopped = false;

  void Accept();
  // Sends the lines that a handled line produced, to whichever sessions they go.
  void Deliver(std::vector<Outgoing>& out);
  void Forget(uint64_t session);
};

namespace {

// One client's socket: reads, cuts lines, hands them to the core in order and writes the answers in order.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(GameServer::Impl& server, tcp::socket socket, uint64_t session)
      : m_server(server), m_socket(std::move(socket)), m_session(session) {}

  // Call this once a shared_ptr owns the object, since the handlers started here use
  // shared_from_this to keep it alive.
  void Start() {
    Send(m_server.core->Open(m_session));
    Read();
  }

  void Send(std::string_view line) {
    m_queued += FrameLine(line);
    Write();
  }

  // Sends what is queued, then closes.
  void CloseAfterWrites() {
    // If a write is under way, its completion handler does the closing once the queue is empty.
    m_closing = true;
    if (!m_writing && m_queued.empty()) Shut();
  }

  void Shut() {
    // Closing the socket makes pending operations end with an error, and their handlers may come
    // back here; the flag makes sure the session is forgotten once.
    if (m_shut) return;
    m_shut = true;
    asio::error_code ignored;
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
    m_server.Forget(m_session);
  }

 private:
  void Read() {
    m_socket.async_read_some(
        asio::buffer(m_buffer),
        [self = shared_from_this()](asio::error_code error, size_t n) { self->Received(error, n); });
  }

  void Received(asio::error_code error, size_t count) {
    if (m_shut) return;
    if (error) {
      Shut();
      return;
    }
    std::vector<std::string> lines;
    const bool fits = m_reader.Feed(std::string_view(m_buffer.data(), count), lines);
    std::vector<Outgoing> out;
    bool keep = true;
    for (const std::string& line : lines) {
      keep = m_server.core->Handle(m_session, line, out);
      if (!keep) break;
    }
    // Complete lines that came before the oversized data are handled first, and Oversized is
    // skipped if one of them has already ended the session.
    if (keep && !fits) {
      m_server.core->Oversized(m_session, out);
      keep = false;
    }
    // Must come before CloseAfterWrites, which shuts at once on an empty queue and would lose the
    // last answer.
    m_server.Deliver(out);
    if (!keep)
      CloseAfterWrites();
    else
      Read();
  }

  void Write() {
    // One write runs at a time, which keeps the lines in order. The bytes in m_sending must not
    // change until it ends, so new lines gather in m_queued: if B and C arrive while A is being
    // sent, one second write sends both.
    if (m_writing || m_queued.empty() || m_shut) return;
    m_writing = true;
    m_sending.swap(m_queued);
    m_queued.clear();
    asio::async_write(m_socket, asio::buffer(m_sending),
                      [self = shared_from_this()](asio::error_code error, size_t) {
                        self->m_writing = false;
                        if (error) {
                          self->Shut();
                          return;
                        }
                        if (!self->m_queued.empty())
                          self->Write();
                        else if (self->m_closing)
                          self->Shut();
                      });
  }

  GameServer::Impl& m_server;
  tcp::socket m_socket;
  uint64_t m_session;
  std::array<char, 16384> m_buffer{};
  LineReader m_reader;
  std::string m_queued;
  std::string m_sending;
  bool m_writing = false;
  bool m_closing = false;
  bool m_shut = false;
};

}  // namespace

void GameServer::Impl::Accept() {
  acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
    if (error) {
      if (error != asio::error::operation_aborted) LogWarning("server: accept failed: {}", error.message());
      // Stop closes the acceptor, which ends this chain; after another error, accepting goes on.
      if (acceptor.is_open()) Accept();
      return;
    }
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const uint64_t session = nextSession++;
    auto connection = std::make_shared<Connection>(*this, std::move(socket), session);
    connections[session] = connection;
    connection->Start();
    Accept();
  });
}

void GameServer::Impl::Deliver(std::vector<Outgoing>& out) {
  for (Outgoing& line : out) {
    const auto it = connections.find(line.session);
    if (it != connections.end()) it->second->Send(line.line);
  }
}

void GameServer::Impl::Forget(uint64_t session) {
  std::vector<Outgoing> out;
  core->Close(session, &out);
  // The closing session is still in the map at this point, so its own lines are taken out before
  // the rest are delivered.
  std::erase_if(out, [session](const Outgoing& line) { return line.session == session; });
  Deliver(out);
  // The connection may be the caller; keep it alive until the handler returns.
  const auto it = connections.find(session);
  if (it == connections.end()) return;
  asio::post(io, [keep = it->second] {});
  connections.erase(it);
}

GameServer::GameServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

GameServer::~GameServer() { Stop(); }

std::unique_ptr<GameServer> GameServer::Start(ServerOptions options, std::string* error) {
  auto impl = std::make_unique<Impl>();
  auto content = LoadServerContent(options.content.empty() ? DefaultContentFile() : options.content, error);
  if (!content) return nullptr;
  impl->content = std::move(*content);
  impl->db = ServerDatabase::Open(options.database, impl->content, error);
  if (!impl->db) return nullptr;
  impl->core = std::make_unique<ServerCore>(*impl->db, impl->content, std::move(options.settings));
  try {
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), options.port);
    impl->acceptor.open(endpoint.protocol());
    // Lets a restarted server bind the port while old connections are still in TIME_WAIT.
    impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl->acceptor.bind(endpoint);
    impl->acceptor.listen();
  } catch (const std::exception& e) {
    if (error) *error = fmt::format("cannot listen on 127.0.0.1:{}: {}", options.port, e.what());
    return nullptr;
  }
  // The pending accept holds a raw pointer to the Impl, whose address does not change when the
  // unique_ptr moves.
  impl->Accept();
  return std::unique_ptr<GameServer>(new GameServer(std::move(impl)));
}

// Asks the socket, not the options: with port 0 the system chooses, and this gives the port really
// bound. Usable until Stop closes the acceptor.
uint16_t GameServer::Port() const { return m_impl->acceptor.local_endpoint().port(); }

size_t GameServer::Poll() {
  if (m_impl->stopped) return 0;
  const size_t ran = m_impl->io.poll();
  // A context that has run out of work counts as stopped, and the next poll would do nothing
  // without this. Do not mix Poll with RunOnThread, as restart() must not be called during run().
  m_impl->io.restart();
  return ran;
}

void GameServer::RunOnThread() {
  if (m_impl->thread.joinable() || m_impl->stopped) return;
  m_impl->thread = std::thread([impl = m_impl.get()] {
    // Keeps run() from returning while nothing is pending; io.stop() in Stop ends it.
    auto guard = asio::make_work_guard(impl->io);
    impl->io.run();
  });
}

void GameServer::Stop() {
  if (m_impl->stopped) return;
  // Posted so that the sockets are closed where the handlers run, not in the middle of one on
  // another thread.
  asio::post(m_impl->io, [impl = m_impl.get()] {
    asio::error_code ignored;
    impl->acceptor.close(ignored);
    // A copy, because Shut leads to Forget, which erases from the map being walked.
    auto connections = impl->connections;
    for (auto& [session, connection] : connections) connection->Shut();
    impl->io.stop();
  });
  if (m_impl->thread.joinable())
    m_impl->thread.join();
  else {
    // With no thread, this call runs the context itself until the posted task stops it.
    m_impl->io.restart();
    m_impl->io.run();
  }
  m_impl->stopped = true;
  m_impl->connections.clear();
  m_impl->core.reset();
  m_impl->db.reset();
}

}  // namespace sixfold

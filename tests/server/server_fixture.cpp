/*
 * Runs a real server inside the test process and hands tests clients that are connected, joined
 * and logged in. SetUp makes only the folder, so a test calls StartServer before Connect. The
 * database, clock and threading mode live in the fixture and outlast a restart, while open
 * connections do not.
 */
#include "server/server_fixture.h"

#include <unistd.h>

#include <fmt/format.h>

namespace sixfold::testing {

void ServerFixture::SetUp() {
  static int count = 0;
  // The process id keeps parallel test runs apart, the counter the tests of one run; leftovers
  // under a reused id are cleared first.
  m_folder =
      std::filesystem::temp_directory_path() / fmt::format("sixfold-server-test-{}-{}", getpid(), ++count);
  std::filesystem::remove_all(m_folder);
  std::filesystem::create_directories(m_folder);
}

void ServerFixture::TearDown() {
  // The server goes first because its database lies in the folder.
  m_server.reset();
  std::filesystem::remove_all(m_folder);
}

void ServerFixture::StartServer(bool threaded) {
  m_threaded = threaded;
  ServerOptions options;
  options.database = (m_folder / "server.db").string();
  options.settings.passwordIterations = 1000;
  // The server's thread may read the clock while the test moves it, hence the atomic.
  options.settings.clock = [this] { return m_now.load(); };
  std::string error;
  m_server = GameServer::Start(options, &error);
  ASSERT_TRUE(m_server) << error;
  if (threaded) m_server->RunOnThread();
}

void ServerFixture::RestartServer() {
  m_server.reset();
  StartServer(m_threaded);
}

std::unique_ptr<TestClient> ServerFixture::Connect() {
  std::function<void()> pump;
  // Without a thread nothing else steps the server, so the client polls it while it waits;
  // otherwise the pump stays empty.
  if (!m_threaded) pump = [this] { m_server->Poll(); };
  auto client = TestClient::Connect(m_server->Port(), pump);
  EXPECT_TRUE(client);
  return client;
}

std::string ServerFixture::JoinText(const std::string& id, const std::string& password) {
  return RequestText(
      "jo", Fields().Text(id).Text(password).Text("").Text("").Text("").Text("").Int(0).Text("pc").Text(""));
}

std::string ServerFixture::LoginText(const std::string& id, const std::string& password,
                                     const std::string& suffix) {
  return RequestText("login", Fields().Text(id).Text(password).Text("en").Text("pc_web").Raw(suffix));
}

std::unique_ptr<TestClient> ServerFixture::JoinAndLogin(const std::string& id, const std::string& password) {
  auto client = Connect();
  if (!client) return nullptr;
  EXPECT_TRUE(client->ReplyFields(client->Call(JoinText(id, password)), "jo"));
  EXPECT_TRUE(client->ReplyFields(client->Call(LoginText(id, password, "ver_and:1")), "login"));
  return client;
}

}  // namespace sixfold::testing

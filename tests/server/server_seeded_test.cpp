// A seeded run of saves with split, merged, late and cut-off lines and server restarts: the server must end
// with the last value saved under every name.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "base/random.h"
#include "net/wire/msg_paser.h"
#include "server/server_fixture.h"

namespace sixfold::testing {
namespace {

const std::vector<std::string> kNames = {"stage_info", "chapter_info", "gem", "nick", "cs_msg"};

class SeededRun : public ServerFixture {
 protected:
  std::string RandomValue(const std::string& name) {
    if (name == "gem") return std::to_string(m_random.Range(0, 100000));
    static const std::vector<std::string> kAlphabet = {"a", "b", "|", "`", "\\", ":", "{", "\"", " ", "한"};
    std::string value = name == "nick" ? "n" : "";
    const int length = m_random.Range(0, 24);
    for (int i = 0; i < length; ++i) {
      const std::string& letter = kAlphabet[size_t(m_random.Range(0, int32_t(kAlphabet.size())))];
      // A nickname may hold neither the separator nor the quoting characters: the server refuses them.
      if (name == "nick" && (letter == "|" || letter == "`" || letter == "\\")) continue;
      value += letter;
    }
    // A quoted value loses its trailing backslashes: the saved value is what the field reads back as.
    return MSG_paser(CPC(value)).NextToken();
  }

  void LogIn() {
    m_client = Connect();
    ASSERT_TRUE(m_client);
    ASSERT_TRUE(m_client->ReplyFields(m_client->Call(LoginText("ann", "pw", "q")), "login"));
  }

  // One save of a few names, sent in random pieces with pauses between them.
  std::string SaveBytes(std::map<std::string, std::string>& saving) {
    Fields fields;
    const int count = m_random.Range(1, 4);
    for (int i = 0; i < count; ++i) {
      const std::string& name = kNames[size_t(m_random.Range(0, int32_t(kNames.size())))];
      saving[name] = RandomValue(name);
      fields.Text(name).Text(saving[name]);
    }
    return m_client->Framed(RequestText("se", fields));
  }

  void SendInPieces(std::string_view bytes) {
    while (!bytes.empty()) {
      const size_t piece = std::min(bytes.size(), size_t(m_random.Range(1, 40)));
      m_client->SendRaw(bytes.substr(0, piece));
      bytes.remove_prefix(piece);
      if (m_random.Range(0, 4) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_random.Range(1, 5)));
    }
  }

  void Step() {
    const int action = m_random.Range(0, 10);
    if (action == 0) {  // restart
      m_client.reset();
      RestartServer();
      LogIn();
      return;
    }
    if (action == 1) {  // a save cut off before its end never lands
      std::map<std::string, std::string> lost;
      const std::string bytes = SaveBytes(lost);
      SendInPieces(std::string_view(bytes).substr(0, size_t(m_random.Range(0, int32_t(bytes.size()) - 1))));
      m_client.reset();
      LogIn();
      return;
    }
    // One to three saves, merged into one stream and split at random places.
    const int saves = m_random.Range(1, 4);
    std::vector<std::map<std::string, std::string>> batches(static_cast<size_t>(saves));
    std::string bytes;
    for (auto& batch : batches) bytes += SaveBytes(batch);
    SendInPieces(bytes);
    for (auto& batch : batches) {
      ASSERT_EQ(m_client->ReplyFields(m_client->ReadLine().value_or(""), "se"),
                std::vector<std::string>{"ok"});
      for (auto& [name, value] : batch) m_saved[name] = value;
    }
  }

  Random m_random;
  std::unique_ptr<TestClient> m_client;
  std::map<std::string, std::string> m_saved;
};

TEST_F(SeededRun, EndsWithTheLastValueSavedUnderEveryName) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    m_random.Seed(seed);
    m_saved.clear();
    m_client.reset();
    m_server.reset();
    std::filesystem::remove_all(m_folder / "server.db");
    std::filesystem::remove(m_folder / "server.db-wal");
    std::filesystem::remove(m_folder / "server.db-shm");
    StartServer();
    m_client = JoinAndLogin("ann");
    for (int step = 0; step < 120 && !HasFatalFailure(); ++step) Step();
    m_client.reset();
    RestartServer();
    LogIn();
    Fields names;
    std::vector<std::string> expected;
    for (const auto& [name, value] : m_saved) {
      names.Text(name);
      expected.push_back(value);
    }
    EXPECT_EQ(m_client->ReplyFields(m_client->Call("ge", names), "ge"), expected);
  }
}

}  // namespace
}  // namespace sixfold::testing

// A seeded simulation at the wire: the clients of several accounts send random requests of every kind (with a
// login and without, changing things and reading) to the real server's dispatch and database, over links cut
// at random points: before, inside or after a line or its answer, and now and then a server restart. Each
// client keeps the game's own rules of sending: one request in flight, the saved login first on each new
// link, the request in flight written again after it, and the read that ReplayGuard puts before a request
// alike. A model does each request the game meant exactly once; the wallets, the items, the values and the
// log rows in the database must end equal to it.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>

#include "base/log.h"
#include "base/text.h"
#include "net/wire/check_value.h"
#include "net/wire/line_reader.h"
#include "net/wire/msg_paser.h"
#include "net/wire/replay_guard.h"
#include "net/wire/wire_lines.h"
#include "server/server_core.h"

namespace sixfold::testing {
namespace {

// The requests a player's game makes, and what each does to the account (or to the logs).
struct Kind {
  const char* text;
  enum class Effect { None, Buy, Sell, AddScore, SetGold, Log } effect;
  const char* log = "";  // the log row it counts: "kind|name"
};
const Kind kKinds[] = {
    {"inven||buy|101:1", Kind::Effect::Buy},
    {"inven||sell|101:1", Kind::Effect::Sell},
    {"ad||score|5", Kind::Effect::AddScore},
    {"se||gold|100", Kind::Effect::SetGold},
    {"log_add||notice_click|1", Kind::Effect::Log, "add|notice_click"},
    {"pay_ad||movie_s|free_box|1", Kind::Effect::Log, "ad|movie_s:free_box"},
    {"pay_ad||movie_e|free_box|1", Kind::Effect::Log, "ad|movie_e:free_box"},
    {"inven||money", Kind::Effect::None},
    {"ge||score", Kind::Effect::None},
    {"ge_pu||banner_time", Kind::Effect::None},
    {"offerwall||ver", Kind::Effect::None},
};

struct Holdings {
  int64_t gold = 0, clovers = 0, score = 0;
  bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& h) {
  return out << h.gold << " gold, " << h.clovers << " clovers, score " << h.score;
}

struct Record {
  std::string text;
  const Kind* meant = nullptr;  // none for the saved login and the reads that the rules add
  bool guardRead = false;
  bool savedLogin = false;
  int tries = 0;
};

struct World;

// One account's game: its queue and its link, as the client keeps them.
struct Client {
  std::string id;
  std::string login;  // the saved login, once logged in
  std::deque<Record> queue;
  ReplayGuard guard;
  std::optional<uint64_t> session;
  uint16_t key = 0;
  Holdings model;
  int64_t account = 0;
};

constexpr int kTries = 3;  // as the game: a request is written on at most three links

struct World {
  explicit World(uint32_t seed) : random(seed) {
    std::string error;
    content = *LoadServerContent(DefaultContentFile(), &error);
    db = ServerDatabase::Open(":memory:", content, &error);
    Restart();
  }

  void Restart() {
    for (Client& c : clients) c.session.reset();
    core.reset();
    ServerSettings settings;
    settings.passwordIterations = 1;
    settings.clock = [] { return int64_t(1'700'000'000); };
    core = std::make_unique<ServerCore>(*db, content, settings);
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

  void Open(Client& c) {
    c.session = ++sessions;
    c.key = *GreetingKey(core->Open(*c.session));
    if (c.login.empty()) return;
    const std::string saved = c.login + "|q";
    std::erase_if(c.queue, [&](const Record& r) { return r.text == saved; });
    c.queue.push_front({saved, nullptr, false, true});
  }

  // The link ends; the request in flight, if any, is written again on the next, up to its last try.
  void Cut(Client& c) {
    core->Close(*c.session);
    c.session.reset();
    if (!c.queue.empty() && c.queue.front().tries >= kTries) {
      ADD_FAILURE() << c.queue.front().text << " failed after its last try";
      c.queue.pop_front();
    }
  }

  // One line out and its answer back, with a cut at a random point when cuts is true.
  void Step(Client& c, bool cuts) {
    if (!c.session) return Open(c);
    if (c.queue.empty()) return;
    if (c.queue.front().tries == 0 && !c.queue.front().savedLogin && !c.queue.front().guardRead)
      if (auto read = c.guard.ReadBefore(c.queue.front().text, !c.login.empty()))
        c.queue.push_front({*read, nullptr, true});
    Record& head = c.queue.front();
    ++head.tries;
    if (!head.savedLogin) c.guard.Written(head.text);
    // The last try is spared, so that every request the game meant is answered and the model knows it.
    cuts = cuts && head.tries < kTries;
    const std::string bytes = FrameLine(SealLine(head.text, c.key, content.serverChunk).line);
    std::vector<std::string> received;
    LineReader serverSide;
    const bool cutLine = cuts && Chance(0.15);
    serverSide.Feed(cutLine ? bytes.substr(0, Pick(bytes.size() + 1)) : bytes, received);
    std::vector<Outgoing> out;
    for (const std::string& line : received) core->Handle(*c.session, line, out);
    if (cutLine) return Cut(c);
    std::string answer;
    for (const Outgoing& o : out)
      if (o.session == *c.session) answer = o.line;
    ASSERT_FALSE(answer.empty()) << head.text;
    const std::string answerBytes = FrameLine(answer);
    std::vector<std::string> back;
    LineReader clientSide;
    const bool cutAnswer = cuts && Chance(0.15);
    clientSide.Feed(cutAnswer ? answerBytes.substr(0, Pick(answerBytes.size())) : answerBytes, back);
    if (!back.empty()) Answered(c, back.front());
    if (cutAnswer || (cuts && Chance(0.05))) return Cut(c);
    if (cuts && Chance(0.01)) Restart();
  }

  void Answered(Client& c, const std::string& line) {
    const Record record = c.queue.front();
    c.queue.pop_front();
    if (!record.savedLogin) c.guard.Answered(record.text, line);
    ASSERT_FALSE(line.starts_with("ERR|")) << record.text << ": " << line;
    if (record.text.starts_with("login||") && !record.savedLogin)
      c.login = record.text.substr(0, record.text.rfind('|'));
    if (record.meant) Do(c, *record.meant, line);
  }

  // The model: what the request does, once.
  void Do(Client& c, const Kind& kind, const std::string& answer) {
    Holdings& h = c.model;
    bool ok = true;
    switch (kind.effect) {
      case Kind::Effect::Buy:
        ok = h.gold >= 30;
        if (ok) h.gold -= 30, ++h.clovers;
        break;
      case Kind::Effect::Sell:
        ok = h.clovers >= 1;
        if (ok) h.gold += 10, --h.clovers;
        break;
      case Kind::Effect::AddScore: h.score += 5; break;
      case Kind::Effect::SetGold: h.gold = 100; break;
      case Kind::Effect::Log: ++logs[kind.log]; break;
      case Kind::Effect::None: break;
    }
    if (kind.effect == Kind::Effect::Buy || kind.effect == Kind::Effect::Sell) {
      MSG_paser reply(answer);
      reply.Skip(3);
      EXPECT_EQ(reply.NextToken(), ok ? "ok" : "fail") << kind.text << " for " << c.id << " (" << h << ")";
    }
  }

  Holdings Held(const Client& c) {
    Holdings h;
    SQLite::Statement gold(db->Sql(), "SELECT gold FROM accounts WHERE number = ?");
    gold.bind(1, c.account);
    if (gold.executeStep()) h.gold = gold.getColumn(0).getInt64();
    SQLite::Statement clovers(db->Sql(), "SELECT count FROM inventory WHERE account = ? AND id = 101");
    clovers.bind(1, c.account);
    if (clovers.executeStep()) h.clovers = clovers.getColumn(0).getInt64();
    SQLite::Statement score(db->Sql(),
                            "SELECT value FROM player_values WHERE account = ? AND name = 'score'");
    score.bind(1, c.account);
    if (score.executeStep()) h.score = ParseInt64(score.getColumn(0).getString()).value_or(-1);
    return h;
  }

  // The counts of the log rows that the requests write.
  std::map<std::string, int64_t> LoggedCounts() {
    std::map<std::string, int64_t> counts;
    SQLite::Statement query(db->Sql(), "SELECT kind || '|' || name, count FROM logs");
    while (query.executeStep())
      for (const Kind& kind : kKinds)
        if (query.getColumn(0).getString() == kind.log) counts[kind.log] = query.getColumn(1).getInt64();
    return counts;
  }

  std::mt19937 random;
  ServerContent content;
  std::unique_ptr<ServerDatabase> db;
  std::unique_ptr<ServerCore> core;
  std::vector<Client> clients;
  std::map<std::string, int64_t> logs;
  uint64_t sessions = 0;
};

// Runs a client's queue dry over links that are not cut.
void Drain(World& world, Client& c) {
  for (int step = 0; step < 100 && (!c.queue.empty() || !c.session); ++step) world.Step(c, false);
  ASSERT_TRUE(c.queue.empty()) << c.id;
}

void RunSeed(uint32_t seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  World world(seed);
  world.clients.resize(3);
  for (size_t i = 0; i < world.clients.size(); ++i) {
    Client& c = world.clients[i];
    c.id = "sim" + std::to_string(i);
    c.queue.push_back({RequestText(
        "jo",
        Fields().Text(c.id).Text("pw").Text("").Text("").Text("").Text("").Int(0).Text("pc").Text(""))});
    c.queue.push_back(
        {RequestText("login", Fields().Text(c.id).Text("pw").Text("en").Text("pc_web")) + "|ver_and:1"});
    c.queue.push_back({"se||gold|100"});
    Drain(world, c);
    c.account = *world.db->AccountByLoginId(c.id);
    c.model = world.Held(c);
  }
  const size_t kinds = std::size(kKinds);
  for (int step = 0; step < 400; ++step) {
    Client& c = world.clients[world.Pick(world.clients.size())];
    // A player often does the same thing twice in a row (two purchases alike, two clicks).
    if (c.queue.size() < 3 && world.Chance(0.3)) {
      const Kind& kind = world.Chance(0.5) && !c.queue.empty() && c.queue.back().meant
                             ? *c.queue.back().meant
                             : kKinds[world.Pick(kinds)];
      c.queue.push_back({kind.text, &kind});
    }
    world.Step(c, true);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (Client& c : world.clients) {
    Drain(world, c);
    EXPECT_EQ(world.Held(c), c.model) << c.id;
  }
  EXPECT_EQ(world.LoggedCounts(), world.logs);
}

// 200 seeds in blocks of 25, so that the blocks run side by side.
class OnceOnlySimulation : public ::testing::TestWithParam<uint32_t> {};

TEST_P(OnceOnlySimulation, EachRequestIsDoneOnceWhereverItsLinkIsCut) {
  SetLogQuietBelow(LogLevel::Exception);
  for (uint32_t seed = GetParam() * 25 + 1; seed <= GetParam() * 25 + 25; ++seed) {
    RunSeed(seed);
    if (HasFailure()) break;
  }
}
INSTANTIATE_TEST_SUITE_P(Seeds, OnceOnlySimulation, ::testing::Range(0u, 8u));

}  // namespace
}  // namespace sixfold::testing

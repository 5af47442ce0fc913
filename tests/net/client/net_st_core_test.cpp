// The client core without a server: pairing replies with requests, delivery and filing, errors, pushes,
// the offline answers, the wallet layout and the request texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/settings_store.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "net/client/network_object.h"
#include "net/store/guarded_store.h"
#include "net/wire/check_value.h"
#include "platform/g.h"

namespace sixfold {
namespace {

// Keeps the type and the text of every event side by side, so the same index in both vectors
// belongs to one event. An event without a message is stored as an empty text, which keeps the two
// vectors equally long.
struct Recorder : ScriptNet {
  std::vector<int32_t> types;
  std::vector<std::string> texts;
  void Event(int32_t type, MSG_paser* message) override {
    types.push_back(type);
    texts.push_back(message ? message->GetText() : "");
  }
};

// With no separator in the text, find gives npos and substr returns the whole of it. "logout||"
// gives "logout".
std::string FirstFieldOf(const std::string& text) { return text.substr(0, text.find('|')); }

class NetCore : public ::testing::Test {
 protected:
  // The store, the server address and the unreachable flag are all in place before the client is
  // first asked for, so whatever it reads or starts then already meets the test's values.
  void SetUp() override {
    m_settings = SettingsStore::InMemory();
    m_guarded = std::make_unique<GuardedStore>(*m_settings, "device-1");
    GuardedStore::SetCurrent(m_guarded.get());
    G::hooks().server = std::make_pair(std::string("127.0.0.1"), int32_t(1));
    DeviceFacts::reachable = false;  // nothing connects: the test feeds the lines itself
    Net_ST::I();
  }
  void TearDown() override {
    // Destroying the socket's object ends its tasks, so that nothing is left running at exit.
    if (NetSocket* socket = Net_ST::I().Socket()) socket->gameObject()->Destroy();
    // The frame runs while the guarded store is still current, so tasks that are ending can still
    // reach it.
    Engine::Get().Frame();
    // The current store is a bare pointer into m_guarded; cleared here, it does not outlive the
    // object, which the fixture frees after this method.
    GuardedStore::SetCurrent(nullptr);
  }
  // Moves the clocks by hand, so waits take no real time: 60 frames are one second. The times are
  // set before the engine's frame, so tasks run in that frame already see them.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60;
      Time::time += 1.0 / 60;
      Time::realtime += 1.0 / 60;
      Engine::Get().Frame();
    }
  }
  // A reply as the server would send it on this connection.
  static std::string Reply(const std::string& command, const std::string& payload) {
    // The key is read from the socket at the moment of the call. A test that wants its own key
    // must therefore set ChunkKey before it builds the reply.
    return ReplyLine(command, payload, Net_ST::I().Socket()->ChunkKey, kShippedServerChunk);
  }
  std::unique_ptr<SettingsStore> m_settings;
  // Works on top of m_settings and is declared after it, so it is destroyed first.
  std::unique_ptr<GuardedStore> m_guarded;
};

TEST_F(NetCore, RepliesPairByOrderAndAreFiledForWaits) {
  Net_ST& net = Net_ST::I();
  Net_ST::I().Socket()->ChunkKey = 77;
  Recorder a, b;
  net.Call_MailList(&a, 0, 10);
  net.Call_PrivateValGet(&b, "gem");
  // Both requests are waiting; the outstanding one is the oldest, not the latest.
  EXPECT_EQ(net.OutstandingCommand(), "m_l");
  // The reply names its command and must match the request at the head of the queue, so the
  // replies come in the order of the calls.
  net.Receive_Parse(Reply("m_l", "x|y"));
  net.Receive_Parse(Reply("ge", "12"));
  EXPECT_EQ(a.types, std::vector<int32_t>{int32_t(MSG_TYPE::MAIL_LIST)});
  EXPECT_EQ(a.texts[0], "x|y") << "the receiver's parser stands after the check value";
  EXPECT_EQ(b.types, std::vector<int32_t>{int32_t(MSG_TYPE::VALUE_GET)});
}

TEST_F(NetCore, AnErrorReplyDeliversTwiceAndFilesOnce) {
  Net_ST& net = Net_ST::I();
  Recorder a;
  net.Call_PrivateValGet(&a, "gem");
  net.Receive_Parse("ERR|12");
  // The number 12 of the ERR line reaches the sender as type 1012, and CONNECT_BREAK follows as a
  // second event for the same request.
  EXPECT_EQ(a.types, (std::vector<int32_t>{1012, int32_t(MSG_TYPE::CONNECT_BREAK)}));
  net.Clear_Task(&a);
  net.Call_PrivateValGet(&a, "gem");
  net.Receive_Parse("ge|1|12");  // a wrong check value
  // The line has the shape command, check value, payload, and 1 is not the check value for this
  // payload. Only the last type is compared, because the two events of the first half are still in
  // the list.
  EXPECT_EQ(a.types.back(), int32_t(MSG_TYPE::DETECT_HACKING));
}

TEST_F(NetCore, ARefusedSavedLoginIsForgottenBeforeTheReconnect) {
  Net_ST& net = Net_ST::I();
  // Put in place directly, in the layout a login request has, so no earlier login is needed and no
  // sender waits for it.
  net.m_Q_LoginMsg = "login||u|p|en|pc_web";
  // Plays the server's greeting by hand. A saved login that is not empty is queued by it, which
  // the next line relies on.
  net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::SERVER_CONNECT), "");
  EXPECT_EQ(net.OutstandingCommand(), "login");
  net.Receive_Parse("ERR|3");
  EXPECT_TRUE(net.m_Q_LoginMsg.empty()) << "otherwise every greeting would send it again";
}

TEST_F(NetCore, ADeadSenderIsSkippedButTheClientStillCaches) {
  Net_ST& net = Net_ST::I();
  Net_ST::I().Socket()->ChunkKey = 5;
  // On the heap, so that the sender can be destroyed while its request is still unanswered.
  auto gone = std::make_unique<Recorder>();
  net.Call_Login(gone.get(), "u", "p", "pc_web");
  gone.reset();
  // The run 3|4|5:0:5:3:0:3 is laid out like the money answer: gem, gold, then both hearts. That
  // is where the 3 gems expected below come from.
  net.Receive_Parse(Reply("login", "u7|a|b|c|nick|f|3|4|5:0:5:3:0:3|x|y|0"));
  EXPECT_EQ(net.m_LoginId, "u7");
  EXPECT_EQ(net.INVEN_GEM, 3);
  // The copy kept for later ends at the platform field. The request that was queued also carries a
  // version field, as the request text test shows, and that field is not stored.
  EXPECT_EQ(Net_ST::LOADTEXT("Q_LOGIN_MSG", ""), "login||u|p|" + net.m_LANG + "|pc_web");
}

// Two logins on their way (the start's and the menu's): the one kept for new links is the one the server
// answered, not the one asked last, which the server may refuse.
TEST_F(NetCore, TheLoginKeptForNewLinksIsTheOneAnswered) {
  Net_ST& net = Net_ST::I();
  Net_ST::I().Socket()->ChunkKey = 5;
  net.Call_Login(nullptr, "u", "p", "pc_web");
  // This login stays unanswered. If the client kept a login when it is asked, the saved text would
  // now be this one.
  net.Call_SocialLogin(nullptr, "google", "g1", "token", "pc_web");
  net.Receive_Parse(Reply("login", "u7|a|b|c|nick|f|3|4|5:0:5:3:0:3|x|y|0"));
  EXPECT_EQ(net.m_Q_LoginMsg, "login||u|p|" + net.m_LANG + "|pc_web");
  // The copy in memory and the stored one must agree, since both are written from the answered
  // request.
  EXPECT_EQ(Net_ST::LOADTEXT("Q_LOGIN_MSG", ""), net.m_Q_LoginMsg);
}

TEST_F(NetCore, OfflineNoticesAndPublicValuesComeFromTheStoredCopies) {
  Net_ST& net = Net_ST::I();
  // The value is stored under the prefix plus its name, and the stored text repeats the name
  // before the value, as a payload would.
  Net_ST::SAVETEXT("PUBLIC_VALUE_ver_and", "ver_and|120");
  Recorder r;
  net.Call_PublicValue(&r, "ver_and");
  net.Call_Notice_1(&r);
  // Both answers arrive inside the calls, without a frame in between. The assert also guards the
  // index below.
  ASSERT_EQ(r.types.size(), 2u);
  EXPECT_EQ(r.types[0], int32_t(MSG_TYPE::PUBLIC_VALUE));
  EXPECT_EQ(net.OutstandingCommand(), "") << "answered at once, nothing queued";
}

TEST_F(NetCore, PushesGoToTheirReceiversAndChatCannotForgeAReply) {
  Net_ST& net = Net_ST::I();
  Recorder chat, last;
  // Makes this recorder the last sender, which is the fallback for the first chat push.
  net.Call_MailList(&last, 0, 1);
  net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::CHAT_MSG), "hi");
  EXPECT_EQ(last.types.back(), int32_t(MSG_TYPE::CHAT_MSG))
      << "with no chat receiver the last sender gets it";
  net.Regist_AlertForm_CHAT(&chat);
  net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::CHAT_MSG), "hi");
  // Exactly one event: the push from before the registration went to the other recorder and is not
  // delivered again.
  EXPECT_EQ(chat.types.size(), 1u);
  // A reply whose payload holds a marker is still the reply to the outstanding request.
  const ServerLine line = ClassifyServerLine(Reply("m_l", "CHAT|forged"), "m_l", 0, kShippedServerChunk);
  // The second argument is the outstanding command and the third the chunk key, which this test
  // never sets on the socket. Matching the command comes before looking for a push marker, so
  // "CHAT" in the payload changes nothing.
  EXPECT_EQ(line.kind, ServerLineKind::Reply);
}

TEST_F(NetCore, RequestTextsQuoteFreeTextOnce) {
  Net_ST& net = Net_ST::I();
  struct Case {
    std::function<void()> call;
    std::string text;
  };
  // Each text is the command, an empty field, then the arguments. A text that holds the separator
  // is wrapped in backticks: a|gem|99 stays one field instead of becoming three. An empty last
  // argument of Call_RankMy is left out altogether, with no trailing separator.
  const std::vector<Case> cases = {
      {[&] { net.Call_MailList(nullptr, 0, 10); }, "m_l||0|10"},
      {[&] { net.Call_PrivateValSet(nullptr, "nick", "a|gem|99"); }, "se||nick|`a|gem|99`"},
      {[&] { net.Call_PayAdLog(nullptr, AD_TYPE::movie_s, "stage", 1); }, "pay_ad||movie_s|stage|1"},
      {[&] { net.Call_RankMy(nullptr, "week", 0, 20, ""); }, "rank_my||week|0|20"},
      {[&] { net.Call_RankMy(nullptr, "week", 0, 20, "more"); }, "rank_my||week|0|20|more"},
      {[&] {
         // The name is passed by pointer and joined to the id with a colon, so "7" and "ann"
         // become 7:ann.
         const std::string nick = "ann";
         net.Pvp_in(nullptr, "7", "x", &nick);
       },
       "pvp||in|7:ann|x"},
      {[&] { net.Call_Logout(nullptr); }, "logout||"},
  };
  for (const Case& c : cases) {
    c.call();
    // Checked right after the call, while the request is still the newest in the queue.
    EXPECT_EQ(net.LastQueued()->m_msg_send, c.text);
  }
  // Kept out of the table because its text depends on the client's language at run time.
  net.Call_Login(nullptr, "u", "p", "pc_web");
  EXPECT_EQ(net.LastQueued()->m_msg_send, "login||u|p|" + net.m_LANG + "|pc_web|ver_and:100");
}

TEST_F(NetCore, AMailReadOfflineIsQueuedAtOnceAndTheMoneyStateFollowsIt) {
  Net_ST& net = Net_ST::I();
  Recorder r;
  net.Call_MailRead(&r, "4,5");
  EXPECT_EQ(net.OutstandingCommand(), "m_r") << "offline the flush reads the local copies at once";
  // The money request was queued behind the mail read, so the wallet is asked for only after the
  // mail has been handled.
  EXPECT_EQ(net.LastQueued()->m_msg_send, "inven||money");
  EXPECT_FALSE(net.LastQueued()->m_sender.Get()) << "the money request has no sender";
  // With a stored version, the inventory request carries it as its last field.
  Net_ST::SAVETEXT("INVEN_VER", "v3");
  net.Call_InvenDB(&r);
  EXPECT_EQ(net.LastQueued()->m_msg_send, "inven||db|v3");
}

// Each return of the link asks for the wallet; on short links those reads must not outgrow the queue.
TEST_F(NetCore, AnUnsentWalletReadNobodyWaitsForGivesWayToTheNextOne) {
  Net_ST& net = Net_ST::I();
  net.Socket()->ChunkKey = 77;
  Recorder r;
  // Four requests are made and two remain. The first money read is dropped for the third request
  // and that one for the fourth, which leaves pay_ad, then inven.
  net.Call_InvenMoney(nullptr);
  net.Call_PayAdLog(&r, AD_TYPE::band, "", 1);
  net.Call_InvenMoney(nullptr);
  net.Call_InvenMoney(nullptr);
  EXPECT_EQ(net.OutstandingCommand(), "pay_ad") << "the read before the ad log gave way to the later one";
  net.Receive_Parse(Reply("pay_ad", "ok"));
  EXPECT_EQ(net.OutstandingCommand(), "inven");
  // The first field names the kind of answer; the money layout follows it, here 0 gems and 5 gold.
  net.Receive_Parse(Reply("inven", "money|0|5|1:0:1:1:0:1|"));
  EXPECT_EQ(net.OutstandingCommand(), "") << "one read is left, after the ad log";
  EXPECT_EQ(net.INVEN_GOLD, 5);

  // A read that someone waits for, or one already written, stays.
  net.Call_InvenMoney(&r);
  // The read before it has a sender, so it is not replaced and two reads are now queued. One reply
  // therefore still leaves one outstanding.
  net.Call_InvenMoney(nullptr);
  net.Receive_Parse(Reply("inven", "money|0|6|1:0:1:1:0:1|"));
  EXPECT_EQ(net.OutstandingCommand(), "inven");
  EXPECT_EQ(r.types.back(), int32_t(MSG_TYPE::INVEN_MONEY));
}

// The server tells a phone, unasked, that the account signed in on another one: its alert is shown, and it
// is no fault of the queue's; any other line that nothing asked for is.
TEST_F(NetCore, ASignInElsewhereIsToldUnaskedWithoutAFaultOfTheQueue) {
  Net_ST& net = Net_ST::I();
  Recorder alert;
  net.Regist_AlertForm(&alert);
  std::vector<LogLevel> errors;
  // The callback holds references to locals of this test, so it has to be removed before they go
  // out of scope.
  const int observer = AddLogObserver([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) errors.push_back(level);
  });
  // Nothing is outstanding, so this line counts as an error of the queue. It sets the count to 1,
  // and the check at the end shows that the next line adds none.
  net.Receive_Parse("MSG|15");
  EXPECT_EQ(errors.size(), 1u);
  net.Receive_Parse("MSG|4");
  RemoveLogObserver(observer);
  // A single entry also proves that the earlier unasked line raised no alert.
  EXPECT_EQ(alert.types, std::vector<int32_t>{int32_t(MSG_TYPE::SERVER_MSG_DUPLICATE_LOGIN)});
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(NetCore, LeavingForgetsTheSavedLoginBeforeTheNextGreeting) {
  Net_ST& net = Net_ST::I();
  // Both ways of leaving run on the same client, so each round has to leave the queue empty for
  // the next.
  for (const auto& leave : std::vector<std::function<void()>>{[&] { net.Call_Logout(nullptr); },
                                                              [&] { net.KILL_ME(nullptr, "bye bye"); }}) {
    net.m_Q_LoginMsg = "login||u|p|en|pc_web";
    leave();
    // Taken before the greeting, which may itself queue requests and so change what was queued
    // last.
    const std::string leaving = net.LastQueued()->m_msg_send;
    net.SYSTEM_MESSAGE(int32_t(MSG_TYPE::SERVER_CONNECT), "");
    EXPECT_EQ(net.OutstandingCommand(), FirstFieldOf(leaving)) << "no login goes out ahead of " << leaving;
    // Answers the leaving request. Otherwise it would still stand at the head of the queue in the
    // next round.
    net.Receive_Parse("MSG|10");
  }
}

TEST_F(NetCore, TestBuildsTraceTheSettingsAndDamagedEntriesButNeverThePasswordOrTheSavedLogin) {
  std::vector<std::string> lines;
  const int observer = AddLogObserver([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // The build type is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const BuildType before = DeviceFacts::buildType;
  DeviceFacts::buildType = BuildType::Test;
  Net_ST::SAVETEXT("LOGIN_PASS", "secret-pw");
  Net_ST::SAVETEXT("Q_LOGIN_MSG", "login||u|secret-hash|en|pc_web");
  Net_ST::SAVETEXT("nick", "Ann");
  Net_ST::LOADTEXT("LOGIN_PASS", "");
  Net_ST::LOADTEXT("never_written", "x");
  // Written below the guarded store, under the scrambled name it looks for. The asterisk is no
  // base64 character, so the entry exists but cannot be decoded.
  m_settings->Set(GuardedStore::ScrambleText("damaged"), "not*base64");
  EXPECT_EQ(Net_ST::LOADTEXT("damaged", "d"), "d");
  DeviceFacts::buildType = BuildType::Public;
  Net_ST::SAVETEXT("nick", "Bob");
  DeviceFacts::buildType = before;
  RemoveLogObserver(observer);
  // The password and the saved login appear by name only. Reading the name that was never written
  // leaves no line, the damaged entry leaves an error and then the default it fell back to, and
  // the save made as a public build leaves none.
  EXPECT_EQ(lines, (std::vector<std::string>{"[[SAVETEXT]] - LOGIN_PASS", "[[SAVETEXT]] - Q_LOGIN_MSG",
                                             "[[SAVETEXT]] - nick:Ann", "[[LOADTEXT]] - LOGIN_PASS",
                                             "Error LOADTEXT: damaged", "[[LOADTEXT]] - damaged:d"}));
}

TEST_F(NetCore, TheMoneyLayoutFillsTheWallet) {
  Net_ST& net = Net_ST::I();
  // Gem 5, gold 6, then the two hearts in one field: 3:120:5 is count, seconds and maximum of the
  // first, 1:60:2 those of the second.
  MSG_paser money("5|6|3:120:5:1:60:2|[]");
  net.Inven_DataUpdate(money);
  EXPECT_EQ(net.INVEN_GEM, 5);
  EXPECT_EQ(net.INVEN_GOLD, 6);
  EXPECT_EQ(net.INVEN_HEART_MAX, 5);
  EXPECT_EQ(net.INVEN_HEART2, 1);
  // The range is 120 to 122, so a clock that moves slightly does not fail the test.
  EXPECT_NEAR(net.INVEN_HEART_SEC(), 121, 1);
  EXPECT_EQ(Net_ST::LOADTEXT("PRIVATE_VALUE_gem", ""), "5");
  // The fields are applied one by one: 7 replaces the 5 gems, then x is not a number and the rest
  // is given up.
  MSG_paser broken("7|x|");
  net.Inven_DataUpdate(broken);
  EXPECT_EQ(net.INVEN_GEM, 7) << "fields before the broken one keep their new values";
}

TEST_F(NetCore, AMoneyAnswerShowsTheServersFigureWithTheChangeStillToGoUp) {
  Net_ST& net = Net_ST::I();
  // Offline, so the save of 15 gold earned here stays pending; then the server tells of its 30.
  net.Socket()->StartTask(net.OFF_Save(std::make_shared<ValueMap>(ValueMap{{"gold", "15"}}), nullptr, false));
  // Without this pending save the sum below would prove nothing, so the test stops here if it is
  // missing.
  ASSERT_EQ(Net_ST::UploadList(), std::vector<std::string>{"gold"});
  MSG_paser money("4|30|3:120:5:1:60:2|");
  net.Inven_DataUpdate(money);
  // The server's 30 plus the 15 not yet uploaded. Gems have no pending change and show the
  // server's 4 as it is.
  EXPECT_EQ(net.INVEN_GOLD, 45) << "the figure the upload will give the server";
  EXPECT_EQ(net.INVEN_GEM, 4);
  EXPECT_EQ(Net_ST::LOADTEXT("PRIVATE_VALUE_gold", ""), "45");
  EXPECT_EQ(Net_ST::LOADTEXT("PRIVATE_VALUE_gem", ""), "4");
}

TEST_F(NetCore, OfflineHeartsReadTheirCountTimeAndMaximumFromEitherStoredForm) {
  Net_ST& net = Net_ST::I();
  // The packed form, count:time:maximum. The second heart below is stored as a bare count instead.
  Net_ST::SAVETEXT("PRIVATE_VALUE_heart", "3:120:5");
  Net_ST::SAVETEXT("PRIVATE_VALUE_heart2", "4");
  Net_ST::SAVETEXT("PRIVATE_VALUE_gold", "lots");
  net.INVEN_GOLD = 8;
  // The map carries the defaults in and the values read out, which is why the test keeps its own
  // pointer to it.
  auto data =
      std::make_shared<ValueMap>(ValueMap{{"heart", "0"}, {"heart2", "0"}, {"gold", "1"}, {"gem", "9"}});
  bool done = false;
  net.Socket()->StartTask(net.OFF_Load(data, [&] { done = true; }, false));
  ASSERT_TRUE(done) << "offline, the local copies answer at once";
  EXPECT_EQ(net.INVEN_HEART, 3);
  EXPECT_EQ(net.INVEN_HEART_MAX, 5);
  EXPECT_NEAR(net.INVEN_HEART_SEC(), 122, 1);
  EXPECT_EQ(net.INVEN_HEART2, 4);
  EXPECT_EQ(net.INVEN_HEART2_MAX, 4);
  net.INVEN_HEART2 = 1;  // below the maximum, so the charge time counts
  EXPECT_NEAR(net.INVEN_HEART2_SEC(), 540, 1);
  EXPECT_EQ(net.INVEN_GOLD, 8) << "a value that is not a number leaves the wallet alone";
  EXPECT_EQ(net.INVEN_GEM, 9) << "a name never stored reads the caller's default";
  // The map receives the stored text as it is, even where the wallet refused it.
  EXPECT_EQ((*data)["gold"], "lots");
}

TEST_F(NetCore, AQuickLoginAnsweredWithAnUnknownIdForgetsTheAccountOtherErrorsKeepIt) {
  Net_ST& net = Net_ST::I();
  Net_Result none;
  // Starts as true, so that a false afterwards shows the callback really ran.
  none.IsSuccess = true;
  net.Socket()->StartTask(net.QUICK_LOGIN([&](Net_Result r) { none = r; }));
  EXPECT_FALSE(none.IsSuccess) << "without a stored id it fails at once";
  for (const auto& [reply, kept] : {std::pair{"MSG|18", true}, std::pair{"MSG|13", false}}) {
    Net_ST::SAVETEXT("LOGIN_UID", "u1");
    Net_ST::SAVETEXT("LOGIN_PASS", "pw");
    // Empty until the callback runs, which tells a login that is still waiting from one that
    // failed.
    std::optional<Net_Result> result;
    net.Socket()->StartTask(net.QUICK_LOGIN([&](Net_Result r) { result = r; }));
    // Searching backwards from position 0 only matches at the start, so this is a prefix test; the
    // fields after the language are left open.
    EXPECT_EQ(net.LastQueued()->m_msg_send.rfind(
                  "login||u1|" + std::to_string(Net_ST::GetHash("pw")) + "|" + net.m_LANG + "|", 0),
              0u)
        << "the stored password goes out hashed";
    net.Receive_Parse(reply);
    // Ten frames are about 0.17 s, enough for one look.
    Frames(10);  // the wait looks every 0.1 s
    ASSERT_TRUE(result) << reply;
    EXPECT_FALSE(result->IsSuccess) << reply;
    EXPECT_EQ(Net_ST::LOADTEXT("LOGIN_UID", ""), kept ? "u1" : "") << reply;
    EXPECT_EQ(Net_ST::LOADTEXT("LOGIN_PASS", ""), kept ? "pw" : "") << reply;
  }
}

TEST_F(NetCore, AnOutcomeWaitTakesBackARequestNeverSentAndWaitsOnForOneWritten) {
  Net_ST& net = Net_ST::I();
  net.Socket()->ChunkKey = 5;
  Recorder box;
  // Never written within its time: taken out of the queue, so it cannot be done later unseen.
  net.Call_PrivateValAdd(&box, "heart2", -1);
  auto unsent = std::make_shared<Net_ST::QueueObj>();
  net.Socket()->StartTask(net.Receive_Outcome(net.LastQueued(), unsent, 0.5, 3));
  // One second: past the 0.5 s allowed for an unsent request, but short of the longer limit of 3.
  Frames(60);
  EXPECT_EQ(unsent->m_netType, int32_t(MSG_TYPE::SOCKET_TIMEOUT));
  EXPECT_EQ(net.OutstandingCommand(), "") << "the unsent spend has left the queue";

  // Written once already: its answer is awaited past the short time, until it comes.
  net.Call_PrivateValAdd(&box, "heart2", -1);
  // Nothing connects in these tests, so the attempt to write is marked by hand.
  net.LastQueued()->m_tries = 1;
  auto written = std::make_shared<Net_ST::QueueObj>();
  net.Socket()->StartTask(net.Receive_Outcome(net.LastQueued(), written, 0.5, 3));
  Frames(60);
  EXPECT_FALSE(written->IsDone());
  net.Receive_Parse(Reply("ad", "heart2|0"));
  // The waiting task only notices the reply when it runs again.
  Frames(10);
  ASSERT_TRUE(written->IsDone());
  EXPECT_EQ(written->IsError, Net_ST::QueueObj::ERR_TYPE::NONE);
}

TEST_F(NetCore, StoreCallsTakeOnlyTheReplyToTheirOwnRequest) {
  GameObject* object = Engine::Get().CreateRoot("_NetworkObject");
  auto* runner = object->AddComponent<NetworkObject>();
  Net_ST& net = Net_ST::I();
  Net_ST::I().Socket()->ChunkKey = 9;
  std::vector<std::string> got;
  const auto call = [&](std::string name) {
    // The name is captured by value because the task runs on after this lambda has returned.
    return runner->ProcessCall([name](Net_Event* s) { Net_ST::I().Call_PayLog_Find(s, name); },
                               [&](std::shared_ptr<Net_ST::QueueObj> r) { got.push_back(r->m_msg_send); });
  };
  runner->StartTask(call("first"));
  // Both calls are started before any reply arrives, so each could be given the other's answer.
  runner->StartTask(call("second"));
  net.Receive_Parse(Reply("pay_find", "1"));
  Frames(20);
  net.Receive_Parse(Reply("pay_find", "2"));
  Frames(20);
  // The request text kept in each result shows which call it belongs to; the replies themselves
  // are not compared.
  EXPECT_EQ(got, (std::vector<std::string>{"pay_find||first", "pay_find||second"}));
  // Ends the runner and its tasks while the list they write to still exists.
  object->Destroy();
  Engine::Get().Frame();
}

}  // namespace
}  // namespace sixfold

// Sign-in one at a time, the game service's offline queue across a restart, the social network's login and
// profile, the install referrer, local notifications and push topics, each against the phone's stand-ins.
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/settings_store.h"
#include "device/facebook_sdk.h"
#include "device/game_services.h"
#include "device/notifications.h"
#include "device/phone_services.h"
#include "device/phone_sheet.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/store/guarded_store.h"
#include "platform/application_object.h"
#include "platform/facebook_service.h"
#include "platform/g.h"
#include "platform/game_service.h"
#include "platform/managers.h"
#include "platform/notification_manager.h"

namespace sixfold {
namespace {

// An empty component, there only because tasks are started on one.
struct TaskHost : Component {};

// Runs the engine by hand at a fixed 60 frames a second. The clocks are moved before each frame,
// so Step(60) is one second of game time however long it really takes.
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) {
    Time::unscaledDeltaTime = Time::deltaTime = 1.f / 60;
    Time::realtime += 1.0 / 60;
    Engine::Get().Frame();
  }
}

class PhoneServicesTest : public ::testing::Test {
 protected:
  // The stores come first because the manager made in Restart reads its saved queues from them.
  // The platform is set before it too, so that the manager starts as on an Android phone.
  void SetUp() override {
    m_store = SettingsStore::InMemory();
    SettingsStore::SetCurrent(m_store.get());
    m_guarded = std::make_unique<GuardedStore>(*m_store, "device-1");
    GuardedStore::SetCurrent(m_guarded.get());
    DeviceFacts::platform = Platform::Android;
    Restart();
    m_host = Engine::Get().AdoptRoot(std::make_unique<GameObject>("Host"))->AddComponent<TaskHost>();
  }
  void TearDown() override {
    Engine::Get().Quit();
    GameServicesPlugin::SetCurrent(nullptr);
    FacebookSdk::SetCurrent(nullptr);
    GuardedStore::SetCurrent(nullptr);
    SettingsStore::SetCurrent(nullptr);
    GameServicesStandIn::signIn = GameServicesStandIn::reports = StandInAnswer::Succeed;
  }
  // A new process on the same data folder: the phone's services and the manager start again.
  void Restart() {
    if (m_manager) m_manager->gameObject()->Destroy();
    Step();
    m_games = std::make_unique<GameServicesStandIn>();
    m_social = std::make_unique<FacebookStandIn>();
    GameServicesPlugin::SetCurrent(m_games.get());
    FacebookSdk::SetCurrent(m_social.get());
    // The engine owns the object, and the fixture keeps only a plain pointer to the manager on it,
    // replaced at each restart.
    GameObject* object = Engine::Get().AdoptRoot(std::make_unique<GameObject>("_PlatformManager"));
    object->KeepAcrossScenes();
    m_manager = object->AddComponent<PlatformManager>();
    Step();
  }
  // Starts a sign-in and runs some frames, without checking that it ended: a false IsSuccess can
  // also mean that it still waits for a sheet. The result is shared so that the task can fill it
  // in after this function has returned.
  std::shared_ptr<AuthResult> SignIn(ServiceType type, int frames = 10) {
    auto result = std::make_shared<AuthResult>();
    m_host->StartTask(m_manager->ProcessAuth(type, result));
    Step(frames);
    return result;
  }
  // The question mark stands for a missing key, so an empty answer proves that an empty value was
  // really stored.
  std::string Stored(const char* key) { return m_guarded->LoadText(key, "?"); }

  std::unique_ptr<SettingsStore> m_store;
  std::unique_ptr<GuardedStore> m_guarded;
  std::unique_ptr<GameServicesStandIn> m_games;
  std::unique_ptr<FacebookStandIn> m_social;
  PlatformManager* m_manager = nullptr;
  TaskHost* m_host = nullptr;
};

TEST_F(PhoneServicesTest, WhatIsSubmittedSignedOutArrivesAfterARestartAndASignIn) {
  // Sixty steps make up this achievement, so the value 30 set below arrives at the service as 50
  // percent.
  GameServicesStandIn::steps = {{"sixty", 60}};
  GameSupportBase& game = *m_manager->Game;
  game.SetAchievementComplete("first");
  game.SetAchievementValue("sixty", 30);
  game.ReportLeaderboardScore("LeaderboardId", 5);
  game.ReportLeaderboardScore("LeaderboardId", 9);
  game.ReportLeaderboardScore("LeaderboardId", 3);
  // Entries are joined by a caret and their parts by commas: id, kind, value. Of the scores 5, 9
  // and 3 only the 9 is kept, whatever the order they came in.
  EXPECT_EQ(Stored(GameSupportBase::AchievementSaveListKey), "first,Complete,0^sixty,Set,30");
  EXPECT_EQ(Stored(GameSupportBase::LeaderboardSaveMapKey), "LeaderboardId,9") << "the larger score stays";

  Restart();
  EXPECT_EQ(m_manager->Game->QueuedAchievements().size(), 2u);
  EXPECT_TRUE(m_games->Progress().empty());
  ASSERT_TRUE(SignIn(ServiceType::Google)->IsSuccess) << "the stand-in signs in without a prompt";
  EXPECT_FALSE(m_manager->IsLoginProcessing());
  EXPECT_EQ(m_games->Progress(), (std::map<std::string, double>{{"first", 100}, {"sixty", 50}}));
  EXPECT_EQ(m_games->Scores(), (std::map<std::string, int64_t>{{"LeaderboardId", 9}}));
  EXPECT_EQ(Stored(GameSupportBase::AchievementSaveListKey), "");
  EXPECT_EQ(Stored(GameSupportBase::LeaderboardSaveMapKey), "");
  // Only the completed achievement is noted as cleared; the one at 50 percent is not.
  EXPECT_EQ(Stored("ClearedAchievements"), "first");

  // Signed in, a submission goes straight to the service.
  m_manager->Game->ReportLeaderboardScore("LeaderboardId", 12);
  // The report needs frames to arrive, but the stored queue stays empty: it is not saved first and
  // replayed.
  Step(2);
  EXPECT_EQ(m_games->Scores().at("LeaderboardId"), 12);
  EXPECT_EQ(Stored(GameSupportBase::LeaderboardSaveMapKey), "");
}

TEST_F(PhoneServicesTest, StoredQueuesAreReadAsFarAsTheyAreWhole) {
  struct Case {
    const char* achievements;
    const char* scores;
    size_t achievementCount, scoreCount;
  };
  // Counts that tell a skipped piece from a dropped value. In the second row a and c remain: b has
  // an unknown kind name, while c gives its kind as a number, which is accepted. Of its scores x
  // is no number, and the second y repeats a key.
  const Case cases[] = {
      {"a,Set,1^^b,Set,2", "x,1^^y,2", 0, 0},             // an empty piece drops the whole value
      {"a,Set,1^b,Nope,2^c,2,0", "x,one^y,2^y,7", 2, 1},  // a bad piece is skipped; the first key stays
      {"a,Set", "x,", 0, 0},
  };
  for (const Case& c : cases) {
    m_guarded->SaveText(GameSupportBase::AchievementSaveListKey, c.achievements);
    m_guarded->SaveText(GameSupportBase::LeaderboardSaveMapKey, c.scores);
    m_manager->Game->Load();
    EXPECT_EQ(m_manager->Game->QueuedAchievements().size(), c.achievementCount) << c.achievements;
    EXPECT_EQ(m_manager->Game->QueuedScores().size(), c.scoreCount) << c.scores;
  }
  EXPECT_EQ(m_manager->Game->QueuedScores()[0], (std::pair<std::string, int64_t>{"y", 2}));
  EXPECT_EQ(m_manager->Game->QueuedAchievements()[1].Serialize(), "c,Complete,0");
}

TEST_F(PhoneServicesTest, AReplayThatFailsKeepsWhatItHadNotReplayed) {
  // The 9 is read without complaint, being a number, and fails only when it is replayed. By then b
  // has already left the queue, so it does not block the next sign-in again.
  m_guarded->SaveText(GameSupportBase::AchievementSaveListKey, "a,Set,1^b,9,0^c,Complete,0");
  m_guarded->SaveText(GameSupportBase::LeaderboardSaveMapKey, "L,4");
  m_manager->Game->Load();
  ASSERT_TRUE(SignIn(ServiceType::Google)->IsSuccess);
  // Newest first: c is reported, b has no such type and ends the pass, a waits for the next sign-in.
  EXPECT_EQ(Stored(GameSupportBase::AchievementSaveListKey), "a,Set,1");
  EXPECT_EQ(m_games->Progress().count("c"), 1u);
  EXPECT_EQ(m_games->Scores().at("L"), 4) << "the scores are replayed all the same";
}

TEST_F(PhoneServicesTest, SignInsRunOneAtATimeAndAGoneCallerBlocksNothing) {
  auto first = std::make_shared<AuthResult>(), second = std::make_shared<AuthResult>();
  // The first sign-in runs on an object of its own, so that it can be destroyed without taking the
  // second one along.
  TaskHost* caller =
      Engine::Get().AdoptRoot(std::make_unique<GameObject>("Caller"))->AddComponent<TaskHost>();
  caller->StartTask(m_manager->ProcessAuth(ServiceType::Google, first));
  m_host->StartTask(m_manager->ProcessAuth(ServiceType::Google, second));
  // True before any frame has run: a started task runs up to its first wait at once.
  EXPECT_TRUE(m_manager->IsLoginProcessing());
  caller->gameObject()->Destroy();  // the first caller's screen closes
  // Enough frames for the waiting sign-in to notice that the first is gone and to finish its own.
  Step(10);
  EXPECT_FALSE(m_manager->IsLoginProcessing());
  EXPECT_TRUE(second->IsSuccess);

  // Types without a service answer false or empty, and leave no sign-in running.
  EXPECT_FALSE(m_manager->IsAuth(ServiceType::GameCenter));
  // No service stands behind this type, so the answer is empty text instead of an error.
  EXPECT_EQ(m_manager->GetId(ServiceType::None), "");
  EXPECT_FALSE(SignIn(ServiceType::GameCenter, 2)->IsSuccess);
  EXPECT_FALSE(m_manager->IsLoginProcessing());

  bool called = false, answer = false;
  m_manager->CheckSubmit(ServiceType::Google, [&](bool signedIn) { called = true, answer = signedIn; });
  // The callback writes to locals of this test through references, which works because it has run
  // by the time CheckSubmit returns.
  EXPECT_TRUE(called && answer) << "at once, inside the call";
  // A caller that wants no answer may pass none.
  m_manager->CheckSubmit(ServiceType::Google, nullptr);
}

TEST_F(PhoneServicesTest, ACancelledSignInFailsAndASignedOutPlayerIsAsked) {
  GameServicesStandIn::signIn = StandInAnswer::Cancel;
  EXPECT_FALSE(SignIn(ServiceType::Google)->IsSuccess);
  GameServicesStandIn::signIn = StandInAnswer::Succeed;
  ASSERT_TRUE(SignIn(ServiceType::Google)->IsSuccess);
  const std::string id = m_manager->GetId(ServiceType::Google);
  EXPECT_FALSE(id.empty());
  EXPECT_FALSE(m_manager->GetServerToken(ServiceType::Google).empty());
  // After a logout the silent sign-in no longer applies, so the next attempt must put up the
  // sheet.
  m_manager->LogoutAuth(ServiceType::Google);
  Step(2);
  // Three frames bring up the sheet but leave the sign-in open; the same result object is filled
  // in after the confirmation below.
  auto again = SignIn(ServiceType::Google, 3);
  EXPECT_TRUE(PhoneSheet::IsShowing("GameServiceSignIn"));
  ASSERT_TRUE(PhoneSheet::Choose("GameServiceSignIn", "SignInConfirm"));
  Step(10);
  EXPECT_TRUE(again->IsSuccess);
  EXPECT_EQ(m_manager->GetId(ServiceType::Google), id) << "one identity for the data folder";
}

TEST_F(PhoneServicesTest, SocialLoginSharesOneRequestAndReadsTheProfile) {
  int answers = 0;
  // Both logins are asked for before any frame runs, so the second meets the first still pending.
  // One confirmation must then answer both callbacks.
  m_manager->Facebook->FbLogin([&](const FacebookSdk::LoginResult&) { ++answers; });
  m_manager->Facebook->FbLogin([&](const FacebookSdk::LoginResult&) { ++answers; });
  Step();
  ASSERT_TRUE(PhoneSheet::Choose("SocialLogin", "SocialLoginConfirm"));
  EXPECT_FALSE(PhoneSheet::IsShowing("SocialLogin")) << "one sheet for both";
  EXPECT_EQ(answers, 2);

  ASSERT_TRUE(SignIn(ServiceType::Facebook)->IsSuccess) << "a logged-in user refreshes without a sheet";
  auto info = std::make_shared<SocialInfo>();
  m_host->StartTask(m_manager->ProcessGetSocialInfo(ServiceType::Facebook, info));
  Step(4);
  EXPECT_EQ(info->Id, m_manager->GetId(ServiceType::Facebook));
  EXPECT_EQ(info->Name, "Sample User");
  // The sample picture address lies in the reserved invalid domain, which never resolves, so
  // nothing can be fetched from it.
  EXPECT_NE(info->ProfileUrl.find(".invalid/"), std::string::npos);

  // Text that does not parse, an id of the wrong type and an array in place of an object: each
  // leaves the record blank and throws nothing.
  for (const char* raw : {"not json", "{\"id\":5}", "[]"}) {
    SocialInfo blank;
    FacebookService::ReadProfile(raw, blank);
    EXPECT_TRUE(blank.Id.empty() && blank.Name.empty()) << raw;
  }
  FacebookStandIn::malformedProfile = "{\"id\":";
  auto damaged = std::make_shared<SocialInfo>();
  auto ended = std::make_shared<bool>(false);
  // The values are passed as parameters, not captured: a coroutine copies its parameters into its
  // own frame, while captures would die with the temporary lambda at the end of this statement.
  // The flag turns true only if the awaited call comes back, so a task cut short by the damaged
  // profile would show.
  m_host->StartTask([](PlatformManager* m, std::shared_ptr<SocialInfo> i, std::shared_ptr<bool> e) -> Task {
    co_await m->ProcessGetSocialInfo(ServiceType::Facebook, i);
    *e = true;
  }(m_manager, damaged, ended));
  Step(4);
  FacebookStandIn::malformedProfile.clear();
  EXPECT_TRUE(*ended);
  EXPECT_TRUE(damaged->Id.empty());
}

TEST_F(PhoneServicesTest, ASocialSignInAfterAFailedStartEndsAsFailed) {
  // Set before the restart, because the start of the manager is what fails. It is static, so it is
  // put back at once or it would reach later tests.
  FacebookStandIn::initFails = true;
  Restart();
  FacebookStandIn::initFails = false;
  EXPECT_FALSE(m_manager->Facebook->IsAvailable());
  EXPECT_FALSE(SignIn(ServiceType::Facebook)->IsSuccess);
  EXPECT_FALSE(m_manager->IsLoginProcessing());
}

TEST_F(PhoneServicesTest, ReferrerRequestsShareTheAnswerAndGiveWayAfterTwoSeconds) {
  // Creates the object that receives the phone's answer, which the requests and the late call
  // below go through.
  G::Init();
  std::vector<std::string> got;
  auto ask = [&] {
    m_host->StartTask(
        AndroidNativeObject::ProcessRequestInstallReferrerString([&](std::string r) { got.push_back(r); }));
  };
  InstallReferrerStandIn::referrer = "utm_source=sample";
  // Two requests before any frame: each caller must get the answer, in its own callback.
  ask();
  ask();
  Step(4);
  EXPECT_EQ(got, (std::vector<std::string>{"utm_source=sample", "utm_source=sample"}));

  got.clear();
  InstallReferrerStandIn::answer = StandInAnswer::Silent;
  ask();
  // Sixty frames are one second and seventy more make about 2.17, just beyond the two-second
  // limit.
  Step(60);
  EXPECT_TRUE(got.empty()) << "still waiting after one second";
  Step(70);
  EXPECT_EQ(got, std::vector<std::string>{""}) << "the first start goes on without a referrer";
  // TearDown does not reset these static answers, so the test does it here itself.
  InstallReferrerStandIn::answer = StandInAnswer::Succeed;
  InstallReferrerStandIn::referrer.clear();
  // The wait has already ended with an empty text, so this answer must not call the callback a
  // second time.
  G::AndroidNativeObject()->ReceiveInstallReferrerString("late");  // nobody waits: dropped
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(PhoneServicesTest, NotificationsAreReplacedByTheirIdAndKeptAcrossRestarts) {
  LocalNotificationsStandIn phone;
  LocalNotificationsPlugin::SetCurrent(&phone);
  const std::string first = NotificationManager::ScheduleLocalNotification(
      "weekPush0Wednesday", "t", "m", 60, "", NotificationRepeatInterval::None);
  const std::string second = NotificationManager::ScheduleLocalNotification(
      "weekPush0Wednesday", "t", "m2", 90, "", NotificationRepeatInterval::None);
  EXPECT_NE(first, second);
  // The same key was scheduled twice, yet one notice remains: the first is cancelled when the
  // second takes its place under a new id.
  ASSERT_EQ(phone.Scheduled().size(), 1u);
  EXPECT_EQ(phone.Scheduled()[0].ticker, "m2") << "no ticker text: the message";
  // Stored as key, tilde and the id the phone gave; after a restart this pair is what links a key
  // to its notice.
  EXPECT_EQ(m_store->GetString("NotiData"), "weekPush0Wednesday~" + second);

  // A damaged or repeated entry is skipped; the others load.
  m_store->Set("NotiData", "a~1^broken^a~2^b~3");
  NotificationManager::Reload();
  // The piece without a tilde is dropped, and of the two entries for a the first stays.
  EXPECT_EQ(NotificationManager::ReservedLocalNotiMap(),
            (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "3"}}));
  // An empty piece between two carets drops the whole value, as with the stored achievement queue.
  m_store->Set("NotiData", "a~1^^b~3");
  NotificationManager::Reload();
  EXPECT_TRUE(NotificationManager::ReservedLocalNotiMap().empty());

  // One that falls due shows as a notice and is gone from the schedule.
  WallClock::Move(std::chrono::seconds(120));
  // The clock stands 120 seconds ahead here, past the 90 of the remaining notice, so it is due. It
  // is moved back right after, since it is shared by all tests.
  phone.ShowDue();
  WallClock::Move(std::chrono::seconds(-120));
  EXPECT_TRUE(Engine::Get().Find("PhoneNotice"));
  EXPECT_TRUE(phone.Scheduled().empty());

  NotificationManager::ScheduleLocalNotification("x", "t", "m", 60, "tick", NotificationRepeatInterval::None);
  NotificationManager::CancelAllLocalNotifications();
  EXPECT_TRUE(phone.Scheduled().empty());
  // Cancelling leaves an empty value, not a missing one, which would read as the question mark.
  EXPECT_EQ(m_store->GetString("NotiData", "?"), "");
  LocalNotificationsPlugin::SetCurrent(nullptr);
}

TEST_F(PhoneServicesTest, PushTopicsFollowTheOptionTheZoneAndTheLanguage) {
  PushStandIn push;
  PushPlugin::SetCurrent(&push);
  bool on = true;
  // The hook reads the local variable through a reference, so changing it below is enough to
  // switch notifications off for the next call.
  ApplicationObject::pushHooks.notificationsOn = [&] { return on; };
  // The code ja is listed twice and en once; the topics must still hold just the one for the
  // language in use.
  ApplicationObject::pushHooks.languageCodes = [] { return std::vector<std::string>{"ja", "en", "ja"}; };
  ApplicationObject::pushHooks.language = [] { return std::string("ja"); };
  GameObject* object = Engine::Get().AdoptRoot(std::make_unique<GameObject>("_ApplicationObject"));
  auto* app = object->AddComponent<ApplicationObject>();
  EXPECT_EQ(ApplicationObject::OffsetText(9 * 3600), "09_00_00");
  // The sign is written once in front and the parts stay positive: minus 12600 seconds are three
  // hours and thirty minutes.
  EXPECT_EQ(ApplicationObject::OffsetText(-(3 * 3600 + 1800)), "-03_30_00");

  // A fixed offset takes the place of the machine's own, so the result does not depend on where
  // the test runs.
  ApplicationObject::localOffset = [] { return 9 * 3600; };
  app->OnPushStateChanged();
  EXPECT_EQ(push.Topics(),
            (std::set<std::string>{"all", "platform.android", "timezone.09_00_00", "language.ja"}));

  // A summer offset that no zone has as its standard one goes too when notifications are switched off.
  ApplicationObject::localOffset = [] { return 13 * 3600 + 45 * 60; };
  // Moves from nine hours to 13:45, as when the player travels or the clocks change.
  app->OnPushStateChanged();
  EXPECT_TRUE(push.Topics().count("timezone.13_45_00"));
  on = false;
  app->OnPushStateChanged();
  EXPECT_TRUE(push.Topics().empty());
  ApplicationObject::localOffset = nullptr;
  // The hooks refer to a local of this test, so they must be gone before it returns.
  ApplicationObject::pushHooks = {};
  PushPlugin::SetCurrent(nullptr);
}

TEST_F(PhoneServicesTest, AGamesStoreLinkOpensTheStoreSheetAndALinkOfNoKindNothing) {
  PhoneServices::OpenLink("market://details?id=town.sample.a&referrer=ow_sixfold");
  ASSERT_TRUE(PhoneSheet::IsShowing("StoreSheet"));
  // Closed here so that the checks after the next link speak about that link alone.
  ASSERT_TRUE(PhoneSheet::Choose("StoreSheet", "StoreClose"));
  EXPECT_FALSE(PhoneSheet::IsShowing("StoreSheet"));
  // Neither a store link nor one for the browser: no sheet of either kind may open.
  PhoneServices::OpenLink("ftp://sixfold.invalid/a");
  EXPECT_FALSE(PhoneSheet::IsShowing("StoreSheet"));
  EXPECT_FALSE(PhoneSheet::IsShowing("LinkSheet"));
}

}  // namespace
}  // namespace sixfold

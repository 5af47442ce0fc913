// The developer scenes on the real frame loop: the PVP sample's replies and pushes, the account deletion's
// waiting and wiping, and the map preview's handlers.
#include <gtest/gtest.h>

#include "ads/ad_events.h"
#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "app/devtools/dev_samples.h"
#include "app/devtools/main_test_scene.h"
#include "app/devtools/pvp_button.h"
#include "app/devtools/test_map_create.h"
#include "base/language.h"
#include "base/text.h"
#include "community/leave_account/popup_leave_account.h"
#include "core/stage/block_views.h"
#include "device/notifications.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_ok.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

// The sample and the deletion popup both open under `popups`, so one helper can read whatever
// popup a handler raised. The deletion's template is registered here, before a test calls
// OpenLeaveAccount.
struct DevToolsTest : ScreenFixture {
  GameObject* popups = nullptr;
  void SetUp() override {
    ScreenFixture::SetUp();
    popups = uiRoot->AddChild("PopupParent");
    RegisterLeaveAccountTemplate();
  }
  // The text of the newest OK popup, "" when none is open.
  std::string PopupText() {
    // Later children overwrite earlier ones, so with two popups open the text of the last child is
    // returned. A popup without a text label is passed over and leaves the text found so far.
    std::string text;
    for (size_t i = 0; i < popups->ChildCount(); ++i)
      if (auto* ok = popups->Child(i)->GetComponent<ScriptPopupOk>())
        if (ok->m_textLabel) text = ok->m_textLabel->GetComponent<Label>()->text();
    return text;
  }
  // The message goes straight into the receiver's Event, with no link to a server, so the handler
  // has finished when Deliver returns. The message lives on this stack frame, so the receiver may
  // use the pointer only during the call.
  static void Deliver(Net_Event& to, MSG_TYPE type, const std::string& text) {
    MSG_paser message(text);
    to.Event(int32_t(type), &message);
  }
};

using State = NetBattle::PVP_STATE;

TEST_F(DevToolsTest, PvpSampleFollowsTheRoomsTheMatchAndTheResult) {
  ScriptPVPbutton* pvp = BuildPvpSample(uiRoot->AddChild("Sheet"), popups);
  NetBattle& battle = Net_ST::I().PVP_INFO;
  Frames(2);
  pvp->Sample_PVP_TOGGLE();
  EXPECT_EQ(Net_ST::I().LastQueued()->m_msg_send, "pvp||rooms");
  CurrentLanguage() = "ko";
  // The language is changed first and then read again by SetLang_X(-1); the Korean texts expected
  // below depend on both steps.
  STM::I().SetLang_X(-1);
  // The reply lists two rooms separated by a comma and the sample takes the first: "hexa_1,hexa_2"
  // makes hexa_1 the chosen room. Line ends are evened out because the translated text may hold
  // "\r\n".
  Deliver(*pvp, MSG_TYPE::PVP_ROOMS, "rooms|hexa_1,hexa_2");
  EXPECT_EQ(battle.m_ROOM_id.value_or(""), "hexa_1");
  EXPECT_EQ(ReplaceAll(PopupText(), "\r\n", "\n"), "[hexa_1,hexa_2]\n중에 [hexa_1]방 선택");
  // "already" counts as being in the room, just as "ok" does further down: the state becomes
  // JOIN_ROOM and the third field, 1000, becomes the player's score.
  Deliver(*pvp, MSG_TYPE::PVP_IN, "in|already|1000");
  EXPECT_EQ(PopupText(), "이미 hexa_1 방에 입장중!");
  EXPECT_EQ(battle.STATE, State::JOIN_ROOM);
  EXPECT_EQ(battle.m_ME_score, "1000");
  Deliver(*pvp, MSG_TYPE::PVP_OUT, "out|ok");
  EXPECT_EQ(PopupText(), "hexa_1 방에서 퇴장.");
  EXPECT_EQ(battle.STATE, State::OFF);
  // The room id outlives the leaving, which is why the refusal can still name hexa_1 although the
  // state is OFF.
  Deliver(*pvp, MSG_TYPE::PVP_IN, "in|full");
  EXPECT_EQ(PopupText(), "hexa_1 입장 실패");
  Deliver(*pvp, MSG_TYPE::PVP_IN, "in|ok|1000");
  EXPECT_EQ(PopupText(), "hexa_1 방에 입장");
  EXPECT_EQ(battle.STATE, State::JOIN_ROOM);

  // Battle-only handlers do nothing before the match; an emotion needs a name of exactly two parts.
  const auto before = Net_ST::I().LastQueued();
  // The state is JOIN_ROOM here, not yet BATTLE. Had either handler queued a message, the last
  // entry would no longer be the one held in `before`.
  pvp->Sample_PVP_MESSAGE("early");
  pvp->Sample_PVP_WIN();
  EXPECT_EQ(Net_ST::I().LastQueued(), before);
  Deliver(*pvp, MSG_TYPE::PVP_MSG, "msg|match|7|990|Bob|us");
  EXPECT_EQ(battle.STATE, State::BATTLE);
  EXPECT_EQ(battle.m_ENEMY_nick, "Bob");
  GameObject* badName = uiRoot->AddChild("emotion");
  // The battle is on by now, so only the object's name can stop these two: "emotion" splits into
  // one part and "emotion,1,2" into three, while "emotion,2" below gives the 2 that is sent.
  pvp->Sample_PVP_EMOTION(badName);
  GameObject* threeParts = uiRoot->AddChild("emotion,1,2");
  pvp->Sample_PVP_EMOTION(threeParts);
  EXPECT_EQ(Net_ST::I().LastQueued(), before);
  GameObject* good = uiRoot->AddChild("emotion,2");
  pvp->Sample_PVP_EMOTION(good);
  EXPECT_EQ(Net_ST::I().LastQueued()->m_msg_send, "pvp||msg|text|`E|2`");

  // A typed "|" stays inside the message, both ways: the typed piece is quoted, then the whole field.
  pvp->Sample_PVP_MESSAGE("hi|gem:9999");
  // Traced from the inside: the typed text becomes `hi|gem:9999` in backquotes, M| goes before it,
  // and the whole is quoted again with the inner backquotes escaped by a backslash. Without the
  // quotes the server would read gem:9999 as a field of its own.
  EXPECT_EQ(Net_ST::I().LastQueued()->m_msg_send, "pvp||msg|text|`M|\\`hi|gem:9999\\``");
  // The text arrives with the outer quotes already off, so M and the typed piece are separate
  // fields; the popup must show the piece without its backquotes.
  Deliver(*pvp, MSG_TYPE::PVP_MSG, "msg|text|M|`hi|gem:9999`");
  Frames(30);
  EXPECT_EQ(PopupText(), "hi|gem:9999");

  // The pair's first number is the one shown after "=>", so 1016 is looked for and not 974. The
  // result also ends the battle, which puts the state back to OFF.
  Deliver(*pvp, MSG_TYPE::PVP_MSG, "msg|result|win|1016,974");
  EXPECT_EQ(battle.STATE, State::OFF);
  EXPECT_NE(PopupText().find("=>1016"), std::string::npos) << PopupText();
}

TEST_F(DevToolsTest, PvpResultBeforeAnyMatchNamesTheOpponentEnemy) {
  ScriptPVPbutton* pvp = BuildPvpSample(uiRoot->AddChild("Sheet"), popups);
  Frames(2);
  // No match message came before this one, so the opponent never got a nickname and the popup has
  // to fall back on a fixed word.
  Deliver(*pvp, MSG_TYPE::PVP_MSG, "msg|result|lost|984,1016");
  Frames(30);
  EXPECT_NE(PopupText().find("Enemy:"), std::string::npos) << PopupText();
}

TEST_F(DevToolsTest, OnlyTheReplyOrAResultCodeEndsTheDeletionsWait) {
  // The login is saved before the popup opens, so that a refusal has a text to bring back after
  // the one in memory is cleared.
  Net_ST::SAVETEXT("Q_LOGIN_MSG", "login||guest1|pw|en|x");
  GameObject* made = OpenLeaveAccount(popups);
  auto* popup = made->GetComponent<ScriptPopupLeaveAccount>();
  Frames(40);
  ASSERT_TRUE(popup->Ready());
  // Offline nothing is sent and the popup stays open to be closed.
  popup->Click_LeaveAccount();
  EXPECT_FALSE(popup->Waiting());
  popup->m_UI_SATATE = ScriptPopupLeaveAccount::CALL_KILLME;  // as after a click online
  Net_ST::I().m_Q_LoginMsg.clear();                           // the request forgets the saved login
  // Close is tried while the popup waits. The Waiting check after the link notice covers both:
  // neither the close nor the notice may end the wait.
  popup->Close();
  Deliver(*popup, MSG_TYPE::SERVER_CONNECT, "");
  EXPECT_TRUE(popup->Waiting()) << "a link notice is no answer";
  // A refusal undoes the wait: the popup is Ready again and the login in memory is filled from the
  // saved text, which itself stays as it was.
  Deliver(*popup, MSG_TYPE::KILL_ME, "no");
  EXPECT_TRUE(popup->Ready());
  EXPECT_EQ(Net_ST::I().m_Q_LoginMsg, "login||guest1|pw|en|x") << "a refused deletion logs in again";
  EXPECT_EQ(Net_ST::LOADTEXT("Q_LOGIN_MSG", ""), "login||guest1|pw|en|x");
}

TEST_F(DevToolsTest, ADeletionLeavesNothingOfTheOldAccount) {
  // Traces of the account are laid in each place it is kept: saved texts, the settings store, and
  // the fields of Net_ST and STD. The policy consent is set along with them as the one value that
  // must survive.
  STD::I().SetMAINMENU_POLICY(true);
  Net_ST::SAVETEXT("LOGIN_UID", "guest1");
  Net_ST::SAVETEXT("PRIVATE_VALUE_stage_info", "{\"1\":3}");
  SettingsStore::Current().SetInt("block_select", 7);
  Net_ST& net = Net_ST::I();
  net.m_LoginId = "guest1", net.INVEN_GEM = 40, net.INVEN_SELECT = 7;
  STD::I().m_myNick = "Ann";
  GameObject* made = OpenLeaveAccount(popups);
  auto* popup = made->GetComponent<ScriptPopupLeaveAccount>();
  Frames(40);
  popup->m_UI_SATATE = ScriptPopupLeaveAccount::CALL_KILLME;
  // The wiping is done inside this call; the checks follow without a frame in between.
  Deliver(*popup, MSG_TYPE::KILL_ME, "ok");
  EXPECT_EQ(Net_ST::LOADTEXT("LOGIN_UID", ""), "");
  EXPECT_EQ(Net_ST::LOADTEXT("PRIVATE_VALUE_stage_info", ""), "");
  EXPECT_FALSE(SettingsStore::Current().Has("block_select"));
  EXPECT_TRUE(STD::I().MAINMENU_POLICY()) << "the consent outlives the account";
  EXPECT_EQ(net.m_LoginId, "");
  EXPECT_EQ(net.INVEN_GEM, 0);
  EXPECT_EQ(net.INVEN_SELECT, 0);
  EXPECT_EQ(STD::I().m_myNick, "");
  EXPECT_TRUE(popup->Waiting()) << "the popup waits for the restart";
  popup->Close();
  EXPECT_TRUE(popup->Waiting());
}

struct MapPreviewTest : ScreenFixture {
  TestMapCreate* preview = nullptr;
  void SetUp() override {
    ScreenFixture::SetUp();
    BuildTestMapCreateScene();
    Frames(2);
    GameObject* o = Engine::Get().Find("TestMapCreate");
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with a
    // null `preview`.
    ASSERT_TRUE(o);
    preview = o->GetComponent<TestMapCreate>();
  }
  // Groups that a board does not need are hidden and remain children of the parent, so the child
  // count alone would be too high; only active ones are counted.
  int ShownGroups() {
    int shown = 0;
    for (size_t i = 0; i < preview->m_ControllerParent->ChildCount(); ++i)
      shown += preview->m_ControllerParent->Child(i)->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(MapPreviewTest, StepsThroughTheStagesOfAChosenChapter) {
  preview->NamePlus();  // no class yet: nothing is chosen
  EXPECT_EQ(preview->m_targetSelection, nullptr);
  ASSERT_FALSE(preview->ClassTexts().empty());
  EXPECT_EQ(preview->ClassTexts()[0], "Class_Basic");
  preview->m_ClassSelectList->Choose(0);
  preview->NamePlus();
  ASSERT_NE(preview->m_targetSelection, nullptr);
  EXPECT_EQ(preview->m_targetSelection->m_ChapterName, "Beginner 1");

  preview->StagePlus();  // an empty input does nothing
  EXPECT_EQ(preview->m_StageSelectInput->value, "");
  // The whole text must be a number: "4x" starts with a digit, and a reader that stopped at the
  // first bad character would take it for stage 4.
  for (const char* typed : {"abc", "4x"}) {
    preview->m_StageSelectInput->SetValue(typed);
    preview->ChangedStage();
    EXPECT_EQ(preview->m_InfoText->text(), "") << typed << " is no stage number";
  }
  preview->m_StageSelectInput->SetValue("4");
  // One step takes 4 to 5, writes it back into the input and shows the board at once, with no call
  // to ChangedStage.
  preview->StagePlus();
  EXPECT_EQ(preview->m_StageSelectInput->value, "5");
  const std::string info = preview->m_InfoText->text();
  EXPECT_TRUE(info.starts_with("CreateType : ")) << info;
  const auto count = info.find("AllBlockCount : ");
  ASSERT_NE(count, std::string::npos);
  // "AllBlockCount : " is 16 characters long, so the offset lands on the first digit, and stoi
  // stops at the first character after the number.
  EXPECT_EQ(ShownGroups(), std::stoi(info.substr(count + 16)));
  // A smaller board hides the groups it no longer needs.
  preview->m_StageSelectInput->SetValue("0");
  preview->ChangedStage();
  const std::string first = preview->m_InfoText->text();
  EXPECT_EQ(ShownGroups(), std::stoi(first.substr(first.find("AllBlockCount : ") + 16)));

  // Another class: the board of the chapter before goes, and a stage typed before a chapter shows nothing.
  ASSERT_GT(preview->ClassTexts().size(), 1u);
  preview->m_ClassSelectList->Choose(1);
  EXPECT_EQ(preview->m_targetSelection, nullptr);
  EXPECT_EQ(ShownGroups(), 0);
  EXPECT_EQ(preview->m_InfoText->text(), "");
  // The class has changed but no chapter is chosen, so a valid number such as 3 has no stage to
  // show.
  preview->m_StageSelectInput->SetValue("3");
  preview->ChangedStage();
  EXPECT_EQ(ShownGroups(), 0);
  preview->NamePlus();
  ASSERT_NE(preview->m_targetSelection, nullptr);
  EXPECT_EQ(preview->m_targetSelection->m_ChapterClass, ChapterClassType::Difficult);
}

// The tray of the largest stages has more rows than its card is high: it is scaled to stay inside the card
// and off the description above it; a small tray keeps its size.
TEST_F(MapPreviewTest, TheTrayStaysInsideItsCard) {
  const auto& classes = preview->ClassTexts();
  const auto challenge = std::find(classes.begin(), classes.end(), "Class_Challenge");
  ASSERT_NE(challenge, classes.end());
  // The class is looked up by name, and its place in ClassTexts serves as the index into the
  // select list; the two must keep the same order.
  preview->m_ClassSelectList->Choose(int(challenge - classes.begin()));
  preview->NamePlus();
  ASSERT_NE(preview->m_targetSelection, nullptr);
  GameObject* tray = preview->m_BottomPiecePlateController->gameObject();
  // The large stage comes first, so the second pass also checks the tray when it is laid out again
  // after a larger one.
  for (const char* stage : {"80", "1"}) {
    preview->m_StageSelectInput->SetValue(stage);
    preview->ChangedStage();
    const auto blocks = preview->m_BottomPiecePlateController->ActiveBlocks();
    ASSERT_FALSE(blocks.empty()) << stage;
    const float scale = tray->localScale().x;
    EXPECT_LE(scale, 1.1f) << stage;
    const Vec2 half = preview->m_TrayCardSize * 0.5f;
    for (HexaBlock* block : blocks) {
      // A block's position is local to the tray, so it is scaled before the tray's own position is
      // added; that puts it in the same space as the card's centre.
      const Vec3 at = tray->localPosition() + block->gameObject()->localPosition() * scale;
      // The block's half-width, scaled like its position, is added to the distance from the
      // centre, so the block's edge is tested and not just its middle. The absolute value covers
      // the left and right sides at once.
      EXPECT_LE(std::abs(at.x - preview->m_TrayCardCentre.x) + BlockController::HalfOfRangeOut_Field * scale,
                half.x)
          << stage;
      EXPECT_LE(std::abs(at.y - preview->m_TrayCardCentre.y) + BlockController::HalfOfRangeIn_Field * scale,
                half.y)
          << stage;
    }
  }
}

TEST_F(MapPreviewTest, DescribesADecoyAndCountsIt) {
  // The first chapter that has decoys, at a stage past the decoys' start.
  for (const auto& chapter : ChapterList::Get())
    for (int stage = 0; stage < chapter->AllStageCount(); ++stage) {
      const MapData map = preview->m_mapCreator.CreateMapByData(*chapter->GetMapData(stage), stage);
      if (!map.HasFakePiece()) continue;
      const std::string info = TestMapCreate::Describe(map);
      EXPECT_NE(info.find("HasFakePiece : True\n"), std::string::npos);
      // The line end belongs to the search: without it a count of 1 would also be found in
      // "AllPieceCount : 12".
      EXPECT_NE(info.find("AllPieceCount : " + std::to_string(map.GetPieceIdList().size()) + "\n"),
                std::string::npos);
      return;
    }
  FAIL() << "no stage has a decoy";
}

// The test scene's own checks: the achievement number it reads, the store it finds closed, and the test
// notification it schedules and keeps.
TEST_F(DevToolsTest, TestSceneReadsItsAchievementNumberAndKeepsItsNotification) {
  std::vector<std::pair<std::string, std::string>> dialogs;
  // The hook holds `dialogs` by reference and the plugin below points to `phone`, both locals of
  // this test, so neither may be used after it returns.
  G::hooks().nativeDialog = [&](const std::string& title, const std::string& message) {
    dialogs.emplace_back(title, message);
  };
  LocalNotificationsStandIn phone;
  LocalNotificationsPlugin::SetCurrent(&phone);
  auto* scene = uiRoot->AddChild("MainTestScene")->AddComponent<MainTestScene>();
  scene->AchievementInput = uiRoot->AddChild("AchievementInput")->AddComponent<TextInput>();
  STM& stm = STM::I();
  const std::string title = stm.Trans("업적테스트"), unreadable = stm.Trans("값을 읽을 수 없음");

  // Being a number is not enough: 7 is turned down by the one button as the word is by the other,
  // while 1 is accepted further down.
  scene->AchievementInput->SetValue("7");
  scene->OnAchievementSetButtonClicked();
  scene->AchievementInput->SetValue("seven");
  scene->OnAchievementCompleteButtonClicked();
  EXPECT_EQ(dialogs, (std::vector<std::pair<std::string, std::string>>{{title, " " + unreadable + " 2"},
                                                                       {title, "seven " + unreadable}}));
  EXPECT_EQ(store->LoadText("AchievementSaveListKey", ""), "") << "neither was submitted";
  scene->AchievementInput->SetValue("1");
  scene->OnAchievementSetButtonClicked();
  EXPECT_EQ(store->LoadText("AchievementSaveListKey", ""), "achievementtest_show_step10000,Set,9000")
      << "signed out, the change waits for the next sign-in";

  dialogs.clear();
  scene->OnConsumablePurchaseButtonClicked();
  scene->OnLocalNotificationButtonClicked();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].second, stm.Trans("인앱결제 기능이 비활성화 되어있습니다."))
      << "no store in this build";
  EXPECT_EQ(dialogs[1].second, ReplaceAll(stm.Trans("{0}초뒤 푸시 예약됨"), "{0}", "7"));
  ASSERT_EQ(phone.Scheduled().size(), 1u);
  // The scene keeps the id that the phone gave the notification, so the two lists must name the
  // same one.
  EXPECT_EQ(scene->LocalNotifications(), std::vector<std::string>{phone.Scheduled()[0].platformId});
  EXPECT_EQ(phone.Scheduled()[0].title, stm.Trans("푸시 Title"));
  LocalNotificationsPlugin::SetCurrent(nullptr);
  G::hooks().nativeDialog = nullptr;
}

// The scene keeps the menu's banner off while it is open and leaves the bus when it closes.
TEST_F(DevToolsTest, TestSceneSwitchesTheBannerOffWhileOpen) {
  InstallAds();
  G::Init();
  CustomBannerAd* banner = G::Ads() ? G::Ads()->BannerAd() : nullptr;
  ASSERT_TRUE(banner && banner->IsInitialized());
  // The banner is switched on first; otherwise finding it off after the scene opens would prove
  // nothing.
  banner->SetEnable(true);
  int dialogs = 0;
  G::hooks().nativeDialog = [&](const std::string&, const std::string&) { ++dialogs; };
  GameObject* object = uiRoot->AddChild("MainTestScene");
  object->AddComponent<MainTestScene>();
  EXPECT_FALSE(banner->IsEnabled);
  G::EventSystem()->Trigger(OnClickAd{AdsType::Banner, "test"});
  EXPECT_EQ(dialogs, 1) << "an ad click is shown";
  // Deactivating the object is enough to count as closing: the banner comes back and the scene
  // stops listening, so the second click leaves the count at 1.
  object->SetActive(false);
  EXPECT_TRUE(banner->IsEnabled);
  G::EventSystem()->Trigger(OnClickAd{AdsType::Banner, "test"});
  EXPECT_EQ(dialogs, 1) << "no longer listening";
  G::hooks().nativeDialog = nullptr;
}

}  // namespace
}  // namespace sixfold

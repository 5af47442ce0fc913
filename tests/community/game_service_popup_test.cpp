// The game-service popup: a signed-in player sees the service's views at once; a sign-in that fails is
// explained and shows no view.
#include "community/social/popup_social.h"

#include "device/game_services.h"
#include "device/phone_sheet.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_ok.h"
#include "widgets/label.h"

namespace sixfold {
namespace {

struct GameServicePopupTest : ScreenFixture {
  void SetUp() override {
    ScreenFixture::SetUp();
    DeviceFacts::platform = Platform::Android;
    G::Init();
    RegisterSocialTemplate();
  }
  void TearDown() override {
    GameServicesStandIn::signIn = StandInAnswer::Succeed;
    ScreenFixture::TearDown();
  }
  ScriptPopupSocial* Open() {
    GameObject* popup = STM::I().PlacePopup(ScriptPopupSocial::kTemplate, uiRoot, {0, 0, -1}, 10, nullptr);
    Frames(40);
    return popup ? popup->GetComponent<ScriptPopupSocial>() : nullptr;
  }
  // The text of the message popup above the social popup, or empty.
  std::string Message() {
    for (const auto& root : Engine::Get().Roots())
      if (auto* ok = root->GetComponentInChildren<ScriptPopupOk>())
        if (auto* label = ok->m_textLabel ? ok->m_textLabel->GetComponent<Label>() : nullptr)
          return label->text();
    return "";
  }
};

TEST_F(GameServicePopupTest, SignedInTheViewsOpenAtOnce) {
  ScriptPopupSocial* popup = Open();
  ASSERT_TRUE(popup);
  popup->Show_Achievement();  // signs in silently first
  Frames(20);
  EXPECT_TRUE(PhoneSheet::IsShowing("GameServiceAchievements"));
  ASSERT_TRUE(PhoneSheet::Choose("GameServiceAchievements", "GameServiceViewClose"));
  ASSERT_TRUE(G::Platform()->IsAuth(ServiceType::Google));
  popup->Show_Leaderboard();
  Frames(3);
  EXPECT_TRUE(PhoneSheet::IsShowing("GameServiceLeaderboard"));
  EXPECT_EQ(Message(), "");
}

TEST_F(GameServicePopupTest, AFailedSignInIsExplainedAndShowsNoView) {
  GameServicesStandIn::signIn = StandInAnswer::Cancel;
  ScriptPopupSocial* popup = Open();
  ASSERT_TRUE(popup);
  popup->Show_Leaderboard();
  popup->Show_Leaderboard();  // a second press waits for the first sign-in
  Frames(30);
  EXPECT_FALSE(PhoneSheet::IsShowing("GameServiceLeaderboard"));
  EXPECT_EQ(Message(), STM::I().Trans("소셜 연동에 실패했습니다."));
  EXPECT_FALSE(G::Platform()->IsLoginProcessing());
}

TEST_F(GameServicePopupTest, ARememberedGameCenterFailureAsksForGameCenter) {
  DeviceFacts::platform = Platform::IPhone;
  GameServicesStandIn::signIn = StandInAnswer::Fail;
  ScriptPopupSocial* popup = Open();
  ASSERT_TRUE(popup);
  popup->Show_Achievement();
  Frames(30);
  EXPECT_EQ(Message(), STM::I().Trans("소셜 연동에 실패했습니다."));
  // The next sign-in answers from the remembered failure, without asking the service again.
  GameServicesStandIn::signIn = StandInAnswer::Succeed;
  Engine::Get().Find("PopupOk")->Destroy();
  Frames(2);
  popup->Show_Achievement();
  Frames(30);
  EXPECT_EQ(Message(), STM::I().Trans("Game Center 로그인을 해주세요."));
  EXPECT_FALSE(G::Platform()->IsAuth(ServiceType::Google));
}

}  // namespace
}  // namespace sixfold

// The start-up scene, offline: the notice of a test build on a device that is not registered for test ads,
// and the store page that the update notice opens.
#include "screens/startup/scene_ci.h"
#include "device/analytics.h"
#include "device/phone_sheet.h"
#include "platform/device.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"

namespace sixfold {
namespace {

struct SceneCiTest : ScreenFixture {
  SceneCi* ci = nullptr;
  std::vector<std::string> shared, opened;
  bool waived = false;

  void SetUp() override {
    ScreenFixture::SetUp();
    G::Init();
    Device::services().share = [this](const std::string& text) { shared.push_back(text); };
    Device::services().openUrl = [this](const std::string& url) { opened.push_back(url); };
    StartupHooks::adTestDevicePassed = [this] { return waived; };
    StartupHooks::adDeviceId = [] { return std::string("ABC123"); };
    StartupHooks::waiveAdTestDeviceCheck = [this] { waived = true; };
  }
  void TearDown() override {
    StartupHooks::adTestDevicePassed = nullptr;
    StartupHooks::adDeviceId = nullptr;
    StartupHooks::waiveAdTestDeviceCheck = nullptr;
    Device::services().share = nullptr;
    Device::services().openUrl = nullptr;
    DeviceFacts::buildType = BuildType::Public;
    ScreenFixture::TearDown();
  }
  void Build() {
    GameObject* scene = uiRoot->AddChild("SceneCi");
    scene->SetActive(false);
    ci = scene->AddComponent<SceneCi>();
    ci->m_PopupParent = uiRoot->AddChild("PopupParent");
    scene->SetActive(true);  // no next scene is named: the start stops at the consent
  }
};

TEST_F(SceneCiTest, AnUnregisteredTestDeviceIsToldItsIdOnceAndMayShareIt) {
  DeviceFacts::buildType = BuildType::Test;
  Build();
  Frames(5);
  EXPECT_EQ(ci->m_UI_SATATE, SceneCi::CREATED) << "the start waits for the notice";
  EXPECT_TRUE(waived) << "the check is waived for the rest of the run";
  ASSERT_TRUE(PhoneSheet::Choose("NativeAlert", "AlertButton0"));
  Frames(3);
  EXPECT_EQ(shared, std::vector<std::string>{"ABC123"});
  EXPECT_EQ(ci->m_UI_SATATE, SceneCi::CHECK_POLICY) << "offline, the start goes on to the consent";
  EXPECT_FALSE(PhoneSheet::IsShowing("NativeAlert"));
}

TEST_F(SceneCiTest, APublicBuildStartsWithoutTheNoticeAndTheUpdateOpensTheStorePage) {
  waived = true;  // a cleared device
  Build();
  Frames(3);
  EXPECT_FALSE(PhoneSheet::IsShowing("NativeAlert"));
  EXPECT_EQ(ci->m_UI_SATATE, SceneCi::CHECK_POLICY);
  ci->CallBack("ok_업데이트");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], G::BuildSettings()->PatchUrl_GOOGLE());
}

}  // namespace
}  // namespace sixfold

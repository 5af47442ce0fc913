#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "ads/cross/popup_banner_big.h"
#include "ads/cross/popup_exit.h"
#include "ads/cross/widget_banner.h"
#include "ads/cross/widget_more_game.h"
#include "ads/offer_wall.h"
#include "base/files.h"
#include "platform/web_fetch.h"
#include "server/picture_service.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include "base/clock.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_ok.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Time that passes, as the player waits: both clocks move on.
void Elapse(std::chrono::seconds by) {
  WallClock::Move(by);
  SteadyClock::Advance(by);
}

TEST(OfferWall, TheStoredListReadsItsGamesAndNoMore) {
  struct Case {
    const char* text;
    size_t games;
  };
  for (const Case& c : {Case{"2|A|town.a|x|http://h/a.png|n|B|comingsoon|x|http://h/b.png|n", 2},
                        Case{"-3|A|town.a|x|http://h/a.png|n", 0}, Case{"many|A|town.a|x|i|n", 0},
                        Case{"5|A|town.a|x|http://h/a.png|n", 1}, Case{"", 0}}) {
    const auto entries = offer_wall::Parse(c.text);
    EXPECT_EQ(entries.size(), c.games) << c.text;
    if (!entries.empty()) {
      EXPECT_EQ(entries[0].product, "town.a");
      EXPECT_EQ(entries[0].image, "http://h/a.png");
    }
  }
}

TEST(OfferWall, AProductLeadsToItsStorePageAWebPageOrNowhere) {
  DeviceFacts::platform = Platform::Android;
  EXPECT_EQ(offer_wall::Link("town.a").rfind("market://details?id=town.a&referrer=ow_", 0), 0u);
  EXPECT_EQ(offer_wall::Link("HTTPS://x.invalid/a"), "HTTPS://x.invalid/a");
  EXPECT_EQ(offer_wall::Link("ComingSoon-2"), "");
  EXPECT_EQ(offer_wall::Link(""), "");
  DeviceFacts::platform = Platform::IPhone;
  EXPECT_EQ(offer_wall::Link("12345"), std::string(offer_wall::kAppStorePage) + "12345");
  DeviceFacts::platform = Platform::Android;
  EXPECT_EQ(offer_wall::Variant("http://h.invalid/p/b.png", "_i"), "http://h.invalid/p/b_i.png");
  EXPECT_EQ(offer_wall::Variant("http://h.invalid/p/b", "_l"), "");
}

// An opener that writes down the answers it receives.
class Opener : public Component {
 public:
  SIXFOLD_CONTROLLER(Opener)
  std::vector<std::string> answers;
  bool OnMessage(std::string_view method, std::string_view argument) override {
    answers.emplace_back(argument);
    return true;
  }
};

struct PromotionFixture : ScreenFixture {
  Opener* opener = nullptr;
  CustomBannerAd* banner = nullptr;
  void SetUp() override {
    ScreenFixture::SetUp();
    // The pictures come over the network; the game server stays away, so lists come from their saved copies.
    DeviceFacts::reachable = true;
    Net_ST::I().SetDisConnect(-1);
    G::hooks().edition = PublisherType::Plessimar;
    InstallAds();
    G::Init();
    RegisterAdsTemplates();
    opener = uiRoot->AddChild("Menu")->AddComponent<Opener>();
    banner = AdsManager::Live()->BannerAd();
    banner->Start();
    banner->SetEnable(true);
    Frames(3);
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    Engine::Get().Quit();
  }
  template <typename T>
  T* Find() {
    std::vector<T*> found;
    for (const auto& root : Engine::Get().Roots()) root->GetComponentsInChildren<T>(found, false);
    return found.empty() ? nullptr : found.front();
  }
};

TEST_F(PromotionFixture, TheNoticeShowsItsBannersInTurnAndHidesOneForToday) {
  // Offline, the notice reads the copy of the last answer.
  Net_ST::SAVETEXT(
      "PUBLIC_VALUE_event_urls",
      "event_urls|2|First|http://h.invalid/1.png|https://x.invalid/1|Second|http://h.invalid/2.png|");
  GameObject* popup = PopupBannerBig(opener, uiRoot, "CallBack", "ok_전면팝업종료");
  ASSERT_NE(popup, nullptr);
  Frames(30);
  EXPECT_EQ(banner->ShowRefCount(), -1);
  auto* big = Find<ScriptPopupBannerBig>();
  ASSERT_NE(big, nullptr);
  ASSERT_EQ(big->m_dicProduct.size(), 2u);
  // Its pictures do not come: each banner shows its title on the card instead of an empty frame.
  const auto titleOnCard = [&] {
    return big->m_noPicture->activeSelf() && !big->m_texture_poster->gameObject()->activeSelf()
               ? big->m_label_noPicture->text()
               : std::string();
  };
  EXPECT_EQ(titleOnCard(), "First");
  big->Click_OffView();
  Frames(30);
  EXPECT_EQ(big->m_showNum, 1u);
  EXPECT_EQ(titleOnCard(), "Second");
  EXPECT_EQ(Net_ST::LOADTEXT("BIG_BANNER_OFFLIST", ""), "http://h.invalid/1.png");
  big->Click_URL();  // an empty link does nothing
  big->Close();
  Frames(30);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_전면팝업종료"});
  EXPECT_EQ(banner->ShowRefCount(), 0);
  // The same day the hidden banner stays away; with nothing left the notice closes at once.
  Net_ST::SAVETEXT("PUBLIC_VALUE_event_urls",
                   "event_urls|1|First|http://h.invalid/1.png|https://x.invalid/1");
  PopupBannerBig(opener, uiRoot, "CallBack", "ok_전면팝업종료");
  Frames(30);
  EXPECT_EQ(Find<ScriptPopupBannerBig>(), nullptr);
  EXPECT_EQ(opener->answers.size(), 2u);
  EXPECT_EQ(banner->ShowRefCount(), 0);
}

TEST_F(PromotionFixture, ACountThatIsNoNumberGivesNoBanner) {
  for (const char* text : {"x|a|b|c", "-2|a|b|c", "4|a|b"}) {
    MSG_paser reply(text);
    EXPECT_LE(ScriptPopupBannerBig::ReadBanners(reply).size(), 1u) << text;
  }
}

TEST_F(PromotionFixture, AVisitOfTheMakersPagePaysTwentyStarsOnceADay) {
  Net_ST::SAVETEXT(ScriptPopupExit::kNextRewardKey, "not a time");  // counts as none stored
  GameObject* popup = PopupExit(opener, uiRoot, "추천 게임", "---", "CallBack", "ok_추천게임창닫음",
                                "CallBack", "ok_추천게임창닫음", ScriptPopupExit::OTHERS);
  ASSERT_NE(popup, nullptr);
  Frames(30);
  EXPECT_EQ(banner->ShowRefCount(), -1);
  auto* exit = popup->GetComponent<ScriptPopupExit>();
  exit->OnResume();  // no visit, no reward
  EXPECT_EQ(Find<ScriptPopupOk>(), nullptr);
  exit->Click_OUR_COMPANY();
  WallClock::Move(std::chrono::hours(1));  // a date set on during the visit is no time spent on the page
  exit->OnResume();
  EXPECT_EQ(Find<ScriptPopupOk>(), nullptr);
  exit->Click_OUR_COMPANY();
  Elapse(std::chrono::seconds(6));
  exit->OnResume();
  Frames(30);
  auto* ok = Find<ScriptPopupOk>();
  ASSERT_NE(ok, nullptr);
  ok->ClickOk();
  exit->CallBack("ok_추천게임_방문보상");  // a second answer to the same offer pays nothing more
  Frames(30);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 20);
  // Within the day a second visit offers nothing.
  exit->Click_OUR_COMPANY();
  Elapse(std::chrono::seconds(10));
  exit->OnResume();
  Frames(10);
  EXPECT_EQ(Find<ScriptPopupOk>(), nullptr);
  // A day later the same popup offers again, but it has paid its reward already.
  WallClock::Move(std::chrono::hours(24));
  exit->Click_OUR_COMPANY();
  Elapse(std::chrono::seconds(10));
  exit->OnResume();
  Frames(30);
  ok = Find<ScriptPopupOk>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->m_textLabel->GetComponent<Label>()->text(), "★  0");
  ok->ClickOk();
  Frames(30);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 20);
  exit->ClickCancel();
  Frames(30);
  EXPECT_EQ(opener->answers, std::vector<std::string>{"ok_추천게임창닫음"});
  EXPECT_EQ(banner->ShowRefCount(), 0);
}

// The way back to the menu asks in the exit face, from its own template, always at depth 100, under the
// rectangle ad; OK answers the key, while the back key, cancel and the shade only close it.
TEST_F(PromotionFixture, TheWayToTheMenuAsksInTheExitFaceUnderTheRectangle) {
  uiRoot->GetComponent<Panel>()->depth = 140;  // a deep parent does not change its depth
  enum class Way { Ok, BackKey, Shade };
  for (Way way : {Way::Ok, Way::BackKey, Way::Shade}) {
    opener->answers.clear();
    GameObject* popup = STM::I().PopupGotoMain(opener, uiRoot, "일시 정지", "게임 초기화면으로 이동합니다.",
                                               "CallBack", "ok_메인화면");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "PopupGotoMain");
    EXPECT_EQ(popup->GetComponent<Panel>()->depth, STM::kGotoMainDepth);
    auto* face = popup->GetComponent<ScriptPopupExit>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->m_popup_type, ScriptPopupExit::EXIT);
    Frames(30);
    EXPECT_TRUE(banner->IsShowSingle()) << "the rectangle stands at the top while it is open";
    EXPECT_TRUE(face->m_textLabel->ActiveInHierarchy());
    EXPECT_TRUE(face->m_BtnOk->ActiveInHierarchy());
    EXPECT_TRUE(face->m_BtnCancel->ActiveInHierarchy());
    const Weak<GameObject> alive(popup);
    switch (way) {
      case Way::Ok: face->ClickOk(); break;
      case Way::BackKey:
        Input::BackKey();
        Frames(2);
        break;
      case Way::Shade: popup->Find("Shade")->GetComponent<Button>()->OnClick(); break;
    }
    Frames(30);
    EXPECT_FALSE(alive.Get());
    EXPECT_FALSE(banner->IsShowSingle());
    EXPECT_EQ(opener->answers,
              way == Way::Ok ? std::vector<std::string>{"ok_메인화면"} : std::vector<std::string>{});
  }
}

TEST_F(PromotionFixture, TheBannerStaysHiddenThroughOverlappingTransitionsAndPopups) {
  ASSERT_EQ(AdmobStandIn::BannerView::VisibleCount(), 1);
  GameObject* cover = STM::I().PopupEyecatch(uiRoot, true, [] {});
  Frames(2);
  GameObject* popup = PopupExit(opener, uiRoot, "추천 게임", "---", "CallBack", "a", "CallBack", "a",
                                ScriptPopupExit::OTHERS);
  Frames(2);
  EXPECT_EQ(AdmobStandIn::BannerView::VisibleCount(), 0);
  if (cover) cover->Destroy();
  Frames(4);
  EXPECT_EQ(AdmobStandIn::BannerView::VisibleCount(), 0);
  popup->Destroy();
  Frames(4);
  EXPECT_EQ(AdmobStandIn::BannerView::VisibleCount(), 1);
}

TEST_F(PromotionFixture, LeavingWhileTheBannerLoadsIsClean) {
  SampleAdScreen::fill = SampleAdFill::Silent;
  banner->SetViewStateRef(false);
  banner->SetViewStateRef(true);
  Frames(3);
  EXPECT_EQ(banner->State, CustomBannerAd::AdState::Loading);
  for (const auto& root : Engine::Get().Roots()) root->Destroy();
  Frames(3);
  SampleAdScreen::fill = SampleAdFill::Filled;
}

TEST_F(PromotionFixture, TheEventStripShowsTheBannersWhosePicturesCameAndKeepsThemForTheRun) {
  PictureService service(GeneratedFolder() / "server" / "pictures");
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Start()));
  const std::string at = "http://pictures.sixfold.invalid/pictures/";
  // Offline, the strip reads the copy of the last answer.
  Net_ST::SAVETEXT("PUBLIC_VALUE_event_urls",
                   "event_urls|3|A|" + at + "event_small_1.png|https://x.invalid/1|B|" + at +
                       "event_small_2.png||C|" + at + "no_such.png|https://x.invalid/3");
  WidgetBanner* strip = AddEventStrip(uiRoot, {0, 0}, {580, 96}, 5);
  GameObject* table = strip->m_list.table;
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& row : table->children())
      if (row->activeSelf() && !row->Destroying()) names.push_back(row->name());
    return names;
  };
  for (int i = 0; i < 2000 && (table->ChildCount() < 3 || shown().size() < 2); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Frames(30);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Item_0", "Item_1"}));  // the third picture never came
  EXPECT_EQ(strip->m_dicProduct["Item_1"], "");
  // A second answer with one banner leaves one row; its picture is the one kept, without a download.
  WebFetch::MapPictureHost("");
  MSG_paser again("event_urls|1|A|" + at + "event_small_1.png|https://x.invalid/1");
  strip->Event(int32_t(MSG_TYPE::PUBLIC_VALUE), &again);
  Frames(3);
  EXPECT_EQ(shown(), std::vector<std::string>{"Item_0"});
  // Released, the strip lets go of its rows and reads no late answer.
  strip->Release();
  strip->Event(int32_t(MSG_TYPE::PUBLIC_VALUE), &again);
  Frames(2);
  EXPECT_TRUE(strip->m_dicProduct.empty());
  EXPECT_EQ(strip->m_list.table, nullptr);
}

TEST_F(PromotionFixture, TheListOfOtherGamesShowsLongBannersOrItsDefaultWhenEmpty) {
  WidgetMoreGameAd_Item* empty = AddMoreGameList(uiRoot, {0, 300}, 5);
  Frames(3);
  ASSERT_NE(empty->m_default_banner, nullptr);
  EXPECT_TRUE(empty->m_default_banner->activeSelf());
  PictureService service(GeneratedFolder() / "server" / "pictures");
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Start()));
  const std::string at = "http://pictures.sixfold.invalid/pictures/";
  Net_ST::SAVETEXT("OFFERWALL_LIST",
                   "2|A|town.a|x|" + at + "orbit_bakery.png|n|B|town.b|x|" + at + "no_such.png|n");
  WidgetMoreGameAd_Item* list = AddMoreGameList(uiRoot, {0, -300}, 5);
  GameObject* first = nullptr;
  for (int i = 0; i < 2000 && !(first && first->activeSelf()); ++i) {
    Frames(1);
    first = list->m_list.table->Find("Item_0");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());  // its long banner came
  for (int i = 0; i < 200 && !list->m_list.table->Find("Item_1"); ++i) Frames(1);
  Frames(30);
  ASSERT_NE(list->m_list.table->Find("Item_1"), nullptr);
  EXPECT_FALSE(list->m_list.table->Find("Item_1")->activeSelf());  // no picture, no row
  EXPECT_FALSE(list->m_default_banner->activeSelf());
  EXPECT_EQ(list->m_dicProduct["Item_1"], "town.b");
  WebFetch::MapPictureHost("");
  list->Set_Scale(0.5f, 1.5f);
  EXPECT_EQ(list->m_list.view->GetComponent<Panel>()->clipRect.w, 360);
  EXPECT_EQ(list->m_list.view->GetComponent<Panel>()->clipRect.h, 180);
  EXPECT_EQ(list->m_list.table->localScale(), Vec3(0.5f, 1.5f, 1));
}

// A server that serves no pictures leaves every row hidden: each list shows its empty look and the game plays
// on (a list that looked for a row to centre among hidden ones used to spin within one frame).
TEST_F(PromotionFixture, ListsWhosePicturesAllFailShowTheirEmptyLookAndPlayOn) {
  PictureService service(GeneratedFolder() / "server" / "pictures");
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Start()));
  const std::string at = "http://pictures.sixfold.invalid/pictures/";
  Net_ST::SAVETEXT("OFFERWALL_LIST", "3|A|town.a|x|" + at + "gone_a.png|n|B|town.b|x|" + at +
                                         "gone_b.png|n|C|town.c|x|" + at + "gone_c.png|n");
  WidgetMoreGameAd_Item* list = AddMoreGameList(uiRoot, {0, -300}, 5);
  GameObject* exit = PopupExit(opener, uiRoot, "게임 종료", "게임을 종료 하시겠습니까?", "CallBack", "ok",
                               "CallBack", "cancel", ScriptPopupExit::EXIT);
  GameObject* others = PopupExit(opener, uiRoot, "추천 게임", "---", "CallBack", "closed", "CallBack",
                                 "closed", ScriptPopupExit::OTHERS);
  ASSERT_NE(exit, nullptr);
  ASSERT_NE(others, nullptr);
  const std::string none = STM::I().Trans("지금은 다른 게임을 보여 드릴 수 없습니다.");
  const auto settled = [&] {
    return list->m_default_banner->activeSelf() &&
           exit->GetComponent<ScriptPopupExit>()->m_emptyText->text() == none &&
           others->GetComponent<ScriptPopupExit>()->m_emptyText->text() == none;
  };
  for (int i = 0; i < 2000 && !settled(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Frames(60 * 8);  // past the lists' turns of 3 s and 7 s
  WebFetch::MapPictureHost("");
  EXPECT_EQ(list->m_list.table->ChildCount(), 3u);
  EXPECT_EQ(ShownRows(list->m_list), 0u);
  EXPECT_TRUE(list->m_default_banner->activeSelf());
  for (GameObject* popup : {exit, others}) {
    auto* face = popup->GetComponent<ScriptPopupExit>();
    EXPECT_EQ(ShownRows(face->m_item), 0u);
    EXPECT_EQ(face->m_item.table->ChildCount(), 3u);
    EXPECT_TRUE(face->m_emptyLook->activeSelf());
    EXPECT_EQ(face->m_emptyText->text(), none);
    face->ClickCancel();
  }
  Frames(60);
  EXPECT_EQ(opener->answers, (std::vector<std::string>{"cancel", "closed"}));
}

TEST_F(PromotionFixture, TheStripOfOtherGamesSwipesAndAnimatesItsFrontIcon) {
  PictureService service(GeneratedFolder() / "server" / "pictures");
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Start()));
  const std::string at = "http://pictures.sixfold.invalid/pictures/";
  Net_ST::SAVETEXT("OFFERWALL_LIST", "3|A|town.a|x|" + at + "orbit_bakery.png|n|B|town.b|x|" + at +
                                         "tidal_tiles.png|n|C|comingsoon|x|" + at + "lantern_post.png|n");
  WidgetMoreGameAd* strip = AddMoreGameStrip(uiRoot, {0, 0}, 700, WidgetMoreGameAd::ICON_ANI, 5);
  for (int i = 0; i < 2000 && strip->m_rows.size() < 3; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(strip->m_rows.size(), 3u);
  Frames(2);                                // the list ends a step after its last row
  EXPECT_NEAR(strip->_f_w, 1.f / 6, 1e-3);  // six square frames a strip
  // The one that animates is the one in the middle of the strip, in view however narrow the strip.
  GameObject* front = strip->m_rows[1];
  EXPECT_EQ(strip->m_item_Fst.Get(), front);
  Frames(60 * 6);
  EXPECT_NE(strip->m_rows[1], front);  // one swipe later the next game is in front
  EXPECT_EQ(strip->m_item_Fst.Get(), strip->m_rows[1]);
  // A finger on a row holds the strip still, so that its release lands on the row it pressed.
  GameObject* held = strip->m_rows[1];
  const Vec3 place = held->WorldPosition();
  const Vec2 pixel = Screen::WorldToScreen(place);
  GameObject* picked = TouchInput::Pick(pixel);
  ASSERT_TRUE(picked && (picked == held || picked->IsDescendantOf(held)));
  Input::PointerDown(0, pixel);
  Frames(60 * 6);
  EXPECT_EQ(strip->m_rows[1], held);
  EXPECT_FLOAT_EQ(held->WorldPosition().x, place.x);
  Input::PointerUp(0, pixel);
  Frames(60 * 10);  // the tap stops the strip for a while, and then it swipes on
  EXPECT_NE(strip->m_rows[1], held);
  WebFetch::MapPictureHost("");
  // On a small device the animated icons become still ones.
  DeviceFacts::systemMemoryMB = 512;
  WidgetMoreGameAd* small = AddMoreGameStrip(uiRoot, {0, 200}, 700, WidgetMoreGameAd::ICON_ANI, 5);
  Frames(2);
  EXPECT_EQ(small->m_AD_TYPE, WidgetMoreGameAd::ICON);
  DeviceFacts::systemMemoryMB = 4096;
}

// The card of other games on the selection pages: its empty look stands until a game's picture shows, and
// stays when none comes (a server that serves no pictures).
TEST_F(PromotionFixture, TheCardOfOtherGamesShowsItsEmptyLookUntilAPictureComes) {
  PictureService service(GeneratedFolder() / "server" / "pictures");
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Start()));
  const std::string at = "http://pictures.sixfold.invalid/pictures/";
  auto build = [&](const std::string& list) {
    Net_ST::SAVETEXT("OFFERWALL_LIST", list);
    GameObject* card = uiRoot->AdoptChild(BuildMoreGameCard("ChapterBanner", {316, 184}, true));
    auto* strip = card->GetComponentInChildren<WidgetMoreGameAd>();
    for (int i = 0; i < 600 && strip->m_dtNext < 0; ++i) {  // until the list is built
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Frames(2);
    return std::pair{card, strip};
  };
  const auto [missing, none] = build("1|A|town.a|x|" + at + "no_such.png|n");
  EXPECT_TRUE(none->m_rows.empty());
  EXPECT_TRUE(missing->Find("EmptyLook")->activeSelf());
  Frames(60 * 6);  // nothing to swipe, nothing breaks
  EXPECT_TRUE(missing->Find("EmptyLook")->activeSelf());
  const auto [shown, some] =
      build("2|A|town.a|x|" + at + "orbit_bakery.png|n|B|town.b|x|" + at + "no_such.png|n");
  EXPECT_EQ(some->m_rows.size(), 1u);
  EXPECT_FALSE(shown->Find("EmptyLook")->activeSelf());
  // A card hidden while it builds (its page left) builds when it shows again.
  Net_ST::SAVETEXT("OFFERWALL_LIST", "1|A|town.a|x|" + at + "tidal_tiles.png|n");
  std::filesystem::remove(STM::TextureCachePath(offer_wall::Variant(at + "tidal_tiles.png", "_a")));
  GameObject* hidden = uiRoot->AdoptChild(BuildMoreGameCard("StageBanner", {632, 140}, false));
  auto* waiting = hidden->GetComponentInChildren<WidgetMoreGameAd>();
  Frames(1);
  hidden->SetActive(false);
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(waiting->m_rows.empty());
  hidden->SetActive(true);
  for (int i = 0; i < 600 && waiting->m_rows.empty(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(waiting->m_rows.size(), 1u);
  // A tap on a game opens its store page.
  std::vector<std::string> opened;
  Device::services().openUrl = [&](const std::string& url) { opened.push_back(url); };
  some->Click_URL(some->m_rows.front());
  Device::services().openUrl = nullptr;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("town.a"), std::string::npos);
  WebFetch::MapPictureHost("");
}

// In both faces of the popup, and at every turn of its lists, a row that lies in its list's window lies in it
// whole: a window shows whole posters and icons, none cut at its edge.
TEST_F(PromotionFixture, ThePopupsListsShowWholeRowsAtEveryTurn) {
  PictureService service(GeneratedFolder() / "server" / "pictures");
  WebFetch::MapPictureHost("127.0.0.1:" + std::to_string(service.Start()));
  const std::string at = "http://pictures.sixfold.invalid/pictures/";
  Net_ST::SAVETEXT("OFFERWALL_LIST", "3|A|town.a|x|" + at + "orbit_bakery.png|n|B|town.b|x|" + at +
                                         "tidal_tiles.png|n|C|town.c|x|" + at + "lantern_post.png|n");
  for (auto face : {ScriptPopupExit::OTHERS, ScriptPopupExit::EXIT}) {
    GameObject* popup =
        PopupExit(opener, uiRoot, "추천 게임", "---", "CallBack", "closed", "CallBack", "closed", face);
    ASSERT_NE(popup, nullptr);
    auto* exit = popup->GetComponent<ScriptPopupExit>();
    std::vector<RowList*> lists{&exit->m_item};
    if (face == ScriptPopupExit::OTHERS) lists.push_back(&exit->m_3_item);
    const auto allShown = [&] {
      for (RowList* list : lists)
        if (ShownRows(*list) < 3) return false;
      return true;
    };
    for (int i = 0; i < 2000 && !allShown(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(allShown()) << face;
    Frames(2);
    for (RowList* list : lists) {
      const float half = list->view->GetComponent<Panel>()->clipRect.w / 2;
      const auto check = [&](const std::string& turn) {
        int inside = 0;
        for (const auto& row : list->table->children()) {
          const float x = list->table->parent()->localPosition().x + list->table->localPosition().x +
                          row->localPosition().x;
          if (std::abs(x) >= half) continue;
          ++inside;
          const float w = row->Find("Frame")->GetComponent<Sprite>()->size.x;
          EXPECT_LE(std::abs(x) + w / 2, half) << face << " " << row->name() << " " << turn;
        }
        EXPECT_GE(inside, 1) << face << " " << turn;
      };
      check("at first");
      for (const auto& row : list->table->children()) {
        list->centring->CenterOn(row.get());
        check("centred on " + row->name());
      }
    }
    popup->Destroy();
    Frames(3);
  }
  WebFetch::MapPictureHost("");
}

}  // namespace
}  // namespace sixfold

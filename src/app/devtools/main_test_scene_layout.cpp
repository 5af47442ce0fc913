// The developer test scene's screen: a title bar, the tabs of the groups, the result card and a page of
// buttons for each group; the sheet covers the page with a sample.
#include "ads/native/admob_native_ad.h"
#include "ads/native/fb_native_ad.h"
#include "app/devtools/main_test_scene.h"
#include "core/stage/background.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

using theme::ButtonStyle;

// In the order of TestGroup.
constexpr const char* kGroupCaptions[] = {"기기", "로그인", "업적",   "결제", "알림",
                                          "광고", "배너",   "광고망", "샘플", "계정"};
// Indexed by TestGroup like the captions. The icon's name is also part of the tab's click name,
// such as "Tab_film", so changing an icon changes that name too.
constexpr const char* kGroupIcons[] = {
    "phone-vibrate-fill", "person-badge-fill", "trophy-fill", "cart-fill",  "bell-fill", "film",
    "megaphone-fill",     "slash-circle",      "controller",  "person-fill"};
// Must equal the number of TestGroup values and the length of both tables above. A larger number
// would read past the tables, and a smaller one would leave entries of the last groups without a
// page.
constexpr int kGroups = 10;
constexpr int kTabsPerRow = 5;
// The distance from one button to the next, gap included; the button itself is 16 smaller each
// way, 314 by 88.
constexpr Vec2 kCell{330, 104};
// The screen height of a page's origin. Anything placed by screen coordinates has to subtract it,
// as OnPage and BuildAdViews do.
constexpr float kPageTop = 150;

// Where a page's buttons stand: two to a row, but one column of lower buttons on the left of the page of the
// ad views, whose views stand on the right.
struct Slot {
  // The position is relative to the page's origin, which is its top edge, so y grows more negative
  // with each row.
  Vec2 at, size;
};
Slot ButtonSlot(int group, int index) {
  if (group == int(TestGroup::AdViews)) {
    constexpr float kRow = 86;  // the last row stays above the banner
    // Index 2 stands at x -175, y -215 and measures 314 by 74.
    return {{-kCell.x / 2 - 10, -kRow / 2 - kRow * float(index)}, {kCell.x - 16, kRow - 12}};
  }
  // Even indexes go left and odd ones right. The integer division gives the row before it becomes
  // a float: index 3 is in row 1 on the right, at x 165, y -156.
  return {{index % 2 ? kCell.x / 2 : -kCell.x / 2, -kCell.y / 2 - kCell.y * float(index / 2)},
          {kCell.x - 16, kCell.y - 16}};
}

std::string Tr(std::string_view text) { return STM::I().Trans(text); }

Sprite* CardBack(GameObject* parent, const std::string& name, Vec2 size, int depth) {
  Sprite* s = AddSprite(parent, name, "ui", "card", size, depth);
  // The sprite is drawn in slices with a border as wide as the corner, so the rounded corners keep
  // their shape on cards as different as 680 by 110 and 680 by 760.
  s->type = Sprite::Type::Sliced;
  for (float& b : s->border) b = theme::kCorner;
  return s;
}

// Lets a button's caption take two lines of its box, so that a long translation wraps before it shrinks.
void WrapCaption(Button* button, float width) {
  GameObject* o = button->gameObject()->Find("Label");
  if (!o) return;
  auto* label = o->GetComponent<Label>();
  label->maxLines = 2;
  // A width of 0 keeps the label's own width. The height follows the button's background less 16,
  // so one of 76 leaves 60 for the two lines.
  label->size = {width > 0 ? width : label->size.x, button->tint->size.y - 16};
}

// The label that shows an ad switch, for the buttons that flip one.
Label** SwitchLabel(MainTestScene& scene, const std::string& handler) {
  // Gives the address of the scene's field, so that BuildPages can store the label it has just
  // made. The names must match the handlers in the button table; without a match the field stays
  // null and that switch shows no state.
  if (handler == "OnBannerAdEnableToggleButtonClicked") return &scene.BannerAdEnableLabel;
  if (handler == "OnInterstitialAdEnableToggleButtonClicked") return &scene.InterstitialAdEnableLabel;
  if (handler == "OnAdmobNativeAdEnableToggleButtonClicked") return &scene.AdmobNativeAdEnableLabel;
  if (handler == "OnFacebookNativeAdEnableToggleButtonClicked") return &scene.FacebookNativeAdEnableLabel;
  return nullptr;
}

// The label of a sign-in button, which names what the next press does.
Label** LoginLabel(MainTestScene& scene, const std::string& handler) {
  if (handler == "OnFacebookLoginButtonClicked") return &scene.FbLoginButtonLabel;
  if (handler == "OnGoogleLoginButtonClicked") return &scene.GoogleLoginButtonLabel;
  if (handler == "OnGameCenterLoginButtonClicked") return &scene.GameCenterLoginButtonLabel;
  return nullptr;
}

void BuildPages(MainTestScene& scene, GameObject* content) {
  // Counts the buttons placed so far in each group, so the entries of one group need not stand
  // together in the table.
  std::vector<int> counts(kGroups, 0);
  for (int g = 0; g < kGroups; ++g) {
    GameObject* page = content->AddChild("Page" + std::to_string(g));
    page->SetLocalPosition(0, kPageTop);
    scene.m_Pages.push_back(page);
  }
  for (const TestSceneEntry& entry : TestSceneEntries()) {
    const int g = int(entry.group);
    const int index = counts[g]++;
    const Slot slot = ButtonSlot(g, index);
    // The action is copied into the click, which then no longer depends on the table's entry; the
    // scene is held by reference and must outlive the button.
    Delegate click = Delegate::Bound(entry.handler, &scene, [&scene, run = entry.run] { run(scene); });
    // A switch's caption is its state, written once the scene starts; a wide placeholder sizes its label.
    const std::string caption = entry.caption.empty() ? std::string("애드몹NatAd Off") : Tr(entry.caption);
    Button* b = AddButton(scene.m_Pages[g], entry.handler, ButtonStyle::Secondary, caption, std::move(click),
                          slot.size, 4, entry.icon);
    b->gameObject()->SetLocalPosition(slot.at.x, slot.at.y);
    WrapCaption(b, 0);
    Label** shown = SwitchLabel(scene, entry.handler);
    // A handler is in one of the two lists at most, so the second is asked only when the first has
    // no field for it.
    if (!shown) shown = LoginLabel(scene, entry.handler);
    if (shown)
      if (GameObject* label = b->gameObject()->Find("Label")) *shown = label->GetComponent<Label>();
    // These two buttons are kept as well as their labels; Start uses the game centre one to switch
    // it off.
    if (entry.handler == "OnGoogleLoginButtonClicked") scene.GoogleLoginButton = b;
    if (entry.handler == "OnGameCenterLoginButtonClicked") scene.GameCenterLoginButton = b;
  }
}

// Content of a page at a place of the screen, below the page's buttons.
GameObject* OnPage(MainTestScene& scene, TestGroup group, const std::string& name, float x, float y) {
  GameObject* o = scene.m_Pages[size_t(group)]->AddChild(name);
  // Turns a screen height into one on the page: -400 becomes -550, as the page's origin stands at
  // 150.
  o->SetLocalPosition(x, y - kPageTop);
  return o;
}

// The profile of the last service asked: picture, id and name; hidden until a profile arrives.
void BuildSocialInfoPanel(MainTestScene& scene) {
  GameObject* o = OnPage(scene, TestGroup::SignIn, "SocialInfoPanel", 0, -400);
  auto* panel = o->AddComponent<SocialInfoPanel>();
  panel->BackgroundSprite = CardBack(o, "Background", {680, 230}, 4);
  GameObject* picture = o->AddChild("ProfileTexture");
  picture->SetLocalPosition(-220, 0);
  // The frame is 8 larger than the picture and one depth below it, which leaves a rim of 4 on
  // every side.
  AddSlicedSprite(picture, "Frame", "chip", {188, 188}, 5);
  panel->ProfileTexture = picture->AddComponent<TextureWidget>();
  panel->ProfileTexture->size = {180, 180}, panel->ProfileTexture->depth = 6;
  panel->IdLabel = AddLabel(o, "IdLabel", "", 30, theme::kInk, {400, 50}, 6);
  panel->IdLabel->gameObject()->SetLocalPosition(90, 36);
  panel->NameLabel = AddLabel(o, "NameLabel", "", 36, theme::kInk, {400, 56}, 6);
  panel->NameLabel->gameObject()->SetLocalPosition(90, -30);
  scene.SocialInfoPanel = panel;
  o->SetActive(false);
}

// The number of the test achievement that the buttons above it submit.
void BuildAchievementInput(MainTestScene& scene) {
  GameObject* row = OnPage(scene, TestGroup::Achievements, "AchievementRow", 0, -330);
  CardBack(row, "Background", {680, 110}, 4);
  Label* caption = AddLabel(row, "Caption", Tr("업적 번호 (0~3)"), 32, theme::kInk, {380, 60}, 6);
  caption->gameObject()->SetLocalPosition(-130, 0);
  GameObject* input = row->AddChild("AchievementInput");
  input->SetLocalPosition(200, 0);
  AddSlicedSprite(input, "Back", "chip", {220, 84}, 5);
  AddTouchArea(input, {220, 84});
  auto* field = input->AddComponent<TextInput>();
  field->label = AddLabel(input, "Text", "", 34, theme::kInk, {190, 60}, 6);
  field->placeholder = "0~3";
  // This limits the length only, not the value: "12" can be typed although the caption asks for 0
  // to 3.
  field->maxCharacters = 3;
  // Starts with a valid number, so the achievement buttons can be tried without typing first.
  field->SetValue("0");
  scene.AchievementInput = field;
}

// The social network's banner and cover views and the AdMob native view, scaled into the right half.
void BuildAdViews(MainTestScene& scene) {
  GameObject* page = scene.m_Pages[size_t(TestGroup::AdViews)];
  // The middle of the right half. The banner, 720 wide at a scale of 0.46, takes about 331 and so
  // stays clear of the button column, which ends at x -18.
  constexpr float kX = 175;
  scene.FbNativeAdBanner =
      BuildFbNativeView(page, "FbNativeAdBanner", {kX, 105 - kPageTop}, {720, 120}, 6, false);
  scene.FbNativeAdBanner->gameObject()->SetLocalScale(0.46f);
  scene.FbNativeAdCover =
      BuildFbNativeView(page, "FbNativeAdCover", {kX, -110 - kPageTop}, {560, 520}, 6, true);
  scene.FbNativeAdCover->gameObject()->SetLocalScale(0.58f);
  scene.AdmobNativeAdTargetWidget = BuildAdmobNativeTarget(page, {kX, -400 - kPageTop}, 6);
  scene.AdmobNativeAdTargetWidget->gameObject()->SetLocalScale(0.54f);
  // All three start hidden, and the loop reads the scene's fields, so it has to come after they
  // are set.
  for (GameObject* view : {scene.FbNativeAdBanner->gameObject(), scene.FbNativeAdCover->gameObject(),
                           scene.AdmobNativeAdTargetWidget->gameObject()})
    view->SetActive(false);
}

void BuildSheet(MainTestScene& scene, GameObject* content) {
  GameObject* sheet = content->AddChild("Sheet");
  sheet->SetLocalPosition(0, -215);
  AddTouchArea(sheet, {680, 760});
  sheet->AddComponent<Button>()->playsSound = false;  // swallows the touches meant for the page below
  CardBack(sheet, "Background", {680, 760}, 10);
  GameObject* inner = sheet->AddChild("Inner");
  // A panel of its own at depth 12 lifts the title, the close button and the sample above the card
  // at 10, which itself covers the page's widgets at 4 to 6.
  auto* panel = inner->AddComponent<Panel>();
  panel->depth = 12;
  scene.m_SheetTitle = AddLabel(inner, "SheetTitle", "", theme::kTitleSize, theme::kInk, {480, 60}, 2);
  scene.m_SheetTitle->gameObject()->SetLocalPosition(-40, 330);
  Button* close = AddButton(inner, "CloseSheet", ButtonStyle::Plain, "", HANDLER_OF(&scene, CloseSheet),
                            {84, 84}, 2, "x-lg");
  close->gameObject()->SetLocalPosition(270, 330);
  // Samples get a separate parent, so that emptying it leaves the title and the close button in
  // place.
  scene.m_SheetContent = inner->AddChild("SheetContent");
  scene.m_SheetContent->SetLocalPosition(0, -20);
  scene.m_Sheet = sheet;
  sheet->SetActive(false);
}

}  // namespace

void BuildMainTestScene() {
  GameObject* root = MakeUiRoot("UI Root");
  BuildDriftingBackground(root);
  GameObject* object = root->AddChild("MainTestScene");
  // The object is switched off before the component is added, so that OnEnable and Start do not
  // run on a scene whose fields are still null.
  object->SetActive(false);
  auto* scene = object->AddComponent<MainTestScene>();
  GameObject* content = object->AddChild("Content");
  // Everything but the background and the popups hangs under this object, so those two stay still
  // during a shake or a pan.
  scene->m_Content = content;

  Button* back = AddButton(content, "", ButtonStyle::Secondary, "",
                           HANDLER_OF(scene, OnLoadMainSceneButtonClicked), {96, 96}, 4, "arrow-left");
  back->gameObject()->SetLocalPosition(-290, 570);
  Label* title = AddLabel(content, "Title", Tr("개발자 테스트"), 50, Color::White(), {440, 70}, 4);
  title->gameObject()->SetLocalPosition(30, 570);

  constexpr float kTab = 136;
  for (int g = 0; g < kGroups; ++g) {
    // The group number is captured by value, so each tab keeps its own after the loop has moved
    // on.
    Delegate click =
        Delegate::Bound(std::string("Tab_") + kGroupIcons[g], scene, [scene, g] { scene->ShowPage(g); });
    Button* tab =
        AddButton(content, "Tab" + std::to_string(g), g == 0 ? ButtonStyle::Primary : ButtonStyle::Plain,
                  Tr(kGroupCaptions[g]), std::move(click), {kTab - 8, 76}, 4);
    WrapCaption(tab, kTab - 20);
    // Five tabs to a row, centred on the middle one: x runs from -272 to 272. Tab 7 is the third
    // of the second row, at x 0, y 396.
    tab->gameObject()->SetLocalPosition((float(g % kTabsPerRow) - 2) * kTab,
                                        480 - 84 * float(g / kTabsPerRow));
    scene->m_Tabs.push_back(tab->gameObject());
  }

  GameObject* result = content->AddChild("Result");
  result->SetLocalPosition(0, 268);
  CardBack(result, "Background", {680, 170}, 2);
  scene->m_ResultTitle = AddLabel(result, "ResultTitle", Tr("결과"), 34, theme::kInk, {620, 48}, 4);
  scene->m_ResultTitle->gameObject()->SetLocalPosition(0, 40);
  scene->m_ResultText = AddLabel(result, "ResultText", Tr("버튼을 누르면 결과가 여기에 나옵니다"), 28,
                                 Color::Hex(0x7A70A8), {620, 84}, 4, 2);
  scene->m_ResultText->gameObject()->SetLocalPosition(0, -24);

  // Has to come before the three builders below, which look up their pages in m_Pages.
  BuildPages(*scene, content);
  BuildSocialInfoPanel(*scene);
  BuildAchievementInput(*scene);
  BuildAdViews(*scene);
  BuildSheet(*scene, content);

  GameObject* popups = root->AddChild("PopupParent");
  // Depth 40 puts popups above the sheet, whose panel is at 12, so a sample can open one over
  // itself.
  popups->AddComponent<Panel>()->depth = 40;
  scene->m_PopupParent = popups;
  // All fields are set by now, so the scene may come to life; Start can then fill the labels and
  // show page 0.
  object->SetActive(true);
}

// Answers null when the layout has made no sheet. Otherwise each call starts afresh, even if the
// sheet is already open with another sample.
GameObject* MainTestScene::OpenSheet(const std::string& title) {
  if (!m_Sheet) return nullptr;
  // Counts down so that a child removed at once does not shift the ones still to come. The test
  // comes before the decrement takes effect, so the unsigned index is safe from wrapping inside
  // the loop, and an empty sheet skips it.
  for (size_t i = m_SheetContent->ChildCount(); i-- > 0;) m_SheetContent->Child(i)->Destroy();
  GameObject* fresh = m_SheetContent->AddChild("Sample");
  m_SheetTitle->SetText(Tr(title));
  m_Sheet->SetActive(true);
  // The small scale is set by hand as well, so the sheet does not show at full size before the
  // tween's first step.
  m_Sheet->SetLocalScale(0.9f);
  // One tween is kept on the sheet and used again, since adding one at each opening would leave
  // several driving the same scale.
  auto* pop = m_Sheet->GetComponent<TweenScale>();
  if (!pop) pop = m_Sheet->AddComponent<TweenScale>();
  pop->from = {0.9f, 0.9f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.2f, pop->ease = Ease::BackOut;
  // After an earlier opening the tween stands at its end and has to be rewound before it can play
  // again.
  pop->ResetToBeginning();
  pop->PlayForward();
  return fresh;
}

void MainTestScene::CloseSheet() {
  // ShowPage calls this on every change of tab, and mostly no sheet is open then.
  if (!m_Sheet || !m_Sheet->activeSelf()) return;
  // The sample is destroyed rather than only hidden, so it does not live on behind the page.
  for (size_t i = m_SheetContent->ChildCount(); i-- > 0;) m_SheetContent->Child(i)->Destroy();
  m_Sheet->SetActive(false);
}

}  // namespace sixfold

// The developer test scene's screen: a title bar, the tabs of the groups, the result card and a page of
// buttons for each group; the sheet covers the page with a sample.
#include "app/devtools/main_test_scene.h"
#include "core/stage/background.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

using theme::ButtonStyle;

constexpr const char* kGroupCaptions[] = {"기기", "광고", "광고망", "샘플", "계정"};
constexpr const char* kGroupIcons[] = {"phone-vibrate-fill", "film", "slash-circle", "controller",
                                       "person-fill"};
constexpr int kGroups = 5;
constexpr Vec2 kCell{330, 104};
constexpr float kPageTop = 150;

std::string Tr(std::string_view text) { return STM::I().Trans(text); }

Sprite* CardBack(GameObject* parent, const std::string& name, Vec2 size, int depth) {
  Sprite* s = AddSprite(parent, name, "ui", "card", size, depth);
  s->type = Sprite::Type::Sliced;
  for (float& b : s->border) b = theme::kCorner;
  return s;
}

// The label that shows an ad switch, for the buttons that flip one.
Label** SwitchLabel(MainTestScene& scene, const std::string& handler) {
  if (handler == "OnBannerAdEnableToggleButtonClicked") return &scene.BannerAdEnableLabel;
  if (handler == "OnInterstitialAdEnableToggleButtonClicked") return &scene.InterstitialAdEnableLabel;
  if (handler == "OnAdmobNativeAdEnableToggleButtonClicked") return &scene.AdmobNativeAdEnableLabel;
  if (handler == "OnFacebookNativeAdEnableToggleButtonClicked") return &scene.FacebookNativeAdEnableLabel;
  return nullptr;
}

void BuildPages(MainTestScene& scene, GameObject* content) {
  std::vector<int> counts(kGroups, 0);
  for (int g = 0; g < kGroups; ++g) {
    GameObject* page = content->AddChild("Page" + std::to_string(g));
    page->SetLocalPosition(0, kPageTop);
    scene.m_Pages.push_back(page);
  }
  for (const TestSceneEntry& entry : TestSceneEntries()) {
    const int g = int(entry.group);
    const int index = counts[g]++;
    const float x = index % 2 ? kCell.x / 2 : -kCell.x / 2, y = -kCell.y / 2 - kCell.y * float(index / 2);
    Delegate click = Delegate::Bound(entry.handler, &scene, [&scene, run = entry.run] { run(scene); });
    // A switch's caption is its state, written once the scene starts; a wide placeholder sizes its label.
    const std::string caption = entry.caption.empty() ? std::string("애드몹NatAd Off") : Tr(entry.caption);
    Button* b = AddButton(scene.m_Pages[g], entry.handler, ButtonStyle::Secondary, caption, std::move(click),
                          {kCell.x - 16, kCell.y - 16}, 4, entry.icon);
    b->gameObject()->SetLocalPosition(x, y);
    if (Label** slot = SwitchLabel(scene, entry.handler))
      if (GameObject* label = b->gameObject()->Find("Label")) *slot = label->GetComponent<Label>();
  }
}

void BuildSheet(MainTestScene& scene, GameObject* content) {
  GameObject* sheet = content->AddChild("Sheet");
  sheet->SetLocalPosition(0, -215);
  AddTouchArea(sheet, {680, 760});
  sheet->AddComponent<Button>()->playsSound = false;  // swallows the touches meant for the page below
  CardBack(sheet, "Background", {680, 760}, 10);
  GameObject* inner = sheet->AddChild("Inner");
  auto* panel = inner->AddComponent<Panel>();
  panel->depth = 12;
  scene.m_SheetTitle = AddLabel(inner, "SheetTitle", "", theme::kTitleSize, theme::kInk, {480, 60}, 2);
  scene.m_SheetTitle->gameObject()->SetLocalPosition(-40, 330);
  Button* close = AddButton(inner, "CloseSheet", ButtonStyle::Plain, "", HANDLER_OF(&scene, CloseSheet),
                            {84, 84}, 2, "x-lg");
  close->gameObject()->SetLocalPosition(270, 330);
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
  object->SetActive(false);
  auto* scene = object->AddComponent<MainTestScene>();
  GameObject* content = object->AddChild("Content");
  scene->m_Content = content;

  Button* back = AddButton(content, "", ButtonStyle::Secondary, "",
                           HANDLER_OF(scene, OnLoadMainSceneButtonClicked), {96, 96}, 4, "arrow-left");
  back->gameObject()->SetLocalPosition(-290, 570);
  Label* title = AddLabel(content, "Title", Tr("개발자 테스트"), 50, Color::White(), {440, 70}, 4);
  title->gameObject()->SetLocalPosition(30, 570);

  constexpr float kTab = 136;
  for (int g = 0; g < kGroups; ++g) {
    Delegate click =
        Delegate::Bound(std::string("Tab_") + kGroupIcons[g], scene, [scene, g] { scene->ShowPage(g); });
    Button* tab =
        AddButton(content, "Tab" + std::to_string(g), g == 0 ? ButtonStyle::Primary : ButtonStyle::Plain,
                  Tr(kGroupCaptions[g]), std::move(click), {kTab - 8, 80}, 4);
    tab->gameObject()->SetLocalPosition((float(g) - 2) * kTab, 460);
    scene->m_Tabs.push_back(tab->gameObject());
  }

  GameObject* result = content->AddChild("Result");
  result->SetLocalPosition(0, 300);
  CardBack(result, "Background", {680, 170}, 2);
  scene->m_ResultTitle = AddLabel(result, "ResultTitle", Tr("결과"), 34, theme::kInk, {620, 48}, 4);
  scene->m_ResultTitle->gameObject()->SetLocalPosition(0, 40);
  scene->m_ResultText = AddLabel(result, "ResultText", Tr("버튼을 누르면 결과가 여기에 나옵니다"), 28,
                                 Color::Hex(0x7A70A8), {620, 84}, 4, 2);
  scene->m_ResultText->gameObject()->SetLocalPosition(0, -24);

  BuildPages(*scene, content);
  BuildSheet(*scene, content);

  GameObject* popups = root->AddChild("PopupParent");
  popups->AddComponent<Panel>()->depth = 40;
  scene->m_PopupParent = popups;
  object->SetActive(true);
}

GameObject* MainTestScene::OpenSheet(const std::string& title) {
  if (!m_Sheet) return nullptr;
  for (size_t i = m_SheetContent->ChildCount(); i-- > 0;) m_SheetContent->Child(i)->Destroy();
  GameObject* fresh = m_SheetContent->AddChild("Sample");
  m_SheetTitle->SetText(Tr(title));
  m_Sheet->SetActive(true);
  m_Sheet->SetLocalScale(0.9f);
  auto* pop = m_Sheet->GetComponent<TweenScale>();
  if (!pop) pop = m_Sheet->AddComponent<TweenScale>();
  pop->from = {0.9f, 0.9f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.2f, pop->ease = Ease::BackOut;
  pop->ResetToBeginning();
  pop->PlayForward();
  return fresh;
}

void MainTestScene::CloseSheet() {
  if (!m_Sheet || !m_Sheet->activeSelf()) return;
  for (size_t i = m_SheetContent->ChildCount(); i-- > 0;) m_SheetContent->Child(i)->Destroy();
  m_Sheet->SetActive(false);
}

}  // namespace sixfold

/*
 * Builds the objects behind the chapter card and stage button templates and hands their parts to
 * ChapterButton and StageButton. Each builder adds the component first, then stores a plain
 * pointer to each child it will need later; the children belong to the object tree, not to the
 * component. Texts start empty and are filled by the components' own methods. A press runs from
 * the Button's delegate to the component's click method. Several parts share one place, which
 * works because UpdateButton and ApplyLook show them in turn.
 */
#include "engine/engine.h"
#include "screens/selection/chapter_button.h"
#include "ui/components/animated_components.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

constexpr Vec2 kCardSize{316, 184};
constexpr Vec2 kStageSize{144, 144};
const Color kStar = Color::Hex(0xFFC933);

// Returns the object it was given, so that a part can be made, placed and stored in one
// expression.
GameObject* Place(GameObject* o, float x, float y) {
  o->SetLocalPosition(x, y);
  return o;
}

// An icon and a label side by side, centred on the holder.
Label* IconWithText(GameObject* holder, const std::string& icon, Color iconColor, float textSize, Color ink,
                    int depth, GameObject** iconOut = nullptr) {
  Sprite* i = AddSprite(holder, "Icon", "icons", icon, {34, 34}, depth, iconColor);
  Place(i->gameObject(), -56, 0);
  Label* text = AddLabel(holder, "Text", "", textSize, ink, {150, 44}, depth + 1);
  text->align = TextStyle::Align::Left;
  // The left pivot fixes the text's start at -30 and lets it grow to the right, so "7" and
  // "120/200" begin at the same distance from the icon.
  text->pivot = Pivot::Left;
  Place(text->gameObject(), -30, 0);
  // Only for callers that show or hide the icon later; the clear count's star is always part of
  // its holder and needs no pointer.
  if (iconOut) *iconOut = i->gameObject();
  return text;
}

std::unique_ptr<GameObject> BuildChapterCard() {
  auto root = std::make_unique<GameObject>("ChapterCard");
  auto* card = root->AddComponent<ChapterButton>();
  card->m_Background = AddSlicedSprite(root.get(), "Background", "card", kCardSize, 1);
  // The width leaves 20 units free at each side: 316 - 40 = 276.
  card->m_ChapterName = AddLabel(root.get(), "Name", "", 36, theme::kInk, {kCardSize.x - 40, 48}, 3);
  Place(card->m_ChapterName->gameObject(), 0, 46);
  card->m_ChapterExplain =
      AddLabel(root.get(), "Explain", "", theme::kSmallSize, theme::kInkSoft, {kCardSize.x - 40, 34}, 3);
  Place(card->m_ChapterExplain->gameObject(), 0, 6);
  // The normal and locked holders lie at the same spot, since UpdateButton turns one on and the
  // other off.
  GameObject* normal = Place(root->AddChild("Normal"), 0, -52);
  AddSlicedSprite(normal, "Pill", "card", {200, 52}, 2, Color::Hex(0xEDE6FF));
  card->m_ChapterClearCount = IconWithText(normal, "star-fill", kStar, 30, theme::kInk, 3);
  GameObject* locked = Place(root->AddChild("Locked"), 0, -52);
  AddSlicedSprite(locked, "Pill", "pill", {236, 52}, 2, Color::Hex(0x2E2366, 0.85f));
  AddSprite(locked, "Lock", "icons", "lock-fill", {28, 28}, 3, Color::Hex(0xC9C0FF))
      ->gameObject()
      ->SetLocalPosition(-94, 0);
  card->m_PriceTable = locked;
  card->m_OpenPriceText = IconWithText(locked, "star-fill", kStar, 30, Color::White(), 3, &card->m_StarImg);
  // The crown takes the same place as the price's star, so it starts hidden; UpdateButton keeps it
  // off and shows the star for type 2 only.
  card->m_CrownImg = AddSprite(locked, "Crown", "icons", "award-fill", {34, 34}, 3, kStar)->gameObject();
  Place(card->m_CrownImg, -56, 0)->SetActive(false);
  card->m_NormalObject = normal;
  card->m_LockObject = locked;
  card->m_LabelRefreshList = {card->m_ChapterName, card->m_ChapterExplain, card->m_ChapterClearCount,
                              card->m_OpenPriceText};
  // RefreshString looks for this component on each label of the list and restarts it. A label
  // added to the card needs to be in the list before this loop to get one.
  for (Label* label : card->m_LabelRefreshList) label->gameObject()->AddComponent<WidgetLabelAutoReseter>();
  auto* button = root->AddComponent<Button>();
  button->onClick.push_back(
      Delegate::Bound("ChapterButtonClick", card, [card] { card->ChapterButtonClick(); }));
  button->tint = card->m_Background;
  AddTouchArea(root.get(), kCardSize);
  root->AddComponent<DragScrollView>();
  return root;
}

std::unique_ptr<GameObject> BuildStageButton() {
  auto root = std::make_unique<GameObject>("StageButton");
  auto* stage = root->AddComponent<StageButton>();
  stage->m_BackgroundImg = AddSlicedSprite(root.get(), "Background", "button_yellow", kStageSize, 1);
  stage->m_StageNumberText = AddLabel(root.get(), "Number", "", 52, Color::White(), {120, 64}, 3);
  stage->m_StageNumberText->outline = 3;
  stage->m_StageNumberText->outlineColor = theme::kOutline;
  Place(stage->m_StageNumberText->gameObject(), 0, 14);
  // The lock, gift, reward info and number overlap in the middle of the button. ApplyLook shows
  // exactly one of them for every pair of state and type; a new state or type has to keep that.
  stage->m_LockImgObj = Place(
      AddSprite(root.get(), "Lock", "icons", "lock-fill", {52, 52}, 3, Color::Hex(0x9A90C8))->gameObject(), 0,
      12);
  stage->m_GiftImgObj = Place(
      AddSprite(root.get(), "Gift", "icons", "gift-fill", {60, 60}, 3, Color::Hex(0xFF5D73))->gameObject(), 0,
      14);
  GameObject* info = Place(root->AddChild("LastStageInfo"), 0, 14);
  AddSprite(info, "Trophy", "icons", "trophy-fill", {48, 48}, 3, Color::Hex(0xFF8A2B))
      ->gameObject()
      ->SetLocalPosition(0, 12);
  stage->m_StageFinalRewardText = AddLabel(info, "Reward", "", 26, Color::White(), {120, 32}, 4);
  stage->m_StageFinalRewardText->outline = 2;
  stage->m_StageFinalRewardText->outlineColor = theme::kOutline;
  Place(stage->m_StageFinalRewardText->gameObject(), 0, -26);
  stage->m_LastStageInfoObj = info;
  // Lies almost on top of the star row at -40. The two never meet, because the crown needs a
  // locked stage and the stars an unlocked one.
  stage->m_LastStageCrownObj = Place(
      AddSprite(root.get(), "Crown", "icons", "award-fill", {40, 40}, 4, Color::Hex(0x9A90C8))->gameObject(),
      0, -38);
  GameObject* stars = Place(root->AddChild("Stars"), 0, -40);
  for (int i = 0; i < 3; ++i) {
    Sprite* s = AddSprite(stars, "Star" + std::to_string(i), "icons", "star-fill", {32, 32}, 5);
    // Gives x positions -34, 0 and 34, which leaves 2 units between stars 32 wide, with the middle
    // one raised by 4.
    Place(s->gameObject(), (i - 1) * 34.f, i == 1 ? 4.f : 0.f);
    // The order of the list is the order of lighting: SetStarOnCount starts from the left.
    stage->m_StarList.push_back(s);
  }
  stage->m_StarBox = stars;
  // The button, touch area and drag component go on the background child, not on the root as in
  // the chapter card, so code that looks for them has to start there.
  GameObject* face = stage->m_BackgroundImg->gameObject();
  auto* button = face->AddComponent<Button>();
  button->onClick.push_back(Delegate::Bound("OnClicked", stage, [stage] { stage->OnClicked(); }));
  button->tint = stage->m_BackgroundImg;
  AddTouchArea(face, kStageSize);
  face->AddComponent<DragScrollView>();
  return root;
}

}  // namespace

void RegisterChapterWidgetTemplates() {
  Engine::Get().RegisterTemplate(kChapterCardTemplate, BuildChapterCard);
  Engine::Get().RegisterTemplate(kStageButtonTemplate, BuildStageButton);
}

}  // namespace sixfold

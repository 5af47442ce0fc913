/*
 * Builds the widget trees that show a native ad, as a flat strip or as a taller card with a cover
 * picture. One shared builder creates the root, its content object and the widgets, and stores the
 * pointers that the view later fills; texts and pictures start empty. The banner and cover
 * builders then add a scene part, whose Start attaches the refresher, while the bare view loads
 * nothing until it is attached.
 */
#include "ads/native/fb_native_ad.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/theme.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

TextureWidget* AddPicture(GameObject* parent, const std::string& name, Vec2 size, Vec2 at, int depth) {
  GameObject* o = parent->AddChild(name);
  o->SetLocalPosition(at.x, at.y);
  auto* picture = o->AddComponent<TextureWidget>();
  picture->size = size, picture->depth = depth;
  return picture;
}

// Makes a picture tappable. The touch area copies the picture's size, so the size must be set
// before this call.
Button* Over(TextureWidget* picture) {
  AddTouchArea(picture->gameObject(), picture->size);
  return picture->gameObject()->AddComponent<Button>();
}

// The parts both views share: the card, the title, the line below it, the icon, the action and the logo.
FbNativeAdWidgetView* BuildView(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, int depth,
                                bool cover) {
  GameObject* root = parent->AddChild(name);
  root->SetLocalPosition(at.x, at.y);
  // Sits on the root because CheckAlpha looks for the panel on the view's own object.
  root->AddComponent<Panel>()->depth = depth;
  // The cast gives both branches a common type; pointers to two sibling classes do not convert to
  // each other.
  FbNativeAdWidgetView* view =
      cover ? static_cast<FbNativeAdWidgetView*>(root->AddComponent<FbNativeAdCoverWidget>())
            : root->AddComponent<FbNativeAdBannerWidget>();
  // Everything visible hangs below this child, so hiding it leaves the root and its refresher
  // active.
  GameObject* content = root->AddChild("ViewObject");
  view->ViewObject = content;
  // This sprite is also what the impression check measures, so its size must match the visible
  // card.
  view->BackgroundSprite = AddSprite(content, "Background", "ui", "card", size, 1, theme::kCard);
  view->BackgroundSprite->type = Sprite::Type::Sliced;
  for (float& b : view->BackgroundSprite->border) b = theme::kCorner;
  const float top = size.y / 2;
  // The cover keeps icon and texts in a row near the top: a height of 520 gives 260 - 60 = 200.
  // The banner centres them at 0.
  const float iconY = cover ? top - 60 : 0;
  view->IconTexture = AddPicture(content, "Icon", {84, 84}, {-size.x / 2 + 62, iconY}, 2);
  view->IconTextureButton = Over(view->IconTexture);
  view->TitleLabel = AddLabel(content, "Title", "", theme::kBodySize, theme::kInk, {size.x - 320, 44}, 2);
  view->TitleLabel->gameObject()->SetLocalPosition(-40, iconY + 18);
  view->MessageLabel =
      AddLabel(content, "Message", "", theme::kSmallSize - 4, theme::kInkSoft, {size.x - 320, 34}, 2);
  view->MessageLabel->gameObject()->SetLocalPosition(-40, iconY - 22);
  // The empty delegate is a placeholder; registering an ad binds the real click.
  view->ActionButton =
      AddButton(content, "Action", theme::ButtonStyle::Positive, "", Delegate(), {150, 76}, 3);
  view->ActionButton->gameObject()->SetLocalPosition(size.x / 2 - 95, cover ? -top + 58 : 0);
  // Picks up the label inside the button, so that the ad's call to action can replace the empty
  // text.
  view->ActionButtonLabel = view->ActionButton->gameObject()->GetComponentInChildren<Label>();
  view->AdChoicesTexture = AddPicture(content, "AdChoices", {32, 32}, {size.x / 2 - 24, top - 24}, 4);
  view->AdChoicesButton = Over(view->AdChoicesTexture);
  // A fixed mark that is not stored in the view, so no ad can change its text.
  Label* tag = AddLabel(content, "Tag", "Ad", 20, theme::kInkSoft, {40, 26}, 4);
  tag->gameObject()->SetLocalPosition(-size.x / 2 + 26, top - 20);
  if (cover) {
    // Keeps a ratio of 560 to 300: a card 560 wide gives a picture of 520 by about 278.6. On the
    // banner both cover pointers stay null, and the view skips them.
    view->CoverTexture = AddPicture(content, "Cover", {size.x - 40, (size.x - 40) * 300 / 560}, {0, -10}, 2);
    view->CoverTextureButton = Over(view->CoverTexture);
  }
  return view;
}

}  // namespace

FbNativeAdWidgetView* BuildFbNativeView(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                                        int depth, bool cover) {
  return BuildView(parent, name, at, size, depth, cover);
}

GameObject* BuildFbNativeBanner(GameObject* parent, Vec2 at, int depth) {
  FbNativeAdWidgetView* view = BuildView(parent, "FbNativeAdBanner", at, {720, 120}, depth, false);
  // The part goes on the same object as the view, because its Start looks for the view there.
  view->gameObject()->AddComponent<FbNativeAdBanner>();
  return view->gameObject();
}

GameObject* BuildFbNativeCover(GameObject* parent, Vec2 at, int depth) {
  FbNativeAdWidgetView* view = BuildView(parent, "FbNativeAdCover", at, {560, 520}, depth, true);
  view->gameObject()->AddComponent<FbNativeAdCover>();
  return view->gameObject();
}

}  // namespace sixfold

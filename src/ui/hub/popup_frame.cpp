/*
 * Popups get their common objects here, and dialogs their titled card. MakePopupFrame wires the
 * shade and the tweens into the controller, whose Update and Close later rely on them. Dialog
 * returns a node that measures its content first and creates objects only when it is built.
 */
#include "ui/hub/popup_frame.h"

#include <memory>

#include "engine/engine.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/widget.h"

namespace sixfold {

// The caller owns the returned root and attaches the controller itself. The pointers in out and in
// the controller refer to objects under that root and last no longer than it does.
std::unique_ptr<GameObject> MakePopupFrame(const std::string& name, PopupController& controller,
                                           PopupFrame& out) {
  auto root = std::make_unique<GameObject>(name);
  out.root = root.get();
  root->AddComponent<Panel>();
  // The shade covers the whole screen and more, so that nothing under the popup can be touched.
  GameObject* shade = root->AddChild("Shade");
  out.shade = shade->AddComponent<Sprite>("ui", "white");
  out.shade->size = {1600, 2600};
  out.shade->depth = 0;
  out.shade->color = theme::kShade;
  AddTouchArea(shade, out.shade->size);
  out.shadeButton = shade->AddComponent<Button>();
  out.shadeButton->pressedScale = 1;
  out.shadeButton->playsSound = false;
  auto* fade = shade->AddComponent<TweenAlpha>();
  // Ends at the alpha of the shade's own colour, so the fade stops at the intended darkness. The
  // controller stays in its created state while this tween is enabled.
  fade->from = 0, fade->to = theme::kShade.a, fade->duration = 0.2f, fade->ease = Ease::Linear;
  out.card = root->AddChild("Card");
  auto* open = out.card->AddComponent<TweenScale>();
  open->from = {0.82f, 0.82f, 1}, open->to = {1, 1, 1}, open->duration = 0.28f, open->ease = Ease::BackOut;
  // Closing: the whole popup fades while the card shrinks a little.
  auto* shrink = out.card->AddComponent<TweenScale>();
  shrink->from = {1, 1, 1}, shrink->to = {0.9f, 0.9f, 1}, shrink->duration = 0.16f, shrink->group = 1;
  // Both closing tweens start disabled so that they don't play against the opening; Close finds
  // them by group 1 and restarts them.
  shrink->SetEnabled(false);
  auto* vanish = root->AddComponent<TweenAlpha>();
  vanish->from = 1, vanish->to = 0, vanish->duration = 0.16f, vanish->group = 1, vanish->ease = Ease::Linear;
  vanish->SetEnabled(false);
  controller.m_sprite_shadow = out.shade;
  controller.m_shadeFadeIn = fade;
  // The root rather than the card, since the closing tweens sit on both and Close searches from
  // here downwards.
  controller.m_closeAnimation = root.get();
  return root;
}

namespace ui {

Node Dialog(std::string title, Node body, float width) {
  const float pad = 48, ribbon = 96;
  // Shared because the measuring and the building function both keep the content.
  const auto content = std::make_shared<const Node>(std::move(body));
  auto measure = MeasuredOnce([content, width, pad, ribbon] {
    const Vec2 c = content->Size();
    // With a width of 600, content of 400 by 300 gives max(600, 496) = 600 across and 300 + 96 +
    // 48 + 24 = 468 down. Wider content widens the card.
    return Vec2(std::max(width, c.x + pad * 2), c.y + pad * 2 + ribbon / 2 + 24);
  });
  return Node{"Dialog", measure, [=](BuildContext& ctx) {
                const Vec2 size = measure();
                GameObject* dialog = ctx.parent->AddChild("Dialog");
                // Depths are handed out in drawing order: card, ribbon, title, then content.
                Sprite* back = AddSprite(dialog, "Body", "ui", "card", size, ctx.depth++);
                back->type = Sprite::Type::Sliced;
                for (float& b : back->border) b = 40;
                AddTouchArea(back->gameObject(), size);  // taps on the card are not taps on the shade
                Sprite* band = AddSprite(dialog, "Ribbon", "ui", "button_pink",
                                         {std::min(size.x - 80, 420.f), ribbon}, ctx.depth++);
                band->type = Sprite::Type::Sliced;
                for (float& b : band->border) b = theme::kCorner;
                // Centred on the card's top edge, so half of the ribbon, 48, hangs over the card.
                band->gameObject()->SetLocalPosition(0, size.y / 2);
                Label* t = AddLabel(band->gameObject(), "Title", title, 44, Color::White(),
                                    {band->size.x - 40, 60}, ctx.depth++);
                t->outline = 2, t->outlineColor = Color::Hex(0xC83A52);
                t->gameObject()->SetLocalPosition(0, 4);
                BuildContext inner{dialog, ctx.depth};
                GameObject* built = content->build(inner);
                // The ribbon's lower half and the gap of 24 take 72 from the top; moving down by
                // half of that, 36, centres the content in the rest.
                if (built) built->SetLocalPosition(0, -ribbon / 4 - 12);
                // Hands back the depth the content reached, so whatever is built next lies above
                // it.
                ctx.depth = inner.depth;
                return dialog;
              }};
}

}  // namespace ui
}  // namespace sixfold

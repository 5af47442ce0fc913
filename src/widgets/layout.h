// Layouts as expressions that read like the screen:
//   Column({Title("Options"), Row({Btn(Style::Secondary, "Sound", HANDLER(Toggle)) >> m_sound, ...})})
// A node measures itself from its content and the theme, then builds its objects under a parent; `>>` binds
// the component a node made to a member, checked by the compiler. Containers share their children between
// measuring and building, and a node made by these builders measures itself once (`MeasuredOnce`): a dialog
// of rows of rows would otherwise copy and measure its leaves, text among them, once for every level above.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "widgets/delegate.h"
#include "widgets/theme.h"

namespace sixfold {

class Label;
class Sprite;
class Button;

struct BuildContext {
  GameObject* parent;
  int depth;  // the next widget depth to use; nodes raise it as they add widgets
};

struct Node {
  std::string name;
  std::function<Vec2()> measure;
  std::function<GameObject*(BuildContext&)> build;
  Vec2 Size() const { return measure ? measure() : Vec2(0, 0); }
  GameObject* Build(GameObject* parent, int depth = 1) const {
    BuildContext ctx{parent, depth};
    return build(ctx);
  }
  Node Named(std::string n) && {
    name = std::move(n);
    return std::move(*this);
  }
  Node At(Vec2 offset) &&;
};

// The measure, asked once and then remembered by every copy of the node.
std::function<Vec2()> MeasuredOnce(std::function<Vec2()> measure);

// Binds the component of type C on the node's object.
template <typename C>
Node operator>>(Node node, C*& slot) {
  auto inner = node.build;
  node.build = [inner, &slot](BuildContext& ctx) {
    GameObject* o = inner(ctx);
    slot = o ? o->GetComponent<C>() : nullptr;
    return o;
  };
  return node;
}
// Binds the node's object itself.
Node operator>>(Node node, GameObject*& slot);

namespace ui {

using theme::ButtonStyle;

Node Picture(std::string atlas, std::string sprite, Vec2 size, Color color = Color::White());
Node Panel9(std::string sprite, Vec2 size, Color color = Color::White(), float border = theme::kCorner);
Node Text(std::string text, float fontSize, Color color, Vec2 box = {0, 0}, int maxLines = 1);
Node Title(std::string text, Color color = theme::kInk);
Node Body(std::string text, Color color = theme::kInk, float width = 520);
// A button with a label and an optional icon (a sprite of the "icons" atlas) before it.
Node Btn(ButtonStyle style, std::string text, Delegate onClick, Vec2 size = {360, theme::kButtonHeight},
         std::string icon = "");
// A square icon button with a caption below it, as in the menu's row.
Node IconBtn(std::string icon, std::string caption, Delegate onClick, ButtonStyle style = ButtonStyle::Plain);
Node Space(float height);
Node Column(std::vector<Node> children, float gap = theme::kGap);
Node Row(std::vector<Node> children, float gap = theme::kGap);
// Children placed on top of each other, centred (a background and what lies on it).
Node Stack(std::vector<Node> children);
// A pale card around content, with padding.
Node Card(Node content, Vec2 padding = {48, 48});

}  // namespace ui

// The plain builders that nodes use, for code that places objects by hand.
Sprite* AddSprite(GameObject* parent, const std::string& name, const std::string& atlas,
                  const std::string& sprite, Vec2 size, int depth, Color color = Color::White());
// A nine-sliced sprite of the "ui" atlas with the theme's corners: cards, chips and rows.
Sprite* AddSlicedSprite(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                        int depth, Color color = Color::White());
Label* AddLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                Color color, Vec2 box, int depth, int maxLines = 1);
// Places an object at a point of its parent and answers it, for placing in one expression.
GameObject* At(GameObject* object, float x, float y);
// Sets a label to start at its left edge, and answers it.
Label* Left(Label* label);
Button* AddButton(GameObject* parent, const std::string& name, theme::ButtonStyle style,
                  const std::string& text, Delegate onClick, Vec2 size, int depth,
                  const std::string& icon = "");

}  // namespace sixfold

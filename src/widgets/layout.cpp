/*
 * Builds widgets in two ways: the Add functions create objects at once under a parent, while the
 * ui functions return nodes that pair a measure with a build and make their widgets when build
 * runs. A container needs the sizes of its children before it can place them, so sizes are
 * measured first and remembered. While building, the context carries the parent and the next
 * depth. Nodes that draw something move the depth on, and containers hand it to their children and
 * take it back, so a later node gets higher depths than an earlier one.
 */
#include "widgets/layout.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

// Wraps the build so that the object it returns, null included, is also stored in slot. The slot
// is held by reference: the variable must still exist when the node is built, and it is not set
// before then.
Node operator>>(Node node, GameObject*& slot) {
  auto inner = node.build;
  node.build = [inner, &slot](BuildContext& ctx) { return slot = inner(ctx); };
  return node;
}

// The offset is applied after the inner build and added to the position found there. The node's
// measured size stays as it was, so neighbours in a row or column do not make room for the move.
Node Node::At(Vec2 offset) && {
  auto inner = build;
  build = [inner, offset](BuildContext& ctx) {
    GameObject* o = inner(ctx);
    if (o) o->SetLocalPosition(o->localPosition() + Vec3(offset, 0));
    return o;
  };
  return std::move(*this);
}

Sprite* AddSprite(GameObject* parent, const std::string& name, const std::string& atlas,
                  const std::string& sprite, Vec2 size, int depth, Color color) {
  GameObject* o = parent->AddChild(name);
  auto* s = o->AddComponent<Sprite>(atlas, sprite);
  s->size = size;
  s->depth = depth;
  s->color = color;
  return s;
}

GameObject* At(GameObject* object, float x, float y) {
  object->SetLocalPosition(x, y);
  return object;
}

Label* Left(Label* label) {
  label->align = TextStyle::Align::Left;
  label->pivot = Pivot::Left;
  return label;
}

Label* AddLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                Color color, Vec2 box, int depth, int maxLines) {
  GameObject* o = parent->AddChild(name);
  auto* l = o->AddComponent<Label>(text);
  l->fontSize = fontSize;
  l->color = color;
  l->depth = depth;
  l->maxLines = maxLines;
  // Without a box width the label takes the size of its text, and box.y is ignored. The overflow
  // mode is set before measuring, because in the other modes a label of several lines would wrap
  // to its present size.
  if (box.x <= 0) {
    l->overflow = Label::Overflow::ResizeFreely;
    l->size = l->ContentSize();
  } else {
    l->size = box;
  }
  return l;
}

Sprite* AddSlicedSprite(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                        int depth, Color color) {
  Sprite* s = AddSprite(parent, name, "ui", sprite, size, depth, color);
  s->type = Sprite::Type::Sliced;
  for (float& b : s->border) b = theme::kCorner;
  return s;
}

// Uses up to three depths: the background at depth, the icon one above and the label two above.
// Callers that place something over the button start at depth + 3.
Button* AddButton(GameObject* parent, const std::string& name, theme::ButtonStyle style,
                  const std::string& text, Delegate onClick, Vec2 size, int depth, const std::string& icon) {
  // The callback's name is read here, before onClick is moved into the button's list below.
  GameObject* o = parent->AddChild(name.empty() ? onClick.name : name);
  auto* back = o->AddComponent<Sprite>("ui", theme::ButtonSprite(style));
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = theme::kCorner;
  back->size = size;
  back->depth = depth;
  const Color ink = theme::ButtonText(style);
  const float iconSize = std::min(size.y * 0.5f, 52.f);
  float textWidth = size.x - 40;
  float textX = 0;
  if (!icon.empty()) {
    const bool iconOnly = text.empty();
    auto* i = AddSprite(o, "Icon", "icons", icon, {iconSize, iconSize}, depth + 1, ink);
    if (!iconOnly) {
      textWidth -= iconSize + 12;
      // Measured as it will read: the label is translated after the layout is built.
      const float used = std::min(
          textWidth, AddLabel(o, "Measure", Label::ShownText(text), size.y * 0.42f, ink, {}, 0)->size.x);
      o->Find("Measure")->Destroy();
      // Icon, gap and text are centred as one group. For a button of 300 by 100 and a text 120
      // wide, the icon is 50 and the group 182: the icon's middle lies at -66 and the text's at
      // 31, so the group runs from -91 to 91. A text too long for the button counts only as wide
      // as the room left, and its label shrinks to fit.
      const float total = iconSize + 12 + used;
      i->gameObject()->SetLocalPosition(-total / 2 + iconSize / 2, 4);
      textX = -total / 2 + iconSize + 12 + used / 2;
      textWidth = used;
    } else {
      i->gameObject()->SetLocalPosition(0, 4);
    }
  }
  // A button without an icon keeps its label even while it has no text, for whoever fills it later.
  if (!text.empty() || icon.empty()) {
    auto* l = AddLabel(o, "Label", text, size.y * 0.42f, ink, {textWidth, size.y * 0.6f}, depth + 2);
    l->gameObject()->SetLocalPosition(textX, 4);
  }
  auto* b = o->AddComponent<Button>();
  b->onClick.push_back(std::move(onClick));
  b->tint = back;
  AddTouchArea(o, size);
  return b;
}

// The result lives behind a shared pointer, so copies of the returned function share one
// measurement. Without this, nested containers would measure the same texts again at each level. A
// size once taken does not follow later changes; an empty measure counts as zero.
std::function<Vec2()> MeasuredOnce(std::function<Vec2()> measure) {
  auto kept = std::make_shared<std::optional<Vec2>>();
  return [kept, measure = std::move(measure)] {
    if (!*kept) *kept = measure ? measure() : Vec2(0, 0);
    return **kept;
  };
}

namespace ui {
namespace {

Node Leaf(std::string name, std::function<Vec2()> measure, std::function<GameObject*(BuildContext&)> build) {
  return Node{std::move(name), MeasuredOnce(std::move(measure)), std::move(build)};
}

using Children = std::shared_ptr<const std::vector<Node>>;

}  // namespace

Node Picture(std::string atlas, std::string sprite, Vec2 size, Color color) {
  return Leaf(
      sprite, [size] { return size; },
      [=](BuildContext& ctx) {
        return AddSprite(ctx.parent, sprite, atlas, sprite, size, ctx.depth++, color)->gameObject();
      });
}

Node Panel9(std::string sprite, Vec2 size, Color color, float border) {
  return Leaf(
      sprite, [size] { return size; },
      [=](BuildContext& ctx) {
        Sprite* s = AddSprite(ctx.parent, sprite, "ui", sprite, size, ctx.depth++, color);
        s->type = Sprite::Type::Sliced;
        for (float& b : s->border) b = border;
        return s->gameObject();
      });
}

// A box side of zero is taken from the text, while a positive side is kept. With a box of {500, 0}
// and maxLines 0 the text wraps at 500 and the node is as high as its lines; with both sides given
// nothing is measured.
Node Text(std::string text, float fontSize, Color color, Vec2 box, int maxLines) {
  auto measured = [=] {
    if (box.x > 0 && box.y > 0) return box;
    GameObject probe("probe");
    Label l(text);
    l.fontSize = fontSize;
    l.maxLines = maxLines;
    l.size = {box.x > 0 ? box.x : 4000, 4000};
    const Vec2 content = l.ContentSize();
    return Vec2(box.x > 0 ? box.x : content.x, box.y > 0 ? box.y : content.y);
  };
  return Leaf("Label", measured, [=](BuildContext& ctx) {
    return AddLabel(ctx.parent, "Label", text, fontSize, color, measured(), ctx.depth++, maxLines)
        ->gameObject();
  });
}

Node Title(std::string text, Color color) {
  return Text(std::move(text), theme::kTitleSize, color, {560, 64});
}

Node Body(std::string text, Color color, float width) {
  return Text(std::move(text), theme::kBodySize, color, {width, 0}, 0);
}

Node Btn(ButtonStyle style, std::string text, Delegate onClick, Vec2 size, std::string icon) {
  const std::string name = onClick.name;
  return Leaf(
      name, [size] { return size; },
      [=](BuildContext& ctx) {
        Button* b = AddButton(ctx.parent, name, style, text, onClick, size, ctx.depth, icon);
        // Three depths are taken even when the button has no icon or no text.
        ctx.depth += 3;
        return b->gameObject();
      });
}

Node IconBtn(std::string icon, std::string caption, Delegate onClick, ButtonStyle style) {
  const std::string name = onClick.name;
  // The slot reaches from 68 above its middle to 68 below. The button, 96 high and raised by 18,
  // covers 66 to -30; the caption, 32 high at -50, covers -34 to -66.
  const Vec2 box{112, 136};
  return Leaf(
      name, [box] { return box; },
      [=](BuildContext& ctx) {
        GameObject* holder = ctx.parent->AddChild(name + "_Slot");
        Button* b = AddButton(holder, name, style, "", onClick, {96, 96}, ctx.depth, icon);
        b->gameObject()->SetLocalPosition(0, 18);
        Label* l = AddLabel(holder, "Caption", caption, 24, theme::kTextOnGround, {112, 32}, ctx.depth + 3);
        l->gameObject()->SetLocalPosition(0, -50);
        ctx.depth += 4;
        // The holder is returned, not the button, so that a container moves the button and its
        // caption together.
        return holder;
      });
}

Node Space(float height) {
  return Leaf(
      "Space", [height] { return Vec2(0, height); },
      [](BuildContext& ctx) { return ctx.parent->AddChild("Space"); });
}

namespace {
// Children one after another along `axis` (0: left to right, 1: top to bottom), centred across it.
Node Line(const char* name, std::vector<Node> nodes, float gap, int axis) {
  // Measure, build and copies of the node share this one list, so the child nodes are not copied
  // with each of them.
  const Children children = std::make_shared<const std::vector<Node>>(std::move(nodes));
  const int across = 1 - axis;
  auto measure = MeasuredOnce([children, gap, axis, across] {
    Vec2 total{0, 0};
    for (const Node& c : *children) {
      const Vec2 s = c.Size();
      total[across] = std::max(total[across], s[across]);
      total[axis] += s[axis];
    }
    // The empty case is split off because size() - 1 is unsigned and would wrap to a huge number.
    total[axis] += gap * float(children->empty() ? 0 : children->size() - 1);
    return total;
  });
  return Node{name, measure, [name, children, gap, axis, measure](BuildContext& ctx) {
                GameObject* line = ctx.parent->AddChild(name);
                BuildContext inner{line, ctx.depth};
                // Rows run with x, columns against y (y is up).
                const float step = axis == 0 ? 1.f : -1.f;
                // Starts at the leading edge, so that the line is centred on its own object. In a
                // column of heights 40 and 60 with a gap of 10 the total is 110: at starts at 55,
                // the first child's middle lies at 35, then at becomes 5 and the second's middle
                // lies at -25.
                float at = -step * measure()[axis] / 2;
                for (const Node& c : *children) {
                  const Vec2 s = c.Size();
                  GameObject* o = c.build(inner);
                  Vec3 offset{0, 0, 0};
                  offset[axis] = at + step * s[axis] / 2;
                  // Added to the child's position rather than replacing it, which keeps an offset
                  // given by At. A build that returns null still takes up its measured space.
                  if (o) o->SetLocalPosition(o->localPosition() + offset);
                  at += step * (s[axis] + gap);
                }
                ctx.depth = inner.depth;
                return line;
              }};
}
}  // namespace

Node Column(std::vector<Node> nodes, float gap) { return Line("Column", std::move(nodes), gap, 1); }

Node Row(std::vector<Node> nodes, float gap) { return Line("Row", std::move(nodes), gap, 0); }

// Children share one middle and are moved apart only by their own offsets. The stack is as wide as
// its widest child and as high as its highest, which may be two different children.
Node Stack(std::vector<Node> nodes) {
  const Children children = std::make_shared<const std::vector<Node>>(std::move(nodes));
  return Leaf(
      "Stack",
      [children] {
        Vec2 total{0, 0};
        for (const Node& c : *children) total = glm::max(total, c.Size());
        return total;
      },
      [children](BuildContext& ctx) {
        GameObject* stack = ctx.parent->AddChild("Stack");
        BuildContext inner{stack, ctx.depth};
        for (const Node& c : *children) c.build(inner);
        ctx.depth = inner.depth;
        return stack;
      });
}

Node Card(Node node, Vec2 padding) {
  const auto content = std::make_shared<const Node>(std::move(node));
  // Padding counts on both sides: content of 400 by 200 with padding {40, 30} makes a card of 480
  // by 260.
  auto measure = MeasuredOnce([content, padding] { return content->Size() + padding * 2.f; });
  return Node{"Card", measure, [content, measure](BuildContext& ctx) {
                GameObject* card = ctx.parent->AddChild("Card");
                // The background takes its depth before the content is built, which puts the
                // content above it.
                Sprite* back = AddSprite(card, "Background", "ui", "card", measure(), ctx.depth++);
                back->type = Sprite::Type::Sliced;
                for (float& b : back->border) b = 36;
                BuildContext inner{card, ctx.depth};
                content->build(inner);
                ctx.depth = inner.depth;
                return card;
              }};
}

}  // namespace ui
}  // namespace sixfold

/*
 * Lays out a clipped, scrolling column of rows of equal height. Building the node writes the view,
 * the rows' parent and the note into the caller's SocialList, and the other list functions work
 * through those pointers, doing nothing while they are null. Adding or clearing rows moves nothing
 * by itself; RelayoutList has to follow.
 */
#include "community/social/social_list.h"

#include <algorithm>

#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

// Keeps the list's clipping panel just above the popup's panel, wherever the popup was placed.
class ClipAbove : public Component {
 public:
  void Update() override {
    Panel* own = gameObject()->GetComponent<Panel>();
    // The search starts at the parent, so that the panel found is not this object's own.
    Panel* below = gameObject()->parent() ? gameObject()->parent()->GetComponentInParent<Panel>() : nullptr;
    if (own && below) own->depth = below->depth + 1;
  }
  void Start() override { Update(); }
};

}  // namespace

// The build step keeps a reference to the list, so the list must outlive the returned node.
Node ScrollListNode(SocialList& list, Vec2 size, float rowHeight) {
  list.rowHeight = rowHeight;
  list.size = size;
  return Node{"List", [size] { return size; },
              [&list, size](BuildContext& ctx) {
                GameObject* o = ctx.parent->AddChild("List");
                Sprite* back = AddSprite(o, "Back", "ui", "card", size, ctx.depth++, Color::Hex(0xEDE6FF));
                back->type = Sprite::Type::Sliced;
                for (float& b : back->border) b = 30;
                GameObject* clip = o->AddChild("Clip");
                auto* panel = clip->AddComponent<Panel>();
                panel->clipping = true;
                panel->clipRect = {-size.x / 2, -size.y / 2 + 8, size.x, size.y - 16};
                clip->AddComponent<ClipAbove>();
                list.view = clip->AddComponent<ScrollView>();
                list.table = clip->AddChild("Content")->AddChild("Table");
                // The empty space drags the list too; it lies below the rows.
                Sprite* area = AddSprite(clip, "DragArea", "ui", "white", size, 0, Color::Hex(0xFFFFFF, 0.f));
                AddTouchArea(area->gameObject(), size);
                area->gameObject()->AddComponent<DragScrollView>();
                list.note = AddLabel(o, "Note", "", 28, theme::kInkSoft, size - Vec2(60, 60), ctx.depth++, 3);
                list.note->bold = false;
                return o;
              }};
}

int ActiveRows(const SocialList& list) {
  int count = 0;
  if (list.table)
    for (const auto& row : list.table->children())
      if (row->activeSelf() && !row->Destroying()) ++count;
  return count;
}

void RelayoutList(SocialList& list, bool toEnd) {
  if (!list.table || !list.view) return;
  // Rows are placed by their centres, 8 units below the top edge: a height of 600 with rows of 100
  // gives 242, then 142.
  float y = list.size.y / 2 - 8 - list.rowHeight / 2;
  int count = 0;
  for (const auto& row : list.table->children()) {
    // A destroyed row can still be among the children, so it must neither take a place nor be
    // counted.
    if (!row->activeSelf() || row->Destroying()) continue;
    row->SetLocalPosition(0, y);
    y -= list.rowHeight;
    ++count;
  }
  // The extra 16 is the margin of 8 at both ends; eight rows of 100 give 816.
  list.view->contentSize = {0, float(count) * list.rowHeight + 16};
  // Comes after the new content size. With 816 of content in a view of 600, going to the end then
  // centres on -216.
  list.view->ResetPosition();
  // Offsets count down from the top of the content.
  if (toEnd && list.view->contentSize.y > list.size.y)
    list.view->CentreOn({0, -(list.view->contentSize.y - list.size.y)}, false);
  if (list.note) list.note->gameObject()->SetActive(count == 0);
}

void ClearList(SocialList& list) {
  if (!list.table) return;
  for (const auto& row : list.table->children()) {
    // Switched off first, so that the row stops counting at once even if it stays a child for a
    // while.
    row->SetActive(false);
    row->Destroy();
  }
}

// A field to type into: a pale well with the typed text in it.
TextInput* AddTypingField(GameObject* well, Vec2 size, const std::string& placeholder, int maxCharacters) {
  auto* input = well->AddComponent<TextInput>();
  AddTouchArea(well, size);
  Label* shown = AddLabel(well, "Text", "", 34, Color::Black(), size - Vec2(40, 20), 40);
  shown->bold = false;
  input->label = shown;
  input->placeholder = placeholder;
  input->maxCharacters = maxCharacters;
  return input;
}

}  // namespace sixfold

/*
 * Builds a clipped scroll list and fills it with rows that stay inactive until their picture
 * arrives. AddRowList makes the view, AddRow hangs a hidden row under its table, and
 * LoadRowPicture later finds that row's "poster" child and switches the row on. None of these
 * steps calls Relayout, so the caller has to do it once rows have appeared or gone.
 */
#include "ads/promo_rows.h"

#include <memory>

#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/theme.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {

RowList AddRowList(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float cell,
                   bool horizontal, int depth) {
  RowList list;
  list.horizontal = horizontal, list.cell = cell;
  list.view = parent->AddChild(name);
  list.view->SetLocalPosition(at.x, at.y);
  auto* panel = list.view->AddComponent<Panel>();
  panel->depth = depth, panel->clipping = true;
  // The rectangle is centred on the view: a window of {600, 200} starts at {-300, -100}.
  panel->clipRect = {-size.x / 2, -size.y / 2, size.x, size.y};
  list.scroll = list.view->AddComponent<ScrollView>();
  list.scroll->movement = horizontal ? ScrollView::Movement::Horizontal : ScrollView::Movement::Vertical;
  GameObject* content = list.view->AddChild("Content");
  list.table = content->AddChild("Table");
  auto* grid = list.table->AddComponent<Grid>();
  grid->arrangement = horizontal ? Grid::Arrangement::Horizontal : Grid::Arrangement::Vertical;
  // Only the scrolling axis gets a step; the other stays 0, which keeps the rows in one line.
  grid->cell = horizontal ? Vec2{cell, 0} : Vec2{0, cell};
  // The first row stands at the start of the window: its left end, or its top.
  if (horizontal)
    list.table->SetLocalPosition(-size.x / 2 + cell / 2, 0);
  else
    list.table->SetLocalPosition(0, size.y / 2 - cell / 2);
  list.centring = list.table->AddComponent<CenterOnChild>();
  // The empty space drags the list too.
  Sprite* area = AddSprite(list.view, "DragArea", "ui", "white", size, -50, Color::Hex(0xFFFFFF, 0.f));
  AddTouchArea(area->gameObject(), size);
  area->gameObject()->AddComponent<DragScrollView>();
  return list;
}

bool Shown(const GameObject* row) { return row && row->activeSelf() && !row->Destroying(); }

size_t ShownRows(const RowList& list) {
  size_t shown = 0;
  if (list.table)
    for (const auto& child : list.table->children()) shown += Shown(child.get()) ? 1 : 0;
  return shown;
}

void Relayout(RowList& list) {
  if (!list.table) return;
  int shown = 0;
  for (const auto& child : list.table->children())
    if (child->activeSelf()) ++shown;
  if (auto* grid = list.table->GetComponent<Grid>()) grid->Reposition();
  if (list.scroll) {
    // Three active rows 200 apart make 600 along the scrolling axis; inactive rows add nothing to
    // the length.
    list.scroll->contentSize =
        list.horizontal ? Vec2{list.cell * float(shown), 0} : Vec2{0, list.cell * float(shown)};
    list.scroll->ResetPosition();
  }
}

GameObject* AddRow(RowList& list, const std::string& name, Vec2 size, Delegate click) {
  GameObject* row = list.table->AddChild(name);
  // Eight units larger than the picture: a {200, 100} poster gets a 208 by 108 frame, which leaves
  // a rim of 4 on each side.
  Sprite* frame = AddSprite(row, "Frame", "ui", "card", size + Vec2{8, 8}, 1, Color::Hex(0xFFFFFF, 0.9f));
  frame->type = Sprite::Type::Sliced;
  for (float& b : frame->border) b = 24;
  GameObject* poster = row->AddChild("poster");
  auto* picture = poster->AddComponent<TextureWidget>();
  picture->size = size, picture->depth = 2;
  auto* button = row->AddComponent<Button>();
  button->onClick.push_back(std::move(click));
  AddTouchArea(row, size);
  // A drag may also begin on a row, which covers the list's own drag area, so each row carries the
  // component too.
  row->AddComponent<DragScrollView>();
  auto* pop = row->AddComponent<TweenScale>();
  pop->from = {0.85f, 0.85f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.25f, pop->ease = Ease::BackOut;
  row->SetActive(false);
  return row;
}

void ShowFrame(GameObject* row, float x, float width) {
  // Position and width are fractions of the texture: the first of four equal frames is x 0 and
  // width 0.25.
  if (GameObject* poster = row ? row->Find("poster") : nullptr)
    if (auto* picture = poster->GetComponent<TextureWidget>()) picture->uv = {x, 0, width, 1};
}

Task LoadRowPicture(Weak<GameObject> row, std::string url,
                    std::function<void(const std::shared_ptr<WebPicture>&)> done) {
  if (url.empty()) {
    if (done) done(nullptr);
    co_return;
  }
  // The callback and this coroutine share the slot, so it exists for as long as either of them
  // does.
  auto picture = std::make_shared<std::shared_ptr<WebPicture>>();
  co_await STM::Load_Texture(url, [picture](STM::Texture2DResult& r) { *picture = r.m_texture; });
  GameObject* o = row.Get();
  // A row that is gone ends the task without calling `done`.
  if (!o) co_return;
  const bool ok = *picture != nullptr;
  if (ok)
    if (GameObject* poster = o->Find("poster"))
      if (auto* widget = poster->GetComponent<TextureWidget>()) widget->texture = (*picture)->Texture();
  // The texture is set before the row becomes active, and `done` runs after both, so a callback
  // that counts the shown rows includes this one.
  o->SetActive(ok);
  if (done) done(*picture);
  co_await WaitEndOfFrame{};
}

}  // namespace sixfold

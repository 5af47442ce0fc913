// What the promotion screens share: a clipped, dragged list of picture rows, each row a rounded frame with a
// "poster" picture that shows once it has been downloaded.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/web_picture.h"
#include "widgets/delegate.h"

namespace sixfold {

class ScrollView;
class CenterOnChild;

struct RowList {
  GameObject* view = nullptr;   // the clipped scroll view
  GameObject* table = nullptr;  // its content; rows are its children
  ScrollView* scroll = nullptr;
  CenterOnChild* centring = nullptr;
  bool horizontal = true;
  float cell = 0;
};

// A list of rows `cell` apart, seen through a window of `size`, centred on the parent's point `at`.
RowList AddRowList(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float cell,
                   bool horizontal, int depth);
// Whether a row shows: its picture came and it is not being removed.
bool Shown(const GameObject* row);
// How many of the list's rows show.
size_t ShownRows(const RowList& list);
// Lays the list's active rows out again and puts it back at its start.
void Relayout(RowList& list);
// A row of the list: a frame of `size` with a "poster" child the same size; hidden until its picture shows.
GameObject* AddRow(RowList& list, const std::string& name, Vec2 size, Delegate click);
// Downloads the picture (or takes it from the device's cache) and shows it on the row's poster, showing the
// row; without a picture the row is hidden. `done` receives the picture (none when it did not come); a row
// that is gone by then is left alone.
Task LoadRowPicture(Weak<GameObject> row, std::string url,
                    std::function<void(const std::shared_ptr<WebPicture>&)> done);
// The part of a picture that a poster shows: the whole, or its first square frame of a strip.
void ShowFrame(GameObject* row, float x, float width);

}  // namespace sixfold

// Places rectangles on a page in rows ("shelves") of one height each, filled from the left. A freed
// rectangle gives its span back to its row, where neighbouring free spans merge; a row that empties gives its
// height back, to be cut into new rows. Pure arithmetic: the renderer keeps the pixels.
#pragma once

#include <optional>
#include <vector>

namespace sixfold {

class ShelfPacker {
 public:
  struct Place {
    int x = 0, y = 0, w = 0, h = 0;
  };

  ShelfPacker(int width, int height) : m_width(width), m_height(height) {}
  explicit ShelfPacker(int size) : ShelfPacker(size, size) {}
  // A free place of at least w by h, or nothing when the page has no room.
  std::optional<Place> Add(int w, int h);
  // Gives back a place that Add returned.
  void Remove(const Place& place);
  bool Empty() const { return m_count == 0; }
  // The rows' height in use, from the top: what a fresh row must fit below.
  int top() const { return m_top; }

 private:
  struct Span {
    int x, w;
  };
  struct Shelf {
    int y, h;
    int count = 0;           // places in the row
    std::vector<Span> free;  // by x, never touching one another
  };
  static void TakeFrom(Shelf& shelf, size_t span, int w);
  Shelf& Open(size_t at, int h);
  void MergeEmptyRows();

  int m_width, m_height;
  int m_top = 0;
  int m_count = 0;
  std::vector<Shelf> m_shelves;  // by y, covering [0, m_top) without gaps
};

}  // namespace sixfold

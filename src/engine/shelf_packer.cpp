#include "engine/shelf_packer.h"

#include <algorithm>

namespace sixfold {
namespace {
// Rows come in steps of this many pixels, so that rasters of nearly one height share a row.
constexpr int kRowStep = 8;
int RowHeight(int h) { return (h + kRowStep - 1) / kRowStep * kRowStep; }
}  // namespace

std::optional<ShelfPacker::Place> ShelfPacker::Add(int w, int h) {
  if (w <= 0 || h <= 0 || w > m_width || h > m_height) return std::nullopt;
  const int rowHeight = RowHeight(h);
  // The lowest row in use that has room and wastes no more than half the height again.
  Shelf* best = nullptr;
  size_t bestSpan = 0;
  for (Shelf& shelf : m_shelves) {
    if (shelf.count == 0 || shelf.h < h || shelf.h > rowHeight + rowHeight / 2) continue;
    if (best && shelf.h >= best->h) continue;
    for (size_t i = 0; i < shelf.free.size(); ++i)
      if (shelf.free[i].w >= w) {
        best = &shelf, bestSpan = i;
        break;
      }
  }
  if (!best) {
    // An empty row tall enough, cut to size; else a new row at the top.
    for (size_t i = 0; i < m_shelves.size() && !best; ++i)
      if (m_shelves[i].count == 0 && m_shelves[i].h >= rowHeight) best = &Open(i, rowHeight);
    if (!best && m_top + rowHeight <= m_height) {
      m_shelves.push_back({m_top, rowHeight, 0, {{0, m_width}}});
      m_top += rowHeight;
      best = &m_shelves.back();
    }
    if (!best) return std::nullopt;
    bestSpan = 0;
  }
  const Place place{best->free[bestSpan].x, best->y, w, h};
  TakeFrom(*best, bestSpan, w);
  ++best->count;
  ++m_count;
  return place;
}

void ShelfPacker::TakeFrom(Shelf& shelf, size_t span, int w) {
  Span& s = shelf.free[span];
  s.x += w, s.w -= w;
  if (s.w == 0) shelf.free.erase(shelf.free.begin() + std::ptrdiff_t(span));
}

// Cuts the empty row at `at` to `h`, leaving the rest of its height as an empty row below it.
ShelfPacker::Shelf& ShelfPacker::Open(size_t at, int h) {
  Shelf& shelf = m_shelves[at];
  if (shelf.h > h) {
    const Shelf rest{shelf.y + h, shelf.h - h, 0, {{0, m_width}}};
    shelf.h = h;
    m_shelves.insert(m_shelves.begin() + std::ptrdiff_t(at) + 1, rest);
  }
  return m_shelves[at];
}

void ShelfPacker::Remove(const Place& place) {
  auto it = std::find_if(m_shelves.begin(), m_shelves.end(), [&](const Shelf& s) { return s.y == place.y; });
  if (it == m_shelves.end() || it->count == 0) return;
  Shelf& shelf = *it;
  auto next = std::lower_bound(shelf.free.begin(), shelf.free.end(), place.x,
                               [](const Span& s, int x) { return s.x < x; });
  next = shelf.free.insert(next, {place.x, place.w});
  if (next + 1 != shelf.free.end() && next->x + next->w == (next + 1)->x) {
    next->w += (next + 1)->w;
    shelf.free.erase(next + 1);
  }
  if (next != shelf.free.begin() && (next - 1)->x + (next - 1)->w == next->x) {
    (next - 1)->w += next->w;
    shelf.free.erase(next);
  }
  --shelf.count;
  --m_count;
  if (shelf.count == 0) MergeEmptyRows();
}

// Neighbouring empty rows become one, and empty rows at the top give their height back.
void ShelfPacker::MergeEmptyRows() {
  for (size_t i = 0; i + 1 < m_shelves.size();) {
    if (m_shelves[i].count == 0 && m_shelves[i + 1].count == 0) {
      m_shelves[i].h += m_shelves[i + 1].h;
      m_shelves.erase(m_shelves.begin() + std::ptrdiff_t(i) + 1);
    } else {
      ++i;
    }
  }
  if (!m_shelves.empty() && m_shelves.back().count == 0) {
    m_top = m_shelves.back().y;
    m_shelves.pop_back();
  }
}

}  // namespace sixfold

/*
 * Finds the cheapest route between two cells, using straight-line distance both as step cost and
 * as estimate of the rest. Search keeps the nodes in a map that owns them and an open list, sorted
 * by F, that only points at them; it clears both first, so one object can search repeatedly.
 * FindPath runs the search and follows the parent links back from the end.
 */
#include "core/model/a_star.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace sixfold {

float A_STAR::Node::GetTraversalCost(Point a, Point b) {
  const float dx = float(b.X - a.X), dy = float(b.Y - a.Y);
  return std::sqrt(dx * dx + dy * dy);
}

// H must be set before this, because F is summed here.
void A_STAR::Node::SetParent(Node* parent) {
  parentNode = parent;
  G = parent->G + GetTraversalCost(Location, parent->Location);
  F = G + H;
}

// Cells outside the grid are included; Search filters them out. A diagonal step is judged by its
// target cell alone, so it may pass between two blocked cells.
std::vector<A_STAR::Point> A_STAR::GetAdjacentLocations(Point p) {
  return {{p.X - 1, p.Y - 1}, {p.X - 1, p.Y}, {p.X - 1, p.Y + 1}, {p.X, p.Y + 1},
          {p.X + 1, p.Y + 1}, {p.X + 1, p.Y}, {p.X + 1, p.Y - 1}, {p.X, p.Y - 1}};
}

// The parent matters only when the node is made here; a known node keeps the one it has.
A_STAR::Node* A_STAR::NodeAt(Point p, Node* parent) {
  Node probe;
  probe.Location = p;
  auto& slot = m_makeNodes[probe.Key()];
  if (!slot) {
    slot = std::make_unique<Node>();
    slot->Location = p;
    slot->H = Node::GetTraversalCost(p, SEARCH_SETTING.EndLocation);
    slot->SetParent(parent);
  }
  return slot.get();
}

bool A_STAR::Search() {
  m_openList.clear();
  m_makeNodes.clear();
  width = int32_t(SEARCH_SETTING.Map.size());
  // The first column's length stands for all, so the map must be rectangular.
  height = width > 0 ? int32_t(SEARCH_SETTING.Map[0].size()) : 0;
  auto start = std::make_unique<Node>();
  start->Location = SEARCH_SETTING.StartLocation;
  start->H = Node::GetTraversalCost(start->Location, SEARCH_SETTING.EndLocation);
  start->F = start->H;
  start->State = NodeState::Open;
  startNode = start.get();
  m_makeNodes[startNode->Key()] = std::move(start);
  OpenList_ADD(startNode);
  Node* last = nullptr;
  while (!m_openList.empty()) {
    last = m_openList.begin()->second;
    m_openList.erase(m_openList.begin());
    last->State = NodeState::Closed;
    // The distance is zero at the end cell alone, so this is the test for arrival.
    if (last->H == 0.f) break;
    for (const Point p : GetAdjacentLocations(last->Location)) {
      if (p.X < 0 || p.Y < 0 || p.X >= width || p.Y >= height ||
          !SEARCH_SETTING.Map[size_t(p.X)][size_t(p.Y)])
        continue;
      Node* node = NodeAt(p, last);
      if (node->State == NodeState::Closed) continue;
      if (node->State == NodeState::Open) {
        if (node->G > last->G + Node::GetTraversalCost(last->Location, p)) {
          node->SetParent(last);
          // The multimap cannot re-sort an entry, so the node is added again under its lower F.
          // The older entry stays, and when it comes up later the node is merely looked at once
          // more.
          OpenList_ADD(node);
        }
      } else {
        node->SetParent(last);
        node->State = NodeState::Open;
        OpenList_ADD(node);
      }
    }
  }
  return last && last->H == 0.f;
}

std::vector<A_STAR::Point> A_STAR::FindPath() {
  std::vector<Point> path;
  if (!Search()) return path;
  Node probe;
  probe.Location = SEARCH_SETTING.EndLocation;
  // Stops at the start, the one node without a parent, and so leaves it out. A start equal to the
  // end therefore gives an empty path, as a blocked route does.
  for (Node* node = m_makeNodes[probe.Key()].get(); node && node->parentNode; node = node->parentNode)
    path.push_back(node->Location);
  std::reverse(path.begin(), path.end());
  return path;
}

std::string A_STAR::RunSample() {
  SearchParameters parameters;
  parameters.StartLocation = {1, 2};
  parameters.EndLocation = {5, 2};
  parameters.Map.assign(7, std::vector<bool>(5, true));
  // Column 3 stays open only at y = 0, so the route has to pass through (3, 0).
  for (const Point wall : {Point{3, 4}, Point{3, 3}, Point{3, 2}, Point{3, 1}, Point{4, 1}})
    parameters.Map[size_t(wall.X)][size_t(wall.Y)] = false;
  A_STAR search(parameters);
  const std::vector<Point> path = search.FindPath();
  std::string text = std::string("길찾기[") + (path.empty() ? "막혔음" : "뚫렸음") + "]:\n";
  for (int32_t y = 4; y >= 0; --y) {
    for (int32_t x = 0; x < 7; ++x) {
      const Point p{x, y};
      char mark = '.';
      if (p == parameters.StartLocation)
        mark = 'S';
      else if (p == parameters.EndLocation)
        mark = 'E';
      else if (!parameters.Map[size_t(x)][size_t(y)])
        mark = '#';
      else if (std::find(path.begin(), path.end(), p) != path.end())
        mark = '*';
      text += '\t';
      text += mark;
    }
    text += '\n';
  }
  LogInfo("{}", text);
  return text;
}

}  // namespace sixfold

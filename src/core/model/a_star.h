// A* path search on a square grid with eight-way moves; a utility beside the puzzle core.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sixfold {

class A_STAR {
 public:
  struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const Point& other) const { return X == other.X && Y == other.Y; }
    Point operator-(const Point& other) const { return {X - other.X, Y - other.Y}; }
  };
  enum class NodeState : int32_t { Untested = 0, Open = 1, Closed = 2 };

  struct Node {
    Node* parentNode = nullptr;
    Point Location;
    float G = 0.f;
    float H = 0.f;
    float F = 0.f;
    NodeState State = NodeState::Untested;

    static float GetTraversalCost(Point a, Point b);
    // G = parent's G + the step, F = G + H.
    void SetParent(Node* parent);
    int32_t Key() const { return Location.X + Location.Y * 10000; }
  };

  struct SearchParameters {
    Point StartLocation;
    Point EndLocation;
    std::vector<std::vector<bool>> Map;  // [x][y]; true = passable
  };

  explicit A_STAR(SearchParameters parameters) : SEARCH_SETTING(std::move(parameters)) {}

  SearchParameters& Parameters() { return SEARCH_SETTING; }
  // The cells after the start up to the end; empty when there is no route.
  std::vector<Point> FindPath();
  bool Search();
  static std::vector<Point> GetAdjacentLocations(Point p);

  // The sample of the Part: a 7 x 5 grid with a wall, logged as a text picture; answers the log text.
  static std::string RunSample();

 private:
  Node* NodeAt(Point p, Node* parent);
  // Equal keys are taken in the order they were added (no key nudging).
  void OpenList_ADD(Node* node) { m_openList.emplace(node->F, node); }

  int32_t width = 0;
  int32_t height = 0;
  Node* startNode = nullptr;
  std::multimap<float, Node*> m_openList;
  std::unordered_map<int32_t, std::unique_ptr<Node>> m_makeNodes;
  SearchParameters SEARCH_SETTING;
};

}  // namespace sixfold

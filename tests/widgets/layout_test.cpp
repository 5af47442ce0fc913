// Layouts built from nodes: however deep they nest, each node is measured a bounded number of times, and what
// they build stands where their measures say.
#include "widgets/layout.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace sixfold {
namespace {

TEST(Layout, NestedContainersMeasureTheirLeavesAFewTimesWhateverTheDepth) {
  int measured = 0;
  const Node leaf{"Leaf",
                  [&measured] {
                    ++measured;
                    return Vec2(100, 40);
                  },
                  [](BuildContext& ctx) { return ctx.parent->AddChild("Leaf"); }};
  Node tree = leaf;
  for (int level = 0; level < 6; ++level)
    tree = level % 2 ? ui::Row({std::move(tree), ui::Space(10)}, 0)
                     : ui::Column({std::move(tree), ui::Space(10)}, 0);
  GameObject* root = Engine::Get().CreateRoot("Root");
  GameObject* built = tree.Build(root);
  // Its parent asks it once to measure itself and once to place it; a level above asks nothing again.
  EXPECT_LE(measured, 2);
  EXPECT_EQ(tree.Size(), Vec2(100, 70));
  ASSERT_TRUE(built);
  GameObject* deepest = built->FindDeep("Leaf");
  ASSERT_TRUE(deepest);
  // Each column puts its leaf at its top: the three columns' space of 10 below it lifts it by 15.
  EXPECT_FLOAT_EQ(deepest->WorldPosition().y - built->WorldPosition().y, 15.f);
  root->Destroy();
  Engine::Get().Frame();
}

}  // namespace
}  // namespace sixfold

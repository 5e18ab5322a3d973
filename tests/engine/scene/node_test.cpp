/*
 * Checks the arithmetic and the tree operations of nodes: world poses, rectangles that follow
 * their parent, reparenting, sibling order, searches and layers. Trees come from short markup, a
 * test changes one node, and the values read back from it or its relatives must match ones worked
 * out by hand. Vectors that pass through a rotation are compared with a small tolerance.
 */
#include <gmock/gmock.h>

#include "engine/scene/hierarchy.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_graph.h"
#include "support/core/printers.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

using NodeTest = EngineTest;

// A plain distance, so with angles 0 and 360 count as far apart.
MATCHER_P(IsAt, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST_F(NodeTest, WorldPoseFollowsTheParents) {
  Node& parent = Build(R"(<Node pos="10 0 0" rot="0 90 0" scale="2"><Node pos="0 0 1" rot="0 -120 0"/></Node>)");
  Node& child = parent.Child(0);
  // The child's (0, 0, 1) is doubled by the scale and turned by 90 degrees to (2, 0, 0), then
  // added to 10. Its angle is 90 - 120 = -30, given as 330.
  EXPECT_THAT(child.Position(), IsAt(Vec3(12, 0, 0)));
  EXPECT_THAT(parent.Forward(), IsAt(kRight));
  EXPECT_THAT(child.EulerAngles(), IsAt(Vec3(0, 330, 0)));

  const uint32_t version = child.WorldVersion();
  parent.SetLocalPositionY(5);
  // The child's version changes although only the parent was moved, so whoever caches a world pose
  // can tell that it is stale.
  EXPECT_NE(child.WorldVersion(), version);
  EXPECT_THAT(child.Position(), IsAt(Vec3(12, 5, 0)));

  child.SetPosition({10, 5, 4});
  // The point is 4 ahead of the parent in world space. Undoing the turn makes that (-4, 0, 0), and
  // halving it for the scale gives -2.
  EXPECT_THAT(child.LocalPosition(), IsAt(Vec3(-2, 0, 0)));
  child.LookAt({0, 5, 4});
  EXPECT_THAT(child.Forward(), IsAt(-kRight));
}

TEST_F(NodeTest, ANewParentKeepsTheWorldPoseUnlessToldOtherwise) {
  Node& from = Build(R"(<Node size="200 100"><Node anchor="fill" pos="3 4 5" rot="30"/></Node>)");
  Node& to = Build(R"(<Node size="50" pivot="left" pos="7 1 0" rot="0 90 0" scale="4"/>)");
  Node& node = from.Child(0);
  node.SetParent(&to);
  EXPECT_THAT(node.Position(), IsAt(Vec3(3, 4, 5)));
  EXPECT_THAT(node.Right(), IsAt(FromEuler({0, 0, 30}) * kRight));
  EXPECT_THAT(node.WorldScale(), IsAt(Vec3(1)));
  // The size is kept too, although the node is anchored to fill and its new parent is much
  // smaller.
  EXPECT_EQ(node.Size(), Vec2(200, 100));

  node.SetParent(&from, false);
  // With false the local values stay: 0.25 is what made up for the parent's scale of 4.
  EXPECT_THAT(node.LocalScale(), IsAt(Vec3(0.25f)));
  // The node is a child of from again, so this would close a loop.
  EXPECT_THROW(from.SetParent(&node), std::invalid_argument);
}

TEST_F(NodeTest, AParentScaledToNothingLeavesNumbers) {
  Node& flat = Build(R"(<Node scale="0"/>)");
  Node& node = Build(R"(<Node pos="1 2 3"/>)");
  // No local pose can keep the world pose here, since that would mean dividing by zero. The
  // results must still be finite once the parent has a size again.
  node.SetParent(&flat);
  flat.SetLocalScale(1);
  EXPECT_EQ(node.Position(), Vec3(0));
  EXPECT_EQ(node.WorldScale(), Vec3(1));
}

TEST_F(NodeTest, RectanglesFollowTheirParentsSize) {
  Node& parent =
      Build(R"(<Node size="100"><Node anchor="fill" margin="10"><Node dock="right" size="8"/></Node></Node>)");
  Node& edge = parent.Child(0).Child(0);
  // The middle node is 100 - 2 * 10 = 80 wide, so its right edge is 40 from the centre. At 300 it
  // is 280 wide and the edge is at 140.
  EXPECT_EQ(edge.Position().x, 40);
  parent.SetSize({300, 50});
  EXPECT_EQ(parent.Child(0).Size(), Vec2(280, 30));
  EXPECT_EQ(edge.Position().x, 140);
  EXPECT_EQ(edge.AnchoredPosition(), Vec2(0));
  edge.SetLocalPosition({0, 0, 0});
  // Local position counts from the parent's centre and anchored position from the right edge,
  // hence -140.
  EXPECT_EQ(edge.AnchoredPosition(), Vec2(-140, 0));
}

TEST_F(NodeTest, SiblingsChangePlaces) {
  Node& parent = Build(R"(<Node><For n="A B C D"><Node name="$n"/></For></Node>)");
  // The order goes from ABCD to BCAD, then DBCA, then DCAB.
  parent.At("A").SetSiblingIndex(2);
  parent.At("D").SetAsFirstSibling();
  parent.At("B").SetAsLastSibling();
  std::string order;
  for (const Node& child : parent.Children()) order += child.Name;
  EXPECT_EQ(order, "DCAB");
}

TEST_F(NodeTest, SearchesDifferInOrderAndInWhatTheySkip) {
  Node& root = Build(R"(
    <Node name="Root">
      <Node name="Arm"><Node name="Hand" tag="deep"/><Node name="Ring" active="false"/></Node>
      <Node name="Hand" tag="direct"/>
    </Node>)");
  // FindChild prefers a direct child to a deeper one and also finds inactive nodes.
  // FindChildComponent goes down each branch first, starts with the root itself and skips what is
  // inactive.
  EXPECT_EQ(FindChild(root, "Hand")->Tag, "direct");
  EXPECT_EQ(FindChildComponent(root, "Hand")->Tag, "deep");
  EXPECT_EQ(FindChildComponent(root, "Root"), &root);
  EXPECT_EQ(FindChild(root, "Ring"), root.Find("Arm/Ring"));
  EXPECT_FALSE(FindChildComponent(root, "Ring"));
  EXPECT_FALSE(FindChild(root, "hand"));
  EXPECT_EQ(G::SceneGraph().Find("Arm/Hand")->Tag, "deep");
  EXPECT_FALSE(G::SceneGraph().Find("Arm/Ring"));

  ChangeLayerRecursively(root, "UI");
  EXPECT_EQ(root.At("Arm/Ring").Layer(), Layers::kUi);
  // A node created under a parent takes over the parent's layer.
  EXPECT_EQ(Node::Create("New", &root).Layer(), Layers::kUi);
  EXPECT_THROW(SetLayerRecursive(root, 32), std::out_of_range);
}

TEST_F(NodeTest, AddChildResetsAllButTheRotation) {
  Node& parent = Build(R"(<Node pos="5 5 5" rot="0 90 0" scale="3"/>)");
  Node& child = Build(R"(<Node pos="1 1 1" scale="2"/>)");
  AddChild(parent, child);
  EXPECT_THAT(child.Position(), IsAt(Vec3(5)));
  EXPECT_EQ(child.LocalScale(), Vec3(1));
  // The parent is turned by 90 degrees, yet the child still faces forward: its world rotation is
  // what is kept.
  EXPECT_THAT(child.Forward(), IsAt(kForward));
}

}  // namespace
}  // namespace velmor

/*
 * Helpers that move, destroy, relabel and search nodes, plus a number conversion and a timed wait.
 * They keep no state of their own and work through the node interface and the fixed-step clock.
 */
#include "engine/scene/hierarchy.h"

#include <stdexcept>

#include "core/time/frame_time.h"
#include "engine/scene/layers.h"

namespace velmor {

void AddChild(Node& parent, Node& child) {
  // Read before the move, because the new parent's own rotation would otherwise alter it.
  const Quat rotation = child.Rotation();
  child.SetParent(&parent, false);
  child.SetRotation(rotation);
  child.SetLocalScale(1);
  child.SetLocalPosition(Vec3(0));
}

void DestroyChildAll(Node& node) {
  for (Node& child : node.Children() | std::views::reverse) child.Destroy();
}

void SetLayerRecursive(Node& node, int layer) {
  node.ForEach([layer](Node& each) { each.SetLayer(layer); }, Inactive::Include);
}

void ChangeLayerRecursively(Node& node, std::string_view layerName) {
  const auto layer = Layers::Find(layerName);
  // Checked before any node is touched, so an unknown name leaves the tree as it was.
  if (!layer) throw std::out_of_range("No such layer: " + std::string(layerName));
  SetLayerRecursive(node, *layer);
}

Node* FindChild(const Node& node, std::string_view name) {
  if (Node* direct = node.Find(name)) return direct;
  // Each child's whole subtree is finished before the next child, so a match at A/C/X is returned
  // before one at B/X.
  for (const Node& child : node.Children()) {
    if (Node* found = FindChild(child, name)) return found;
  }
  return nullptr;
}

Node* FindChildComponent(Node& node, std::string_view name) {
  return node.FindFirst([&](Node& other) { return other.Name == name; });
}

Vec3 ToVector3(std::span<const float> numbers) {
  const auto at = [&](size_t index) { return index < numbers.size() ? numbers[index] : 0.0f; };
  return {at(0), at(1), at(2)};
}

Task WaitForSecondsOnFixedStep(float seconds, std::function<bool()> cancelCondition) {
  const float end = G::Time().FixedTime() + seconds;
  // Tested before the first wait, so zero seconds ends at once. With steps of 0.02, a wait of 0.05
  // takes three.
  while (G::Time().FixedTime() < end) {
    co_await WaitForFixedStep{};
    if (cancelCondition && !cancelCondition()) break;
  }
}

}  // namespace velmor

// Small jobs on the node tree that screens, effects and the battle's picture have in common.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace velmor {

// Puts an existing node under `parent`, at its origin and at scale 1. It keeps its rotation in the world. For a new,
// empty child see `Node::Create`.
void AddChild(Node& parent, Node& child);

// From the last child to the first. Like any destruction it waits for the end of the frame.
void DestroyChildAll(Node& node);

// Inactive descendants too.
void SetLayerRecursive(Node& node, int layer);
// Throws for an unknown name.
void ChangeLayerRecursively(Node& node, std::string_view layerName);

// A direct child of that name, or at that path; failing that, the same search below each child in turn. Inactive nodes
// are searched too.
Node* FindChild(const Node& node, std::string_view name);

// The first of that name among the node and its active descendants.
Node* FindChildComponent(Node& node, std::string_view name);
template <class T>
T* FindChildComponent(Node& node, std::string_view name) {
  const Node* found = node.FindFirst([&](Node& other) { return other.Name == name && other.GetComponent<T>(); });
  return found ? found->GetComponent<T>() : nullptr;
}

// A position or rotation as data lists it: a missing number counts 0, and any after the third is ignored.
Vec3 ToVector3(std::span<const float> numbers);

// Waits on the fixed-step clock. A condition is asked after every step, and the wait ends once it is false.
Task WaitForSecondsOnFixedStep(float seconds, std::function<bool()> cancelCondition = {});

}  // namespace velmor

/*
 * Searches the tree from its roots, runs the hooks of each phase and frees what was destroyed.
 * Destroy only fills a queue, and FreeDestroyed empties it through the two Free methods. Both
 * finish components and expire references before any memory goes. Hooks may change the tree during
 * all this, so the loops work on copies or look again until nothing is left.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

namespace velmor {

Node* SceneGraph::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* found = nullptr;
  FindFirst([&](Node& node) {
    if (node.Name != path.substr(0, slash)) return false;
    found = slash == std::string_view::npos ? &node : node.Find(path.substr(slash + 1));
    // Node::Find also returns inactive nodes. Such a match is dropped, and the search goes on to
    // the next node with the first name.
    if (found && !found->ActiveInHierarchy()) found = nullptr;
    return found != nullptr;
  });
  return found;
}

Node* SceneGraph::FindFirst(const std::function<bool(Node&)>& test, Inactive inactive) const {
  for (Node& root : Roots()) {
    if (!root.ActiveSelf() && inactive == Inactive::Skip) continue;
    if (Node* found = root.FindFirst(test, inactive)) return found;
  }
  return nullptr;
}

void SceneGraph::RunFixedStep() {
  // Starts run before every phase, so a component added since the last one has started before its
  // first step.
  RunStarts();
  _fixedSteps.Run();
}

void SceneGraph::RunFrame() {
  RunStarts();
  _frames.Run();
}

void SceneGraph::RunAfterFrame() {
  RunStarts();
  _afterFrames.Run();
}

void SceneGraph::RunStarts() {
  while (!_starts.IsEmpty()) _starts.Run();
}

void SceneGraph::FreeDestroyed() {
  while (!_removedComponents.empty() || !_destroyedNodes.empty()) {
    // The queue is taken out first, because hooks run by Free may add to it; the outer loop then
    // picks up the additions. A reference is empty if its target already went with an ancestor.
    for (const auto& component : std::exchange(_removedComponents, {})) {
      if (component) Free(*component);
    }
    for (const auto& node : std::exchange(_destroyedNodes, {})) {
      if (node) Free(*node);
    }
  }
}

void SceneGraph::ClearScene(const Node* next) {
  for (Node& root : Roots()) {
    if (!root._isPersistent && &root != next) root.Destroy();
  }
  // The whole scene is still there while its deactivation hooks run.
  for (const auto& node : std::vector(_destroyedNodes)) {
    if (node) node->SetActive(false);
  }
  FreeDestroyed();
}

// What is kept across scenes serves the rest, so it goes last, the youngest first.
void SceneGraph::Clear() {
  ClearScene();
  while (!_roots.empty()) Free(*_roots.back());
}

void SceneGraph::Free(Node& node) {
  // Marked first, so that a hook which calls Destroy on this node does not queue it again.
  node._isDestroyed = true;
  node.SetActive(false);
  // A hook may add to the tree, or rescue part of it by giving it another parent.
  const auto unfinished = [&] {
    auto components = node.GetComponentsInChildren<Component>(Inactive::Include);
    std::erase_if(components, [](const Component* component) { return component->_isFinished; });
    return components;
  };
  for (auto components = unfinished(); !components.empty(); components = unfinished()) {
    for (Component* component : components) {
      // An earlier hook in this round may have moved the component's node out of the doomed tree,
      // and then it is spared.
      if (component->GetNode().IsWithin(node)) component->Finish();
    }
  }
  // All references into the tree are emptied before anything is deleted, so no destructor can
  // reach a half-deleted neighbour through one.
  for (const Component* component : node.GetComponentsInChildren<Component>(Inactive::Include)) component->ExpireRefs();
  node.ForEach([](const Node& doomed) { doomed.ExpireRefs(); }, Inactive::Include);
  // The returned owner is discarded, which deletes the node and all below it.
  node.Detach();
}

void SceneGraph::Free(Component& component) {
  component.Finish();
  component.ExpireRefs();
  Node& node = component.GetNode();
  const auto place = std::ranges::find(node._components, &component, &std::unique_ptr<Component>::get);
  // Keeps the component alive until the function ends, after it has left the list and the parent
  // has been told.
  const auto owned = std::move(*place);
  node._components.erase(place);
  if (node.Parent()) node.Parent()->NotifyChildrenChanged();
}

}  // namespace velmor

// The root of a tree that is still being put together. It is inactive, so no hook runs until every field and reference
// is in place, and the tree vanishes without a trace when building it throws.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/node.h"

namespace velmor {

class UnfinishedNode {
 public:
  UnfinishedNode(std::string name, Node* parent) : _node(&Node::Create(std::move(name), parent)) {
    _node->SetActive(false);
  }
  UnfinishedNode(const UnfinishedNode&) = delete;
  UnfinishedNode& operator=(const UnfinishedNode&) = delete;
  ~UnfinishedNode() {
    if (_node) _node->Detach();
  }

  Node& operator*() const { return *_node; }

  Node& Finish(bool active) {
    Node& node = *std::exchange(_node, nullptr);
    node.SetActive(active);
    return node;
  }

 private:
  Node* _node;
};

}  // namespace velmor

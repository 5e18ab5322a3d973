// How a test says which node it means: by a path, by the text it shows, or by the node or a component itself. Only
// active nodes match. A path may leave out any ancestors, so "ShopPage/BuyButton" is a "BuyButton" anywhere below a
// "ShopPage".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace velmor {

class Selector {
 public:
  Selector(const std::string& path);
  Selector(const char* path) : Selector(std::string(path)) {}
  Selector(Node& node);
  Selector(const Component& component) : Selector(component.GetNode()) {}
  Selector(std::string description, std::function<bool(const Node&)> test)
      : _description(std::move(description)), _test(std::move(test)) {}

  // Narrows the search to what lies in or below a match of `scope`.
  Selector In(const Selector& scope) const;

  // In tree order.
  std::vector<Node*> Matches() const;
  const std::string& Description() const { return _description; }

 private:
  std::string _description;
  std::function<bool(const Node&)> _test;
};

// A label whose text, without rich-text tags, is or contains this.
Selector ByText(const std::string& text);
Selector ByTextContaining(const std::string& fragment);

// The text of the node's own label, without rich-text tags. Empty when it has none.
std::string ShownText(const Node& node);

}  // namespace velmor

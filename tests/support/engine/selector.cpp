/*
 * Reduces each way of naming a node to a description and a test on one node, which Matches runs
 * over the scene graph. In combines two such tests, and the text selectors compare what ShownText
 * gives.
 */
#include "support/engine/selector.h"

#include "core/logging/console.h"
#include "core/text/strings.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_graph.h"

namespace velmor {
namespace {

bool EndsPath(const Node& node, std::string_view path) {
  auto names = Split(path, '/');
  if (node.Name != names.back()) return false;
  // Climbs from the node and strikes off names from the back, skipping ancestors that do not fit.
  // For ShopPage/Panel/BuyButton, the path "ShopPage/BuyButton" loses BuyButton, passes over Panel
  // and loses ShopPage, so nothing is left and it matches.
  for (const Node* step = &node; step && !names.empty(); step = step->Parent()) {
    if (step->Name == names.back()) names.pop_back();
  }
  return names.empty();
}

}  // namespace

Selector::Selector(const std::string& path)
    : Selector(path, [path](const Node& node) { return EndsPath(node, path); }) {}

Selector::Selector(Node& node)
    : Selector(node.Path(), [wanted = Ref(&node)](const Node& it) { return wanted == &it; }) {}

Selector Selector::In(const Selector& scope) const {
  return {_description + " in " + scope._description, [test = _test, scope](const Node& node) {
            if (!test(node)) return false;
            // Starts at the node itself, so a node that matches the scope counts as inside it.
            const Node* step = &node;
            while (step && !scope._test(*step)) step = step->Parent();
            return step != nullptr;
          }};
}

std::vector<Node*> Selector::Matches() const {
  std::vector<Node*> matches;
  G::SceneGraph().FindFirst([&](Node& node) {
    if (_test(node)) matches.push_back(&node);
    // False keeps the search going past each match.
    return false;
  });
  return matches;
}

Selector ByText(const std::string& text) {
  return {"the text \"" + text + "\"", [text](const Node& node) { return ShownText(node) == text; }};
}

Selector ByTextContaining(const std::string& fragment) {
  return {"a text with \"" + fragment + "\"",
          [fragment](const Node& node) { return Contains(ShownText(node), fragment); }};
}

std::string ShownText(const Node& node) {
  const auto* label = node.GetComponent<Label>();
  if (!label || !label->Enabled()) return "";
  return label->RichText ? Console::StripTags(label->Text) : label->Text;
}

}  // namespace velmor

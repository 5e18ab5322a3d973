/*
 * Turns a template's markup into a tree of blueprints in which no widgets, includes, loops, slots,
 * styles or parameters are left. Expand handles one element and returns a list, since a condition
 * may leave none and a loop may give several. Widgets and included templates both go through
 * ExpandUse, which opens a new scope, expands the definition in it and then applies what the user
 * of it wrote. What is written at the place of use is expanded in the outer scope, so it never
 * sees the definition's parameters.
 */
#include "engine/scene/templates/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "core/text/strings.h"
#include "engine/scene/attribute.h"
#include "engine/scene/templates/parameters.h"

namespace velmor {
namespace {

// Bounds the recursion in Resolve. A style that names itself gets to depth 17 and fails there
// instead of recursing forever.
constexpr int kMaxStyleDepth = 16;

using Settings = std::vector<Setting>;
using Blueprints = std::vector<Blueprint>;
// The children written inside a widget or an include, by the slot they are meant for; "" is the main one.
using Slots = std::map<std::string, Blueprints>;

// What the elements of one widget, template or loop round can see.
struct Scope {
  // Filled by ExpandUse and, within a loop, by each round. A definition starts with none of its
  // user's values.
  Parameters Values;
  // Borrowed from the ExpandUse call that is running. Copies of a scope share it, so what one
  // round of a loop takes is gone for the next.
  Slots* Content = nullptr;
  // The widgets and templates being expanded. Inside a widget its own name means the component of that name.
  std::vector<std::string> Open;

  bool IsOpen(std::string_view name) const { return std::ranges::find(Open, name) != Open.end(); }
};

// Replaces a setting of the same name, except that lists of components add up.
void Put(Settings& settings, Setting setting) {
  const auto old = std::ranges::find(settings, setting.Name, &Setting::Name);
  if (old != settings.end()) {
    // An old "Image" and a new "Button" become "Image Button", where any other setting keeps the
    // new value alone.
    if (setting.Name == "with") setting.Value = old->Value + " " + setting.Value;
    settings.erase(old);
  }
  settings.push_back(std::move(setting));
}

std::optional<std::string> Take(Settings& settings, std::string_view name) {
  const auto found = std::ranges::find(settings, name, &Setting::Name);
  if (found == settings.end()) return std::nullopt;
  std::string value = std::move(found->Value);
  // Removed as well as returned, so that what is left in the list can be applied as ordinary
  // settings.
  settings.erase(found);
  return value;
}

template <class T>
void Append(std::vector<T>& list, std::vector<T> more) {
  std::ranges::move(more, std::back_inserter(list));
}

void Apply(Blueprint& node, Settings settings) {
  if (auto name = Take(settings, "name")) node.Name = std::move(*name);
  const std::string components = Take(settings, "with").value_or("");
  for (const std::string_view component : SplitAny(components)) {
    // A component named twice is added once, at its first place: a node with Image that is given
    // "Button Image" ends up with Image, Button.
    if (std::ranges::find(node.Components, component) == node.Components.end()) node.Components.emplace_back(component);
  }
  for (Setting& setting : settings) Put(node.Settings, std::move(setting));
}

// As with references, each name may lie at any depth and the nearest wins.
Blueprint* FindBelow(Blueprint& root, std::string_view path) {
  const auto [name, rest] = SplitOnce(path, '/');
  // Searches level by level, so nearer nodes come first. For "Panel/Buy" it takes the nearest
  // Panel that has a Buy somewhere below; a Panel without one is passed over. The root itself is
  // not matched.
  for (std::deque<Blueprint*> queue{&root}; !queue.empty(); queue.pop_front()) {
    for (Blueprint& child : queue.front()->Children) {
      Blueprint* found = child.Name != name ? nullptr : rest.empty() ? &child : FindBelow(child, rest);
      if (found) return found;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

bool IsTrue(const Setting& condition, const Scope& scope) {
  const auto value = Substitute(condition, scope.Values);
  // A missing value, an empty one and "false" count as false. Everything else is true, even "0".
  return value && !value->Value.empty() && value->Value != "false";
}

bool IsWanted(const Markup& element, const Scope& scope) {
  return std::ranges::all_of(element.Attributes, [&](const Setting& setting) {
    return setting.Name == "if" ? IsTrue(setting, scope) : setting.Name != "unless" || !IsTrue(setting, scope);
  });
}

class Expander {
 public:
  Expander(AssetSource& assets, Theme& theme) : _assets(assets), _theme(theme) {}

  Blueprint ExpandFile(std::string_view name, std::string_view xml, const Markup& use, Settings settings,
                       const Scope& scope) {
    Markup definition = Markup::Parse(std::string(name) + std::string(kTemplateExtension), xml);
    // A file may hold just a node. It is then wrapped as the only child of a definition without
    // parameters.
    if (definition.Name != "Template") definition = {.Children = {definition}, .Where = definition.Where};
    if (!definition.Children.empty() && !definition.Children.front().Find("name")) {
      // "Shop/Row" gives the name "Row". Without a slash, rfind returns npos, and adding 1 wraps
      // to 0, which keeps the whole name.
      const std::string baseName(name.substr(name.rfind('/') + 1));
      definition.Children.front().Attributes.push_back({"name", baseName, definition.Where});
    }
    return ExpandUse(name, definition, use, std::move(settings), scope);
  }

 private:
  Blueprints ExpandChildren(const Markup& parent, const Scope& scope) {
    Blueprints nodes;
    for (const Markup& child : parent.Children) Append(nodes, Expand(child, scope));
    return nodes;
  }

  Blueprints Expand(const Markup& element, const Scope& scope) {
    if (!IsWanted(element, scope)) return {};
    if (element.Name == "For") return ExpandLoop(element, scope);
    if (element.Name == "Slot") return ExpandSlot(element, scope);
    // ExpandUse handles the overrides of a widget or include itself, so one that arrives here
    // stands in the wrong place.
    if (element.Name == "Override") element.Where.Fail("<Override> belongs directly in a widget or an <Include>");
    Blueprints nodes;
    nodes.push_back(ExpandNode(element, scope));
    return nodes;
  }

  Blueprint ExpandNode(const Markup& element, const Scope& scope) {
    Settings settings = Resolve(element, scope);
    if (element.Name == "Include") return ExpandInclude(element, std::move(settings), scope);

    if (const Markup* widget = scope.IsOpen(element.Name) ? nullptr : _theme.FindWidget(element.Name)) {
      // If neither the use nor the definition's root has a name, the node is called after the
      // widget, not after the element at the definition's root.
      const bool isNamed = std::ranges::find(settings, "name", &Setting::Name) != settings.end() ||
                           (!widget->Children.empty() && widget->Children.front().Find("name"));
      if (!isNamed) Put(settings, {"name", element.Name});
      return ExpandUse(element.Name, *widget, element, std::move(settings), scope);
    }
    Blueprint node{.Name = element.Name, .Children = ExpandChildren(element, scope), .Where = element.Where};
    // The name is not checked here; the builder reports one that is no registered component.
    if (element.Name != "Node") node.Components.push_back(element.Name);
    Apply(node, std::move(settings));
    return node;
  }

  Blueprint ExpandInclude(const Markup& element, Settings settings, const Scope& scope) {
    const auto name = Take(settings, "template");
    if (!name) element.Where.Fail("<Include> needs the attribute template");
    // Open lists the whole chain of uses, so a template that comes back to itself through others
    // is caught too.
    if (scope.IsOpen(*name)) element.Where.Fail(*name + " includes itself");
    const auto xml = _assets.Read(*name + std::string(kTemplateExtension));
    if (!xml) element.Where.Fail("there is no template " + *name);
    return ExpandFile(*name, *xml, element, std::move(settings), scope);
  }

  // The definition's attributes are its parameters; whatever else the use sets goes to the definition's root.
  Blueprint ExpandUse(std::string_view name, const Markup& definition, const Markup& use, Settings settings,
                      const Scope& outer) {
    Slots content = CollectContent(use, outer);
    Scope inner{.Content = &content, .Open = outer.Open};
    inner.Open.emplace_back(name);
    for (const Setting& parameter : definition.Attributes) {
      // Defaults are filled in from the parameters before them, so one may build on an earlier one
      // but not on a later one.
      const auto fallback = Substitute(parameter, inner.Values);
      // Taking the value keeps a parameter from also being set on the root node.
      inner.Values[parameter.Name] = Take(settings, parameter.Name).value_or(fallback ? fallback->Value : "");
    }

    Blueprints roots = ExpandChildren(definition, inner);
    if (roots.size() != 1) definition.Where.Fail("there must be exactly one root node");
    Blueprint& root = roots.front();
    // The outermost template has no use in a file, so its root keeps its own place for messages.
    if (use.Where.File) root.Where = use.Where;
    // Applied after the definition is expanded, so the values given by the use win. Overrides
    // follow and win over both.
    Apply(root, std::move(settings));
    for (const Markup& child : use.Children) {
      if (child.Name == "Override" && IsWanted(child, outer)) Override(root, child, outer);
    }
    // Slots have taken their content by now. What remains for the main slot goes below the root,
    // after the overrides, which therefore cannot reach it; what remains for a named slot had no
    // slot to go to.
    for (auto& [slot, nodes] : content) {
      if (!slot.empty()) use.Where.Fail(fmt::format("{} has no slot {}", name, slot));
      Append(root.Children, std::move(nodes));
    }
    // The root is a reference into the list, so without the move it would be copied with its whole
    // tree.
    return std::move(root);
  }

  Slots CollectContent(const Markup& use, const Scope& scope) {
    Slots content;
    for (const Markup& child : use.Children) {
      // The entry is made even if a condition drops the child. The slot then stays empty and does
      // not fall back on its default children.
      if (child.Name != "Override") Append(content[std::string(child.Find("slot").value_or(""))], Expand(child, scope));
    }
    return content;
  }

  Blueprints ExpandSlot(const Markup& slot, const Scope& scope) {
    // Extracting hands the content to the first slot of that name. A later one of the same name
    // shows its own children.
    auto content = scope.Content->extract(std::string(slot.Find("name").value_or("")));
    return content ? std::move(content.mapped()) : ExpandChildren(slot, scope);
  }

  void Override(Blueprint& root, const Markup& element, const Scope& scope) {
    Settings settings = Resolve(element, scope);
    const std::string path = Take(settings, "path").value_or("");
    Blueprint* node = FindBelow(root, path);
    if (!node) element.Where.Fail(fmt::format("there is no node \"{}\" in {}", path, root.Name));
    Apply(*node, std::move(settings));
    // New children are added after those that the node already has.
    Append(node->Children, ExpandChildren(element, scope));
  }

  // Every attribute is a list, and round n sees the nth item of each.
  Blueprints ExpandLoop(const Markup& loop, const Scope& scope) {
    std::vector<Scope> rounds;
    for (const Setting& list : Resolve(loop, scope)) {
      const auto items = Attribute{list.Value}.Items();
      // The first list fixes the number of rounds, and each round starts from a copy of the outer
      // scope. Lists of three names and three icons give three rounds, the second with the second
      // name and icon.
      if (rounds.empty()) rounds.assign(items.size(), scope);
      if (items.size() != rounds.size()) list.Where.Fail("the lists of a <For> must be equally long");
      for (size_t i = 0; i < items.size(); ++i) rounds[i].Values[list.Name] = items[i];
    }
    Blueprints nodes;
    for (const Scope& round : rounds) Append(nodes, ExpandChildren(loop, round));
    return nodes;
  }

  // The element's styles and then its own attributes, with the parameters filled in.
  Settings Resolve(const Markup& element, const Scope& scope, int styleDepth = 0) {
    Settings own;
    for (const Setting& setting : element.Attributes) {
      // These direct the expansion and are read elsewhere, so they must not reach a node as
      // settings.
      if (setting.Name == "if" || setting.Name == "unless" || setting.Name == "slot") continue;
      // An attribute for which Substitute gives nothing is left out, so a value set by a style or
      // definition stays.
      if (auto value = Substitute(setting, scope.Values)) own.push_back(std::move(*value));
    }
    Settings all;
    const std::string styles = Take(own, "style").value_or("");
    for (const std::string_view name : SplitAny(styles)) {
      const Markup* style = _theme.FindStyle(name);
      if (!style) element.Where.Fail("there is no style " + std::string(name));
      if (styleDepth > kMaxStyleDepth) element.Where.Fail("the style is based on itself");
      // Styles are resolved in an empty scope and cannot use parameters. Later ones replace what
      // earlier ones set, and the element's own attributes come last and win.
      for (Setting& setting : Resolve(*style, {}, styleDepth + 1)) Put(all, std::move(setting));
    }
    for (Setting& setting : own) Put(all, std::move(setting));
    return all;
  }

  AssetSource& _assets;
  Theme& _theme;
};

}  // namespace

Blueprint ExpandTemplate(std::string_view name, AssetSource& assets, Theme& theme) {
  const std::string xml = assets.Require(std::string(name) + std::string(kTemplateExtension));
  // The empty use sets nothing, so every parameter of the template gets its default.
  return Expander(assets, theme).ExpandFile(name, xml, {}, {}, {});
}

}  // namespace velmor

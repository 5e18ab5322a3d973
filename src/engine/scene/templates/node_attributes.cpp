/*
 * Applies the attributes that set up the node itself rather than a component. `kAttributes` pairs
 * each name with a function that parses the text and calls the node's setters, and
 * `NodeAttributes` hands that table out. `IsNodeAttribute` decides whether a name belongs to the
 * table or to a component's field.
 */
#include "engine/scene/templates/node_attributes.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

namespace velmor {
namespace {

// Two corners as fractions of the parent's rectangle, from bottom-left (0, 0) to top-right (1, 1).
// Without `Max` they coincide, and the node does not stretch.
struct Anchors {
  std::string_view Name;
  Vec2 Min;
  Vec2 Max = Min;

  Vec2 Middle() const { return (Min + Max) / 2.0f; }
};

constexpr Anchors kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}},
    {"left", {0, 0.5f}},
    {"right", {1, 0.5f}},
    {"top", {0.5f, 1}},
    {"bottom", {0.5f, 0}},
    {"top-left", {0, 1}},
    {"top-right", {1, 1}},
    {"bottom-left", {0, 0}},
    {"bottom-right", {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},
    {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
};

template <class T>
T Read(const Attribute& attribute, T value = {}) {
  ReadAttribute(attribute, value);
  return value;
}

Anchors ReadAnchors(const Attribute& attribute) {
  const auto named = std::ranges::find(kNamedAnchors, attribute.Text, &Anchors::Name);
  if (named != std::end(kNamedAnchors)) return *named;
  if (attribute.Text.empty() || std::isalpha(static_cast<unsigned char>(attribute.Text.front()))) {
    attribute.Reject("a place such as top-left, center, fill or fill-top, or numbers");
  }
  const auto numbers = Read<Vec4>(attribute);
  return {{}, {numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ApplyAnchor(const Attribute& attribute, Node& node) {
  const Anchors anchors = ReadAnchors(attribute);
  node.SetAnchors(anchors.Min, anchors.Max);
}

// `Middle` turns a range into one point: `fill` gives (0.5, 0.5) and `fill-top` gives (0.5, 1).
void ApplyPivot(const Attribute& attribute, Node& node) { node.SetPivot(ReadAnchors(attribute).Middle()); }

void ApplyDock(const Attribute& attribute, Node& node) {
  ApplyAnchor(attribute, node);
  ApplyPivot(attribute, node);
}

// Left, top, right, bottom. It only concerns the axes along which the node stretches.
void ApplyMargin(const Attribute& attribute, Node& node) {
  const auto margin = Read<Vec4>(attribute);
  const auto stretches = glm::notEqual(node.AnchorMin(), node.AnchorMax());
  // With "10 20 30 40" on a node that stretches both ways, the offsets become (10, 40) and (-30,
  // -20): right and top margins point inwards, hence the minus. An axis whose anchors coincide
  // keeps the offsets it had.
  node.SetOffsets(glm::mix(node.OffsetMin(), Vec2(margin.x, margin.w), stretches),
                  glm::mix(node.OffsetMax(), -Vec2(margin.z, margin.y), stretches));
}

void ApplyLayer(const Attribute& attribute, Node& node) {
  const auto layer = Layers::Find(attribute.Text);
  if (!layer) attribute.Reject("the name of a layer");
  node.SetLayer(*layer);
}

// `dock` comes first so that a written `anchor` or `pivot` can replace its half of the result.
// `margin` reads the anchors and keeps some of the old offsets, so it has to follow those three as
// well as `size` and `pos`.
constexpr NodeAttribute kAttributes[] = {
    {"dock", ApplyDock},
    {"anchor", ApplyAnchor},
    {"pivot", ApplyPivot},
    {"size", [](const Attribute& value, Node& node) { node.SetSizeDelta(Read<Vec2>(value)); }},
    {"pos", [](const Attribute& value, Node& node) { node.SetAnchoredPosition3D(Read<Vec3>(value)); }},
    {"margin", ApplyMargin},
    {"rot", [](const Attribute& value, Node& node) { node.SetLocalEulerAngles(ReadAngles(value)); }},
    {"scale", [](const Attribute& value, Node& node) { node.SetLocalScale(Read(value, Vec3(1))); }},
    {"layer", ApplyLayer},
    {"tag", [](const Attribute& value, Node& node) { node.Tag = value.Text; }},
    {"active", [](const Attribute& value, Node& node) { node.SetActive(Read<bool>(value)); }},
};

}  // namespace

// "90" becomes (0, 0, 90), a turn about z; any other count of numbers is read as a `Vec3`.
Vec3 ReadAngles(const Attribute& attribute) {
  return attribute.Numbers().size() == 1 ? Vec3(0, 0, Read<float>(attribute)) : Read<Vec3>(attribute);
}

bool IsNodeAttribute(const Node& node, std::string_view name) {
  if (std::ranges::find(kAttributes, name, &NodeAttribute::Name) == std::end(kAttributes)) return false;
  const auto [holder, field] = FindMember(node, name);
  // The first component's own field wins, unless it is bound by name. The test for `field` has to
  // stay first, as `Operations` is read through it.
  return !field || holder != node.Components().front().get() || field->Operations->BindByName;
}

std::span<const NodeAttribute> NodeAttributes() { return kAttributes; }

}  // namespace velmor

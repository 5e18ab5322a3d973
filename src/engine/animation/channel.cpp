/*
 * Opens a named property of a node as a channel, which turns text into numbers and writes numbers
 * back. `OpenProperty` tries the pose names first and then the members of the node's components,
 * so a pose name hides a member called the same. An absolute channel starts with the property's
 * present value, a relative one with its neutral rest.
 */
#include "engine/animation/channel.h"

#include <stdexcept>

#include "engine/scene/component_registry.h"
#include "engine/scene/templates/node_attributes.h"

namespace velmor {
namespace {

Vec4 ParseOffset(std::string_view text) { return {ParseAttribute<Vec3>(text), 0}; }
Vec4 ParseFactor(std::string_view text) { return {ParseAttribute(text, Vec3(1)), 0}; }
Vec4 ParseAngles(std::string_view text) { return {ReadAngles({text}), 0}; }
Vec4 ParseFlag(std::string_view text) { return Vec4(ParseAttribute<bool>(text) ? 1 : 0); }

template <class Write>
Channel Absolute(Vec4 (*parse)(std::string_view), Vec3 value, Write write) {
  return {
      .Parse = parse, .Write = [write = std::move(write)](Vec4 numbers) { write(Vec3(numbers)); }, .Value = {value, 0}};
}

template <class Write>
Channel Relative(Vec4 (*parse)(std::string_view), Vec3 rest, Write write) {
  Channel channel = Absolute(parse, rest, std::move(write));
  channel.Rest = channel.Value;
  return channel;
}

// The writers hold the node by reference, which is why `Channel::Set` checks `Target` before it
// calls `Write`.
std::optional<Channel> OpenPose(Node& node, std::string_view property) {
  const Vec3 position = node.AnchoredPosition3D();
  const Quat rotation = node.LocalRotation();
  const Vec3 scale = node.LocalScale();
  if (property == "pos") return Absolute(ParseOffset, position, [&node](Vec3 v) { node.SetAnchoredPosition3D(v); });
  if (property == "rot")
    return Absolute(ParseAngles, ToEuler(rotation), [&node](Vec3 v) { node.SetLocalEulerAngles(v); });
  if (property == "scale") return Absolute(ParseFactor, scale, [&node](Vec3 v) { node.SetLocalScale(v); });
  // Where size is no attribute of this node, the name falls through to its components.
  if (property == "size" && IsNodeAttribute(node, property))
    return Absolute(ParseOffset, {node.SizeDelta(), 0}, [&node](Vec3 v) { node.SetSizeDelta(v); });
  // The flag counts as set from 1 upwards. Fading from on to off gives 0.9 at weight 0.1 and so
  // switches off almost at once, while off to on waits for the full weight.
  if (property == "active")
    return Absolute(ParseFlag, Vec3(node.ActiveSelf()), [&node](Vec3 v) { node.SetActive(v.x >= 1); });
  // Adds to the position captured when the channel was opened, not to the current one, so repeated
  // writes do not pile up: 20 on a position of 100 gives 120 each time.
  if (property == "move")
    return Relative(ParseOffset, Vec3(0), [=, &node](Vec3 v) { node.SetAnchoredPosition3D(position + v); });
  if (property == "turn")
    return Relative(ParseAngles, Vec3(0), [=, &node](Vec3 v) { node.SetLocalRotation(rotation * FromEuler(v)); });
  if (property == "grow") return Relative(ParseFactor, Vec3(1), [=, &node](Vec3 v) { node.SetLocalScale(scale * v); });
  return std::nullopt;
}

Channel OpenMember(Component& component, const Member& member) {
  const ValueOperations& operations = *member.Operations;
  Channel channel{.Parse = operations.ParseNumbers};
  // The component may go while its node stays, which `Channel::Set` does not notice, so the writer
  // checks a reference of its own.
  channel.Write = [&member, holder = Ref(&component)](Vec4 numbers) {
    if (!holder) return;
    member.Visit(*holder, Member::Access::Change, [&](void* value) { member.Operations->FromNumbers(numbers, value); });
  };
  member.Visit(component, Member::Access::Look, [&](void* value) { channel.Value = operations.ToNumbers(value); });
  return channel;
}

Channel OpenProperty(Node& node, std::string_view property) {
  if (auto pose = OpenPose(node, property)) return std::move(*pose);
  const auto [component, member] = FindMember(node, property);
  if (!member || !member->Operations->ToNumbers)
    throw std::invalid_argument("the node has no such property to animate");
  return OpenMember(*component, *member);
}

}  // namespace

Channel Channel::Open(Node& node, std::string_view property) {
  Channel channel = OpenProperty(node, property);
  channel.Target = &node;
  channel.Property = property;
  return channel;
}

}  // namespace velmor

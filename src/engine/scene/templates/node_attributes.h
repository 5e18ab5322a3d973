// The attributes that every node has, whatever its components: its rectangle, pose, layer, tag and active flag.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/attribute.h"
#include "engine/scene/node.h"

namespace velmor {

struct NodeAttribute {
  std::string_view Name;
  void (*Apply)(const Attribute&, Node&);
};

// Euler angles; a single one turns a canvas node in its plane.
Vec3 ReadAngles(const Attribute& attribute);

// False where the node's first component has a value of that name, as a cube has a size of its own.
bool IsNodeAttribute(const Node& node, std::string_view name);

// In the order in which they must be applied, whatever the order they are written in.
std::span<const NodeAttribute> NodeAttributes();

}  // namespace velmor

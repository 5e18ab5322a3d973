// One property of one node that clips can drive, handled as up to four numbers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/math/vector.h"
#include "engine/scene/node.h"

namespace velmor {

struct Channel {
  Ref<Node> Target;
  std::string Property;
  std::function<Vec4(std::string_view)> Parse;
  std::function<void(Vec4)> Write;
  // What was last written; at first the property's own value.
  Vec4 Value{0};
  // A relative property goes back to this when the playing clip does not drive it. Others stay as they were left.
  std::optional<Vec4> Rest;

  // "pos", "rot", "scale", "size" and "active"; "move", "turn" and "grow", which are relative to the node's pose at
  // this moment; or a number, vector, colour or flag in the table of one of its components. Throws for anything else.
  static Channel Open(Node& node, std::string_view property);

  void Set(Vec4 value) {
    Value = value;
    if (Target) Write(value);
  }
};

}  // namespace velmor

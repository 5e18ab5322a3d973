// Keyframe animation as it is read from a ".clip" file: for each node and property a list of timed values, and events
// that call handlers by name. A clip knows nodes only by name, so one file can serve many templates.
// docs/templates.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/math/vector.h"
#include "engine/animation/ease.h"
#include "engine/scene/templates/markup.h"

namespace velmor {

struct Clip {
  struct Key {
    float Time = 0;
    // Still text, because only the property can tell how to read it.
    std::string Value;
    // Of the way from the key before to this one.
    Ease Curve = Ease::Linear;
  };

  struct Track {
    std::string NodePath;
    std::string Property;
    // Left out where there is no such node.
    bool IsOptional = false;
    std::vector<Key> Keys;
    Origin Where;
  };

  struct Event {
    float Time = 0;
    std::string Call;
    Origin Where;
  };

  std::string Name;
  float Length = 0;
  bool Loops = false;
  std::vector<Track> Tracks;
  // In order of time.
  std::vector<Event> Events;
};

// Throws `ContentError`.
std::vector<Clip> ReadClips(std::string file, std::string_view xml);

}  // namespace velmor

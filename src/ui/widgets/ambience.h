// Two touches of life that a template can put on a node: a sound as it appears, and a picture that drifts.
#pragma once

#include <string>

#include "core/records/enum_table.h"
#include "engine/scene/component.h"

namespace velmor {

class UIEventSound : public Component {
 public:
  VELMOR_NESTED_ENUM(EventType, int, None, WhenEnabled);
  VELMOR_COMPONENT(UIEventSound, Component, Event, Sound)

  EventType Event = EventType::WhenEnabled;
  // An audio id.
  std::string Sound;

 private:
  void OnEnable() override;
};

// Slides the picture of the node's image sideways, round and round.
class ScrollScript : public Component {
 public:
  VELMOR_COMPONENT(ScrollScript, Component, Speed)

  // Whole pictures a second.
  float Speed = 0;

 private:
  void OnFrame() override;
};

}  // namespace velmor

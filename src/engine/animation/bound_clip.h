// A clip fitted to one tree of nodes: its tracks lead to channels, its keys are numbers and its events are handlers.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/clip.h"
#include "engine/scene/connection.h"

namespace velmor {

struct BoundClip {
  struct Track {
    const Clip::Track* Source;
    size_t ChannelIndex;
    // One for each key.
    std::vector<Vec4> Values;

    Vec4 Sample(float time) const;
  };

  std::shared_ptr<const Clip> Source;
  std::vector<Track> Tracks;
  // One for each event.
  std::vector<Handler> Handlers;
  float Speed = 1;

  // Adds to `channels` those that no other clip has opened yet. Throws `ContentError` for a missing node, property or
  // handler.
  static BoundClip Bind(std::shared_ptr<const Clip> clip, Node& root, std::deque<Channel>& channels);
};

}  // namespace velmor

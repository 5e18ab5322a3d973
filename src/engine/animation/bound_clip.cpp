/*
 * Turns a parsed clip into one that can be sampled for a particular tree of nodes. `Bind` finds
 * the nodes, channels and handlers and parses the key texts once, reporting failures at their
 * place in the file. `Track::Sample` then interpolates the parsed values.
 */
#include "engine/animation/bound_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/binding.h"

namespace velmor {
namespace {

size_t OpenChannel(Node& node, const std::string& property, std::deque<Channel>& channels) {
  // Clips that drive the same property share a channel, so a fade begins at the value the previous
  // clip left.
  const auto known = std::ranges::find_if(
      channels, [&](const Channel& channel) { return channel.Target == &node && channel.Property == property; });
  if (known != channels.end()) return known - channels.begin();
  channels.push_back(Channel::Open(node, property));
  return channels.size() - 1;
}

std::optional<BoundClip::Track> BindTrack(const Clip::Track& track, Node& root, std::deque<Channel>& channels) {
  Node* node = FindNearest(root, track.NodePath, TargetOfType<Node>());
  if (!node && track.IsOptional) return std::nullopt;
  if (!node) throw std::invalid_argument("there is no such node below " + root.Path());

  BoundClip::Track bound{&track, OpenChannel(*node, track.Property, channels)};
  for (const Clip::Key& key : track.Keys) bound.Values.push_back(channels[bound.ChannelIndex].Parse(key.Value));
  return bound;
}

}  // namespace

Vec4 BoundClip::Track::Sample(float time) const {
  const auto& keys = Source->Keys;
  // Finds the first key later than `time`, so of two keys at one moment the second wins, and the
  // span interpolated below is longer than zero. With linear keys of 0 at 0 s and 10 at 1 s, 0.25
  // s gives 2.5.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::Time) - keys.begin();
  if (next == 0) return Values.front();
  const Clip::Key& last = keys[next - 1];
  // A flag holds until the next key, as there is nothing between true and false.
  if (next == keys.size() || last.Value == "true" || last.Value == "false") return Values[next - 1];
  const float progress = Evaluate(keys[next].Curve, InverseLerp(last.Time, keys[next].Time, time));
  return LerpUnclamped(Values[next - 1], Values[next], progress);
}

BoundClip BoundClip::Bind(std::shared_ptr<const Clip> clip, Node& root, std::deque<Channel>& channels) {
  BoundClip bound{.Source = std::move(clip)};
  // Walks the clip that `bound` owns, because the tracks keep pointers into it.
  for (const Clip::Track& track : bound.Source->Tracks) {
    try {
      if (auto fitted = BindTrack(track, root, channels)) bound.Tracks.push_back(std::move(*fitted));
    } catch (const std::invalid_argument& error) {
      track.Where.Fail(fmt::format("{}: {}: {}", track.NodePath, track.Property, error.what()));
    }
  }
  for (const Clip::Event& event : bound.Source->Events) {
    try {
      bound.Handlers.push_back(Handler::Find(root, event.Call));
    } catch (const std::invalid_argument& error) {
      event.Where.Fail(fmt::format("{}: {}", root.Path(), error.what()));
    }
  }
  return bound;
}

}  // namespace velmor

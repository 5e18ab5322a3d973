/*
 * Parses clip files into `Clip` values and reports malformed input with its place in the file.
 * `ReadClips` accepts a root that holds several clips or is one itself. `ReadClip` goes over the
 * children twice, since the length must be known before the events can be placed.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/strings.h"
#include "engine/scene/attribute.h"

namespace velmor {
namespace {

template <class T>
T Read(const Markup& element, std::string_view attribute, T fallback) {
  const auto text = element.Find(attribute);
  try {
    return text ? ParseAttribute<T>(*text) : fallback;
  } catch (const std::invalid_argument& error) {
    element.Where.Fail(std::string(attribute) + ": " + error.what());
  }
}

// "0.2: 0 90 0", with the name of an ease at the end if it is not the track's.
Clip::Key ReadKey(std::string_view text, Ease curve, const Origin& where) {
  const auto [timeText, rest] = SplitOnce(text, ':');
  const auto time = ParseNumber<float>(Trim(timeText));
  std::string_view value = Trim(rest);
  // The negated comparison refuses NaN along with negative times.
  if (!time || !(*time >= 0) || value.empty()) where.Fail("a key is written as time: value, not " + std::string(text));

  // The last word is an ease if it is not a number and something stands before it. So a lone true
  // stays a value, while 0 90 0 OutQuad splits into 0 90 0 and OutQuad.
  const size_t space = value.find_last_of(kWhiteSpace);
  const std::string_view lastWord = value.substr(space + 1);
  if (space != value.npos && !ParseNumber<float>(lastWord)) {
    const auto named = ParseEnum<Ease>(lastWord);
    if (!named) where.Fail("there is no ease " + std::string(lastWord));
    curve = *named;
    value = Trim(value.substr(0, space));
  }
  return {*time, std::string(value), curve};
}

// Every attribute but these three is a property with its keys.
void ReadTracks(const Markup& element, Clip& clip) {
  const Ease curve = Read(element, "ease", Ease::Linear);
  for (const auto& [property, keys, where] : element.Attributes) {
    if (property == "node" || property == "ease" || property == "optional") continue;
    Clip::Track track{
        std::string(element.Find("node").value_or(".")), property, Read(element, "optional", false), {}, where};
    for (const std::string_view key : SplitAny(Trim(keys), ";")) track.Keys.push_back(ReadKey(key, curve, where));
    // Equal times pass and make the value jump. The test for emptiness also covers the call to
    // `back` below.
    if (track.Keys.empty() || !std::ranges::is_sorted(track.Keys, {}, &Clip::Key::Time)) {
      where.Fail(property + " needs keys in order of time");
    }
    clip.Length = std::max(clip.Length, track.Keys.back().Time);
    clip.Tracks.push_back(std::move(track));
  }
}

Clip ReadClip(const Markup& element) {
  if (element.Name != "Clip") element.Where.Fail("expected <Clip>");
  Clip clip{.Name = std::string(element.Require("name")), .Loops = Read(element, "loop", false)};
  for (const Markup& child : element.Children) {
    if (child.Name == "Track") {
      ReadTracks(child, clip);
    } else if (child.Name == "Event") {
      clip.Length = std::max(clip.Length, Read(child, "time", 0.0f));
    } else {
      child.Where.Fail("a clip holds only <Track> and <Event>");
    }
  }
  // A given length overrides the one found so far. Keys up to 0.5 s and an event at 0.8 s make 0.8
  // s, and an event without a time is placed there; with a given length of 0.6 s the event at 0.8
  // s fails.
  clip.Length = Read(element, "length", clip.Length);
  // `NormalizedTime` and the wrapping of a loop divide by the length.
  if (clip.Length <= 0) element.Where.Fail("the clip has no length");

  for (const Markup& child : element.Children) {
    if (child.Name != "Event") continue;
    const float time = Read(child, "time", clip.Length);
    if (time > clip.Length) child.Where.Fail("the event lies after the clip's end");
    // Goes behind those of the same time, so they are called in the order of the file.
    clip.Events.insert(std::ranges::upper_bound(clip.Events, time, {}, &Clip::Event::Time),
                       {time, std::string(child.Require("call")), child.Where});
  }
  return clip;
}

}  // namespace

std::vector<Clip> ReadClips(std::string file, std::string_view xml) {
  const Markup root = Markup::Parse(std::move(file), xml);
  if (root.Name != "Clips") return {ReadClip(root)};
  std::vector<Clip> clips;
  clips.reserve(root.Children.size());
  for (const Markup& element : root.Children) clips.push_back(ReadClip(element));
  return clips;
}

}  // namespace velmor

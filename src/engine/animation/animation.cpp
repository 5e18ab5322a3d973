/*
 * Binds the component's clips to its node and plays one at a time. `GetPlayer` builds the `Player`
 * on first need, and its clips share one list of channels, so that one clip can fade out of the
 * pose another left. `CrossFade` registers the component with the `AnimationSystem`, which calls
 * `Advance` while a clip plays. `Advance` moves the time, gathers due events, writes the pose and
 * runs the handlers last.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "core/guard.h"
#include "core/log.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/bound_clip.h"

namespace velmor {
namespace {

constexpr Logger kLog("Animation");
// Thirty frames of 1/60 s must reach a key at 0.5 s, whichever way the sum was rounded.
constexpr float kTolerance = 1e-5f;

}  // namespace

struct Animation::Player {
  std::deque<Channel> Channels;
  // `Playing` points into this vector, so it is filled before the first `Start` and must not grow
  // afterwards.
  std::vector<BoundClip> Clips;

  const BoundClip* Playing = nullptr;
  float Time = 0;
  size_t NextEvent = 0;

  // The channels' values when the playing clip began, and how far it has taken over from them.
  std::vector<Vec4> FadeFrom;
  float FadeSeconds = 0;
  float FadeTime = 0;

  BoundClip* Find(std::string_view name) {
    const auto found = std::ranges::find_if(Clips, [&](const BoundClip& clip) { return clip.Source->Name == name; });
    return found == Clips.end() ? nullptr : &*found;
  }

  void Start(const BoundClip& clip, float fadeSeconds) {
    Playing = &clip;
    Time = FadeTime = 0;
    NextEvent = 0;
    FadeSeconds = fadeSeconds;
    FadeFrom.clear();
    for (const Channel& channel : Channels) FadeFrom.push_back(channel.Value);
    // With a fade the weight starts at 0, which writes back the values just saved, so the pose
    // does not jump. Without one the clip's first moment is written in full.
    Show(clip, 0, fadeSeconds > 0 ? 0 : 1);
  }

  void Show(const BoundClip& clip, float time, float weight) {
    const auto set = [&](size_t index, Vec4 value) {
      Channels[index].Set(weight < 1 ? LerpUnclamped(FadeFrom[index], value, weight) : value);
    };
    // A relative channel that this clip lacks eases back to its rest: left at 4 by the last clip,
    // with a rest of 0, it is 2 at weight 0.5. Absolute channels have no rest and stay as they
    // are.
    for (size_t index = 0; index < Channels.size(); ++index) {
      const Channel& channel = Channels[index];
      if (!channel.Rest || channel.Value == *channel.Rest) continue;
      if (std::ranges::count(clip.Tracks, index, &BoundClip::Track::ChannelIndex) == 0) set(index, *channel.Rest);
    }
    for (const BoundClip::Track& track : clip.Tracks) set(track.ChannelIndex, track.Sample(time));
  }

  void CollectEvents(std::vector<Handler>& due) {
    const auto& events = Playing->Source->Events;
    for (; NextEvent < events.size() && events[NextEvent].Time <= Time + kTolerance; ++NextEvent) {
      due.push_back(Playing->Handlers[NextEvent]);
    }
  }
};

Animation::Animation() = default;

Animation::~Animation() = default;

Animation::Player& Animation::GetPlayer() {
  if (_player) return *_player;
  std::vector<std::shared_ptr<const Clip>> clips;
  for (const std::string& file : Clips) {
    for (const auto& clip : G::Animations().LoadClips(file)) {
      // A later clip takes the place of its namesake, so the order of the list does not change.
      const auto old = std::ranges::find(clips, clip->Name, &Clip::Name);
      (old == clips.end() ? clips.emplace_back() : *old) = clip;
    }
  }
  auto player = std::make_unique<Player>();
  for (const auto& clip : clips) player->Clips.push_back(BoundClip::Bind(clip, GetNode(), player->Channels));
  if (DefaultClip.empty() && !clips.empty()) DefaultClip = clips.front()->Name;
  if (!DefaultClip.empty() && !player->Find(DefaultClip))
    throw std::invalid_argument("there is no clip " + DefaultClip);
  return *(_player = std::move(player));
}

const Clip* Animation::GetClip(std::string_view name) {
  const BoundClip* clip = GetPlayer().Find(name);
  return clip ? clip->Source.get() : nullptr;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
  // This comes before `DefaultClip` is read, because building the player fills in an empty one.
  Player& player = GetPlayer();
  const BoundClip* clip = player.Find(name.empty() ? DefaultClip : name);
  if (!clip) {
    kLog.Error("{} has no clip \"{}\"", GetNode().Path(), name);
    return false;
  }
  G::Animations().Add(*this);
  if (clip != player.Playing) player.Start(*clip, seconds);
  return true;
}

void Animation::Stop() {
  if (_player) _player->Playing = nullptr;
}

bool Animation::IsPlaying() const { return _player && _player->Playing; }

std::string Animation::PlayingClip() const { return IsPlaying() ? _player->Playing->Source->Name : ""; }

float Animation::NormalizedTime() const { return IsPlaying() ? _player->Time / _player->Playing->Source->Length : 0; }

void Animation::SetNormalizedTime(float time) {
  if (!IsPlaying()) return;
  const Clip& clip = *_player->Playing->Source;
  _player->Time = Clamp01(time) * clip.Length;
  // Jumping back makes the events at or after the new time due again, while jumping forward leaves
  // `NextEvent` alone. With events at 0.2 and 0.8 s, both called, a jump back to 0.5 s lowers it
  // from 2 to 1.
  const size_t ahead =
      std::ranges::lower_bound(clip.Events, _player->Time, {}, &Clip::Event::Time) - clip.Events.begin();
  _player->NextEvent = std::min(_player->NextEvent, ahead);
}

float Animation::ClipSpeed(std::string_view name) {
  const BoundClip* clip = GetPlayer().Find(name);
  return clip ? clip->Speed : 1;
}

void Animation::SetClipSpeed(std::string_view name, float speed) {
  if (BoundClip* clip = GetPlayer().Find(name)) clip->Speed = speed;
}

void Animation::OnEnable() {
  if (AutoPlay && !IsPlaying()) Play();
}

// The events come last, when the state is settled, so that a handler can play the next clip or hide the node.
void Animation::Advance(float seconds) {
  Player& player = *_player;
  const BoundClip& clip = *player.Playing;
  const float length = clip.Source->Length;
  // A negative product counts as 0, so time does not run backwards. The fade below ignores both
  // speeds and goes on while the clip is paused.
  player.Time += seconds * std::max(Speed * clip.Speed, 0.0f);
  player.FadeTime += seconds;

  std::vector<Handler> due;
  player.CollectEvents(due);
  const bool isAtEnd = player.Time + kTolerance >= length;
  if (isAtEnd && clip.Source->Loops) {
    // Raising the time to the length first turns 0.999995 of 1 s into 0, not into a spot just
    // before the end, where the whole loop's events would be collected again. A time of 1.25 s
    // becomes 0.25 s.
    player.Time = std::fmod(std::max(player.Time, length), length);
    player.NextEvent = 0;
    player.CollectEvents(due);
  } else if (isAtEnd) {
    player.Time = length;
    // Cleared after `CollectEvents`, which reads it, and before the handlers, which may start
    // another clip. It also ends a fade, so the last pose is written in full.
    player.Playing = nullptr;
  }

  const bool isFading = player.Playing && player.FadeTime < player.FadeSeconds;
  player.Show(clip, std::min(player.Time + kTolerance, length), isFading ? player.FadeTime / player.FadeSeconds : 1);
  for (const Handler& handler : due) RunGuarded("A clip's event", handler);
}

}  // namespace velmor

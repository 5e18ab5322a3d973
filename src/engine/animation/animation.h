// Plays keyframe clips on its node and the nodes below it, one clip at a time and on scaled time. It serves for a
// dialog's flourish as well as for a unit's whole body. Deactivating the node stops it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace velmor {

class Animation : public Component {
 public:
  VELMOR_COMPONENT(Animation, Component, Clips, DefaultClip, AutoPlay, Speed)

  // Clip files, without ".clip". A clip replaces an earlier one of the same name.
  std::vector<std::string> Clips;
  // Empty means the first.
  std::string DefaultClip;
  // Plays the default clip whenever the component is enabled.
  bool AutoPlay = false;
  // On top of each clip's own speed; 0 pauses.
  float Speed = 1;

  Animation();
  ~Animation() override;

  // Null when there is no such clip.
  const Clip* GetClip(std::string_view name);

  // Shows the clip's first moment at once; a clip that is already playing just goes on. Without a name, the default
  // clip. An unknown name is logged and gives false.
  bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
  // The same, easing out of the present pose.
  bool CrossFade(std::string_view name, float seconds);
  // Leaves everything as it stands.
  void Stop();

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const { return IsPlaying() && PlayingClip() == name; }
  // Empty when none is.
  std::string PlayingClip() const;

  // These concern the playing clip. A jump forward calls the events it passes, and one to 1 ends the clip; both happen
  // with the next frame.
  float NormalizedTime() const;
  void SetNormalizedTime(float time);
  void Rewind() { SetNormalizedTime(0); }

  // Kept for each clip, playing or not.
  float ClipSpeed(std::string_view name);
  void SetClipSpeed(std::string_view name, float speed);

 private:
  friend class AnimationSystem;
  struct Player;

  void OnBuilt() override { GetPlayer(); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Player& GetPlayer();
  void Advance(float seconds);

  std::unique_ptr<Player> _player;
};

}  // namespace velmor

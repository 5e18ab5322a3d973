// A sound bank as a template, so that it is loaded like any other and goes with its node:
//
//   <AudioController folder="Sounds">
//     <AudioItem name="SFX_ButtonConfirm" volume="0.8"/>
//   </AudioController>
#pragma once

#include <string>

#include "engine/audio/sound_bank.h"
#include "engine/scene/component.h"

namespace velmor {

class ComponentRegistry;

// One sound of the controller above it. The node's name is the audio id.
class AudioItem : public Component, public SoundSettings {
 public:
  // In the controller's folder and without ".wav". The audio id when empty.
  std::string File;

  VELMOR_COMPONENT(AudioItem, Component, File, Volume, Loop, MaxInstances)
};

class AudioController : public Component {
 public:
  std::string Folder = "Sounds";

  // Also reaches the sounds that are playing.
  float Volume() const { return _bank.Volume; }
  void SetVolume(float volume) { _bank.Volume = volume; }

  VELMOR_COMPONENT(AudioController, Component, Folder, Volume)

 private:
  void OnCreate() override;

  SoundBank _bank;
};

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace velmor

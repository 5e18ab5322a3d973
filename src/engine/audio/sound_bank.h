// A set of sounds by audio id, under one volume. The player finds a sound in whichever of its banks has the id, and
// the sounds of a bank stop when the bank goes. In the game a bank comes with an AudioController.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/ref.h"

struct Mix_Chunk;

namespace velmor {

struct SoundSettings {
  float Volume = 1;
  bool Loop = false;
  // How many may sound at once; one more replaces the oldest.
  int MaxInstances = 4;
};

class Sound {
 public:
  // Throws when the bytes are not a WAV file.
  Sound(std::string wav, SoundSettings settings);

  const SoundSettings& Settings() const { return _settings; }
  float Seconds() const { return _seconds; }

  // Converted for the open device on first use. Null when that fails.
  std::shared_ptr<Mix_Chunk> Samples();

 private:
  std::string _wav;
  SoundSettings _settings;
  float _seconds;
  std::shared_ptr<Mix_Chunk> _samples;
};

class SoundBank : public Referable {
 public:
  // A change also reaches the sounds already playing.
  float Volume = 1;

  void Add(std::string id, Sound sound) { _sounds.insert_or_assign(std::move(id), std::move(sound)); }
  Sound* Find(std::string_view id);

 private:
  std::map<std::string, Sound, std::less<>> _sounds;
};

}  // namespace velmor

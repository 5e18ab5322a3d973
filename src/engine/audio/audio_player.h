// Plays sounds and one piece of music by audio id, from the banks it has been given. Without a sound device it keeps
// exactly the same books in silence, so the game and its tests behave alike either way.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "core/service.h"
#include "engine/audio/sound_bank.h"

namespace velmor {

// One playing of a sound.
class Voice : public Referable {
 public:
  // Silent after the fade, and gone with the next update.
  void Stop(float fadeSeconds = 0);

  // Its own volume times those of its sound, its bank and its fade.
  float Loudness() const;

 private:
  friend class AudioPlayer;

  bool IsOver() const;
  void ApplyLoudness() const;

  std::string _id;
  Ref<SoundBank> _bank;
  std::shared_ptr<Mix_Chunk> _samples;
  float _volume = 1;
  float _secondsLeft = 0;
  float _fade = 1;
  float _fadeSpeed = 0;
  int _channel = -1;
};

class AudioPlayer {
 public:
  // Stays silent when not asked to use the device, or when there is none.
  explicit AudioPlayer(bool useDevice);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Of two banks with the same id, the later one wins.
  void AddBank(SoundBank& bank);

  // The handle tests false once the sound has ended. An id that no bank has is warned of, once.
  Ref<Voice> Play(std::string_view id, float volume = 1);
  void Stop(std::string_view id);
  bool IsPlaying(std::string_view id) const;

  // From its beginning, while the previous music fades out. Music always loops.
  void PlayMusic(std::string_view id, float volume = 1);
  void StopMusic(float fadeSeconds = 0);
  // Empty when none plays, or it is fading out.
  std::string CurrentMusicId() const;

  // Everything holds still while the application is paused.
  void SetPaused(bool paused);

  // Once a frame, with real time.
  void Update(float seconds);

 private:
  Voice* Start(std::string_view id, float volume, bool music);
  SoundBank* BankWith(std::string_view id);
  void MakeRoomFor(std::string_view id, int maxInstances);
  void MakeHeard(Voice& voice, Sound& sound, bool loops);
  void DropFinishedVoices();

  bool _audible;
  bool _paused = false;
  std::vector<Ref<SoundBank>> _banks;
  std::vector<std::unique_ptr<Voice>> _voices;
  Ref<Voice> _music;
  std::set<std::string, std::less<>> _unknownIds;
};

namespace G {
inline AudioPlayer& Audio() { return Installed<AudioPlayer>::Get(); }
}  // namespace G

}  // namespace velmor

/*
 * Keeps a list of voices whose own clocks, not the mixer, decide when a sound is over. Start finds
 * the bank, makes room, records the voice and only then looks for a mixer channel, so a voice
 * without one lives just as long. Update counts down time and fade, passes the loudness on and
 * drops what is over. The voices stay in the order they started, which is how the oldest is found.
 */
#include "engine/audio/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "core/math/numeric.h"

namespace velmor {
namespace {

constexpr Logger kLog("Audio");
constexpr int kChannelCount = 32;
constexpr int kNoChannel = -1;
constexpr float kMusicChangeSeconds = 0.4f;

bool OpenDevice() {
  constexpr int kSampleRate = 44100;
  constexpr int kBufferFrames = 1024;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    kLog.Info("No sound device ({}). Playing in silence.", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannelCount);
  return true;
}

}  // namespace

void Voice::Stop(float fadeSeconds) {
  if (fadeSeconds > 0) {
    // A fade of 0.4 seconds gives a speed of 2.5 a second, so an update of 0.1 seconds takes off a
    // quarter.
    _fadeSpeed = 1 / fadeSeconds;
  } else {
    _fade = 0;
  }
}

float Voice::Loudness() const { return _bank ? Clamp01(_volume * _fade * _bank->Volume) : 0; }

// A voice whose bank has gone is over at once, whatever time it has left.
bool Voice::IsOver() const { return !_bank || _fade <= 0 || _secondsLeft <= 0; }

void Voice::ApplyLoudness() const {
  if (_channel != kNoChannel) Mix_Volume(_channel, RoundToInt(Loudness() * MIX_MAX_VOLUME));
}

AudioPlayer::AudioPlayer(bool useDevice) : _audible(useDevice && OpenDevice()) {}

AudioPlayer::~AudioPlayer() {
  if (!_audible) return;
  // The mixer reads the samples that the voices hold, so the channels are halted before the voices
  // are cleared.
  Mix_HaltChannel(-1);
  _voices.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::AddBank(SoundBank& bank) {
  std::erase_if(_banks, [](const Ref<SoundBank>& known) { return !known; });
  _banks.emplace_back(&bank);
}

Ref<Voice> AudioPlayer::Play(std::string_view id, float volume) { return Start(id, volume, false); }

void AudioPlayer::Stop(std::string_view id) {
  for (const auto& voice : _voices) {
    if (voice->_id == id) voice->Stop();
  }
}

bool AudioPlayer::IsPlaying(std::string_view id) const {
  return std::ranges::any_of(_voices, [&](const auto& voice) { return voice->_id == id && !voice->IsOver(); });
}

void AudioPlayer::PlayMusic(std::string_view id, float volume) {
  // The old music stays among the voices while it fades and counts as an instance of its id.
  // Restarting a piece whose MaxInstances is 1 therefore cuts it off instead. With an unknown id
  // the old music still fades out and nothing follows.
  StopMusic(kMusicChangeSeconds);
  _music = Start(id, volume, true);
}

void AudioPlayer::StopMusic(float fadeSeconds) {
  if (_music) _music->Stop(fadeSeconds);
  _music = nullptr;
}

std::string AudioPlayer::CurrentMusicId() const { return _music && !_music->IsOver() ? _music->_id : ""; }

void AudioPlayer::SetPaused(bool paused) {
  _paused = paused;
  if (_audible) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void AudioPlayer::Update(float seconds) {
  if (_paused) return;
  for (const auto& voice : _voices) {
    // Looping voices have infinity here, which no subtraction changes, so they end only by a stop
    // or with their bank.
    voice->_secondsLeft -= seconds;
    voice->_fade -= voice->_fadeSpeed * seconds;
    voice->ApplyLoudness();
  }
  DropFinishedVoices();
}

Voice* AudioPlayer::Start(std::string_view id, float volume, bool music) {
  SoundBank* bank = BankWith(id);
  // While paused a sound is refused, but music is accepted and waits on a paused channel.
  if (!bank || (_paused && !music)) return nullptr;
  Sound& sound = *bank->Find(id);
  MakeRoomFor(id, sound.Settings().MaxInstances);

  // The device runs a little behind our clock, and a sound must not lose its end to that.
  constexpr float kDeviceLag = 0.1f;
  const bool loops = music || sound.Settings().Loop;
  // The voice is on the heap, so this reference and the returned pointer hold when the vector
  // grows.
  Voice& voice = *_voices.emplace_back(std::make_unique<Voice>());
  voice._id = id;
  voice._bank = bank;
  voice._volume = volume * sound.Settings().Volume;
  voice._secondsLeft = loops ? std::numeric_limits<float>::infinity() : sound.Seconds() + kDeviceLag;
  if (_audible) MakeHeard(voice, sound, loops);
  return &voice;
}

SoundBank* AudioPlayer::BankWith(std::string_view id) {
  // Searched from the back, so the bank added last wins.
  for (auto bank = _banks.rbegin(); bank != _banks.rend(); ++bank) {
    if (*bank && (*bank)->Find(id)) return bank->Get();
  }
  if (!id.empty() && _unknownIds.emplace(id).second) kLog.Warn("No loaded bank has the sound {}.", id);
  return nullptr;
}

// When every channel is busy, the oldest sound that would end by itself gives way.
void AudioPlayer::MakeRoomFor(std::string_view id, int maxInstances) {
  // Voices that are over must not count towards either limit.
  DropFinishedVoices();
  const auto same = [&](const auto& voice) { return voice->_id == id; };
  const auto passing = [](const auto& voice) { return std::isfinite(voice->_secondsLeft); };
  auto victim = _voices.end();
  if (std::ranges::count_if(_voices, same) >= maxInstances) {
    victim = std::ranges::find_if(_voices, same);
  } else if (_voices.size() >= kChannelCount) {
    victim = std::ranges::find_if(_voices, passing);
  }
  // If all the voices loop, none gives way. The new voice is then recorded but finds no free
  // channel and stays silent.
  if (victim == _voices.end()) return;
  (*victim)->Stop();
  // Halts the victim's channel, so that the new voice can take it.
  DropFinishedVoices();
}

void AudioPlayer::MakeHeard(Voice& voice, Sound& sound, bool loops) {
  // Takes the lowest channel no voice holds. The new voice is already in the list, but without a
  // channel it matches none.
  int channel = 0;
  while (std::ranges::any_of(_voices, [&](const auto& other) { return other->_channel == channel; })) ++channel;
  voice._samples = sound.Samples();
  if (channel >= kChannelCount || !voice._samples) return;
  voice._channel = channel;
  // Set before playing, since the channel still has the volume of its last voice.
  voice.ApplyLoudness();
  Mix_PlayChannel(channel, voice._samples.get(), loops ? -1 : 0);
  if (_paused) Mix_Pause(channel);
}

void AudioPlayer::DropFinishedVoices() {
  std::erase_if(_voices, [](const std::unique_ptr<Voice>& voice) {
    // The channel must fall silent before the voice lets go of its samples.
    if (voice->IsOver() && voice->_channel != kNoChannel) Mix_HaltChannel(voice->_channel);
    return voice->IsOver();
  });
}

}  // namespace velmor

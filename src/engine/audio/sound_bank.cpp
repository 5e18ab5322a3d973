/*
 * Keeps each sound as WAV bytes, measures its length without needing an open device, and converts
 * it for the mixer when first asked.
 */
#include "engine/audio/sound_bank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace velmor {
namespace {

// The stream reads the string's bytes in place, so the string must outlive it.
SDL_RWops* Open(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

float MeasureSeconds(const std::string& wav) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(Open(wav), 1, &format, &samples, &size)) {
    throw std::runtime_error(std::string("Bad sound: ") + SDL_GetError());
  }
  SDL_FreeWAV(samples);
  // Bytes per frame: 16-bit stereo takes 4, so 176400 bytes at 44100 Hz last one second.
  const float frameSize = static_cast<float>(format.channels * SDL_AUDIO_BITSIZE(format.format)) / 8;
  return static_cast<float>(size) / frameSize / static_cast<float>(format.freq);
}

}  // namespace

Sound::Sound(std::string wav, SoundSettings settings)
    : _wav(std::move(wav)), _settings(settings), _seconds(MeasureSeconds(_wav)) {}

std::shared_ptr<Mix_Chunk> Sound::Samples() {
  // A failed load leaves the pointer null, so the next call tries again.
  if (!_samples) _samples.reset(Mix_LoadWAV_RW(Open(_wav), 1), Mix_FreeChunk);
  return _samples;
}

Sound* SoundBank::Find(std::string_view id) {
  const auto found = _sounds.find(id);
  return found == _sounds.end() ? nullptr : &found->second;
}

}  // namespace velmor

/*
 * Mixes notes into one buffer of doubles at 22050 samples a second, then writes it as a 16-bit
 * mono WAV file. Add lengthens the buffer when a note needs it. AddEcho and Loop rework the buffer
 * as it stands, so a note added later is neither echoed nor folded, and Loop must follow AddEcho
 * to fold the echoes too.
 */
#include "pack/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace velmor::pack {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kEchoRepeats = 4;

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// `fade` runs from 1 to 0 over the note; struck sounds lose their overtones with it.
double Oscillate(Timbre timbre, double phase, double fade) {
  switch (timbre) {
    case Timbre::Flute:
      return 0.85 * std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
    case Timbre::Pluck:
      return std::sin(phase + 1.6 * fade * fade * fade * std::sin(phase));
    case Timbre::Bell:
      return 0.8 * std::sin(phase) + 0.25 * fade * fade * std::sin(3.01 * phase);
    case Timbre::Horn:
      return 0.8 * std::sin(phase + 1.3 * std::sin(phase));
    case Timbre::Pad:
      return 0.5 * (std::sin(phase * 1.003) + std::sin(phase * 0.997 + 0.6 * std::sin(phase)));
    default:
      return std::sin(phase);
  }
}

// Sustained timbres hold full volume until fade drops below 1/3, then fall in a straight line; the
// others follow the cube, so 0.125 is left halfway.
double Decay(Timbre timbre, double fade) {
  const bool isSustained = timbre == Timbre::Flute || timbre == Timbre::Horn || timbre == Timbre::Pad;
  return isSustained ? std::min(1.0, fade * 3) : fade * fade * fade;
}

void Append(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void Track::Add(const Note& note) {
  const size_t first = ToSamples(note.Start), count = ToSamples(note.Length);
  _samples.resize(std::max(_samples.size(), first + count));
  std::minstd_rand random(first + 1);
  double phase = 0, noise = 0;
  for (size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / count, fade = 1 - progress;
    const double advance = kTurn * note.Frequency * std::exp2(note.Slide * progress / 12) / kSampleRate;
    double value = 0;
    if (note.Sound == Timbre::Noise) {
      // A one-pole low-pass: each step moves noise towards a random value by this share, about
      // 0.12 at 440 Hz. Dividing by its root makes up for the loudness the filter takes away.
      const double follow = 1 - std::exp(-advance);
      noise += follow * (2.0 * random() / std::minstd_rand::max() - 1 - noise);
      value = noise / std::sqrt(follow);
    } else {
      // The phase is summed step by step, so a sliding pitch bends without jumps in the wave.
      value = Oscillate(note.Sound, phase += advance, fade);
    }
    // The added 1 avoids a division by zero: with no attack the first sample already has full
    // volume.
    const double rise = std::min(1.0, (i + 1) / (note.Attack * kSampleRate + 1));
    _samples[first + i] += note.Volume * value * rise * Decay(note.Sound, fade);
  }
}

void Track::AddEcho(double delay, double feedback) {
  const size_t offset = ToSamples(delay);
  _samples.resize(_samples.size() + kEchoRepeats * offset);
  // Going forwards, each sample reads one that already holds its echoes, so with a feedback of 0.5
  // the repeats come at 0.5, 0.25, 0.125 and 0.0625. The added room ends after the last sound's
  // fourth repeat.
  for (size_t i = offset; i < _samples.size(); ++i) _samples[i] += feedback * _samples[i - offset];
}

void Track::Loop(double seconds) {
  const size_t length = ToSamples(seconds);
  // With a length of 100, sample 250 lands on 50. A track shorter than the loop is padded with
  // silence below.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

std::string Track::ToWav() const {
  const auto dataSize = static_cast<uint32_t>(_samples.size() * 2);
  std::string wav = "RIFF";
  // The size leaves out the 8 bytes up to its own end, so 36 header bytes remain.
  Append(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  Append(wav, 16, 4);               // size of this chunk
  Append(wav, 1, 2);                // PCM
  Append(wav, 1, 2);                // channels
  Append(wav, kSampleRate, 4);      // frames a second
  Append(wav, kSampleRate * 2, 4);  // bytes a second
  Append(wav, 2, 2);                // bytes a frame
  Append(wav, 16, 2);               // bits a sample
  wav += "data";
  Append(wav, dataSize, 4);
  // Rounding the peaks off keeps a loud chord from clipping.
  for (const double sample : _samples) Append(wav, static_cast<uint32_t>(std::lround(std::tanh(sample) * 32767)), 2);
  return wav;
}

}  // namespace velmor::pack

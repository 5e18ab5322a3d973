// A very small synthesiser: notes of a few soft timbres, mixed into one mono track.
#pragma once

#include <string>
#include <vector>

#include "core/records/enum_table.h"

namespace velmor::pack {

VELMOR_ENUM(Timbre, int, Sine, Flute, Pluck, Bell, Horn, Pad, Noise);

struct Note {
  Timbre Sound = Timbre::Sine;
  // In hertz. For noise it is the frequency above which the noise is dulled.
  double Frequency = 440;
  // Semitones by which the pitch has moved at the note's end.
  double Slide = 0;
  double Start = 0;
  double Attack = 0;
  double Length = 0;
  double Volume = 0;
};

class Track {
 public:
  void Add(const Note& note);
  void AddEcho(double delay, double feedback);
  // Folds whatever rings on past that time onto the beginning, so that the track loops without a seam.
  void Loop(double seconds);

  std::string ToWav() const;

 private:
  std::vector<double> _samples;
};

}  // namespace velmor::pack

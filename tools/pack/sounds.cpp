/*
 * Makes a recipe of each <Sound> element, with the element's text as input. On a worker,
 * Synthesise parses that text again, lets Play add the notes of each voice to one Track, applies
 * echo and loop, and returns the WAV bytes.
 */
#include "pack/sounds.h"

#include <fmt/format.h>

#include <cmath>

#include "core/text/strings.h"
#include "pack/synthesiser.h"
#include "pack/xml_source.h"

namespace velmor::pack {
namespace {

const std::string kGroup = "Sounds";

// "A4", "F#3" or "Bb5".
double FrequencyOf(std::string_view name) {
  // The position in this string is the number of semitones above C: D is 2, F is 5, A is 9.
  const size_t letter = std::string_view("C D EF G A B").find(name.front());
  std::string_view rest = name.substr(1);
  const int accidental = rest.starts_with('#') - rest.starts_with('b');
  if (accidental != 0) rest.remove_prefix(1);
  const auto octave = ParseNumber<int>(rest);
  if (letter == std::string_view::npos || !octave) throw std::runtime_error(fmt::format("{} is not a note", name));
  // Counts from A4, which gives 440. For "Bb5" that is 11 - 1 - 9 = 1 semitone and one octave up,
  // about 932.
  return 440 * std::exp2((static_cast<int>(letter) + accidental - 9) / 12.0 + *octave - 4);
}

void Play(pugi::xml_node voice, double defaultStep, Track& track) {
  const auto timbre = ParseEnum<Timbre>(voice.name());
  if (!timbre) throw std::runtime_error(fmt::format("{} is not a timbre", voice.name()));
  const double step = voice.attribute("step").as_double(defaultStep);
  Note note{.Sound = *timbre,
            .Slide = voice.attribute("slide").as_double(),
            .Start = voice.attribute("at").as_double(),
            .Attack = voice.attribute("attack").as_double(0.004),
            .Volume = voice.attribute("volume").as_double(0.25)};

  const auto beats = SplitAny(voice.attribute("notes").value(), " |\n");
  // The start time is not reset between rounds, so each repeat follows on from the last.
  for (int round = voice.attribute("repeat").as_int(1); round > 0; --round) {
    for (size_t i = 0; i < beats.size(); ++i, note.Start += step) {
      if (beats[i] == "." || beats[i] == "-") continue;
      // Each "-" lengthens the note before it by a step. With a step of 0.5, "A4 - - C4" holds A4
      // for 1.5 seconds, and C4 starts at 1.5 because the skipped beats still advance the time.
      size_t held = 0;
      while (i + held + 1 < beats.size() && beats[i + held + 1] == "-") ++held;
      note.Length = voice.attribute("length").as_double(step) + held * step;
      // The notes of a chord such as "C4+E4" share start and length.
      for (const std::string_view name : SplitAny(beats[i], "+")) {
        note.Frequency = FrequencyOf(name);
        track.Add(note);
      }
    }
  }
}

std::string Synthesise(const std::string& description) {
  pugi::xml_document document;
  const auto sound = ParseXml({.Bytes = description}, document);
  Track track;
  for (const auto voice : sound.children()) Play(voice, sound.attribute("step").as_double(0.07), track);
  // The echo comes first, so Loop works on a track that already contains it.
  if (const double delay = sound.attribute("echo").as_double(); delay > 0) track.AddEcho(delay, 0.28);
  if (const double length = sound.attribute("loop").as_double(); length > 0) track.Loop(length);
  return track.ToWav();
}

}  // namespace

std::vector<AssetRecipe> SoundRecipes(const std::filesystem::path& soundsFolder) {
  std::vector<AssetRecipe> recipes;
  for (const SourceFile& file : ReadTree(soundsFolder)) {
    pugi::xml_document document;
    for (const auto sound : file.Blamed([&] { return ParseXml(file, document); }).children("Sound")) {
      // Each sound carries only its own text, so editing one leaves its neighbours' cache entries
      // valid.
      recipes.push_back({kGroup, fmt::format("{}.wav", sound.attribute("name").value()), ToText(sound), Synthesise});
    }
  }
  return recipes;
}

}  // namespace velmor::pack

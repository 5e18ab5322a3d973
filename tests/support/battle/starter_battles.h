#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/battle/staged_battle.h"
#include "support/data/starter_data.h"

// Battles on the game's own content, for the soak program, the benchmark and the content check.
namespace velmor {

// Installs the tables, the crowd-control rules and the skill files of content/ for as long as it lives.
class StarterBattleContent {
 public:
  StarterBattleContent();

  StarterData Data;
  // By file name.
  std::map<std::string, std::filesystem::path> SkillFiles;
  std::map<std::string, MapDescription> Maps;

  // Two bots. The seed picks the map, the bots, their decks and runes, and everything that they roll.
  staged::Options DrawBattle(int seed) const;

 private:
  Service<SkillDescriptionHelper> _skills;
};

struct BattleReport {
  TeamSide Winner{};
  BattleEndType EndType{};
  int Ticks = 0;
  // Over the state after every step.
  uint64_t StateHash = 0;
  // Summoner, champion and spell cards: those that were played at least once.
  std::map<TeamSide, std::set<int>> PlayedCards;
  // Logged errors, positions that are not numbers, stuck units, or that the battle did not end.
  std::vector<std::string> Problems;
};

BattleReport PlayWatchedBattle(staged::Options options);

}  // namespace velmor

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "battle/simulation/control/game_context.h"
#include "battle/simulation/map/map_description.h"
#include "battle/skills/descriptions/skill_description_helper.h"
#include "support/data/test_data.h"

// A tiny game with round numbers for battle tests, which does not change when the real content is tuned.
namespace velmor::staged {

// Units. Nobody has armour or a critical chance. Whoever attacks does so once a second for 10, and hits at once.
constexpr int kSummonerUnit = 200001;  // 1000 hit points, range 5.
constexpr int kTowerUnit = 200002;     // 500 hit points, range 5.
constexpr int kKnightUnit = 200003;    // A champion: 200 hit points, range 1, speed 3, worth 40 experience.
constexpr int kArcherUnit = 200004;    // The same with range 5.
constexpr int kSoldier = 200005;       // A small minion: 50 hit points, range 1, speed 3, worth 10 experience.
constexpr int kWalker = 200006;        // A medium minion with 1000 hit points and speed 3 that never attacks.
constexpr int kDummy = 200007;         // The same, standing still.
constexpr int kHut = 200008;           // A building with 100 hit points that never attacks.

// Cards. Both champions have an active skill that takes 10 s to charge and deals 50 within 3 of where it is aimed.
constexpr int kSummonerCard = 100001;
constexpr int kKnight = 110001;
constexpr int kArcher = 110002;
constexpr int kBlast = 120001;     // 2 mana: 30 damage within 3.
constexpr int kZap = 120002;       // 1 mana: 20 damage to one enemy.
constexpr int kRecruit = 120003;   // 3 mana: a soldier.
constexpr int kBlastToo = 120004;  // This and the next two are copies of the blast.
constexpr int kBlastThree = 120005;
constexpr int kBlastFour = 120006;
constexpr int kUltimate = 120007;  // A blast for 0 mana that unlocks at 5 s and cools down for 10 s.

constexpr int kAi = 1;
constexpr int kLeftId = 1;
constexpr int kRightId = 2;

// Skill JSON. `behaviours` is a list without its brackets, and `more` any further members, each followed by a comma.
std::string Damage(int amount);
std::string AreaSkill(std::string_view behaviours, std::string_view more = {});
std::string SingleTargetSpell(std::string_view behaviours);
std::string DefaultAttack(std::string_view behaviours);

// From x = -30 to 30 and z = -10 to 10, with lanes at z = ±5 and a wall between them from x = -2 to 2. Summoners stand
// at x = ±27 and towers at x = ±20, the first of each pair on the upper lane.
MapDescription Map();
PlayerTeamData Team(TeamSide side);
// A player against a player, neither of them a bot, as the left one sees it. The left client is the master.
GameContext Context();

// Installs the tables, the rules and the skills for as long as it lives. A mana bar is 100 points; a side starts with 5
// of 10 and gains one a second, and with 1 champion bar of 3. Commands take 3 ticks, spells and spawns 18.
class Content {
 public:
  Content();

  TestData Data;

  // Replaces the skill file of a unit or a spell. Units that exist keep the old one.
  void SetSkillFile(int id, std::string json);

 private:
  std::map<std::string, std::string> _files;
  Service<SkillDescriptionHelper> _skills;
};

}  // namespace velmor::staged

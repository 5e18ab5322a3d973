#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "battle/simulation/control/user_game_controller.h"
#include "battle/simulation/room/offline_command_channel.h"
#include "battle/simulation/team/hand_dealer.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "support/battle/staged_content.h"

namespace velmor {

namespace staged {

struct Options {
  GameContext Context = staged::Context();
  MapDescription Map = staged::Map();
  // Offline and unseen, unless these are given.
  CommandChannel* Channel = nullptr;
  BattleView* View = nullptr;
  int LocalSeed = 0;
  // Off when a spell bar brings its own dealer.
  bool DealsHand = true;
};

// What has to outlive the controller.
struct Surroundings {
  GameContext OwnContext;
  OfflineCommandChannel Offline;
  BattleView Unseen;
  DateTime Now = DateTime::FromCalendar(2026, 1, 1);
};

// These step any controller whose service clock reads `now`, and move that clock along.
void Start(UserGameController& battle, DateTime& now);
void Run(GameController& battle, DateTime& now, int steps);
bool RunUntil(GameController& battle, DateTime& now, const std::function<bool()>& condition, float seconds);

}  // namespace staged

// One client's battle without a window, with a service clock of its own that moves with its steps. It is a controller
// itself, so everything of a battle is at hand.
class StagedBattle : public staged::Surroundings, public UserGameController {
 public:
  // Built and waiting for its start.
  explicit StagedBattle(staged::Options options = {});

  std::optional<HandDealer> Dealer;

  TeamHandler& Left() const { return GetTeamHandler(TeamSide::PlayerLeft); }
  TeamHandler& Right() const { return GetTeamHandler(TeamSide::PlayerRight); }

  // Up to the moment before the first tick.
  void Start();
  void Run(int steps);
  void RunSeconds(float seconds) { Run(ToInt(seconds / kFixedStep)); }
  // False when the condition has not come true in that time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  // These act at once and cost nothing. A champion is spawned with its card's unit.
  UnitObject& Spawn(TeamHandler& team, int unitId, float x, float z = 5);
  UnitChampion& SpawnChampion(TeamHandler& team, int unitId, float x, float z = 5);
  void Cast(TeamHandler& team, int spellCardId, Vec3 position, UnitObject* target = nullptr);
  void Kill(UnitObject& unit, UnitObject* killer = nullptr) { unit.OnDead(killer, 0, true, false); }
  // Runs one behaviour, given as JSON, as `actor`'s passive skill.
  void Apply(std::string_view behaviour, UnitObject& actor, UnitList targets, Vec3 position = {}, Vec3 direction = {});
  // `kind` is the end of the class's name, as "Stun"; `more` is as in `staged::AreaSkill`.
  void ApplyCrowdControl(UnitObject& target, std::string_view kind, float seconds, std::string_view more = {},
                         UnitObject* actor = nullptr);

  // As if the room had sent it.
  template <class Message>
  void Receive(Message message) {
    Messages.AddMessage(std::make_shared<Message>(std::move(message)));
  }

  // Of everything that two runs of one battle must agree on.
  uint64_t StateHash() const;

 private:
  int _lastStagedId = 100000;
};

// Change `Content` and `Options` first; the battle is built and started when `Battle()` is first called.
class BattleTest : public testing::Test {
 protected:
  staged::Content Content;
  staged::Options Options;

  StagedBattle& Battle();
  TeamHandler& Left() { return Battle().Left(); }
  TeamHandler& Right() { return Battle().Right(); }

 private:
  std::optional<StagedBattle> _battle;
};

}  // namespace velmor

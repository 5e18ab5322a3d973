/*
 * Steps a battle by hand: each step first moves the service clock and then the controller. The
 * free functions do this for any controller and clock, and the members of the staged battle pass
 * themselves and their own `Now`. The other helpers put units, spells and behaviours straight into
 * the running battle, and a hash sums up its state for comparing runs.
 */
#include "support/battle/staged_battle.h"

#include <fmt/format.h>

#include <bit>

#include "battle/skills/behaviours/action_behaviour.h"
#include "core/records/json_helper.h"
#include "data/rows/spell_card.h"

namespace velmor {

// The surroundings are the first base, so the context, the channel, the view and `Now` exist
// before the controller is handed them, and are destroyed after it.
StagedBattle::StagedBattle(staged::Options options)
    : Surroundings{std::move(options.Context)},
      UserGameController({OwnContext, std::move(options.Map), options.Channel ? *options.Channel : Offline,
                          options.View ? *options.View : Unseen, [this] { return Now; }, options.LocalSeed}) {
  Init();
  if (options.DealsHand) Dealer.emplace(*MyTeamHandler);
}

namespace staged {

void Start(UserGameController& battle, DateTime& now) {
  auto start = std::make_shared<RcStartGame>();
  start->StartTime = now.AddSeconds(GameRule::Data().StartGameDelayTime);
  battle.Messages.AddMessage(std::move(start));
  RunUntil(battle, now, [&] { return battle.IsBattleStarted(); }, 30);
}

void Run(GameController& battle, DateTime& now, int steps) {
  for (int i = 0; i < steps; ++i) {
    // The clock moves before the step, so the step already reads the new time.
    now = now + TimeSpan{ToInt<int64_t>(battle.Clock.FixedStep * static_cast<float>(TimeSpan::kTicksPerSecond))};
    battle.Step();
  }
}

// The condition is asked before each step, so one that already holds costs no step. It is asked
// once more for the result, which covers the last step, so asking must not change its answer.
bool RunUntil(GameController& battle, DateTime& now, const std::function<bool()>& condition, float seconds) {
  for (int left = ToInt(seconds / kFixedStep); left > 0 && !condition(); --left) Run(battle, now, 1);
  return condition();
}

}  // namespace staged

void StagedBattle::Start() { staged::Start(*this, Now); }

void StagedBattle::Run(int steps) { staged::Run(*this, Now, steps); }

bool StagedBattle::RunUntil(const std::function<bool()>& condition, float seconds) {
  return staged::RunUntil(*this, Now, condition, seconds);
}

UnitObject& StagedBattle::Spawn(TeamHandler& team, int unitId, float x, float z) {
  // Both spawn helpers draw on one counter, so staged ids never repeat within a battle; the first
  // is 100001.
  UnitObject* unit = team.SpawnUnit(unitId, ++_lastStagedId, 1, {x, 0, z});
  if (!unit) throw std::invalid_argument(fmt::format("Unit {} cannot be spawned.", unitId));
  return *unit;
}

UnitChampion& StagedBattle::SpawnChampion(TeamHandler& team, int unitId, float x, float z) {
  // The unit must belong to one of the team's champion cards, since the result is dereferenced
  // unchecked.
  BattleChampionCard& card = *team.FindChampionCard(unitId);
  const int mana = team.Mana.TotalChampionMana;
  team.SpawnChampion(card, ++_lastStagedId, {x, 0, z}, nullptr);
  // Puts back the champion mana from before the spawn, which makes it free.
  team.Mana.TotalChampionMana = mana;
  return card.Champion;
}

void StagedBattle::Cast(TeamHandler& team, int spellCardId, Vec3 position, UnitObject* target) {
  team.Team->OnExecuteSpellCardAction(SpellCard::Table()[spellCardId], target ? UnitList{target} : UnitList{},
                                      position);
}

void StagedBattle::Apply(std::string_view behaviour, UnitObject& actor, UnitList targets, Vec3 position,
                         Vec3 direction) {
  ActionBehaviour::StartAll({JsonHelper::DeserializeObject<std::shared_ptr<const BehaviourDescription>>(behaviour)},
                            {.Actor = &actor,
                             .Targets = std::move(targets),
                             .Position = position,
                             .Direction = direction,
                             .BuffActionMultiplier = 1,
                             .SkillActionType = SkillActionType::Passive});
}

// Doubled braces are literal ones for fmt. "Stun" for 2 seconds names the type
// "CrowdControlDescStun" with "DurationSeconds": 2. As `more` stands right before that field, it
// is either empty or ends with a comma. Without an actor the target acts on itself.
void StagedBattle::ApplyCrowdControl(UnitObject& target, std::string_view kind, float seconds, std::string_view more,
                                     UnitObject* actor) {
  Apply(
      fmt::format(
          R"({{"$type": "BehaviourDescCrowdControl", "Desc": {{"$type": "CrowdControlDesc{}", {} "DurationSeconds": {}}}}})",
          kind, more, seconds),
      actor ? *actor : target, {&target}, {}, kRight);
}

uint64_t StagedBattle::StateHash() const {
  uint64_t hash = 0;
  // Each value is folded in by its bits, so order counts and floats must match exactly. The cast
  // compiles only for values of 32 bits.
  const auto add = [&](auto... values) { ((hash = (hash ^ std::bit_cast<uint32_t>(values)) * 0x100000001b3), ...); };
  add(Clock.GameControlTick);
  for (const auto& team : TeamHandlers) add(team->Mana.TotalMana, team->Mana.TotalChampionMana);
  for (const UnitObject* unit : Units.All()) {
    add(unit->Id, unit->TableId, unit->Hp, unit->Exp, unit->State, unit->Position.x, unit->Position.y,
        unit->Position.z);
  }
  return hash;
}

StagedBattle& BattleTest::Battle() {
  if (!_battle) _battle.emplace(Options).Start();
  return *_battle;
}

}  // namespace velmor

/*
 * Supplies a small, complete set of game content, written as JSON in the code, so that battle
 * tests don't depend on the balance of the real game. Small builders assemble rows and skills from
 * text, and the content object loads them into the data tables and keeps the skill files in memory
 * by name. A test can replace a skill file afterwards. The map, teams and context describe the
 * match itself and refer to the same ids as the tables, so the two sides have to be changed
 * together.
 */
#include "support/battle/staged_content.h"

#include <fmt/format.h>

#include "battle/skills/status/crowd_control_state.h"
#include "core/io/file.h"
#include "data/rows/ai.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/unit.h"
#include "support/core/content_folders.h"

namespace velmor::staged {
namespace {

// The phases start at 0, 60 and 120 seconds of a 180-second game, so each lasts 60. With 50 mana
// per tick of 0.5 seconds and 100 to a bar, a bar takes one second to fill.
constexpr std::string_view kRules = R"({
  "UseFloatingText": true, "UseEffects": true, "GameTimeOutSeconds": 180, "PhaseChangeTime": [0, 60, 120],
  "GameTickDelayTime": 0.1, "SpellExecuteDelayTime": 0.5, "SpawnChampionExecuteDelayTime": 0.5,
  "ManaUnitMax": 100, "TotalManaBarCount": 10, "InitManaBarCount": 5, "ManaRegenerationTickSeconds": 0.5,
  "ManaRegenerationAmountPerTick": 50, "AllowedReservationTimeSeconds": 1, "BattleSpellCardSlotCount": 4,
  "FillBattleCardSlotCoolTimeSeconds": 2, "ChampionManaUnitMax": 100, "ChampionTotalManaBarCount": 3,
  "ChampionStartManaBarCount": 1, "ChampionManaRegenerationAmountPerTick": 4, "MaxChampionManaRegenerationSpeed": 2,
  "DecreaseRateChampionManaOnOverflow": 0.5, "DecreaseRateChampionManaOnSuperOverflow": 0.75,
  "MaxChampionGrade": 3, "NeedCumulativeExpEachGrade": [100, 250, 450], "HpPercentageEachGrade": [0.2, 0.4, 0.6],
  "PhysicalDamagePercentageEachGrade": [0, 0, 0], "AbilityPowerPercentageEachGrade": [0, 0, 0],
  "ChampionRespawnCoolTimeSecondsEachGrade": [10, 11, 12, 13], "ChampionRespawnCoolTimeAfterDespawnSkill": 2,
  "RecoverHpRatioOnGradeUp": 0.1, "AdditionalExpPerGradeOnKillingChampion": 5, "GainExpLimitDistance": 10,
  "EnableActiveSkillFromThisChampionGrade": 1, "HonorChestPointOnSummonerDead": 3, "ChangeTargetDistance": 1,
  "AttackObjectDestroyDistance": 20, "AiManaCostValuation": 10, "AiSamplingMaxCount": 8,
  "AiCombatPowerValueFromFightingToRest": 100, "AiCombatPowerToUseDefenceUnit": 20, "AiValueAdjustFactorOfCounterType": 2,
  "AiCombatPowerToUseOpeningUnit": -1, "AiSpawnAdjustOffsetOfFrontBattleLine": 1, "AiRangeOfHonorBuildingForSpawnPosition": 3
})";

// The two sides mirror each other at x = 0. "Up" adds the strip with z from 2 to 10 to a side's
// base area and "Down" the one from -10 to -2, matching the towers at z = 5 and z = -5 that carry
// those names. The invalid area around the centre, z from -1 to 1, therefore lies inside the
// "FullExtend" polygons alone. The ground box is centred at y = -0.5 and 1 high, so its top is at
// y = 0, where the units stand.
constexpr std::string_view kMap = R"({
  "WholeBattleArea": {"Min": [-30, -10], "Max": [30, 10]},
  "LeftSpawnablePolygons": {
    "Base": [[-30, -10], [-3, -10], [-3, 10], [-30, 10]],
    "Up": [[-30, -10], [-3, -10], [-3, 2], [12, 2], [12, 10], [-30, 10]],
    "Down": [[-30, -10], [12, -10], [12, -2], [-3, -2], [-3, 10], [-30, 10]],
    "FullExtend": [[-30, -10], [12, -10], [12, 10], [-30, 10]]},
  "RightSpawnablePolygons": {
    "Base": [[3, -10], [30, -10], [30, 10], [3, 10]],
    "Up": [[3, -10], [30, -10], [30, 10], [-12, 10], [-12, 2], [3, 2]],
    "Down": [[-12, -10], [30, -10], [30, 10], [3, 10], [3, -2], [-12, -2]],
    "FullExtend": [[-12, -10], [30, -10], [30, 10], [-12, 10]]},
  "InvalidSpawnAreas": [{"Area": {"Min": [-2, -1], "Max": [2, 1]}, "Type": "DifferenceButOverlapInFullExtendArea"}],
  "TeamBaseObjectSettings": [
    {"SummonerPosition": [-27, 0, 0], "GuardTowers": [{"ExtendAreaIndex": "Up", "Position": [-20, 0, 5]},
                                                      {"ExtendAreaIndex": "Down", "Position": [-20, 0, -5]}]},
    {"SummonerPosition": [27, 0, 0], "GuardTowers": [{"ExtendAreaIndex": "Up", "Position": [20, 0, 5]},
                                                     {"ExtendAreaIndex": "Down", "Position": [20, 0, -5]}]}],
  "RallyPoints": [{"Position": [-15, 0, 5], "Radius": 2}, {"Position": [0, 0, 5], "Radius": 2},
                  {"Position": [15, 0, 5], "Radius": 2}, {"Position": [-15, 0, -5], "Radius": 2},
                  {"Position": [0, 0, -5], "Radius": 2}, {"Position": [15, 0, -5], "Radius": 2}],
  "EndRallyPoints": [{"Position": [-27, 0, 0], "Radius": 1}, {"Position": [27, 0, 0], "Radius": 1}],
  "MapObjects": [{"Center": [0, -0.5, 0], "Size": [80, 1, 40]}]
})";

// A range of 0 also sets the attackable types to "None", so such a unit has nothing it may attack.
// The arguments follow the order of the placeholders, with `exp` ahead of `hp`.
std::string UnitRow(int id, std::string_view kind, int hp, int range, int speed, int exp = 0) {
  return fmt::format(R"({{"Id": {}, "UnitObjectType": "{}", "AttackableTypes": ["{}"], "Exp": {}, "CombatPower": 10,
      "GainedManaByDespawn": 100, "Radius": 0.5, "Height": 2, "Scale": 1, "Status": {{"MaxHp": {}, "AttackRange": {},
      "SightRange": 6, "MoveSpeed": {}, "AttackSpeed": 1, "SkillChargeSpeed": 1}}}})",
                     id, kind, range > 0 ? "All" : "None", exp, hp, range, speed);
}

// `more` opens the object, so when given it must end with a comma, as the ultimate's does.
std::string SpellRow(int id, int cost, std::string_view more = {}) {
  return fmt::format(R"({{{} "Id": {}, "Name": "Spell", "ManaCost": {}, "AiUsableStates": ["Fighting"], "AiValue": 30,
      "AiValuePerTarget": 5}})",
                     more, id, cost);
}

// Builds the JSON of one skill. The same sphere of radius 3 on the enemy side serves as trigger
// and as effect, while `triggerFilters` narrows the trigger's target description only.
// `behaviours` lands inside an array, so it may hold several objects with commas between them;
// `more` goes in front of the first field and needs a comma at its end.
std::string Skill(std::string_view behaviours, std::string_view more, bool isSingle, std::string_view triggerFilters) {
  // Has no outer braces, so that the trigger's copy can take one more field. It is an argument and
  // not part of the format, which is why its braces are single. The indicator's 6 is twice the
  // radius.
  constexpr std::string_view kSpec = R"("ObjectType": "All", "Side": "Enemy", "Range": {"RangeType": "Sphere",
      "BasePositionType": "Position", "SphereRadius": 3, "RangeIndicatorScale": [6, 1, 6]})";
  // A single-target skill turns its actor to the target, and an area skill turns it to the team's
  // forward direction.
  return fmt::format(R"({{{0} "CastPositionType": "WholeBattleArea", "ActorDirectionType": "{5}",
      "TargetingSpecForTrigger": {{{1}, "IsSingleTargeting": {2}}}, "TargetingSpecForSkillEffect": {{{1}}},
      "SkillTrigger": {{"TriggerEventType": "Update", "TargetDescription": {{"ObjectType": "All", "Side": "Enemy", "Filters": [{3}]}}}},
      "ActionDescription": {{"BehaviourDescriptions": [{4}]}}}})",
                     more, kSpec, isSingle, triggerFilters, behaviours, isSingle ? "ToTarget" : "TeamForward");
}

}  // namespace

std::string Damage(int amount) {
  return fmt::format(
      R"({{"$type": "BehaviourDescDamage", "DamageDescription": {{"DamageType": "Fixed", "BaseDamage": {}}}}})",
      amount);
}

std::string AreaSkill(std::string_view behaviours, std::string_view more) { return Skill(behaviours, more, false, {}); }

std::string SingleTargetSpell(std::string_view behaviours) { return Skill(behaviours, {}, true, {}); }

// Adds a life time of 0.5 seconds to the given behaviours, and triggers on the current target
// only. Its id 1 is the key under which the content files it in "DefaultDescMap".
std::string DefaultAttack(std::string_view behaviours) {
  return Skill(fmt::format(R"({}, {{"$type": "BehaviourDescLifeTime", "DurationSeconds": 0.5}})", behaviours),
               R"("Id": 1, "Name": "Attack",)", true, R"({"$type": "TargetFilterCurrentTarget"})");
}

// The name is the one that the context gives as its map object.
MapDescription Map() { return MapDescription::Parse("Staged", kMap); }

PlayerTeamData Team(TeamSide side) {
  const bool isLeft = side == TeamSide::PlayerLeft;
  // Each side takes four ids in a row for its base: 1 to 4 on the left, 5 to 8 on the right. They
  // stay clear of each other and of the staged ids above 100000.
  const int firstUnitId = isLeft ? 1 : 5;
  return {.Id = isLeft ? kLeftId : kRightId,
          .Side = side,
          .BaseObjectSettingIndex = isLeft ? 0 : 1,
          .ChampionCardInfos = {{kKnight, 1}, {kArcher, 1}},
          .SummonerCardInfo =
              SummonerCardInfo{kSummonerCard, 1, firstUnitId, firstUnitId + 1, {firstUnitId + 2, firstUnitId + 3}},
          .SpellCardIds = {kBlast, kZap, kRecruit, kBlastToo, kBlastThree, kBlastFour, kUltimate},
          .AiId = kAi};
}

// The local player is the left one and also the master. The seed is fixed, so it doesn't vary
// between runs.
GameContext Context() {
  return {.LocalUid = kLeftId,
          .TeamDatas = {Team(TeamSide::PlayerLeft), Team(TeamSide::PlayerRight)},
          .MyTeamSide = TeamSide::PlayerLeft,
          .MapObjectName = "Staged",
          .GameMode = GameModeType::Pvp,
          .RandomSeed = 7,
          .MasterUserUid = kLeftId};
}

// The skill lookup holds `this`, so it reads the files of this very object at the time it is
// asked, including those set later. For a name without a file it gives nothing, which is the case
// for the walker, the dummy and the hut.
Content::Content()
    : _skills([this](const std::string& name) {
        return _files.contains(name) ? std::optional(_files[name]) : std::nullopt;
      }) {
  // The crowd control table is the exception: it comes from the game's own content folder, so
  // these tests do depend on that file.
  CrowdControlState::Load(ReadFileText(SourceFolder() / "content/tables" / CrowdControlState::kFileName).value());
  const auto list = [](std::initializer_list<std::string> rows) { return fmt::format("[{}]", fmt::join(rows, ",")); };
  Data.Rule(kRules);
  // After the kind come hit points, range, speed and experience. The walker moves but can't
  // attack, and the dummy does neither, so both stay passive targets with 1000 hit points.
  Data.Table<Unit>(
      list({UnitRow(kSummonerUnit, "Summoner", 1000, 5, 0), UnitRow(kTowerUnit, "GuardTower", 500, 5, 0, 60),
            UnitRow(kKnightUnit, "Champion", 200, 1, 3, 40), UnitRow(kArcherUnit, "Champion", 200, 5, 3, 40),
            UnitRow(kSoldier, "MinionSmall", 50, 1, 3, 10), UnitRow(kWalker, "MinionMedium", 1000, 0, 3),
            UnitRow(kDummy, "MinionMedium", 1000, 0, 0), UnitRow(kHut, "Building", 100, 0, 0)}));
  Data.Table<SummonerCard>(fmt::format(R"([{{"Id": {}, "SummonerUnitId": {}, "GuardTowerUnitId": {}}}])", kSummonerCard,
                                       kSummonerUnit, kTowerUnit));
  Data.Table<ChampionCard>(fmt::format(R"([{{"Id": {}, "UnitId": {}}}, {{"Id": {}, "UnitId": {}}}])", kKnight,
                                       kKnightUnit, kArcher, kArcherUnit));
  // The four blasts differ only by id: they share the cost of 2 here and the same skill below.
  // That gives each team six ordinary spells beside the ultimate, more than the four card slots in
  // the rules.
  Data.Table<SpellCard>(
      list({SpellRow(kBlast, 2), SpellRow(kZap, 1), SpellRow(kRecruit, 3), SpellRow(kBlastToo, 2),
            SpellRow(kBlastThree, 2), SpellRow(kBlastFour, 2),
            SpellRow(kUltimate, 0, R"("IsUltimate": true, "UnlockTimeSeconds": 5, "CoolTimeSeconds": 10,)")}));
  // The id is written out here while the teams name `kAi`, so the two must agree.
  Data.Table<Ai>(R"([{"Id": 1, "AiStartDelay": [0], "AiActionDelay": [0.5, 1], "AiStateContextUpdateTick": 0.5,
      "RandomAiValueForBattleLine": 2, "RandomAiValueForSpell": 5, "EstimationValue": 1, "ShakeCastPosition": 1,
      "CarelessFactor": 0.5}])");

  // Left without outer braces, so it can be wrapped alone for units with just an attack, or joined
  // with "ActiveDesc" for the champions.
  const std::string attack = fmt::format(R"("DefaultDescMap": {{"1": {}}})", DefaultAttack(Damage(10)));
  const std::string active = AreaSkill(Damage(50), R"("Name": "Active", "CoolTime": 10,)");
  for (int id : {kSummonerUnit, kTowerUnit, kSoldier}) SetSkillFile(id, "{" + attack + "}");
  for (int id : {kKnightUnit, kArcherUnit})
    SetSkillFile(id, fmt::format(R"({{{}, "ActiveDesc": {}}})", attack, active));
  for (int id : {kBlast, kBlastToo, kBlastThree, kBlastFour, kUltimate}) SetSkillFile(id, AreaSkill(Damage(30)));
  SetSkillFile(kZap, SingleTargetSpell(Damage(20)));
  // One unit with one zero offset, so the soldier appears exactly at the position of the cast.
  SetSkillFile(kRecruit, AreaSkill(fmt::format(R"({{"$type": "BehaviourDescSpawnUnits", "UnitId": {}, "UnitCount": 1,
      "BasePositionType": "Position", "Offsets": [[0, 0, 0]]}})",
                                               kSoldier)));
}

// The file name comes from the id alone, so units and spells share one set of ids: a spell with a
// unit's id would overwrite that unit's skills. A second call for an id replaces the whole file,
// attack and active skill together.
void Content::SetSkillFile(int id, std::string json) {
  _files[SkillDescriptionHelper::GetSkillDescJsonFileName(id)] = std::move(json);
  // Without this, a description that was already read could still be served in place of the new
  // text.
  _skills->ClearCache();
}

}  // namespace velmor::staged

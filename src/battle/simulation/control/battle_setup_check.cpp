/*
 * Checks a battle's rules and team data against the loaded tables and the map, and throws at the
 * first mismatch. The rules come first, then the pairing of the two sides and the local player,
 * then each team's base, cards and deck size. One set of unit ids is carried through both teams,
 * so an id shared between them is found as well. Nothing is changed in the context or the map.
 */
#include "battle/simulation/control/battle_setup_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "battle/simulation/control/game_context.h"
#include "battle/simulation/map/map_description.h"
#include "battle/simulation/team/spell_deck.h"
#include "data/rows/booster.h"
#include "data/rows/champion_card.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// The arguments are evaluated even when the condition holds, so they must not depend on what it
// tests. The text is put together only on failure.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> problem, Args&&... args) {
  if (!condition) throw InvalidBattleSetup(fmt::format(problem, std::forward<Args>(args)...));
}

// A missing row ends in the exception, so callers use the reference without a null test.
template <class Row>
const Row& RequireRow(int id) {
  const Row* row = Row::Table().TryGet(id);
  Require(row, "The battle needs {} {}, which does not exist.", Row::kRecordType.Name, id);
  return *row;
}

void RequireUnit(int unitId, UnitObjectType kind) {
  Require(RequireRow<Unit>(unitId).UnitObjectType == kind, "Unit {} is not a {}.", unitId, EnumName(kind));
}

void CheckRules(const GameRule& rule) {
  Require(rule.ChampionManaUnitMax > 0, "ChampionManaUnitMax has to be positive.");
  // Counted in whole ticks of the usual step: at 30 ticks a second, 0.02 s is 0.6 of a tick,
  // becomes 0 and is refused.
  Require(ToInt(rule.ManaRegenerationTickSeconds / kFixedStep) > 0, "ManaRegenerationTickSeconds is less than a tick.");
  // The respawn times need one entry more than the experience: for a `MaxChampionGrade` of 5, at
  // least 6 and 5.
  Require(std::ssize(rule.NeedCumulativeExpEachGrade) >= rule.MaxChampionGrade &&
              std::ssize(rule.ChampionRespawnCoolTimeSecondsEachGrade) > rule.MaxChampionGrade,
          "The rules lack the experience or the respawn time of a grade.");
}

void CheckBooster(int boosterId) {
  using enum BoosterCategory;
  const BoosterSpec& booster = RequireRow<Booster>(boosterId).BoosterSpec;
  const bool needsTwo =
      booster.Category == DiscountSpellWithoutDrawBooster || booster.Category == RecoverHpAllyUnitsBooster;
  // Spare values are accepted, and a booster of category `None` may have none at all.
  const int needed = booster.Category == None ? 0 : needsTwo ? 2 : 1;
  Require(std::ssize(booster.Values) >= needed, "Booster {} needs {} Values.", boosterId, needed);
}

void CheckBase(const PlayerTeamData& team, const MapDescription& map, std::set<int>& unitIds) {
  const int base = team.BaseObjectSettingIndex;
  // Has to pass before the guard towers below are looked up with `base` as an index.
  Require(base >= 0 && base < std::ssize(map.TeamBaseObjectSettings), "The map has no base {}.", base);
  if (!team.SummonerCardInfo) throw InvalidBattleSetup(fmt::format("Team {} has no summoner.", team.Id));

  const SummonerCardInfo& info = *team.SummonerCardInfo;
  const auto& summoner = RequireRow<SummonerCard>(info.TableId);
  RequireUnit(summoner.SummonerUnitId, UnitObjectType::Summoner);
  for (int boosterId : summoner.PhaseBoosterIds | std::views::join) {
    // An id of 0 stands for no booster, while a negative one goes to the lookup.
    if (boosterId != 0) CheckBooster(boosterId);
  }
  std::vector ids{info.TeamObjId, info.SummonerObjId};
  if (summoner.GuardTowerUnitId > 0) {
    RequireUnit(summoner.GuardTowerUnitId, UnitObjectType::GuardTower);
    // Only as many tower ids count as the map has places for: with three ids and two places, the
    // third is not compared with the others. Without a tower unit none of them are.
    const auto towers =
        std::min(std::ssize(info.GuardTowerObjIds), std::ssize(map.TeamBaseObjectSettings[base].GuardTowers));
    ids.insert(ids.end(), info.GuardTowerObjIds.begin(), info.GuardTowerObjIds.begin() + towers);
  }
  // `insert` reports false for an id that is already in the set, whether this team or the one
  // before put it there.
  for (int id : ids) Require(unitIds.insert(id).second, "Unit id {} is used twice.", id);
}

// Ids of 0 or less are passed over as empty places, here and in the deck count.
void CheckCards(const PlayerTeamData& team) {
  for (const ChampionCardInfo& champion : team.ChampionCardInfos) {
    if (champion.TableId > 0) RequireUnit(RequireRow<ChampionCard>(champion.TableId).UnitId, UnitObjectType::Champion);
  }
  for (int id : team.RuneIds) {
    if (id > 0) RequireRow<Rune>(id);
  }
  for (int id : team.SpellCardIds) {
    if (id > 0) RequireRow<SpellCard>(id);
  }
}

void CheckDeckSize(const PlayerTeamData& team) {
  const int ultimateId = SpellDeck::FindUltimateId(team.SpellCardIds);
  // The ultimate does not count towards the hand: with four slots, four spells of which one is the
  // ultimate make 3 and are refused.
  const auto size = std::ranges::count_if(team.SpellCardIds, [&](int id) { return id > 0 && id != ultimateId; });
  Require(size >= GameRule::Data().BattleSpellCardSlotCount, "Team {} has too few spells for a hand.", team.Id);
}

}  // namespace

void CheckBattleSetup(const GameContext& context, const MapDescription& map) {
  CheckRules(GameRule::Data());
  const auto& teams = context.TeamDatas;
  const auto hasSide = [&](TeamSide side) { return std::ranges::count(teams, side, &PlayerTeamData::Side) == 1; };
  // The size is tested first, so that `teams[0]` and `teams[1]` exist by the time their ids are
  // compared.
  Require(teams.size() == 2 && hasSide(TeamSide::PlayerLeft) && hasSide(TeamSide::PlayerRight) &&
              teams[0].Id != teams[1].Id,
          "A battle needs one team on each side.");
  const auto mine = std::ranges::find(teams, context.LocalUid, &PlayerTeamData::Id);
  Require(mine != teams.end() && mine->Side == context.MyTeamSide, "Player {} is not on the local side.",
          context.LocalUid);

  std::set<int> unitIds;
  for (const PlayerTeamData& team : teams) {
    CheckBase(team, map, unitIds);
    CheckCards(team);
    // The first lessons are played with only a card or two.
    if (context.GameMode != GameModeType::Tutorial) CheckDeckSize(team);
  }
}

}  // namespace velmor

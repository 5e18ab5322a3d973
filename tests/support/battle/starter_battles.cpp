/*
 * Draws a battle between two bots from a seed and plays it under watch. DrawBattle makes its
 * choices with a single Random, so the order of the draws is part of what a seed means: one more
 * draw shifts those after it. PlayWatchedBattle runs the battle while a Watcher, as a listener,
 * collects the cards played and, after each step, hashes the state and looks for broken units. The
 * first problem ends the battle.
 */
#include "support/battle/starter_battles.h"

#include <fmt/format.h>

#include "battle/skills/status/crowd_control_state.h"
#include "core/io/file.h"
#include "core/logging/console.h"
#include "core/math/random.h"
#include "data/rows/ai.h"
#include "data/rows/champion_card.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

constexpr float kLongestOvertime = 10;
// A walker that is free to act is stuck when it has neither fought nor left its spot for this long.
constexpr int kStuckTicks = 300;
constexpr float kSpotRadius = 0.5f;

// Up to `count` different ids of those rows.
template <class Row>
std::vector<int> Draw(std::vector<const Row*> rows, int count, Random& random) {
  // The list is a copy of the pointers, so shuffling leaves the table alone. With fewer rows than
  // `count`, all of them are returned.
  random.Shuffle(rows);
  std::vector<int> ids;
  for (const Row* row : rows | std::views::take(count)) ids.push_back(row->Id);
  return ids;
}

void DrawDeck(PlayerTeamData& team, uint8_t level, Random& random) {
  const GameRule& rule = GameRule::Data();
  const int summonerId = Draw(SummonerCard::Table().Where(&SummonerCard::IsEnable), 1, random).at(0);
  team.SummonerCardInfo->TableId = summonerId;
  team.SummonerCardInfo->Level = level;

  team.ChampionCardInfos.clear();
  for (const int id : Draw(ChampionCard::Table().Where(&ChampionCard::IsEnable), rule.ChampionCardSlotCount, random)) {
    team.ChampionCardInfos.push_back({id, level});
  }

  auto spells = SpellCard::GetCardsOnlyUsableOnDeck(summonerId, false, true);
  // Both lists start from the same cards: the first keeps the ordinary spells, the second the
  // ultimates. One slot is reserved for an ultimate, which goes first: of 5 slots, 4 are filled
  // from the ordinary spells.
  auto ultimates = spells;
  std::erase_if(spells, [](const SpellCard* card) { return card->IsUltimate; });
  std::erase_if(ultimates, [](const SpellCard* card) { return !card->IsUltimate; });
  team.SpellCardIds = Draw(spells, rule.SpellCardSlotCount - 1, random);
  team.SpellCardIds.insert(team.SpellCardIds.begin(), Draw(ultimates, 1, random).at(0));

  // The upper bound of NextInt is excluded, so with 3 slots a team gets 0 to 3 runes.
  team.RuneIds = Draw(Rune::Table().Where(&Rune::IsEnable), random.NextInt(0, rule.RuneSlotCount + 1), random);
}

class Watcher final : public GameControlListener {
 public:
  Watcher(StagedBattle& battle, BattleReport& report) : _battle(battle), _report(report) {
    _battle.AddListener(*this);
    // Summoner cards are noted here because the callbacks below record only spells and champions.
    for (const PlayerTeamData& team : battle.Context.TeamDatas) Played(team.Id, team.SummonerCardInfo->TableId);
  }
  ~Watcher() override { _battle.RemoveListener(*this); }

  void AfterStep() {
    // The factor makes the order of the states count, and the unsigned result may wrap around.
    _report.StateHash = _report.StateHash * 31 + _battle.StateHash();
    for (const UnitObject* unit : _battle.Units.All()) {
      // One component that is infinite or not a number spoils the whole sum, so a single test
      // covers both vectors.
      if (!std::isfinite(SqrMagnitude(unit->Position) + SqrMagnitude(unit->Facing))) Blame(*unit, "is nowhere");
      if (IsMovable(unit->UnitObjectType) && IsStuck(*unit)) Blame(*unit, "is stuck");
    }
  }

 private:
  struct Spot {
    Vec3 Position{};
    int Since = 0;
  };

  void OnSpellCardCasted(int teamId, int spellCardId, int, bool, Vec3) override { Played(teamId, spellCardId); }
  void OnUnitSpawned(int teamId, UnitObject& unit) override {
    const auto spawnsIt = [&](const ChampionCard& card) { return card.UnitId == unit.OriginalUnitId; };
    if (const ChampionCard* card = ChampionCard::Table().Find(spawnsIt)) Played(teamId, card->Id);
  }

  void Played(int teamId, int cardId) { _report.PlayedCards[_battle.GetTeamHandler(teamId)->Side].insert(cardId); }

  bool IsStuck(const UnitObject& unit) {
    const int now = _battle.Clock.GameControlTick;
    Spot& spot = _spots.try_emplace(unit.Id, unit.Position, now).first->second;
    const bool isBusy =
        unit.State == BasicStateType::Action || !unit.IsSelfMovable() || unit.TableId != unit.OriginalUnitId;
    // The distance is from the start of the spot, not from the last tick, so slow progress counts
    // once it passes 0.5. A unit idle since tick 100 is blamed at tick 401, as 300 ticks are still
    // allowed.
    if (isBusy || Distance(spot.Position, unit.Position) > kSpotRadius) spot = {unit.Position, now};
    return now - spot.Since > kStuckTicks;
  }

  void Blame(const UnitObject& unit, std::string_view problem) {
    _report.Problems.push_back(fmt::format("At tick {}, unit {} of kind {} {}: ({}, {})", _battle.Clock.GameControlTick,
                                           unit.Id, unit.TableId, problem, unit.Position.x, unit.Position.z));
  }

  StagedBattle& _battle;
  BattleReport& _report;
  std::map<int, Spot> _spots;
};

}  // namespace

StarterBattleContent::StarterBattleContent()
    : _skills([this](const std::string& name) {
        // Names are looked up at the moment of the call, so the reader sees the files that the
        // constructor's body adds later. An unknown name gives nullopt.
        return SkillFiles.contains(name) ? ReadFileText(SkillFiles[name]) : std::nullopt;
      }) {
  const std::filesystem::path content = SourceFolder() / "content";
  CrowdControlState::Load(ReadFileText(content / "tables" / CrowdControlState::kFileName).value());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "skills")) {
    // The folder is not part of the key, so file names must be unique across all the skill
    // folders; the later of two replaces the earlier.
    if (entry.is_regular_file()) SkillFiles[entry.path().filename()] = entry.path();
  }
  for (const auto& entry : std::filesystem::directory_iterator(content / "templates/Map")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem();
    Maps.emplace(name, MapDescription::Parse(name, ReadFileText(entry.path()).value()));
  }
}

staged::Options StarterBattleContent::DrawBattle(int seed) const {
  Random random(seed);
  // Maps is sorted by name, so the choice does not depend on the order in which the folder was
  // read.
  const auto& [mapName, map] = *std::next(Maps.begin(), random.NextInt(0, static_cast<int>(Maps.size())));
  staged::Options options{.Map = map, .LocalSeed = seed};

  GameContext& context = options.Context;
  context.MapObjectName = mapName;
  context.IsOneGuardTowerMode = map.TeamBaseObjectSettings[0].GuardTowers.size() == 1;
  context.GameMode = GameModeType::Training;
  context.PlayAlone = true;
  context.RandomSeed = seed;

  // Drawn once, from 1 to 3, so that both teams play at the same level.
  const auto level = static_cast<uint8_t>(random.NextInt(1, 4));
  const auto isFairMatch = [](const Ai& bot) { return !bot.AiTriggerIds.empty(); };
  for (PlayerTeamData& team : context.TeamDatas) {
    DrawDeck(team, level, random);
    team.SummonerCardInfo->GuardTowerObjIds.resize(map.TeamBaseObjectSettings[0].GuardTowers.size());
    team.AiId = Draw(Ai::Table().Where(isFairMatch), 1, random).at(0);
    team.SessionReleased = true;
  }
  return options;
}

BattleReport PlayWatchedBattle(staged::Options options) {
  BattleReport report;
  // Listening starts before the battle is built, so errors from its construction and start are
  // reported too.
  const LogListener errors([&](const LogMessage& message) {
    if (IsError(message.Type)) report.Problems.push_back(Console::StripTags(message.Condition));
  });
  StagedBattle battle(std::move(options));
  // Declared after the battle, the watcher is destroyed first and can still remove itself from it.
  Watcher watcher(battle, report);
  battle.Start();

  const auto isOver = [&] {
    // The checks run before the end is tested, so the final state is hashed and examined as well.
    watcher.AfterStep();
    return battle.IsBattleFinished() || !report.Problems.empty();
  };
  if (!battle.RunUntil(isOver, static_cast<float>(GameRule::Data().GameTimeOutSeconds) + kLongestOvertime)) {
    report.Problems.push_back("The battle does not end.");
  }
  report.Winner = battle.Context.WinnerSide;
  report.EndType = battle.Context.BattleEndType;
  report.Ticks = battle.Clock.GameControlTick;
  return report;
}

}  // namespace velmor

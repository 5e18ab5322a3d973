/*
 * Picks one of a bot's scripts when its conditions hold and turns its actions into casts, spawns
 * and active skills, one per call to DoTriggeredActions. A null `_selectedAiTrigger` means that
 * nothing runs: starting a script sets it, and performing an action clears it and sets it again if
 * the script goes on. Casts and spawns first find a ready card, then a position, and return false
 * as soon as one is missing, which ends the script. Both store the position they used, so that a
 * later cast can go to the same spot.
 */
#include "battle/ai/ai_trigger_runner.h"

#include <algorithm>
#include <array>

#include "battle/ai/ai_positions.h"
#include "battle/ai/ai_trigger_conditions.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "battle/skills/targeting/target_description.h"
#include "battle/skills/targeting/targeting_helper.h"
#include "core/log.h"
#include "core/math/random.h"
#include "data/rows/ai.h"

namespace velmor {
namespace {

using namespace AiUtil;

constexpr Logger kLog("TeamAi");

AiDeck DeckOf(const TeamHandler& team) {
  AiDeck deck{.SummonerCardId = team.SummonerInfo().TableId, .SpellCardIds = team.TeamData.SpellCardIds};
  for (const ChampionCardInfo& champion : team.TeamData.ChampionCardInfos)
    deck.ChampionCardIds.push_back(champion.TableId);
  return deck;
}

// Spells and spawns have an enum each, and both have these four members.
template <class PositionType>
std::optional<FrontSearch> GetFrontSearch(PositionType type) {
  // Empty tells the caller that the type names no front, so that it must resolve the position
  // another way. The flag says whose units are searched: true for the bot's own, false for the
  // other side's.
  if (type == PositionType::ForcusedLine) return FrontSearch{LineSearchMode::ForcusedLine, true};
  if (type == PositionType::OtherLine) return FrontSearch{LineSearchMode::OtherLine, true};
  if (type == PositionType::EnemyForcusedLine) return FrontSearch{LineSearchMode::ForcusedLine, false};
  if (type == PositionType::EnemyOtherLine) return FrontSearch{LineSearchMode::OtherLine, false};
  return std::nullopt;
}

// A unit of another kind scores infinity, so a wanted one ranks below it however healthy it is: a
// wanted building with 900 Hp scores 900, an unwanted unit with 50 Hp infinity.
const UnitObject* FindWeakestEnemy(const AiArgument& ai, UnitObjectTypeFlag kinds) {
  return TargetingHelper::PickLowest(ai.OtherTeamUnits, [&](const UnitObject& unit) {
    return IsBelongTo(unit.UnitObjectType, kinds) ? static_cast<float>(unit.Hp) : INFINITY;
  });
}

// Sets `target` only for a single-target spell, whose position is then the target's own. Spawn
// spells are settled first and leave `target` as it was.
std::optional<Vec3> FindNormalPosition(const AiArgument& ai, const SpellCard& card, const SkillDescription& spell,
                                       UnitObject*& target) {
  if (spell.IsSpawnSpell) return GetCastingPositionOfSpawnSpell(ai, card, spell);
  if (spell.IsSingleTargeting) {
    target = GetSingleTargetForAiSpell(ai, spell);
    return target ? std::optional(target->Position) : std::nullopt;
  }
  const auto aim = GetCastingPositionOfRangeSpell(ai, card, spell);
  return aim ? std::optional(aim->Position) : std::nullopt;
}

}  // namespace

// Keeps a reference to `ai`, which must therefore outlive the runner and shows it the current
// battle at each update.
AiTriggerRunner::AiTriggerRunner(const AiArgument& ai) : _ai(ai) {
  const AiDeck deck = DeckOf(ai.AiTeamHandler);
  // The content's checks make sure that the tables name only triggers that exist. Should one be missing all the same,
  // the bot plays on without it: refusing to set the side up would leave a battle that cannot start, over data that
  // the player cannot mend.
  for (int id : ai.AiTable.AiTriggerIds) {
    const AiTrigger* trigger = AiTrigger::Table().TryGet(id);
    if (!trigger) kLog.Warn("Ai {} lists AiTrigger {}, which does not exist.", ai.AiTable.Id, id);
    // The deck is checked here once and not again. The row's order is kept, and it decides which
    // script wins when several could start.
    if (trigger && trigger->IsValid(deck)) _aiTriggers.push_back(trigger);
  }
}

void AiTriggerRunner::TryChangeAiTriggerState(AiStateType state) {
  if (IsTriggered()) return;
  for (const AiTrigger* trigger : _aiTriggers) {
    // A script that has not run yet gets its count created here as 0. StartAiTrigger raises it
    // afterwards, so the conditions see the earlier starts: 0 before the first, 1 before the
    // second.
    const int count = _triggeredCounts[trigger->Id];
    const auto holds = [&](const auto& condition) {
      // An empty condition slot counts as holding, so a script without conditions starts as soon
      // as its turn in the list comes.
      return !condition || CheckAiTriggerCondition(_ai, state, *condition, count);
    };
    if (std::ranges::all_of(trigger->Conditions, holds)) return StartAiTrigger(*trigger);
  }
}

void AiTriggerRunner::StartAiTrigger(const AiTrigger& trigger) {
  ++_triggeredCounts[trigger.Id];
  _selectedAiTrigger = &trigger;
  _aiTriggerFinishTick = _ai.AiTeamHandler.Battle().Clock.GetGameControlTick(trigger.LimitTime);
  const bool isRandom = trigger.ActionExecutionType == AiTriggerActionExecutionType::RandomOne;
  _aiTriggeredActionIndex = isRandom ? _ai.Dice.NextInt(0, static_cast<int>(trigger.Actions.size())) : 0;
}

bool AiTriggerRunner::DoTriggeredActions(int gameControlTick, float& nextAiUpdateTickSeconds) {
  // It ends here, unless everything below says that it goes on.
  const AiTrigger* trigger = std::exchange(_selectedAiTrigger, nullptr);
  // A sequence without actions ends here too, as index 0 is not below size 0. On false the bot
  // goes on to its own moves in the same update.
  if (!trigger || _aiTriggeredActionIndex >= std::ssize(trigger->Actions)) return false;

  const AiTriggerAction* action = trigger->Actions[_aiTriggeredActionIndex++].get();
  bool succeeded = false;
  if (action) AiTriggerActionKinds::Visit(*action, [&](const auto& kind) { succeeded = DoAiTriggeredAction(kind); });
  // Must come before the delay is read: an empty action slot leaves `succeeded` false, and
  // `action` is null then.
  if (!succeeded) return false;
  if (action->DelayTimeMax > 0)
    nextAiUpdateTickSeconds = DrawAiDelay(_ai.Dice, std::array{action->DelayTimeMin, action->DelayTimeMax});
  // The index already points past the action just done. Of three actions, the first leaves 1 and
  // the script goes on; the third leaves 3 and it ends, still returning true. A random pick of
  // index 1 among four leaves 2, which is why that mode needs its own check. The time limit is
  // tested after the action, so an update that comes late still performs one action before the
  // script ends.
  if (trigger->ActionExecutionType != AiTriggerActionExecutionType::RandomOne &&
      _aiTriggeredActionIndex < std::ssize(trigger->Actions) && gameControlTick < _aiTriggerFinishTick) {
    _selectedAiTrigger = trigger;
  }
  return true;
}

bool AiTriggerRunner::DoAiTriggeredAction(const AiTriggerActionCastSpell& action) {
  TeamHandler& team = _ai.AiTeamHandler;
  // Takes the first card of that spell which the present mana can pay for; a held but unaffordable
  // card fails the action instead of waiting for mana.
  const auto held = std::ranges::find_if(team.Deck.BattleSpellCards, [&](const BattleSpellCard* card) {
    return card->SpellCard.Id == action.SpellId && card->CanExecuteSkill(static_cast<float>(team.Mana.TotalMana));
  });
  if (held == team.Deck.BattleSpellCards.end()) return false;
  BattleSpellCard& card = **held;
  const auto spell = LoadSkillDescription(card.SpellCard);
  UnitObject* target = nullptr;
  // FindPosition dereferences the spell's description unchecked, so it may be called only once the
  // description has loaded.
  const std::optional<Vec3> position = spell ? FindPosition(action, card, target) : std::nullopt;
  if (!spell || !position) return false;
  // Only the Normal position type chooses a target itself. For the others, a single-target spell
  // takes the first unit found around the position, and fails without one.
  if (spell->IsSingleTargeting && !target) {
    const UnitList near = FindAimedTargets(spell->TargetDescForTargeting, *team.Team, *position);
    if (near.empty()) return false;
    target = near.front();
  }
  _prevAiTriggeredActionPosition = position;
  team.TrySendCastSpellCardMessage(card, *position, target);
  return true;
}

// Front types are resolved before the switch, which therefore has no cases for them. Normal leaves
// `placement` unused, so the action's Offset has no effect on it.
std::optional<Vec3> AiTriggerRunner::FindPosition(const AiTriggerActionCastSpell& action, const BattleSpellCard& card,
                                                  UnitObject*& target) {
  const auto spell = LoadSkillDescription(card.SpellCard);
  Placement placement = GetPlacementOf(*spell);
  placement.Offset = action.Offset;
  placement.ShakeFactor = _ai.AiTable.ShakeCastPosition;
  if (const auto front = GetFrontSearch(action.SpellPositionType))
    return GetPositionNearByMostFrontUnit(_ai, *front, placement);

  const auto near = [&](const UnitObject* unit) {
    return unit ? GetPositionNearByUnit(_ai.AiTeamHandler, unit, placement) : std::nullopt;
  };
  switch (action.SpellPositionType) {
    using enum AiActionCastSpellPositionType;
    case Normal:
      return FindNormalPosition(_ai, card.SpellCard, *spell, target);
    case LowestHpHonorBuilding:
      return near(FindWeakestEnemy(_ai, UnitObjectTypeFlag::HonorBuilding));
    // Used as it stands, without offset or shake. It may come from an earlier script, since
    // nothing resets it, and is empty until the first cast or spawn, which makes the cast fail.
    case PreviousActionPosition:
      return _prevAiTriggeredActionPosition;
    case Summoner:
      return near(_ai.AiTeamHandler.Summoner);
    case EnemySummoner: {
      const auto summoner = std::ranges::find_if(_ai.OtherTeamUnits, IsSummoner, &UnitObject::UnitObjectType);
      return near(summoner == _ai.OtherTeamUnits.end() ? nullptr : *summoner);
    }
    default:
      ReportOnce("Invalid SpellPositionType in AiTriggerAction: " + std::string(EnumName(action.SpellPositionType)));
      return std::nullopt;
  }
}

bool AiTriggerRunner::DoAiTriggeredAction(const AiTriggerActionSpawnChampion& action) {
  TeamHandler& team = _ai.AiTeamHandler;
  std::vector<BattleChampionCard*> cards;
  for (BattleChampionCard& card : team.BattleChampionCards) {
    // A ChampionId below 1 stands for any champion.
    if (card.IsUseable() && (action.ChampionId < 1 || card.Id == action.ChampionId)) cards.push_back(&card);
  }
  if (cards.empty() || !BattleChampionCard::HasEnoughCost(team.Mana.TotalChampionMana)) return false;
  // A named champion is its first ready card; any champion, one drawn from those that are ready.
  const int index =
      action.ChampionId < 1 ? RandomUtility::GetIndexOfSmallestDraw(_ai.Dice, static_cast<int>(cards.size())) : 0;
  const BattleChampionCard& card = *cards[index];
  const std::optional<Vec3> position = FindPosition(action, card);
  if (!position) return false;
  _prevAiTriggeredActionPosition = position;
  team.TrySendSpawnChampionMessage(card.Champion.OriginalUnitId, *position);
  return true;
}

// As with spells, Normal works from the card alone and ignores the action's Offset. An unsupported
// type is reported and gives no position, so the action fails.
std::optional<Vec3> AiTriggerRunner::FindPosition(const AiTriggerActionSpawnChampion& action,
                                                  const BattleChampionCard& card) {
  const Placement placement{.SpawnUnitId = card.Champion.OriginalUnitId,
                            .Offset = action.Offset,
                            .ShakeFactor = _ai.AiTable.ShakeCastPosition};
  const AiActionSpawnPositionType type = action.SpawnPositionType;
  if (const auto front = GetFrontSearch(type)) return GetPositionNearByMostFrontUnit(_ai, *front, placement);
  if (type == AiActionSpawnPositionType::Normal) return GetSpawnPositionOfChampion(_ai, card);
  if (type == AiActionSpawnPositionType::Summoner)
    return GetSpawnPositionNearByUnit(_ai.AiTeamHandler, _ai.AiTeamHandler.Summoner, placement);
  ReportOnce("Invalid spawnPositionType in AiTriggerAction: " + std::string(EnumName(type)));
  return std::nullopt;
}

// Leaves the remembered position alone, so a cast after this skill can still refer to the last
// cast or spawn. Without a ready card the action fails.
bool AiTriggerRunner::DoAiTriggeredAction(const AiTriggerActionExecuteActiveSkill& action) {
  BattleChampionCard* card = FindActiveSkillReadyCard(_ai.AiTeamHandler, action.ChampionId);
  return card && card->Champion.Decider.TryExecuteActiveActionByAi(_ai.AiTable.ShakeCastPosition);
}

// The set remembers texts, so each distinct problem is logged once per runner, however often the
// script runs into it.
void AiTriggerRunner::ReportOnce(const std::string& problem) {
  if (_reported.insert(problem).second) kLog.Write(LogLevel::Error, problem);
}

}  // namespace velmor

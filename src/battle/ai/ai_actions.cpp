/*
 * Chooses what a bot plays next: a spell, a champion to bring in, or the active skill of a
 * champion on the field. Each action narrows the team's cards to the suitable ones, picks one and
 * returns it with its place or target, or returns nothing. Nothing is played or paid for here;
 * that is left to the caller. The spell and champion choices draw from the dice in the argument,
 * so the order of the draws is part of the result.
 */
#include "battle/ai/ai_actions.h"

#include <algorithm>

#include "battle/ai/ai_positions.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "core/math/geometry.h"
#include "core/math/random.h"
#include "data/rows/ai.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// The value of -1 stands for no choice. A card has to beat it to be taken, so a card worth 0 can
// still win, while one that cannot be cast or that a penalty has pushed to -1 or lower cannot.
struct ValuedSpell {
  AiCastSpellAction::OutValue Choice;
  int Value = -1;
};

// Keeps only the cards that fit, unless none does.
template <class Card, class Condition>
bool Prefer(std::vector<Card*>& cards, Condition fits) {
  // An empty list ends here too, so a result of true also means that at least one card is left.
  if (std::ranges::none_of(cards, [&](const Card* card) { return fits(*card); })) return false;
  std::erase_if(cards, [&](const Card* card) { return !fits(*card); });
  return true;
}

// An assault unit that would arrive alone is worth less. Where there is nowhere to cast it, its company is sought
// around the side's own place, which stands for "nowhere"; such a card is turned down anyway once it has been chosen.
int GetLoneAssaultPenalty(const AiArgument& ai, const SpellCard& card, const SkillDescription& spell) {
  // Only assault units are judged by their company; any other spawn spell keeps its full value.
  if (!IsAssaultType(spell.SpawnUnitFunctionTypeFlag)) return 0;
  const GameRule& rule = GameRule::Data();
  const Vec3 position =
      AiUtil::GetCastingPositionOfSpawnSpell(ai, card, spell).value_or(ai.AiTeamHandler.Team->Position);
  const bool hasCompany = std::ranges::any_of(ai.AiTeamUnits, [&](const UnitObject* unit) {
    return EngineUtility::IsInRange(unit->Position, position, static_cast<float>(rule.AiDistanceToSpawnAssaultUnit));
  });
  return hasCompany ? 0 : rule.AiDecreaseValueToSpawnAssaultUnit;
}

// Puts a number on one card. With an AiValue of 10, a roll of 3 and 4 per target, a spell on a
// single target is worth 17 and a range spell that catches three is worth 25. A spawn spell with
// the same roll is worth 13, less the penalty for a lone assault unit. Without a description, a
// target or a place to aim at, the result is the empty choice.
ValuedSpell Evaluate(const AiArgument& ai, BattleSpellCard& card) {
  const SpellCard& row = card.SpellCard;
  const auto spell = LoadSkillDescription(row);
  if (!spell) return {};
  // A bound of 0 or below leaves no room for noise: the card is worth its own value.
  const int base = row.AiValue + ai.Dice.NextInt(0, std::max(ai.AiTable.RandomAiValueForSpell, 0));
  // Carries no position. DoAction looks for one if this card wins.
  if (spell->IsSpawnSpell) return {{&card}, base - GetLoneAssaultPenalty(ai, row, *spell)};
  if (spell->IsSingleTargeting) {
    UnitObject* target = AiUtil::GetSingleTargetForAiSpell(ai, *spell);
    return target ? ValuedSpell{{&card, target->Position, target}, base + row.AiValuePerTarget} : ValuedSpell{};
  }
  const auto aim = AiUtil::GetCastingPositionOfRangeSpell(ai, row, *spell);
  return aim ? ValuedSpell{{&card, aim->Position}, base + row.AiValuePerTarget * aim->TargetCount} : ValuedSpell{};
}

}  // namespace

int AiAction::Data::TotalMana() const { return _aiTeamHandler.Mana.TotalMana; }

int AiAction::Data::TotalChampionMana() const { return _aiTeamHandler.Mana.TotalChampionMana; }

const std::vector<BattleSpellCard*>& AiAction::Data::BattleSpellCards() const {
  return _aiTeamHandler.Deck.BattleSpellCards;
}

std::deque<BattleChampionCard>& AiAction::Data::BattleChampionCards() const {
  return _aiTeamHandler.BattleChampionCards;
}

// The mana the team should have after the given time: with 4 now and an estimated 2 to come, the
// answer is 6.
int AiAction::GetCheckMana(float elapsedTime) const {
  return AiData.TotalMana() + ToInt(AiData.TeamHandler().Mana.GetEstimatedRegenManaAmount(elapsedTime));
}

// Narrows the hand in steps: first by mana, then by the bot's state, then by the role that the
// moment calls for. A role that no card fills is passed over, so the list is not emptied by it.
std::vector<BattleSpellCard*> AiAction::GetSuitableSpellCards(const AiArgument& aiArg,
                                                              AiUsableStateFlag aiCardUseTypeFlag, float timeAfter,
                                                              const std::vector<BattleSpellCard*>& cards) const {
  const int manaAfterTime = GetCheckMana(timeAfter);
  // A copy, because the steps below remove cards and the team's hand must stay as it is.
  std::vector<BattleSpellCard*> suitable = cards;
  // Judged by the mana expected after timeAfter, so a card may stay that cannot be paid for yet.
  std::erase_if(suitable,
                [&](const BattleSpellCard* card) { return !card->CanExecuteSkill(static_cast<float>(manaAfterTime)); });

  const bool isResting = aiCardUseTypeFlag == AiUsableStateFlag::Rest;
  // Any state other than Rest is treated as Fighting.
  const AiUsableStateFlag state = isResting ? AiUsableStateFlag::Rest : AiUsableStateFlag::Fighting;
  const auto prefer = [&](auto fits) {
    return Prefer(suitable, [&](const BattleSpellCard& card) { return fits(card.SpellCard); });
  };
  if (prefer([&](const SpellCard& card) { return IsAiUseableCard(card, state); })) {
    // Defence comes before the opening when both apply. This return also skips the removal at the
    // end, so cards that are only for defence can be played while the base is under threat.
    if (aiArg.IsDefendingBase() && prefer(IsSpawnDefenceUnitSpell)) return suitable;
    if (aiArg.IsOpeningState && prefer(IsSpawnOpeningUnitSpell)) return suitable;
  } else if (isResting) {
    // A resting bot with no card meant for resting plays nothing. A fighting one goes on with all
    // the cards it can pay for.
    return {};
  }
  // Reached when no defence card was called for or found. It can leave the list empty, and the bot
  // then casts nothing.
  std::erase_if(suitable, [](const BattleSpellCard* card) { return IsSpawnDefenceOnlyUnitSpell(card->SpellCard); });
  return suitable;
}

// Picks among the usable cards, defenders first if the base is threatened, then openers in the
// opening. Only if neither role was filled are support champions avoided, and even then they stay
// if there is nothing else.
BattleChampionCard* AiAction::GetSuitableSpawnChampionCard(const AiArgument& aiArg,
                                                           std::deque<BattleChampionCard>& cards) const {
  std::vector<BattleChampionCard*> candidates;
  // Taken by reference, because the pointers collected here go back to the caller and have to
  // point into the team's own deque.
  for (BattleChampionCard& card : cards) {
    if (card.IsUseable()) candidates.push_back(&card);
  }
  const auto prefer = [&](auto fits) {
    return Prefer(candidates, [&](const BattleChampionCard& card) { return fits(card.Champion.FunctionTypes); });
  };
  const bool hasRole =
      (aiArg.IsDefendingBase() && prefer(IsDefenceType)) || (aiArg.IsOpeningState && prefer(IsOpeningType));
  if (!hasRole && aiArg.IsNotSupportState) prefer(std::not_fn(IsSupportType));
  return candidates.empty()
             ? nullptr
             : candidates[RandomUtility::GetIndexOfSmallestDraw(aiArg.Dice, static_cast<int>(candidates.size()))];
}

// Takes the champion with the most Hp among those whose skill is ready and whose share of health
// is high enough. If the least share were 0.5, one with 900 of 1000 would be taken before one with
// 1200 of 4000.
BattleChampionCard* AiAction::GetSuitableActiveSkillChampionCard(std::deque<BattleChampionCard>& cards) {
  BattleChampionCard* best = nullptr;
  for (BattleChampionCard& card : cards) {
    const UnitObject& champion = card.Champion;
    // Compares absolute Hp, not the ratio. On a tie the earlier card stays.
    if (!champion.Charge.IsActiveSkillActivated() || (best && champion.Hp <= best->Champion.Hp)) continue;
    if (champion.Health.HpRatio() >= GameRule::Data().AiMinimumHpRatioForActiveSkill) best = &card;
  }
  return best;
}

std::optional<AiCastSpellAction::OutValue> AiCastSpellAction::DoAction(const AiArgument& aiArg,
                                                                       AiUsableStateFlag flag) const {
  ValuedSpell best;
  const auto cards =
      GetSuitableSpellCards(aiArg, flag, AiData.AiTableData.CheckCastSpellTime, AiData.BattleSpellCards());
  // Every card is valued, even one that cannot be paid for now, and valuing it can roll the dice.
  // Testing the mana first would change the rolls that the later cards get.
  for (BattleSpellCard* card : cards) {
    // A card that it can pay for only soon is weighed with the rest, but the best is one that it can pay for now.
    const ValuedSpell valued = Evaluate(aiArg, *card);
    if (valued.Value > best.Value && card->CanExecuteSkill(static_cast<float>(AiData.TotalMana()))) best = valued;
  }
  // Still null if no card had a value above -1 and could be paid for now.
  const BattleSpellCard* card = best.Choice.OutSpellCard;
  if (!card) return std::nullopt;
  // A spawn spell is placed afresh for the cast, before it is known whether it is worth its mana.
  if (const auto spell = LoadSkillDescription(card->SpellCard); spell->IsSpawnSpell) {
    const std::optional<Vec3> position = AiUtil::GetCastingPositionOfSpawnSpell(aiArg, card->SpellCard, *spell);
    // With nowhere to put the unit the whole action gives up; the second best card is not tried.
    if (!position) return std::nullopt;
    best.Choice.OutPosition = *position;
  }
  if (!CheckSpellCardCastable(card->ManaCost(), best.Value)) return std::nullopt;
  if (card->IsSingleTargeting() && !best.Choice.OutTarget) return std::nullopt;
  return best.Choice;
}

// A card has to be worth its mana, unless the pool is full and waiting would gain nothing. At a
// valuation of 3, a card that costs 4 needs a value of at least 12, but with a cap of 10 and 10
// mana in hand any value will do.
bool AiCastSpellAction::CheckSpellCardCastable(int manaCost, int aiValue) const {
  // A booster can charge the pool past its cap, where it gains nothing more either; that counts as full, as it does for
  // a resting bot.
  const bool isPoolFull = AiData.TotalMana() >= AiData.TeamHandler().Battle().Context.MaxSpellMana;
  return isPoolFull || aiValue >= manaCost * GameRule::Data().AiManaCostValuation;
}

std::optional<AiSpawnChampionAction::OutValue> AiSpawnChampionAction::DoAction(const AiArgument& aiArg,
                                                                               AiUsableStateFlag) const {
  // Tested before a card is picked, so a team that cannot pay draws nothing from the dice.
  if (!BattleChampionCard::HasEnoughCost(AiData.TotalChampionMana())) return std::nullopt;
  BattleChampionCard* card = GetSuitableSpawnChampionCard(aiArg, AiData.BattleChampionCards());
  // A champion without a place to appear gives no result, and no other card is tried in its stead.
  const std::optional<Vec3> position = card ? AiUtil::GetSpawnPositionOfChampion(aiArg, *card) : std::nullopt;
  return position ? std::optional(OutValue{card, *position}) : std::nullopt;
}

// Asks neither for mana nor for a position: a ready skill and enough health decide alone, whatever
// the state of the bot.
std::optional<AiCastActiveSkillAction::OutValue> AiCastActiveSkillAction::DoAction(const AiArgument&,
                                                                                   AiUsableStateFlag) const {
  BattleChampionCard* card = GetSuitableActiveSkillChampionCard(AiData.BattleChampionCards());
  return card ? std::optional(OutValue{card}) : std::nullopt;
}

}  // namespace velmor

#include "battle/ai/ai_actions.h"

#include <algorithm>

#include "battle/ai/ai_positions.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "core/math/geometry.h"
#include "core/math/random.h"
#include "data/rows/ai.h"
#include "data/rules/game_rule.h"

namespace velmor::AiAction {
namespace {

using SpellCards = std::vector<BattleSpellCard*>;

struct ValuedSpell {
  SpellChoice Choice;
  int Value = -1;
};

// Keeps only the cards that fit, unless none does.
template <class Card, class Condition>
bool Prefer(std::vector<Card*>& cards, Condition fits) {
  if (std::ranges::none_of(cards, [&](const Card* card) { return fits(*card); })) return false;
  std::erase_if(cards, [&](const Card* card) { return !fits(*card); });
  return true;
}

// Cards that it can afford in a moment count too: when one of those fits best, the bot waits rather than play another.
SpellCards GetSuitableSpellCards(const AiArgument& ai) {
  const TeamMana& mana = ai.AiTeamHandler.Mana;
  const int manaSoon = mana.TotalMana + ToInt(mana.GetEstimatedRegenManaAmount(ai.AiTable.CheckCastSpellTime));
  SpellCards cards = ai.AiTeamHandler.Deck.BattleSpellCards;
  std::erase_if(cards,
                [&](const BattleSpellCard* card) { return !card->CanExecuteSkill(static_cast<float>(manaSoon)); });

  const bool isResting = ai.State == AiStateType::Rest;
  const AiUsableStateFlag state = isResting ? AiUsableStateFlag::Rest : AiUsableStateFlag::Fighting;
  const auto prefer = [&](auto fits) {
    return Prefer(cards, [&](const BattleSpellCard& card) { return fits(card.SpellCard); });
  };
  if (prefer([&](const SpellCard& card) { return IsAiUseableCard(card, state); })) {
    if (ai.IsDefendingBase() && prefer(IsSpawnDefenceUnitSpell)) return cards;
    if (ai.IsOpeningState && prefer(IsSpawnOpeningUnitSpell)) return cards;
  } else if (isResting) {
    return {};
  }
  std::erase_if(cards, [](const BattleSpellCard* card) { return IsSpawnDefenceOnlyUnitSpell(card->SpellCard); });
  return cards;
}

// An assault unit that would arrive alone is worth less.
int GetLoneAssaultPenalty(const AiArgument& ai, const SpellCard& card, const SkillDescription& spell) {
  if (!IsAssaultType(spell.SpawnUnitFunctionTypeFlag)) return 0;
  const GameRule& rule = GameRule::Data();
  const std::optional<Vec3> position = AiUtil::GetCastingPositionOfSpawnSpell(ai, card, spell);
  const bool hasCompany = position && std::ranges::any_of(ai.AiTeamUnits, [&](const UnitObject* unit) {
                            return EngineUtility::IsInRange(unit->Position, *position,
                                                            static_cast<float>(rule.AiDistanceToSpawnAssaultUnit));
                          });
  return hasCompany ? 0 : rule.AiDecreaseValueToSpawnAssaultUnit;
}

ValuedSpell Evaluate(const AiArgument& ai, BattleSpellCard& card) {
  const SpellCard& row = card.SpellCard;
  const auto spell = LoadSkillDescription(row);
  if (!spell) return {};
  const int base = row.AiValue + ai.Dice.NextInt(0, std::max(ai.AiTable.RandomAiValueForSpell, 0));
  if (spell->IsSpawnSpell) return {{&card}, base - GetLoneAssaultPenalty(ai, row, *spell)};
  if (spell->IsSingleTargeting) {
    UnitObject* target = AiUtil::GetSingleTargetForAiSpell(ai, *spell);
    return target ? ValuedSpell{{&card, target->Position, target}, base + row.AiValuePerTarget} : ValuedSpell{};
  }
  const auto aim = AiUtil::GetCastingPositionOfRangeSpell(ai, row, *spell);
  return aim ? ValuedSpell{{&card, aim->Position}, base + row.AiValuePerTarget * aim->TargetCount} : ValuedSpell{};
}

BattleChampionCard* GetSuitableSpawnChampionCard(const AiArgument& ai) {
  std::vector<BattleChampionCard*> cards;
  for (BattleChampionCard& card : ai.AiTeamHandler.BattleChampionCards) {
    if (card.IsUseable()) cards.push_back(&card);
  }
  const auto prefer = [&](auto fits) {
    return Prefer(cards, [&](const BattleChampionCard& card) { return fits(card.Champion.FunctionTypes); });
  };
  const bool hasRole = (ai.IsDefendingBase() && prefer(IsDefenceType)) || (ai.IsOpeningState && prefer(IsOpeningType));
  if (!hasRole && ai.IsNotSupportState) prefer(std::not_fn(IsSupportType));
  return cards.empty() ? nullptr : cards[ai.Dice.NextInt(0, static_cast<int>(cards.size()))];
}

}  // namespace

std::optional<SpellChoice> ChooseSpell(const AiArgument& ai) {
  const TeamHandler& team = ai.AiTeamHandler;
  ValuedSpell best;
  for (BattleSpellCard* card : GetSuitableSpellCards(ai)) {
    if (!card->CanExecuteSkill(static_cast<float>(team.Mana.TotalMana))) continue;
    if (const ValuedSpell valued = Evaluate(ai, *card); valued.Value > best.Value) best = valued;
  }
  const BattleSpellCard* card = best.Choice.Card;
  if (!card || (card->IsSingleTargeting() && !best.Choice.Target)) return std::nullopt;
  const bool isPoolFull = team.Mana.TotalMana >= team.Battle().Context.MaxSpellMana;
  if (!isPoolFull && best.Value < card->ManaCost() * GameRule::Data().AiManaCostValuation) return std::nullopt;

  if (const auto spell = LoadSkillDescription(card->SpellCard); spell->IsSpawnSpell) {
    const std::optional<Vec3> position = AiUtil::GetCastingPositionOfSpawnSpell(ai, card->SpellCard, *spell);
    if (!position) return std::nullopt;
    best.Choice.Position = *position;
  }
  return best.Choice;
}

std::optional<ChampionChoice> ChooseChampion(const AiArgument& ai) {
  if (!BattleChampionCard::HasEnoughCost(ai.AiTeamHandler.Mana.TotalChampionMana)) return std::nullopt;
  BattleChampionCard* card = GetSuitableSpawnChampionCard(ai);
  const std::optional<Vec3> position = card ? AiUtil::GetSpawnPositionOfChampion(ai, *card) : std::nullopt;
  return position ? std::optional(ChampionChoice{card, *position}) : std::nullopt;
}

UnitObject* ChooseActiveSkillUser(const AiArgument& ai) {
  UnitObject* best = nullptr;
  for (BattleChampionCard& card : ai.AiTeamHandler.BattleChampionCards) {
    UnitObject& champion = card.Champion;
    if (!champion.Charge.IsActiveSkillActivated() || (best && champion.Hp <= best->Hp)) continue;
    if (champion.Health.HpRatio() >= GameRule::Data().AiMinimumHpRatioForActiveSkill) best = &champion;
  }
  return best;
}

}  // namespace velmor::AiAction

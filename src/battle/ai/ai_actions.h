#pragma once

#include <optional>

#include "battle/ai/ai_argument.h"
#include "core/math/vector.h"

namespace velmor {

class BattleChampionCard;
class BattleSpellCard;

// The three things that the bot can decide by itself. Each only chooses, and gives nothing when it would rather wait.
namespace AiAction {

struct SpellChoice {
  BattleSpellCard* Card = nullptr;
  Vec3 Position{};
  // Only for a single-target spell.
  UnitObject* Target = nullptr;
};

struct ChampionChoice {
  BattleChampionCard* Card = nullptr;
  Vec3 Position{};
};

// The most valuable spell that it can pay for now, if that is worth its mana or the pool is full anyway.
std::optional<SpellChoice> ChooseSpell(const AiArgument& ai);
// By chance, among the champions whose role fits the situation.
std::optional<ChampionChoice> ChooseChampion(const AiArgument& ai);
// The healthiest champion whose skill is ready.
UnitObject* ChooseActiveSkillUser(const AiArgument& ai);

}  // namespace AiAction
}  // namespace velmor

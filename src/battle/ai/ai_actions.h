#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "battle/ai/ai_argument.h"
#include "core/math/vector.h"
#include "data/rows/spell_card.h"

namespace velmor {

class BattleChampionCard;
class BattleSpellCard;

// The three things that the bot can decide by itself: a spell to cast, a champion to spawn and a champion's active
// skill to fire. An action only chooses, and gives nothing when it would rather wait; the bot's context plays what it
// chose. Every action of one bot reads the same `Data`.
class AiAction {
 public:
  // The bot's own side and its row, as all three actions see them.
  class Data {
   public:
    Data(velmor::TeamHandler& team, const Ai& row) : AiTableData(row), _aiTeamHandler(team) {}

    const Ai& AiTableData;

    velmor::TeamHandler& TeamHandler() const { return _aiTeamHandler; }
    int TotalMana() const;
    int TotalChampionMana() const;
    // In slot order.
    const std::vector<BattleSpellCard*>& BattleSpellCards() const;
    std::deque<BattleChampionCard>& BattleChampionCards() const;

   private:
    velmor::TeamHandler& _aiTeamHandler;
  };

  explicit AiAction(const Data& data) : AiData(data) {}

  const Data& AiData;

  // The spell mana that it will have after that many seconds.
  int GetCheckMana(float elapsedTime) const;
  // The cards of `cards` that suit the state and the situation, in their order. Cards that it can afford only within
  // `timeAfter` count too: when one of those fits best, the bot waits rather than play another.
  std::vector<BattleSpellCard*> GetSuitableSpellCards(const AiArgument& aiArg, AiUsableStateFlag aiCardUseTypeFlag,
                                                      float timeAfter,
                                                      const std::vector<BattleSpellCard*>& cards) const;
  // By chance, among the champions whose role fits the situation.
  BattleChampionCard* GetSuitableSpawnChampionCard(const AiArgument& aiArg,
                                                   std::deque<BattleChampionCard>& cards) const;
  // The healthiest champion whose skill is ready.
  static BattleChampionCard* GetSuitableActiveSkillChampionCard(std::deque<BattleChampionCard>& cards);
};

// The most valuable spell that it can pay for now, if that is worth its mana or the pool is full anyway.
class AiCastSpellAction : public AiAction {
 public:
  struct OutValue {
    BattleSpellCard* OutSpellCard = nullptr;
    Vec3 OutPosition{};
    // Only for a single-target spell.
    UnitObject* OutTarget = nullptr;
  };

  using AiAction::AiAction;

  // `flag` is the state's: a resting bot casts only the spells that are marked for resting.
  std::optional<OutValue> DoAction(const AiArgument& aiArg, AiUsableStateFlag flag) const;
  // `manaCost` is in bars.
  bool CheckSpellCardCastable(int manaCost, int aiValue) const;
};

class AiSpawnChampionAction : public AiAction {
 public:
  struct OutValue {
    BattleChampionCard* OutBattleChampionCard = nullptr;
    Vec3 OutPosition{};
  };

  using AiAction::AiAction;

  std::optional<OutValue> DoAction(const AiArgument& aiArg, AiUsableStateFlag flag) const;
};

class AiCastActiveSkillAction : public AiAction {
 public:
  struct OutValue {
    BattleChampionCard* OutBattleChampionCard = nullptr;
  };

  using AiAction::AiAction;

  std::optional<OutValue> DoAction(const AiArgument& aiArg, AiUsableStateFlag flag) const;
};

}  // namespace velmor

#pragma once

#include <memory>
#include <optional>

#include "battle/ai/ai_actions.h"

namespace velmor {

// The bot's mood, judged afresh at each of its updates. A fighting bot plays whatever suits the battle; a resting one
// saves up: it spawns no champion, fires no active skill and casts only the spells that are marked for resting. The
// state is the gate through which the bot's own thinking reaches its actions, which it hands its own flag.
class AiState {
 public:
  explicit AiState(const Ai& data) : AiData(data) {}
  AiState(const AiState&) = delete;
  AiState& operator=(const AiState&) = delete;
  virtual ~AiState() = default;

  const Ai& AiData;

  virtual AiUsableStateFlag AiCardUseTypeFlag() const = 0;
  // Null to stay in this state. The powers are the bot's picture of both sides; the mana is its side's now.
  virtual std::unique_ptr<AiState> GetNextState(const TeamHandler& aiTeam, int combatPower, int enemyCombatPower,
                                                int totalMana, int totalChampionMana) const = 0;
  virtual std::optional<AiCastActiveSkillAction::OutValue> AiCastActiveSkill(
      const AiArgument& aiArg, const AiCastActiveSkillAction& action) const {
    return action.DoAction(aiArg, AiCardUseTypeFlag());
  }
  virtual std::optional<AiSpawnChampionAction::OutValue> AiSpawnChampion(const AiArgument& aiArg,
                                                                         const AiSpawnChampionAction& action) const {
    return action.DoAction(aiArg, AiCardUseTypeFlag());
  }
  virtual std::optional<AiCastSpellAction::OutValue> AiCastSpell(const AiArgument& aiArg,
                                                                 const AiCastSpellAction& action) const {
    return action.DoAction(aiArg, AiCardUseTypeFlag());
  }
  virtual AiStateType GetStateType() const = 0;
};

// Rests when it is far behind, or when it is weak and short of both manas, but never while its base is under fire.
class FightingState final : public AiState {
 public:
  using AiState::AiState;

  AiUsableStateFlag AiCardUseTypeFlag() const override { return AiUsableStateFlag::Fighting; }
  std::unique_ptr<AiState> GetNextState(const TeamHandler& aiTeam, int combatPower, int enemyCombatPower, int totalMana,
                                        int totalChampionMana) const override;
  AiStateType GetStateType() const override { return AiStateType::Fighting; }
};

// Fights again once its spell mana is full, or when a strong enough enemy reaches its summoner or a tower.
class RestState final : public AiState {
 public:
  using AiState::AiState;

  AiUsableStateFlag AiCardUseTypeFlag() const override { return AiUsableStateFlag::Rest; }
  std::unique_ptr<AiState> GetNextState(const TeamHandler& aiTeam, int combatPower, int enemyCombatPower, int totalMana,
                                        int totalChampionMana) const override;
  std::optional<AiCastActiveSkillAction::OutValue> AiCastActiveSkill(const AiArgument&,
                                                                     const AiCastActiveSkillAction&) const override {
    return std::nullopt;
  }
  std::optional<AiSpawnChampionAction::OutValue> AiSpawnChampion(const AiArgument&,
                                                                 const AiSpawnChampionAction&) const override {
    return std::nullopt;
  }
  AiStateType GetStateType() const override { return AiStateType::Rest; }
};

}  // namespace velmor

// Either side of a lesson. Its deck is dealt in order, so that the script knows the hand; the player's summoner cannot
// die; and while the computer's bot is off, the script plays its cards for it free of charge.
#pragma once

#include <vector>

#include "battle/simulation/team/player_team_handler.h"
#include "data/rows/tutorial_trigger.h"

namespace velmor {

class TutorialPlayerTeamHandler final : public PlayerTeamHandler {
 public:
  using PlayerTeamHandler::PlayerTeamHandler;

  // Where the towers stood at the start, in the order of `GuardTowers`.
  std::vector<Vec3> OriginalGuardTowerPosition;

  // Switching the bot on deals its hand afresh.
  void OnSetAiActive(int teamId, bool active) override;
  void TrySendCastSpellCardMessage(BattleSpellCard& card, Vec3 inputPosition, UnitObject* inputTarget) override;
  void CastBattleSpellCard(BattleSpellCard& card, const UnitList& targets, Vec3 position, int executionTick) override;

  // Neither sends anything when there is no card to play, or nothing to play it on.
  void SpawnByScript(const TutorialTriggerActionAiSpawnChampion& action);
  void CastByScript(const TutorialTriggerActionAiCastSpell& action);
  void ChargeActiveSkills();
  // Replaces an earlier one.
  void BuffSkillChargeSpeed(float value);

  // The script's conditions on this side's hand, mana and towers. In tutorial_conditions.cpp.
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionChampionReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionActiveSkillReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionSpellReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionManaReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionAiGuardTowerHasTarget& condition) const;

 private:
  void InitBattleSpellCards() override;
  void InitAfterSummonerSpawned() override;

  bool PaysForSpells() const { return IsAlly || IsAiActive(); }
  BattleSpellCard* FindScriptedCard(int spellCardId) const;
  // The first tower that stands, or else the summoner.
  const UnitObject* ScriptAnchor() const;
};

}  // namespace velmor

#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "battle/simulation/control/game_control_listener.h"
#include "battle/simulation/map/map_description.h"
#include "battle/simulation/team/battle_cards.h"
#include "battle/simulation/team/spell_deck.h"
#include "battle/simulation/team/team_booster_state_context.h"
#include "battle/simulation/team/team_mana.h"
#include "battle/simulation/units/unit_types.h"
#include "core/ref.h"

namespace velmor {

class GameController;
class TeamAiStateContext;
class UnitSummoner;
class UnitTeam;

constexpr TeamSide OtherSide(TeamSide side) {
  return side == TeamSide::PlayerLeft ? TeamSide::PlayerRight : TeamSide::PlayerLeft;
}

// One side of a battle: its base, its units, its cards and mana, its boosters and the bot that can play it. This class
// keeps the books as units come and go; `PlayerTeamHandler` adds the commands.
class TeamHandler : public GameControlListener, public Referable {
 public:
  TeamHandler(GameController& battle, const PlayerTeamData& teamData);
  ~TeamHandler() override;

  GameController& Battle() const { return _battle; }

  const PlayerTeamData TeamData;
  // The battle's setup check refuses a team without one.
  const SummonerCardInfo& SummonerInfo() const;
  // The player's uid. A bot's is below 1.
  const int Id;
  const TeamSide Side;
  const bool IsAlly;
  const Vec3 TeamForward;
  const std::vector<int> RuneIds;
  bool InBattle = false;

  UnitTeam* Team = nullptr;
  UnitSummoner* Summoner = nullptr;
  // Fallen ones stay listed.
  UnitList GuardTowers;
  float GuardTowerPositionX = 0;
  // In order of arrival, the team's own unit and the base included.
  UnitList AliveUnitObjs;
  std::deque<BattleChampionCard> BattleChampionCards;

  TeamMana Mana{*this};
  SpellDeck Deck;
  TeamBoosterStateContext BoosterStateContext{*this};
  std::unique_ptr<TeamAiStateContext> AiStateContext;

  // Deals the deck and starts listening. Every side does this before any of them builds its base.
  void Init(bool aiActive);
  // Puts the summoner and the towers on the field and readies the champions.
  void SpawnBaseObjects();

  // The sending halves pay, update the hand and send the command. Their callers check that the card can be played.
  virtual void TrySendSpawnChampionMessage(int unitId, Vec3 position) = 0;
  virtual void TrySendCastSpellCardMessage(BattleSpellCard& card, Vec3 inputPosition, UnitObject* inputTarget) = 0;
  // Casts the card as soon as its mana is there. One card can wait at a time.
  virtual bool ReserveSpell(BattleSpellCard& card, Vec3 inputPosition, UnitObject* target) = 0;
  virtual void ClearReservedSpell() = 0;

  // The executing halves run on every client. `skill` is the unit's spawn skill, if it has one.
  virtual void SpawnChampion(BattleChampionCard& card, int id, Vec3 position, const SkillExecutionInfo* skill) = 0;
  virtual void CastBattleSpellCard(BattleSpellCard& card, const UnitList& targets, Vec3 position,
                                   int executionTick) = 0;
  UnitObject* SpawnUnit(int tableId, int id, uint8_t level, Vec3 position, const SkillExecutionInfo* skill = nullptr,
                        int degree = 0, float modelOffsetY = 0);

  bool IsRightPositionPlayer() const { return Side == TeamSide::PlayerRight; }
  bool IsAiActive() const;
  BattleChampionCard* FindChampionCard(int unitId);
  int FreeSpellCount() const;
  // False for the cards that stay in the hand when cast: the ultimate and the discounted one.
  bool IsDrawableSpellCard(const BattleSpellCard& card) const;
  // The first card of this id in the hand is there to be played as far as its cool-down goes, which only the cards
  // that stay in the hand have. The mana is not looked at. The bot's scripts and the lessons ask this.
  bool IsSpellReady(int spellCardId) const;

  int GetAliveHonorBuildingCount() const;
  // What the other side has earned from this one: its fallen towers, or the full score for its summoner.
  int GetDeadOrDespawnedHonorBuildingCount() const;
  // The stage to which the enemy's spawnable area grows when this tower and its twins have fallen.
  ExtendAreaIndex GetExtendedAreaIndex(const UnitObject& tower) const;

 protected:
  virtual void InitBattleSpellCards() { Deck.Deal(*this, TeamData.SpellCardIds, SpellDeck::Order::Shuffled); }
  virtual void InitAfterSummonerSpawned() { Mana.FillForStart(); }

  void PutOnField(UnitObject& unit, int id, Vec3 position, const SkillExecutionInfo* skill, int degree);
  void PauseTeam(float unitAniSpeed);
  void ResumeTeam();

  void OnBattleStarted() override;
  void OnBattleFinished() override;
  void OnGameResumed() override;
  void OnGamePausedForTutorial(float unitAniSpeed) override { PauseTeam(unitAniSpeed); }
  void OnGameResumedForTutorial() override { ResumeTeam(); }
  void OnPlayerReleased(int uid) override;
  void OnSetAiActive(int teamId, bool active) override;
  void OnControlTick(int gameControlTick) override;
  void OnPlayTimeEachSecond(int playTimeSeconds) override;
  void OnUnlockUltimateSpellCard(int teamId, int spellId, float initCoolTimeSeconds) override;
  void OnUnitDead(int teamId, UnitObject& dead, UnitObject* attacker, int spellCardId, bool isDropExp) override;
  void OnGuardTowerDead() override;
  void OnUnitDespawned(int teamId, UnitObject& unit, bool despawnedBySkill, float gainedManaPercent) override;
  void OnDefaultSkillExecutedOfHonorBuilding(int teamId) override;

 private:
  const TeamBaseObjectSetting& BaseSetting() const;
  void SpawnGuardTowers(int towerUnitId);
  void PreLoadChampions();
  void TakeOffField(UnitObject& unit);
  // Null for a champion that a skill has put on the field, as for any other unit.
  BattleChampionCard* FindCardOf(const UnitObject& unit);

  GameController& _battle;
};

}  // namespace velmor

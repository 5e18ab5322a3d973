#pragma once

#include <cstdint>
#include <string_view>

#include "core/math/vector.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"
#include "protocol/room/room_messages.h"

namespace velmor {

class BattleSpellCard;
class UnitChampion;
class UnitObject;
struct SpellCard;

// Hears what happens in a battle. Every event goes to every listener, the teams first and the screen last, so a handler
// that cares about one side compares `teamId`. Raise one with `battle.Raise(&GameControlListener::OnX, arguments...)`.
class GameControlListener {
 public:
  virtual ~GameControlListener() = default;

  // The course of the battle.
  virtual void OnBattleStarted() {}
  virtual void OnGamePaused(int /*disconnectedUserUid*/, int64_t /*gameEndTimeTicks*/) {}
  virtual void OnRequestSyncBattle() {}
  virtual void OnGameResumed() {}
  virtual void OnGamePausedForTutorial(float /*unitAniSpeed*/) {}
  virtual void OnGameResumedForTutorial() {}
  virtual void OnPauseReplay() {}
  virtual void OnResumeReplay() {}
  virtual void CleanToRestartReplay() {}
  virtual void OnBattleFinished() {}
  virtual void OnPlayerReleased(int /*uid*/) {}
  virtual void OnControlTick(int /*gameControlTick*/) {}
  // Reports the second that has just gone by, and 0 once more at the very start.
  virtual void OnPlayTimeEachSecond(int /*playTimeSeconds*/) {}
  virtual void OnPhaseLevelUpdated(uint8_t /*newPhaseLevel*/) {}
  virtual void OnSetAiActive(int /*teamId*/, bool /*active*/) {}
  // Raised whatever the player's emotion filter says: the screen applies it.
  virtual void OnEmotionExpressed(int /*senderUid*/, EmotionType) {}
  // `text` is already localised.
  virtual void OnNoticeAboutCancelledAction(std::string_view /*text*/) {}

  // Units.
  virtual void OnUnitSpawned(int /*teamId*/, UnitObject&) {}
  virtual void OnUnitDead(int /*teamId*/, UnitObject& /*dead*/, UnitObject* /*attacker*/, int /*attackSpellCardId*/,
                          bool /*isDropExp*/) {}
  virtual void OnGuardTowerDead() {}
  virtual void OnUnitDespawned(int /*teamId*/, UnitObject&, bool /*despawnedBySkill*/, float /*gainedManaPercent*/) {}
  virtual void OnActiveSkillExecuted(int /*teamId*/, UnitObject& /*actor*/) {}
  virtual void OnPassiveSkillExecuted(int /*teamId*/, UnitObject& /*actor*/) {}
  virtual void OnSkillCanceled(int /*teamId*/, UnitObject& /*actor*/, SkillActionType) {}
  virtual void OnDefaultSkillExecutedOfHonorBuilding(int /*teamId*/) {}
  virtual void OnShowAllyGuardianHitEffect(UnitObject&) {}
  virtual void OnShowAllyTowerHitEffect(UnitObject&) {}
  virtual void OnUpdateSummonerHp() {}
  virtual void OnChangeSummonerMaxHp(int /*teamId*/) {}
  virtual void OnUpdateChampionGrade(int /*originalUnitId*/, int /*newGrade*/, int /*teamId*/) {}
  virtual void OnUpdateChampionExp(int /*originalUnitId*/, int /*teamId*/) {}

  // Cards and mana.
  virtual void OnSpellCardCasted(int /*teamId*/, int /*spellCardId*/, int /*manaCost*/, bool /*isAlly*/,
                                 Vec3 /*position*/) {}
  // Reaches the screen alone.
  virtual void OnSpawnChampion(int /*teamId*/, int /*tableId*/) {}
  // The card was waiting for mana and will not be cast after all.
  virtual void OnSpellReservationDropped(int /*teamId*/, const BattleSpellCard&) {}
  virtual void OnRegenerateManaPerRegenTick() {}
  virtual void OnRegenerateChampionManaPerRegenTick() {}
  virtual void OnUpdateMana(int /*teamId*/, int /*diff*/, bool /*allowExceed*/, bool /*showChargeEffect*/) {}
  virtual void OnUpdateChampionMana(int /*teamId*/, int /*diff*/) {}
  virtual void OnChangeManaRegenSpeed(int /*teamId*/) {}
  virtual void OnChangeSpellManaCost(int /*teamId*/) {}
  virtual void OnUnlockUltimateSpellCard(int /*teamId*/, int /*spellId*/, float /*initCoolTimeSeconds*/) {}

  // Boosters.
  virtual void OnAddExpToAllChampions(int /*teamId*/, int /*addExp*/) {}
  virtual void OnUpgradeAllChampions(int /*teamId*/, int /*increaseGrade*/) {}
  virtual void OnSetSpellIdForNextSpawnChampion(int /*teamId*/, int /*spellId*/) {}
  virtual void OnDecreaseRespawnCoolTimeByRate(int /*teamId*/, float /*decreaseRate*/, bool /*byPermanentBooster*/) {}
  virtual void OnDecreaseRespawnCoolTimeBySeconds(int /*teamId*/, float /*decreaseSeconds*/) {}
  virtual void OnDiscountSpellWithoutDraw(int /*teamId*/, int /*freeSpellCount*/, float /*discountRate*/) {}
  virtual void OnImmedateChampionSpawnable(int /*teamId*/, int /*increaseMana*/) {}
  virtual void OnRecoverHpOfAliveUnits(int /*teamId*/, float /*recoverRate*/, UnitObjectTypeFlag) {}

  // Statistics and recording. The side of a defeat is the one that lost the unit.
  virtual void CollectChampionSpawnInfo(UnitChampion&, int /*cardTableId*/) {}
  virtual void CollectSpellUseInfo(TeamSide, const SpellCard&) {}
  virtual void CollectWastedManaFullTime() {}
  virtual void CollectPingTimeInfo(const RbCastSpellCard&) {}
  virtual void CountDefeatTower(TeamSide) {}
  virtual void CountDefeatChampion(TeamSide) {}
  virtual void CountDefeatMinion(TeamSide) {}
  // In the modes that are recorded: every room message just before it runs, stamped with its tick.
  virtual void AddReplayMessage(const RoomMessagePtr&) {}
};

}  // namespace velmor

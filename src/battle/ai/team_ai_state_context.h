#pragma once

#include "core/math/vector.h"

namespace velmor {

class TeamHandler;
class UnitObject;

// The bot that can play one side. Every side has one; it acts only while `AiActive`, and only on the master.
class TeamAiStateContext {
 public:
  TeamAiStateContext(TeamHandler& team, bool aiActive);
  ~TeamAiStateContext();

  bool AiActive = false;

  void OnBattleStarted();
  void UpdateAi(int gameControlTick);
  void OnGuardTowerDead(int botWinPoints);
  void SetHonorBuildingAttackable(bool isAttackable);

  // Where the bot aims an active skill that is meant for `target`: a little off, and within `range` of the actor.
  Vec3 GetActiveSkillShakePosition(const UnitObject& actor, Vec3 target, float shakeFactor, float range);
};

}  // namespace velmor

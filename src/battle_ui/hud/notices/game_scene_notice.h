// The notice layer. It decides which of a battle's events the player is told about, and how: by an announcement, a
// countdown, a line of refusal, an arrow at the edge, a tag on the field or an entry in the feed.
#pragma once

#include <string_view>

#include "data/enums/battle.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class Animation;
class BattleFeed;
class EventNotice;
class GameController;
class HitNotice;
class Label;
class UnitObject;

struct GameSceneNoticeAccessor {
  Ref<EventNotice> Event;
  Ref<Animation> CountDown, CountDownInCenter, AllyGuardianHit;
  Ref<Label> CountDown_Text, CountDownInCenter_Text, CancelledAction_Text;
  Ref<Node> CancelledAction;
  Ref<HitNotice> GuardianHitUis, TopTowerHitUis, BottomTowerHitUis;
  Ref<BattleFeed> AllyBattle, EnemyBattle;
  VELMOR_ACCESSOR(GameSceneNoticeAccessor, Event, CountDown, CountDownInCenter, AllyGuardianHit, CountDown_Text,
                  CountDownInCenter_Text, CancelledAction_Text, CancelledAction, GuardianHitUis, TopTowerHitUis,
                  BottomTowerHitUis, AllyBattle, EnemyBattle)
};

class GameSceneNotice : public Component {
 public:
  VELMOR_COMPONENT(GameSceneNotice, Component, Accessor)

  GameSceneNoticeAccessor Accessor;

  void Init(GameController& battle, Node& spellNoticeParent);
  void OnShow();
  // Takes every notice off the screen.
  void OnHide();

  void AllowEventNotice();
  void DisallowEventNoticeBecauseOfTutorialGuide();

  void OnPlayTimeEachSecond(int playTimeSeconds);
  void OnPhaseLevelUpdated(uint8_t level);
  void OnPlayerReleased(int uid);
  void OnNoticeAboutCancelledAction(std::string_view text);

  void OnShowAllyGuardianHitEffect(UnitObject& unit);
  void OnShowAllyTowerHitEffect(UnitObject& unit);
  void OnUnitDead(UnitObject& dead, UnitObject* attacker, int attackSpellCardId);

  void OnSpawnChampion(int teamId, int tableId);
  void OnSpellCardCasted(int teamId, int spellCardId, int manaCost, Vec3 position);
  void OnActiveSkillExecuted(UnitObject& actor);
  void OnPassiveSkillExecuted(UnitObject& actor);
  void OnSkillCanceled(const UnitObject& actor, SkillActionType skillActionType);

 private:
  // Null for the player's own side, which needs no telling outside a replay.
  BattleFeed* FeedOf(int teamId) const;
  void ShowSkillNotice(UnitObject& actor, SkillActionType skillActionType);
  void ShowCountDown(int remainSeconds);

  Ref<GameController> _battle;
  Ref<Node> _spellNoticeParent;
  Tween _cancelledActionMove;
};

}  // namespace velmor

/*
 * Applies room messages to the battle. `FindRoomMessageHandler` looks up a message's record type
 * in `kHandlers`, and the processor checks the entry's guard and calls its `Execute`, which casts
 * the message and picks the `Handle` overload for its class. The handlers look up the team, card
 * or unit that a message names and pass the work on to it, or raise an event for the listeners. A
 * skill whose actor is not there yet goes on as a task, so its effect can come after the handler
 * has returned.
 */
#include "battle/simulation/room/room_message_handlers.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameCommander");
// A skill can overtake the spawn of its actor.
constexpr float kActorWaitSeconds = 0.4f;

// Gives false so that a handler can log and leave in one statement, which also keeps the message
// out of the counts.
bool Drop(const RoomMessageBase& message, std::string_view field, int value) {
  kLog.GameErrorFormat(message.AsRecord().Type->AsRecord().Name, "Invalid command.", "{}={}", field, value);
  return false;
}

// The pointer leads into the message itself, so it is good only while the message lives.
const SkillExecutionInfo* OrNull(const std::optional<SkillExecutionInfo>& info) { return info ? &*info : nullptr; }

// The teams' own units are on the field too, but can be neither hurt, moved nor aimed at.
UnitObject* FindBody(GameController& battle, int id) {
  UnitObject* unit = battle.Units.FindUnit(id);
  // Null stands for both an unknown id and a team's own unit, so callers treat the two alike.
  return unit && unit->UnitObjectType != UnitObjectType::Team ? unit : nullptr;
}

// A missing unit gives false as well, so callers still have to test for null afterwards.
bool IsAlreadyDead(const UnitObject* unit, std::string_view what) {
  if (!unit || !unit->IsDeadOrDespawned()) return false;
  kLog.Warn("Sync {} Already dead : [{}]", what, unit->LogTag);
  return true;
}

void Handle(GameController& battle, const RcStartGame& message) { battle.StartGame(message.StartTime); }

void Handle(GameController& battle, const RcPauseGame& message) {
  battle.PauseGame(message.DisconnectedUserUid, message.GameEndTimeTicks);
}

void Handle(GameController& battle, const RcResumeGame&) { battle.ResumeGame(); }

void Handle(GameController& battle, const RcUserReleased& message) {
  // The context changes first, so that `OnPlayerReleased` already finds the new master and the
  // released team marked.
  NoteUserReleased(battle.Context, message.ReleasedUserUid);
  battle.OnPlayerReleased(message.ReleasedUserUid);
}

void Handle(GameController& battle, const RcRequestSyncBattle&) {
  kLog.Warn("[RcRequestSyncBattle]");
  // Set before the reply goes out, since `SyncBattle` names this client as the master.
  battle.Context.MasterUserUid = battle.Context.LocalUid;
  // The request is not in this list itself: the processor remembers a message only after its
  // handler has returned.
  battle.Commands.SyncBattle(battle.Messages.GetCurrentRecordMessages());
  battle.Raise(&GameControlListener::OnRequestSyncBattle);
}

void Handle(GameController& battle, const RbSyncBattle& message) {
  kLog.Warn("[RbSyncBattle]");
  battle.OnSyncBattle(message.MasterUid, message.GameControlTick, message.CurrnetMessages);
}

// Only the first finish decides the battle, but each one that arrives logs the counts.
void Handle(GameController& battle, const RbFinishGame& message) {
  // Has to come before `FinishGame`, so that the battle ends with its end type in place. A later
  // finish finds the battle finished and leaves the first type alone.
  if (!battle.IsBattleFinished()) battle.Context.BattleEndType = message.EndType;
  battle.FinishGame(message.WinnerSide);
  if (!battle.Context.IsReplay) battle.Messages.LogMessageCounts();
}

void Handle(GameController& battle, const RbSetAiActive& message) {
  if (battle.GetTeamHandler(message.TeamId))
    battle.Raise(&GameControlListener::OnSetAiActive, message.TeamId, message.IsOn);
}

void Handle(GameController& battle, const RbExpressEmotion& message) {
  // A uid without a team in this battle is ignored without a log line.
  if (!battle.GetTeamHandler(message.SenderUid)) return;
  battle.Raise(&GameControlListener::OnEmotionExpressed, message.SenderUid, message.EmotionType);
}

bool Handle(GameController& battle, const RbCastSpellCard& message) {
  TeamHandler* team = battle.GetTeamHandler(message.TeamId);
  if (!team) return false;
  BattleSpellCard* card = team->Deck.Find(message.SpellCardId);
  if (!card) return Drop(message, "SpellCardId", message.SpellCardId);

  // Read before the cast, so that listeners get the cost as it stood then. With one free spell
  // left it is 0, whatever the card's own cost.
  const int manaCost = card->ManaCost();
  const Vec3 position = EngineUtility::ToVector3Engine(message.Position);
  const UnitList targets = battle.Units.FindUnits(message.TargetIds);
  // The message's own stamp goes along, not the clock's tick. A cast stamped 200 that runs at 203
  // can thus tell that it is 3 ticks late.
  team->CastBattleSpellCard(*card, targets, position, message.ExecutionTick);
  battle.Raise(&GameControlListener::OnSpellCardCasted, team->Id, message.SpellCardId, manaCost, team->IsAlly,
               position);
  battle.View.ShowSpellCasting(*team, message.SpellCardId, position, targets);
  if (team->IsAlly) battle.Raise(&GameControlListener::CollectPingTimeInfo, message);
  return true;
}

bool Handle(GameController& battle, const RbCastSpellForBooster& message) {
  TeamHandler* team = battle.GetTeamHandler(message.TeamId);
  if (!team) return false;
  UnitObject* target = FindBody(battle, message.TargetId);
  // The target may have died or left since the command was sent. The booster then does nothing,
  // but the message still counts.
  if (target && !target->IsDeadOrDespawned()) team->Team->OnExecuteSpellForBooster(message.SpellCardId, *target);
  return true;
}

bool Handle(GameController& battle, const RbSpawnChampion& message) {
  TeamHandler* team = battle.GetTeamHandler(message.TeamId);
  if (!team) return false;
  BattleChampionCard* card = team->FindChampionCard(message.TableId);
  if (!card) return Drop(message, "TableId", message.TableId);
  // Cleared before the checks below. A spawn that is dropped there would otherwise leave the card
  // marked as in battle, and so not playable.
  card->Champion.IsChampionPreparingBattle = false;
  // A spawn that arrives twice bears the same id, so the second one stops here while the first
  // unit is on the field.
  if (battle.Units.ContainUnit(message.Id)) return Drop(message, "Id", message.Id);
  // Relies on the order of the enum: each state before `Dead` counts as still fighting.
  if (card->Champion.State < BasicStateType::Dead) {
    kLog.Warn("Champion is already in battle : [{}]", card->Champion.LogTag);
    return false;
  }
  // The sender has seen it leave, and this client is a moment behind with the death.
  card->Champion.OnDespawn(false, 0);
  team->SpawnChampion(*card, message.Id, EngineUtility::ToVector3Engine(message.Position),
                      OrNull(message.SkillExecutionInfo));
  if (battle.UiHandler) battle.UiHandler->OnSpawnChampion(message.TeamId, message.TableId);
  return true;
}

bool Handle(GameController& battle, const RbSpawnUnitObject& message) {
  TeamHandler* team = battle.GetTeamHandler(message.TeamId);
  if (!team) return false;
  if (battle.Units.ContainUnit(message.Id)) return Drop(message, "Id", message.Id);
  // A null unit means that nothing was spawned, and such a message is not counted.
  return team->SpawnUnit(message.TableId, message.Id, message.Level, EngineUtility::ToVector3Engine(message.Position),
                         OrNull(message.SkillExecutionInfo), message.Degree) != nullptr;
}

bool Handle(GameController& battle, const RbSyncUpdateHp& message) {
  UnitObject* unit = FindBody(battle, message.TargetId);
  // A dead unit ends the handler uncounted, whereas a missing one falls through: nothing is
  // changed, yet the message counts.
  if (IsAlreadyDead(unit, "Hp")) return false;
  if (unit) unit->Health.OnSyncUpdateHp(message.DiffHp, message.SourceId, message.SourceSpellCardId);
  return true;
}

bool Handle(GameController& battle, const RbSyncUpdatePosition& message) {
  UnitObject* unit = FindBody(battle, message.TargetId);
  if (IsAlreadyDead(unit, "Position")) return false;
  if (unit) {
    unit->OnSyncUpdatePosition(EngineUtility::ToVector3Engine(message.Position));
  } else {
    kLog.Warn("unit was despawed : [{}]", message.TargetId);
  }
  return true;
}

bool Handle(GameController& battle, const RbSyncDeadUnitObject& message) {
  UnitObject* unit = FindBody(battle, message.TargetId);
  if (IsAlreadyDead(unit, "Dead")) return false;
  // The source is looked up with `FindUnit`, not `FindBody`, so a team's own unit can be named as
  // the killer. It is null if the source is no longer there.
  if (unit) unit->OnDead(battle.Units.FindUnit(message.SourceId), message.SourceSpellCardId, true, false);
  return true;
}

// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessWaitAndExecuteSkill(GameController& battle, int actorId, SkillExecutionInfo info) {
  // `info` is a copy held by the task, because the message may be gone before the wait is over.
  const WaitUntil timeout = battle.WaitFixedSeconds(kActorWaitSeconds);
  // Ends as soon as the actor appears, or after 0.4 seconds without it.
  co_await WaitUntil{[&] { return battle.Units.ContainUnit(actorId) || timeout.Condition(); }};
  // The guard was checked before the wait, and the battle may have stopped taking commands since.
  if (!battle.TakesCommands()) co_return;
  if (UnitObject* actor = battle.Units.FindUnit(actorId)) {
    actor->Actions.ExecuteSkillAction(info);
  } else {
    kLog.Warn("can not execute skill: actor not found. skillActionType={}", EnumName(info.ActionType));
  }
}

bool Handle(GameController& battle, const RbExecuteSkill& message) {
  // The skill is an optional field, and both branches below dereference it.
  if (!message.SkillExecutionInfo) return Drop(message, "No skill for ActorId", message.ActorId);
  if (UnitObject* actor = battle.Units.FindUnit(message.ActorId)) {
    actor->Actions.ExecuteSkillAction(*message.SkillExecutionInfo);
  } else {
    // Passes the id, not a pointer, as there is no unit yet. The message counts even if the actor
    // never comes.
    battle.Tasks.Start(ProcessWaitAndExecuteSkill(battle, message.ActorId, *message.SkillExecutionInfo));
  }
  return true;
}

struct Entry {
  const RecordType* Type;
  RoomMessageHandler Handler;
};

// Only the commands whose `Handle` gives a result are counted.
template <class Message>
constexpr Entry For(RoomMessageHandler::When guard) {
  // The cast holds because an entry is chosen only when its record type is the message's own.
  return {&Message::kRecordType, {guard, [](GameController& battle, const RoomMessageBase& base) {
                                    const auto& message = static_cast<const Message&>(base);
                                    if constexpr (std::is_void_v<decltype(Handle(battle, message))>) {
                                      Handle(battle, message);
                                      return false;
                                    } else {
                                      return Handle(battle, message);
                                    }
                                  }}};
}

using enum RoomMessageHandler::When;
// A type without a row here is logged as an error by the processor and not run, so a new message
// needs both a `Handle` overload and a row. The search takes the first match, so a second row for
// a type would have no effect.
constexpr Entry kHandlers[] = {
    For<RbExecuteSkill>(WhileRunning),
    For<RbSyncUpdateHp>(WhileRunning),
    For<RbSyncDeadUnitObject>(WhileRunning),
    For<RbSyncUpdatePosition>(WhileRunning),
    For<RbSpawnUnitObject>(WhileRunning),
    For<RbSpawnChampion>(WhileRunning),
    For<RbCastSpellCard>(WhileRunning),
    For<RbCastSpellForBooster>(WhileRunning),
    For<RbSetAiActive>(WhileRunning),
    For<RbExpressEmotion>(WhileRunning),
    For<RcStartGame>(UntilFinishTrigger),
    For<RcPauseGame>(UntilFinishTrigger),
    For<RcResumeGame>(UntilFinishTrigger),
    For<RcUserReleased>(UntilFinishTrigger),
    For<RcRequestSyncBattle>(UntilFinishTrigger),
    For<RbSyncBattle>(UntilFinishTrigger),
    For<RbFinishGame>(Always),
};

}  // namespace

// Works on the context alone, so it needs no battle. The master changes even when no team bears
// `uid`.
void NoteUserReleased(GameContext& context, int uid) {
  kLog.Warn("[RcUserReleased] {}", uid);
  context.MasterUserUid = context.LocalUid;
  for (PlayerTeamData& team : context.TeamDatas) {
    if (team.Id == uid) team.SessionReleased = true;
  }
}

// Compares the addresses of the record types, not their names. The result points into a constant
// table, so it stays valid.
const RoomMessageHandler* FindRoomMessageHandler(const RoomMessageBase& message) {
  const auto* type = message.AsRecord().Type;
  for (const Entry& entry : kHandlers) {
    if (entry.Type == type) return &entry.Handler;
  }
  return nullptr;
}

}  // namespace velmor

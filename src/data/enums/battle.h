#pragma once

#include <cstdint>

#include "core/records/enum_table.h"

// The words in which tables, messages and the simulation talk about a battle. Names and numbers are shared with the
// server and with the data files, so neither may change.
namespace velmor {

VELMOR_ENUM(GameModeType, int, None, Tutorial, Training, Campaign, Pvp, ManyToMany, WaveDefence, SkillTool, Simulator,
            GuildFriendlyBattle, PersonalMatch);

// As the winner of a battle, `None` is a draw.
VELMOR_ENUM(TeamSide, int, None, PlayerLeft, PlayerRight);

VELMOR_ENUM(GameResult, int, None, Victory, Draw, Defeat, Abort, Disconnected);

VELMOR_FLAGS(TargetSideTypeFlag, int, None = 0, Enemy = 1, Ally = 2, All = 3);

VELMOR_ENUM(CrowdControlType, int, None, Pause, Frozen, Stoned, Confused, KnockBackAirborne, ReverseKnockBackAirborne,
            Airborne, GrabAirborne, Stun, Sleep, Polymorphed, Silenced, Feared, Charged, Retreat, Hidden, Immortal,
            Invincible, UnStoppable, Taunted, Aiming, Siege, UnTargetable, NoneShaderChangeImmortal);

// What caused a skill to be executed.
VELMOR_ENUM(SkillActionType, uint8_t, None, SpellCard, Default, Passive, Active, Spawn, GradeUp, Booster);

// What sets off a passive skill.
VELMOR_ENUM(TriggerEventType, uint8_t, None, Update, DamageByDefaultAttack, KillTarget, Dead);

}  // namespace velmor

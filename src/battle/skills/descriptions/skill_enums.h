#pragma once

#include <string_view>

#include "core/records/enum_table.h"

// The words of skill files. Files may give a value by name or by number, so neither may change.
namespace velmor {

// What a dotted "$type" in a skill file names before the class.
inline constexpr std::string_view kSkillFileNamespace = "GameCommon.SkillSystem";

VELMOR_ENUM(TargetOrderType, int, None, Distance);
VELMOR_ENUM(CastPositionType, int, None, SpawableArea, WholeBattleArea, WholeBattleAreaPlusRange, RangeFromActor);

// Also the shape of a targeting range. A chain is a box that jumps from target to target.
VELMOR_ENUM(AttackObjectType, int, None, Box, Sphere, Chain);
VELMOR_ENUM(CollisionTargetType, int, None, MapOnly, UnitOnly);
VELMOR_ENUM(ColliderBasePositionType, int, None, CollisionPosition, ColliderBasePosition);
VELMOR_ENUM(HitCategory, int, None, DefaultAttack, IgnorableSkill);

// `Position` is the point at which the skill was cast.
VELMOR_ENUM(BasePositionType, int, None, Actor, Target, Position);
VELMOR_ENUM(BaseDirectionType, int, None, Actor, Forward, TeamForward, Target, UserInput, Inherited);
VELMOR_ENUM(BaseMoveType, int, None, Target, Position, Direction);
VELMOR_ENUM(ActorDirectionType, int, None, Forward, Backward, ToTarget, FromTarget, TeamForward, TeamBackward,
            UserInputPosition, UserInputTarget);
VELMOR_ENUM(CcDirectionType, int, None, Actor, TargetTeamForward, TargetTeamBackward, TargetTeamOrBackWard, ToOtherLine,
            UserInput);

VELMOR_ENUM(DamageType, int, None, Physical, Magical, Fixed);
VELMOR_ENUM(DamagePercentType, int, None, DamagePercentOfMaxHp, DamagePercentOfCurrentHp, DamagePercentOfLostHp);
VELMOR_ENUM(RecoverType, int, None, Heal, RemoveHarmfulAndBenificial);
VELMOR_ENUM(HealType, int, None, Amount, Percent);
VELMOR_ENUM(ChangeChampionExpType, int, AddExp, ClearExp, LevelUpWithNoExp, LevelUpWithExpPercent);

// From `ShieldHp` on, a buff holds an amount that gets used up.
VELMOR_ENUM(BuffCategory, int, None, Normal, ShieldHp, IgnoreDefaultAttack, IgnoreSkill, FreeSpell);
VELMOR_ENUM(BuffStackDownType, int, None, Immediate, PerTick, PerDefaultAttack, PerDamage);

VELMOR_ENUM(ParentType, int, None, Actor, Target);
VELMOR_ENUM(ScaleType, int, None, Fixed, ToActor, ToTarget, ToPosition);
VELMOR_ENUM(CameraShakeType, int, None, Hit, Random);

}  // namespace velmor

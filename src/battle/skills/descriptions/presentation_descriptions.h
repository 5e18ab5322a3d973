#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/skills/descriptions/skill_enums.h"
#include "core/math/vector.h"
#include "core/records/record.h"
#include "data/enums/units.h"

// What a skill shows and plays: effects, sounds, animations, floating texts and camera motions. The battle decides when
// and for whom, and hands these to the view.
namespace velmor {

struct EffectDescription {
  std::string Path;
  // The unit it hangs on. With `ParentObjectType`, it shows only on those kinds.
  velmor::ParentType ParentType{};
  UnitObjectTypeFlag ParentObjectType{};
  std::string BoneName;
  velmor::BasePositionType BasePositionType{};
  Vec3 Offset{};
  velmor::BaseDirectionType BaseDirectionType{};
  Vec3 Rotation{};
  bool RotateOnUpdate = false;
  velmor::ScaleType ScaleType = ScaleType::Fixed;
  float Scale = 1;
  bool ScaleOnUpdate = false;
  float MoveSpeed = 0;
  float DurationSeconds = 0;
  float DelaySeconds = 0;
  // The other side sees "Path_Enemy" in place of "Path_Ally".
  bool UseTeamColor = false;
  // Goes when the action is cancelled.
  bool IsCancelable = true;
  bool ShowEffectEveryRepeatedBehaviour = false;
  VELMOR_RECORD(EffectDescription);
};

// Empty entries show nothing.
using EffectList = std::vector<std::shared_ptr<const EffectDescription>>;

struct SoundDescription {
  std::string Name;
  // Counted from the sound before it.
  float DelaySeconds = 0;
  bool IsCancelable = false;
  VELMOR_RECORD(SoundDescription);
};

struct AnimationDescription {
  std::string Name;
  float Speed = 0;
  VELMOR_RECORD(AnimationDescription);
};

struct FloatingTextDescription {
  VELMOR_NESTED_ENUM(FloatingTextType, int, Pause, Cold, Frozen, Stoned, Confused, Seige, Stun, Sleep, Silenced, Feared,
                     Taunted, Aiming, Hidden, Immortal, Invincible, Haste, Powerup, Weaken, Bless, Curse, Shield,
                     Spellshield, Guard, Slow);
  FloatingTextType TextType{};
  VELMOR_RECORD(FloatingTextDescription);
};

// By itself, no motion at all.
struct CameraMotionDescription {
  virtual ~CameraMotionDescription() = default;
  static constexpr std::string_view kRecordNamespace = kSkillFileNamespace;
  VELMOR_POLYMORPHIC_RECORD(CameraMotionDescription);
};

struct CameraMotionDescShake : CameraMotionDescription {
  CameraShakeType ShakeType{};
  float Size = 0;
  float DurationSeconds = 0;
  VELMOR_RECORD(CameraMotionDescShake, CameraMotionDescription);
};

struct CameraMotionDescTraceActor : CameraMotionDescription {
  float TraceDuration = 0;
  float FocusingDuration = 0;
  VELMOR_RECORD(CameraMotionDescTraceActor, CameraMotionDescription);
};

struct CameraMotionDescZoom : CameraMotionDescription {
  float Delta = 0;
  float ZoomInDuration = 0;
  float DelayTime = 0;
  float ZoomOutDuration = 0;
  VELMOR_RECORD(CameraMotionDescZoom, CameraMotionDescription);
};

}  // namespace velmor

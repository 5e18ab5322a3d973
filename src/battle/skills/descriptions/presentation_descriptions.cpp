/*
 * Names the members that belong to each presentation record, and ties the camera motions to their
 * common base.
 */
#include "battle/skills/descriptions/presentation_descriptions.h"

#include "core/records/vector_converters.h"

namespace velmor {

// Only `ScaleType` and `Scale` carry the `kDefault` mark; `IsCancelable` has a non-zero
// initialiser too, but no mark.
VELMOR_FIELDS(EffectDescription, Path, ParentType, ParentObjectType, BoneName, BasePositionType, Offset,
              BaseDirectionType, Rotation, RotateOnUpdate, (ScaleType, kDefault), (Scale, kDefault), ScaleOnUpdate,
              MoveSpeed, DurationSeconds, DelaySeconds, UseTeamColor, IsCancelable, ShowEffectEveryRepeatedBehaviour);
VELMOR_FIELDS(SoundDescription, Name, DelaySeconds, IsCancelable);
VELMOR_FIELDS(AnimationDescription, Name, Speed);
VELMOR_FIELDS(FloatingTextDescription, TextType);

VELMOR_FIELDS(CameraMotionDescription);
VELMOR_FIELDS(CameraMotionDescShake, ShakeType, Size, DurationSeconds);
VELMOR_FIELDS(CameraMotionDescTraceActor, TraceDuration, FocusingDuration);
VELMOR_FIELDS(CameraMotionDescZoom, Delta, ZoomInDuration, DelayTime, ZoomOutDuration);
// A new kind of motion needs an entry here as well as a field list of its own.
VELMOR_SUBTYPES(CameraMotionDescription, CameraMotionDescShake, CameraMotionDescTraceActor, CameraMotionDescZoom);

}  // namespace velmor

// The white sprites that particles and trails are drawn with. They are computed, and share one texture with a plain
// white cell, so that effects of every kind go into one draw call.
#pragma once

#include "core/math/vector.h"
#include "core/records/enum_table.h"
#include "engine/system/bitmap.h"

namespace velmor {

VELMOR_ENUM(EffectSprite, int, Square, Glow, Dot, Ring, Star, Puff, Diamond, Plus);

// Where a point of the sprite, from (0, 0) to (1, 1), lies in the sheet.
Vec2 SpriteUv(EffectSprite sprite, Vec2 point);

Bitmap MakeSpriteSheet();

}  // namespace velmor

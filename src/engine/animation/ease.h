// The curves along which tweens and the keys of clips move. Each runs from 0 to 1; Back and Elastic overshoot on the
// way.
#pragma once

#include "core/records/enum_table.h"

namespace velmor {

VELMOR_ENUM(Ease, uint8_t, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
            InOutQuart, OutBack, OutBounce, InOutBounce, InOutElastic, Step);

// `t` is clamped to 0..1. `Step` stays at 0 until the very end.
float Evaluate(Ease ease, float t);

}  // namespace velmor

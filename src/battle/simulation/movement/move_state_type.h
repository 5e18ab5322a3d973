/*
 * Names the kinds of movement; None stands for having no state.
 */
#pragma once

namespace velmor {

enum class MoveStateType {
  None,
  Stay,
  TeamFoward,
  Target,
  Fear,
  Charge,
  Retreat,
  Confused,
  ReviseAction,
  Action,
  KnockBack
};

}  // namespace velmor

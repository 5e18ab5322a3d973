#pragma once

#include "data/rules/tutorial_sequence.h"
#include "model/player_state.h"

namespace velmor {

// Whether the player has won all of the tutorial's battles, which opens most of the menu.
inline bool HasFinishedTraining() {
  return TutorialSequenceManager::IsAllInGameTutorialCompeted(G::Uc().User->Tutorial);
}

}  // namespace velmor

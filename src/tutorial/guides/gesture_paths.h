// Works out the drags that the finger shows: from a card or a skill button to the place that the script names. All of
// them throw for a kind of place that makes no sense for their gesture.
#pragma once

#include "data/rows/tutorial_trigger.h"
#include "tutorial/guides/guide_gesture.h"

namespace velmor {

class BattleSpellCard;
class TutorialPlayerTeamHandler;

namespace GesturePaths {

using Action = TutorialTriggerActionGuideGesture;

GuideGesture::Path ForSpawnChampion(const TutorialPlayerTeamHandler& player, const Node& slot, const Action& action);
// None while a card that needs a target would find none there, as the drop would be refused.
std::optional<GuideGesture::Path> ForCastSpell(const TutorialPlayerTeamHandler& player, const Node& slot,
                                               const BattleSpellCard& card, const Action& action);
GuideGesture::Path ForCastUltimateSpell(const TutorialPlayerTeamHandler& player, const Node& slot,
                                        const Action& action);
// None while the player has no champion on the field.
std::optional<GuideGesture::Path> ForActiveSkill(const TutorialPlayerTeamHandler& player, const Action& action);

}  // namespace GesturePaths
}  // namespace velmor

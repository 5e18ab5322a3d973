#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "battle/ai/ai_argument.h"
#include "core/math/vector.h"

namespace velmor {

class BattleChampionCard;
class BattleSpellCard;

// Plays a bot's scripts. The first whose conditions all hold is started, and then performs one action per update in
// place of the bot's own thinking, until an action fails or its actions or its time run out.
class AiTriggerRunner {
 public:
  // Keeps the row's triggers that can apply to this side's deck.
  explicit AiTriggerRunner(const AiArgument& ai);

  bool IsTriggered() const { return _selectedAiTrigger != nullptr; }
  void FinishAiTrigger() { _selectedAiTrigger = nullptr; }
  // Unless a script is running, starts the first whose conditions all hold now. `state` is the bot's, as its scripts
  // may ask.
  void TryChangeAiTriggerState(AiStateType state);
  // Performs the running script's next action, if there is one. True when the action was performed; then the pause
  // before the bot's next update is `nextAiUpdateTickSeconds` unless the action asks for one of its own.
  bool DoTriggeredActions(int gameControlTick, float& nextAiUpdateTickSeconds);

 private:
  void StartAiTrigger(const AiTrigger& trigger);
  bool DoAiTriggeredAction(const AiTriggerActionCastSpell& action);
  bool DoAiTriggeredAction(const AiTriggerActionSpawnChampion& action);
  bool DoAiTriggeredAction(const AiTriggerActionExecuteActiveSkill& action);
  std::optional<Vec3> FindPosition(const AiTriggerActionCastSpell& action, const BattleSpellCard& card,
                                   UnitObject*& target);
  std::optional<Vec3> FindPosition(const AiTriggerActionSpawnChampion& action, const BattleChampionCard& card);
  void ReportOnce(const std::string& problem);

  const AiArgument& _ai;
  std::vector<const AiTrigger*> _aiTriggers;
  // By trigger id.
  std::map<int, int> _triggeredCounts;
  const AiTrigger* _selectedAiTrigger = nullptr;
  int _aiTriggeredActionIndex = 0;
  int _aiTriggerFinishTick = 0;
  std::optional<Vec3> _prevAiTriggeredActionPosition;
  std::set<std::string> _reported;
};

}  // namespace velmor

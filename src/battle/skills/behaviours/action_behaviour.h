#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/skills/descriptions/behaviour_description.h"
#include "battle/skills/skill_argument.h"
#include "battle/skills/skill_view.h"
#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

class ActionBehaviour;
class GameController;
struct BehaviourKind;

// What an action or a spell has set going, so that it can be cancelled and knows when it is over. Only life times and
// animations keep it open; its other behaviours run on by themselves.
class ExecutingBehaviours {
 public:
  void Add(Task task, std::shared_ptr<ActionBehaviour> behaviour = nullptr);
  void Await(Task task) { _awaited.push_back(std::move(task)); }
  bool IsOver() const;

  // Stops the listed tasks, and takes back the cancelable effects and sounds of the listed behaviours.
  void Cancel();
  void Clear();

 private:
  struct Entry {
    velmor::Task Task;
    std::shared_ptr<ActionBehaviour> Behaviour;
  };

  std::vector<Entry> _entries;
  std::vector<Task> _awaited;
};

// One run of one behaviour description. This is the frame around every kind: the delay, the repetitions, and before
// each execution the choice of targets and the effects. It lives as long as one of its tasks or a list needs it, and
// its tasks belong to the battle, so they go on when the actor dies.
class ActionBehaviour : public std::enable_shared_from_this<ActionBehaviour> {
 public:
  // The behaviours of one action share their argument, and through it the index of the latest repetition.
  using SharedArgument = std::shared_ptr<SkillArgument>;

  // Starts behaviours that nothing can cancel. The task of a single one is over when it has executed, or has begun to
  // repeat. A description that is of no kind is logged and skipped, here and below.
  static Task Start(std::shared_ptr<const BehaviourDescription> description, SkillArgument argument);
  static void StartAll(const BehaviourList& descriptions, SkillArgument argument);
  // Starts a behaviour of an action or a spell.
  static void StartListed(std::shared_ptr<const BehaviourDescription> description, SharedArgument argument,
                          const std::shared_ptr<ExecutingBehaviours>& list);

  ActionBehaviour(std::shared_ptr<const BehaviourDescription> description, const BehaviourKind& kind,
                  SharedArgument argument, std::weak_ptr<ExecutingBehaviours> list);

  void CancelAction();

  // The rest is for the kinds.
  GameController& Battle() const;
  template <class Kind>
  std::shared_ptr<const Kind> Description() const {
    return std::static_pointer_cast<const Kind>(_description);
  }
  // Starts a task that stops when the action is cancelled.
  void StartCancelable(const Task& task);
  // The same for further behaviours, of which only the delays can be cancelled.
  void StartNested(const BehaviourList& descriptions, const SkillArgument& argument);
  void AddCancelableSound(const std::string& name) { _cancelableSounds.push_back(name); }

 private:
  using Self = std::shared_ptr<ActionBehaviour>;

  static Self Create(std::shared_ptr<const BehaviourDescription> description, SharedArgument argument,
                     std::weak_ptr<ExecutingBehaviours> list = {});
  static Task ProcessExecute(Self self);
  static Task ProcessRepeatedExecute(Self self);
  static Task ProcessShowEffect(Self self, std::shared_ptr<const EffectDescription> effect, SkillArgument argument);

  // Gives the task of a kind that takes time.
  Task ExecuteOnce(int repeatIndex);
  void ChooseTargets(SkillArgument& argument) const;
  void ShowEffects(const SkillArgument& argument, int repeatIndex);
  void ShowEffect(const std::shared_ptr<const EffectDescription>& effect, const SkillArgument& argument);

  std::shared_ptr<const BehaviourDescription> _description;
  const BehaviourKind& _kind;
  SharedArgument _argument;
  std::weak_ptr<ExecutingBehaviours> _list;
  std::vector<SkillEffectId> _cancelableEffects;
  std::vector<std::string> _cancelableSounds;
};

}  // namespace velmor

/*
 * Sends the developer cheats, which grant goods, experience, rating, chests and tutorial progress,
 * each with a local rule to use offline. Several look at the user first and return an empty
 * operation, with nothing sent, when there is no room for more. Skipping the tutorial is the
 * exception to one request per call: it turns the target into a list of steps, and a coroutine
 * sends them one by one and writes into a result that the returned operation shares.
 */
#include "net/requests/families/dev_task_processor.h"

#include "core/guard.h"
#include "core/log.h"
#include "data/rows/levels.h"
#include "data/rules/tutorial_sequence.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "net/requests/request_plan.h"
#include "net/session/session.h"
#include "protocol/messages/dev.h"

namespace velmor::DevTaskProcessor {
namespace {

constexpr Logger kLog("G");

Operation<> ProcessDevSendProgressTutorial(UserTutorial steps) {
  return RequestPlan<>(PqDevProgressTutorial{steps})
      .Offline([=](auto& uc) { LocalRules::ProgressTutorial(uc, steps); })
      .Start();
}

// From `last` back to the first of the sequence.
std::vector<UserTutorial> StepsDownFrom(UserTutorial last, std::span<const UserTutorial> sequence) {
  // Searches from the back and copies from the match to the front: in the sequence A, B, C, a
  // `last` of B gives B, A. A step that is not in the sequence gives an empty list.
  return {std::find(sequence.rbegin(), sequence.rend(), last), sequence.rend()};
}

// The target picks the sequence to walk back through. The combined values are sent as a single
// step, and a value not named here gives no steps, so no request goes out.
std::vector<UserTutorial> StepsToSkip(UserTutorial target) {
  using enum UserTutorial;
  switch (target) {
    case InGameTutorialStage1:
    case InGameTutorialStage2:
    case InGameTutorialStage3:
    case InGameTutorialStage6:
    case InGameTrainingPvp1:
      return StepsDownFrom(target, TutorialSequenceManager::InGameTutorialIncludeTrainingPvpSequenceAry);
    case UnlockSecondTutorialChest:
    case OpenSecondTutorialChest:
      return StepsDownFrom(target, TutorialSequenceManager::PreGameTutorialSequenceAry);
    case DevInGameTutorialAll:
    case DevOpenTutorialChestAll:
    case TutorialAll:
      return {target};
    default:
      return {};
  }
}

// The parameters are taken by value because the coroutine outlives the call that starts it. Each
// step waits for the one before it. A failed step is passed over and the rest still run, so one
// success is enough to set the result, and later failures leave it set.
Task ProcessSkipSteps(std::vector<UserTutorial> steps, std::function<void()> completeAction,
                      OperationResultPtr<Done> result) {
  for (const UserTutorial step : steps) {
    if (!co_await ProcessDevSendProgressTutorial(step)) continue;
    *result = {ResultCode::Ok, Done{}};
    if (completeAction) RunGuarded("ProcessDevSkipTutorial", completeAction);
  }
}

}  // namespace

Operation<> ProcessDevGainGoods(Goods goods) {
  // Only offline are the goods checked here; online the check counts as `Ok` and the request goes
  // out.
  const ResultCode check = G::OfflineMode() ? UserExtensions::CheckGainGoods(G::Uc(), goods) : ResultCode::Ok;
  if (check != ResultCode::Ok) {
    kLog.GameErrorFormat("ProcessDevGainGoods", "Gain Goods Failed.", "ResultCode={0}", EnumName(check));
    return {};
  }
  // What is announced is this grant alone, not whatever the user had left unannounced before it.
  return RequestPlan<>(PqDevGainGoods{goods})
      .Offline([=](auto& uc) {
        uc.Tracker()->Clear();
        UserExtensions::GainGoods(uc, goods);
      })
      .Start();
}

Operation<> ProcessDevGainExp(int amount) {
  // Looked at in both modes, so a user at the highest level never causes a request.
  if (G::Uc().User->Level >= UserLevel::MaxLevel()) return {};
  return RequestPlan<>(PqDevGainExp{amount}).Offline([=](auto& uc) { UserExtensions::GainExp(uc, amount); }).Start();
}

Operation<> ProcessDevIncreaseRating(int16_t amount) {
  if (G::Uc().User->TierLevel >= TierLevel::MaxLevel()) return {};
  return RequestPlan<>(PqDevIncreaseRating{amount})
      .Offline([=](auto& uc) { UserExtensions::DevAddRating(uc, amount); })
      .Start();
}

Operation<> ProcessDevGainChest(int slotId) {
  // A slot that already holds a chest is left alone, online and offline.
  if (G::Uc().Chests.ContainsKey(slotId)) return {};
  return RequestPlan<>(PqDevGainChest{slotId}).Offline([=](auto& uc) { LocalRules::GainAnyChest(uc, slotId); }).Start();
}

Operation<> ProcessDevGainHonorChestPoint() {
  // The limit on points is tested only offline; online the request is sent whatever the count.
  if (G::OfflineMode() && G::Uc().User->HonorChestPoint >= UserExtensions::GetHonorChestPointMax(G::Uc())) return {};
  return RequestPlan<>(PqDevGainHonorChestPoint{})
      .Offline([](auto& uc) { UserExtensions::GainHonorChestPoint(uc, 1); })
      .Start();
}

Operation<> ProcessDevGainFreeChestCount() {
  return RequestPlan<>(PqDevGainFreeChestCount{}).Offline(LocalRules::GainFreeChestCount).Start();
}

Operation<> ProcessDevGainAllItems() {
  return RequestPlan<>(PqDevGainAllItems{}).Offline(UserExtensions::GainAllItems).Start();
}

Operation<> ProcessDevSkipTutorial(UserTutorial tutorialType, std::function<void()> completeAction) {
  // Made before the task starts, since the task writes to it and the returned operation reads it.
  // With no steps to send it stays as it is made here.
  const auto result = std::make_shared<OperationResult<Done>>();
  return {StartOperation(ProcessSkipSteps(StepsToSkip(tutorialType), std::move(completeAction), result)), result};
}

}  // namespace velmor::DevTaskProcessor

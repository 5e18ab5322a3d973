/*
 * Sends the requests that start a chest's countdown and those that open one, each with a local
 * rule to use offline. Chests that sit in a slot are opened through one template, which first
 * checks that the slot is still filled; the free chest and the honor chest have no slot and build
 * their plans directly. Whichever way a chest is opened, the caller gets a `ChestOpenResult` taken
 * out of the reply.
 */
#include "net/requests/families/chest_task_processor.h"

#include "model/player_state.h"
#include "net/offline/local_rules.h"
#include "net/requests/request_plan.h"
#include "protocol/messages/chests.h"

namespace velmor::ChestTaskProcessor {
namespace {

// The request type, the local rule and the log texts are all that differ between the slot chests.
// `function` names the caller in both logs, so a report points at the public method and not at
// this template.
template <class Request>
Operation<ChestOpenResult> OpenSlot(int slotId, ChestOpenResult (*rule)(TrackableUserContext&, int),
                                    const char* function, const char* missingBodyMessage) {
  // A push may have taken the chest away while its dialog was open.
  if (!G::Uc().Chests.ContainsKey(slotId)) {
    ReportMissing(function, "SlotId", slotId);
    return {};
  }
  return RequestPlan<ChestOpenResult>(Request{slotId})
      .HoldGoodsBar()
      .Offline([=](auto& uc) { return rule(uc, slotId); })
      .template Read<PrOpenChest>(&PrOpenChest::ChestOpenResult)
      .LogMissingBody(function, missingBodyMessage)
      .Start();
}

}  // namespace

Operation<> ProcessUnlockChest(int slotId, bool watchAd) {
  // `watchAd` travels only in the request; the offline rule gets the slot alone.
  return RequestPlan<>(PqUnlockChest{slotId, watchAd})
      .Offline([=](auto& uc) { LocalRules::UnlockChest(uc, slotId); })
      .Start();
}

Operation<> ProcessUnlockTutorialChest(int slotId) {
  return RequestPlan<>(PqUnlockTutorialChest{slotId})
      .Offline([=](auto& uc) { LocalRules::UnlockTutorialChest(uc, slotId); })
      .Start();
}

Operation<ChestOpenResult> ProcessSkipChestOpenProgress(int slotId) {
  // Offline, skipping the wait runs the same rule as opening a chest normally.
  return OpenSlot<PqSkipChestOpenProgress>(slotId, LocalRules::OpenChest, "ProcessSkipChestOpenProgress",
                                           "ProcessSkipChestOpenProgress PrOpenChest is null");
}

Operation<ChestOpenResult> ProcessOpenChest(int slotId) {
  return OpenSlot<PqOpenChest>(slotId, LocalRules::OpenChest, "ProcessOpenChest",
                               "ProcessOpenChest PrOpenChest is null.");
}

Operation<ChestOpenResult> ProcessOpenTutorialChest(int slotId) {
  return OpenSlot<PqOpenTutorialChest>(slotId, LocalRules::OpenTutorialChest, "ProcessOpenTutorialChest",
                                       "ProcessOpenTutorialChest PrOpenChest is null.");
}

Operation<ChestOpenResult> ProcessOpenFreeChest() {
  return RequestPlan<ChestOpenResult>(PqOpenFreeChest{})
      .HoldGoodsBar()
      .Offline(LocalRules::OpenFreeChest)
      .Read<PrOpenFreeChest>(&PrOpenFreeChest::ChestOpenResult)
      .LogMissingBody("ProcessOpenFreeChest", "ProcessOpenFreeChest PrOpenFreeChest is null.")
      .Start();
}

Operation<ChestOpenResult> ProcessOpenHonerChest() {
  // The chest id is worked out in the capture, while the plan is being built, so it belongs to the
  // user's state at the call and not to the state when the reply is read.
  return RequestPlan<ChestOpenResult>(PqOpenHonorChest{})
      .HoldGoodsBar()
      .Offline(LocalRules::OpenHonorChest)
      .Read<PrOpenHonorChest>([chestId = LocalRules::GetHonorChestId(G::Uc())](PrOpenHonorChest reply) {
        // The id can be written only into a result that is there; an empty one is passed on
        // unchanged.
        if (reply.ChestOpenResult) reply.ChestOpenResult->ChestId = chestId;
        return reply.ChestOpenResult;
      })
      .LogMissingBody("ProcessOpenHonerChest", "ProcessOpenHonerChest PrOpenHonorChest is null.")
      .Start();
}

}  // namespace velmor::ChestTaskProcessor

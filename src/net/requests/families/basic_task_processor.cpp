#include "net/requests/families/basic_task_processor.h"

#include "model/rules/achievements.h"
#include "model/rules/progress.h"
#include "net/offline/local_rules.h"
#include "net/requests/request_plan.h"

namespace velmor::BasicTaskProcessor {

Operation<> ProcessChangeUserName(std::optional<std::string> newName) {
  return RequestPlan<>(PqChangeUserName{newName})
      .Offline([=](auto& uc) { LocalRules::ChangeUserName(uc, newName); })
      .Start();
}

Operation<> ProcessChangeLocale(LocaleCode localeCode) {
  return RequestPlan<>(PqChangeLocale{localeCode})
      .Offline([=](auto& uc) { uc.User.Set(&UserData::LocaleCode, localeCode); })
      .Start();
}

Operation<> ProcessCompleteTutorial(UserTutorial tutorialType) {
  return RequestPlan<>(PqCompleteTutorial{tutorialType})
      .Offline([=](auto& uc) { UserExtensions::MarkTutorialCompleted(uc, tutorialType); })
      .Start();
}

Operation<> ProcessChangePlayerIconId(int newId) {
  return RequestPlan<>(PqChangePlayerIconId{newId})
      .Offline([=](auto& uc) { uc.User.Set(&UserData::PlayerIconId, newId); })
      .Start();
}

Operation<PrClaimAchievement> ProcessClaimAchievement(int achievementId) {
  return RequestPlan<PrClaimAchievement>(PqClaimAchievement{achievementId})
      .HoldGoodsBar()
      .Offline([=](auto& uc) {
        const UserExtensions::ClaimedRewards claimed = LocalRules::ClaimAchievement(uc, achievementId);
        return PrClaimAchievement{claimed.Rewards, claimed.GrindedRewards};
      })
      .Read<PrClaimAchievement>()
      .LogMissingBody("ProcessClaimAchievement", "ProcessClaimAchievement PrClaimAchievement is null.")
      .ToastMissingBody()
      .Start();
}

Operation<PrClaimDailyReward> ProcessClaimDailyReward(int festivalId) {
  return RequestPlan<PrClaimDailyReward>(PqClaimDailyReward{festivalId})
      .HoldGoodsBar()
      .Read<PrClaimDailyReward>()
      .LogMissingBody("ProcessClaimDailyReward", "ProcessClaimDailyReward PqClaimDailyReward is null.")
      .ToastMissingBody()
      .Start();
}

Operation<PrClaimQuestReward> ProcessClaimQuestReward(int questId) {
  return RequestPlan<PrClaimQuestReward>(PqClaimQuestReward{questId})
      .HoldGoodsBar()
      .Read<PrClaimQuestReward>()
      .LogMissingBody("ProcessClaimQuestReward", "ProcessClaimQuestReward PrClaimQuestReward is null")
      .ToastMissingBody()
      .Start();
}

Operation<> ProcessRenewQuest(int questId) {
  return RequestPlan<>(PqRenewQuest{questId}).HoldGoodsBar().QuietOn(ResultCode::QuestRenewLimitExceed).Start();
}

Operation<> ProcessUpdateQuest(int questId, int progress) {
  return RequestPlan<>(PqUdpateQuest{questId, progress}).HoldGoodsBar().Start();
}

Operation<UserDigestData> ProcessGetUserDigest(int uid) {
  return RequestPlan<UserDigestData>(PqGetUserDigests{{uid}})
      .IgnoredOffline()
      .Quiet()
      .Read<PrGetUserDigests>([](const PrGetUserDigests& reply) {
        return reply.UserDigestList.empty() ? std::nullopt : std::optional(reply.UserDigestList.front());
      })
      .Start();
}

Operation<std::vector<UserDigestData>> ProcessGetUserDigests(std::vector<int> uids) {
  return RequestPlan<std::vector<UserDigestData>>(PqGetUserDigests{std::move(uids)})
      .IgnoredOffline()
      .Quiet()
      .Read<PrGetUserDigests>(&PrGetUserDigests::UserDigestList)
      .Start();
}

}  // namespace velmor::BasicTaskProcessor

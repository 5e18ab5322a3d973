// The player's profile and progress: name, region, icon, tutorial steps, achievements, daily rewards and quests.
// The claims hold the goods bar, so the caller animates what was gained.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/requests/operation.h"
#include "protocol/messages/user.h"

namespace velmor::BasicTaskProcessor {

Operation<> ProcessChangeUserName(std::optional<std::string> newName);
Operation<> ProcessChangeLocale(LocaleCode localeCode);
Operation<> ProcessCompleteTutorial(UserTutorial tutorialType);
Operation<> ProcessChangePlayerIconId(int newId);
Operation<PrClaimAchievement> ProcessClaimAchievement(int achievementId);

// These are refused offline.
Operation<PrClaimDailyReward> ProcessClaimDailyReward(int festivalId);
Operation<PrClaimQuestReward> ProcessClaimQuestReward(int questId);
// The code `QuestRenewLimitExceed` is left for the caller to explain.
Operation<> ProcessRenewQuest(int questId);
Operation<> ProcessUpdateQuest(int questId, int progress);

// These fail quietly, and pass the caches by. The first also fails for a player whom the server does not know.
Operation<UserDigestData> ProcessGetUserDigest(int uid);
Operation<std::vector<UserDigestData>> ProcessGetUserDigests(std::vector<int> uids);

}  // namespace velmor::BasicTaskProcessor

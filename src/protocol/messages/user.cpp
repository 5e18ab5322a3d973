#include "protocol/messages/user.h"

namespace velmor {

VELMOR_FIELDS(PcUserContextChange, UserContextChange, AnalyticsType);
VELMOR_FIELDS(PqChangeUserName, NewName);
VELMOR_FIELDS(PcUserNameChange, Uid, Name);
VELMOR_FIELDS(PqChangeLocale, LocaleCode);
VELMOR_FIELDS(PqChangePlayerIconId, NewId);
VELMOR_FIELDS(PqCompleteTutorial, Tutorial);
VELMOR_FIELDS(PrClaimAchievement, Rewards, GrindedRewards);
VELMOR_FIELDS(PqClaimAchievement, AchievementId);
VELMOR_FIELDS(PrClaimDailyReward, Reward, ChestOpenResult);
VELMOR_FIELDS(PqClaimDailyReward, FestivalId);
VELMOR_FIELDS(PrClaimQuestReward, Rewards, GrindedRewards);
VELMOR_FIELDS(PqClaimQuestReward, QuestId);
VELMOR_FIELDS(PqRenewQuest, QuestId);
VELMOR_FIELDS(PqUdpateQuest, QuestId, Progress);
VELMOR_FIELDS(PrGetUserDigests, UserDigestList);
VELMOR_FIELDS(PqGetUserDigests, Uids);
VELMOR_FIELDS(PrGetUserMainTeam, UserMainTeam);
VELMOR_FIELDS(PqGetUserMainTeam, Uid);
VELMOR_FIELDS(PrGetRankUsers, RankUids);
VELMOR_FIELDS(PqGetRankUsers);

}  // namespace velmor

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "data/enums/server_data.h"
#include "data/enums/user_tutorial.h"
#include "data/goods/goods.h"
#include "model/chest_open_result.h"
#include "model/digests.h"
#include "protocol/message_base.h"

// The player's profile and progress, and looking at other players.
namespace velmor {

// Pushed, and also carried beside the reply of every request that changes the user.
struct PcUserContextChange {
  std::optional<Bytes> UserContextChange;
  ResourceAnalyticsType AnalyticsType{};
  VELMOR_MESSAGE(PcUserContextChange);
};

struct PqChangeUserName {
  std::optional<std::string> NewName;
  VELMOR_MESSAGE(PqChangeUserName);
};

struct PcUserNameChange {
  int Uid = 0;
  std::optional<std::string> Name;
  VELMOR_MESSAGE(PcUserNameChange);
};

struct PqChangeLocale {
  velmor::LocaleCode LocaleCode{};
  VELMOR_MESSAGE(PqChangeLocale);
};

struct PqChangePlayerIconId {
  int NewId = 0;
  VELMOR_MESSAGE(PqChangePlayerIconId);
};

struct PqCompleteTutorial {
  UserTutorial Tutorial{};
  VELMOR_MESSAGE(PqCompleteTutorial);
};

struct PrClaimAchievement {
  std::vector<Goods> Rewards;
  std::vector<Goods> GrindedRewards;
  VELMOR_MESSAGE(PrClaimAchievement);
};

struct PqClaimAchievement {
  using Reply = PrClaimAchievement;
  int AchievementId = 0;
  VELMOR_MESSAGE(PqClaimAchievement);
};

struct PrClaimDailyReward {
  Goods Reward;
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_MESSAGE(PrClaimDailyReward);
};

struct PqClaimDailyReward {
  using Reply = PrClaimDailyReward;
  int FestivalId = 0;
  VELMOR_MESSAGE(PqClaimDailyReward);
};

struct PrClaimQuestReward {
  std::vector<Goods> Rewards;
  std::vector<Goods> GrindedRewards;
  VELMOR_MESSAGE(PrClaimQuestReward);
};

struct PqClaimQuestReward {
  using Reply = PrClaimQuestReward;
  int QuestId = 0;
  VELMOR_MESSAGE(PqClaimQuestReward);
};

struct PqRenewQuest {
  int QuestId = 0;
  VELMOR_MESSAGE(PqRenewQuest);
};

// The misspelling is hashed into the message's id.
struct PqUdpateQuest {
  int QuestId = 0;
  int Progress = 0;
  VELMOR_MESSAGE(PqUdpateQuest);
};

struct PrGetUserDigests {
  std::vector<UserDigestData> UserDigestList;
  VELMOR_MESSAGE(PrGetUserDigests);
};

struct PqGetUserDigests {
  using Reply = PrGetUserDigests;
  std::vector<int> Uids;
  VELMOR_MESSAGE(PqGetUserDigests);
};

struct PrGetUserMainTeam {
  std::optional<UserMainTeamData> UserMainTeam;
  VELMOR_MESSAGE(PrGetUserMainTeam);
};

struct PqGetUserMainTeam {
  using Reply = PrGetUserMainTeam;
  int Uid = 0;
  VELMOR_MESSAGE(PqGetUserMainTeam);
};

struct PrGetRankUsers {
  std::vector<int> RankUids;
  VELMOR_MESSAGE(PrGetRankUsers);
};

struct PqGetRankUsers {
  using Reply = PrGetRankUsers;
  VELMOR_MESSAGE(PqGetRankUsers);
};

}  // namespace velmor

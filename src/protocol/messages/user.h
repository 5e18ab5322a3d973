#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/locale/locale_code.h"
#include "core/records/record.h"
#include "data/enums/server_data.h"
#include "data/enums/user_tutorial.h"
#include "data/goods/goods.h"
#include "model/chest_open_result.h"
#include "model/digests.h"

// The player's profile and progress, and looking at other players.
namespace velmor {

// Pushed, and also carried beside the reply of every request that changes the user.
struct PcUserContextChange {
  std::optional<Bytes> UserContextChange;
  ResourceAnalyticsType AnalyticsType{};
  VELMOR_RECORD(PcUserContextChange);
};

struct PqChangeUserName {
  std::optional<std::string> NewName;
  VELMOR_RECORD(PqChangeUserName);
};

struct PcUserNameChange {
  int Uid = 0;
  std::optional<std::string> Name;
  VELMOR_RECORD(PcUserNameChange);
};

struct PqChangeLocale {
  velmor::LocaleCode LocaleCode{};
  VELMOR_RECORD(PqChangeLocale);
};

struct PqChangePlayerIconId {
  int NewId = 0;
  VELMOR_RECORD(PqChangePlayerIconId);
};

struct PqCompleteTutorial {
  UserTutorial Tutorial{};
  VELMOR_RECORD(PqCompleteTutorial);
};

struct PrClaimAchievement {
  std::vector<Goods> Rewards;
  std::vector<Goods> GrindedRewards;
  VELMOR_RECORD(PrClaimAchievement);
};

struct PqClaimAchievement {
  using Reply = PrClaimAchievement;
  int AchievementId = 0;
  VELMOR_RECORD(PqClaimAchievement);
};

struct PrClaimDailyReward {
  Goods Reward;
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  VELMOR_RECORD(PrClaimDailyReward);
};

struct PqClaimDailyReward {
  using Reply = PrClaimDailyReward;
  int FestivalId = 0;
  VELMOR_RECORD(PqClaimDailyReward);
};

struct PrClaimQuestReward {
  std::vector<Goods> Rewards;
  std::vector<Goods> GrindedRewards;
  VELMOR_RECORD(PrClaimQuestReward);
};

struct PqClaimQuestReward {
  using Reply = PrClaimQuestReward;
  int QuestId = 0;
  VELMOR_RECORD(PqClaimQuestReward);
};

struct PqRenewQuest {
  int QuestId = 0;
  VELMOR_RECORD(PqRenewQuest);
};

// The misspelling is hashed into the message's id.
struct PqUdpateQuest {
  int QuestId = 0;
  int Progress = 0;
  VELMOR_RECORD(PqUdpateQuest);
};

struct PrGetUserDigests {
  std::vector<UserDigestData> UserDigestList;
  VELMOR_RECORD(PrGetUserDigests);
};

struct PqGetUserDigests {
  using Reply = PrGetUserDigests;
  std::vector<int> Uids;
  VELMOR_RECORD(PqGetUserDigests);
};

struct PrGetUserMainTeam {
  std::optional<UserMainTeamData> UserMainTeam;
  VELMOR_RECORD(PrGetUserMainTeam);
};

struct PqGetUserMainTeam {
  using Reply = PrGetUserMainTeam;
  int Uid = 0;
  VELMOR_RECORD(PqGetUserMainTeam);
};

struct PrGetRankUsers {
  std::vector<int> RankUids;
  VELMOR_RECORD(PrGetRankUsers);
};

struct PqGetRankUsers {
  using Reply = PrGetRankUsers;
  VELMOR_RECORD(PqGetRankUsers);
};

}  // namespace velmor

/*
 * Builds the table that ties message classes to their ids, once, on the first call of
 * `MessageCatalogue`. Two messages get their ids by hand; the others pass through `Add`, which
 * checks the namespace and leaves the id to the table. Ordinary messages are listed by name, while
 * those of a battle room are taken from the sub-types of `RoomMessageBase`. `AnyMessage::Id` looks
 * its ids up here.
 */
#include "protocol/catalogue.h"

#include "protocol/messages/account.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chests.h"
#include "protocol/messages/dev.h"
#include "protocol/messages/dyn_data.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/posts.h"
#include "protocol/messages/session.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/user.h"
#include "protocol/room/room_messages.h"

namespace velmor {
namespace {

// Only what is named in the message namespace is a message to the server.
void Add(NomivexTable& table, const RecordType& type) {
  // A type from another namespace is skipped without an error. A message declared with
  // `VELMOR_RECORD` instead of `VELMOR_MESSAGE` does not get the message namespace from the macro,
  // so listing it below may not be enough to register it.
  if (type.Namespace == kMessageNamespace.Name) table.Add(type);
}

// Unfolds into one call of the function above per class, from left to right.
template <class... Messages>
void Add(NomivexTable& table) {
  (Add(table, Messages::kRecordType), ...);
}

NomivexTable BuildCatalogue() {
  NomivexTable table;
  // These two have fixed ids, 1 and 2, instead of ids hashed from their names. They go straight
  // into the table, past the namespace check.
  table.AddNomivex(PcFirst::kRecordType, 1);
  table.AddNomivex(PcIdleEcho::kRecordType, 2);
  // Replies are listed beside their requests because the `Reply` alias inside a request registers
  // nothing by itself.
  Add<PrGetDynData, PqGetDynData, PcNoticeDynDataUpdate>(table);
  Add<PqBindSession, PcBindSession, PcKickClient, PcLogout, PrPing, PqPing, PcNoticePatchAssetBundle,
      PcNoticeUpdateMaintenanceInfo>(table);
  Add<PrLogin, PqLogin, PqReportDevice, PrGetLinkedGuestToken, PqGetLinkedGuestToken, PrRegisterAuth, PqRegisterAuth,
      PqUnregisterAuth, PqVerifyAuth, PrGetUidsByAuthIds, PqGetUidsByAuthIds>(table);
  Add<PcUserContextChange, PqChangeUserName, PcUserNameChange, PqChangeLocale, PqChangePlayerIconId, PqCompleteTutorial,
      PrClaimAchievement, PqClaimAchievement, PrClaimDailyReward, PqClaimDailyReward, PrClaimQuestReward,
      PqClaimQuestReward, PqRenewQuest, PqUdpateQuest, PrGetUserDigests, PqGetUserDigests, PrGetUserMainTeam,
      PqGetUserMainTeam, PrGetRankUsers, PqGetRankUsers>(table);
  Add<PqLevelUpSummonerCard, PqLevelUpChampionCard, PqMakeSpellCard, PqMakeRune, PqSetMainSummoner,
      PqSetSummonerMainTeam, PqAddTeam, PqSetTeam, PqDeleteTeam>(table);
  Add<PqUnlockChest, PqUnlockTutorialChest, PrOpenChest, PqOpenChest, PqOpenTutorialChest, PqSkipChestOpenProgress,
      PrOpenHonorChest, PqOpenHonorChest, PrOpenFreeChest, PqOpenFreeChest>(table);
  Add<PrBuyShopProduct, PqBuyShopProduct, PqBuySummonerCard, PqBuyChampionCard, PrBuyChest, PqBuyChest,
      PrGetDailyProduct, PqGetDailyProduct, PrGetAdReward, PqGetAdReward, PqRefreshShop, PrBuyCashProductPrepare,
      PqBuyCashProductPrepare, PrBuyCashProduct, PqBuyCashProduct>(table);
  Add<PqDevGainGoods, PqDevGainExp, PqDevIncreaseRating, PqDevGainChest, PqDevGainHonorChestPoint,
      PqDevGainFreeChestCount, PqDevGainAllItems, PqDevProgressTutorial, PqDevUploadUserChange, PrDevGetUserContext,
      PqDevGetUserContext, PqDevLoginByUid, PqDevLoginByTag, PqDevTestButtonClick>(table);
  Add<PcApplyGuildContext, PcGuildContextChange, PqCreateGuild, PqSetGuildSetting, PqSetGuildIcon, PrSearchGuild,
      PqSearchGuild, PrGetGuildDigests, PqGetGuildDigests, PrGetGuildMembers, PqGetGuildMembers, PrGetRankGuilds,
      PqGetRankGuilds, PrJoinGuildOpen, PqJoinGuildOpen, PqJoinGuildRequest, PqConfirmJoinGuildRequest, PqLeaveGuild,
      PqSetGuildMemberGrade, PqKickGuildMember, PcGuildMemberKick, PcGuildKickout, PqRequestDonation, PqDonateCard,
      PrGainDonationCard, PqGainDonationCard, PrGetGuildDonationRequest>(table);
  // `ChatMessageInfo` is not listed: it travels inside these messages and is not sent as one.
  Add<PrJoinChatChannel, PqJoinChatChannel, PqSendChatMessage, PcChatMessageReceived>(table);
  Add<PqReloadPostData, PcNoticePostReceived, PqSendPost, PqSendPostToAllMembers, PrTakePost, PqTakePost>(table);
  Add<PqRequestMatch, PqCancelMatch, PcEnteringInPvpBattleRoom, PcExitPvpBattleRoomBeforeStart,
      PcJoinRoomInOtherGameService, PqJoinRoomByToken, PrGetRoomState, PqGetRoomState, PcRoomExpired, PcSendToRoom,
      PqRequestGuildFriendlyBattle, PqCancelGuildFriendlyBattle, PcAcceptGuildFriendlyBattle,
      PcGuildFriendlyBattleAccepted, PcBringToGuildFriendlyBattle, PcJoinGuildFriendlyBattle, PrRequestPersonalMatch,
      PqRequestPersonalMatch, PqCancelPersonalMatch, PcPersonalMatchReceived, PqRefusePersonalMatch,
      PcPersonalMatchRefused, PcGameResult, PrGetBattleRecords, PqGetBattleRecords, PrGetReplayLinkUrl,
      PqGetReplayLinkUrl>(table);
  // Follows the sub-type list, so a room message added there needs no line here. The namespace
  // check applies to these too, and a sub-type named elsewhere is left out.
  for (const Subtype& roomMessage : *RoomMessageBase::kRecordType.Subtypes) Add(table, *roomMessage.Type);
  return table;
}

}  // namespace

const NomivexTable& MessageCatalogue() {
  // A local static is built on first use, and the language makes other threads wait until it is
  // complete. Callers share this one table, and the reference stays good until the program ends.
  static const NomivexTable table = BuildCatalogue();
  return table;
}

}  // namespace velmor

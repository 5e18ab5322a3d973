// Finding, joining and running a guild, card donations and answers to friendly battles. None of it works offline. What
// it changes arrives as a change of the user or of the guild.
#pragma once

#include <string>
#include <vector>

#include "net/requests/operation.h"
#include "protocol/messages/guild.h"

namespace velmor {

struct AcceptGuildFriendlyBattleRequestedEvent {
  int RequestUid = 0;
};

namespace GuildTaskProcessor {

// These take their many settings as the message: `ProcessSearchGuild({.Name = text, .IsJoinable = true})`.
Operation<> ProcessCreateGuild(PqCreateGuild guild);
Operation<> ProcessSetGuildSetting(PqSetGuildSetting setting);
Operation<std::vector<GuildDigestData>> ProcessSearchGuild(PqSearchGuild search);

Operation<> ProcessRequestJoinGuild(int guildId, std::string message);
Operation<> ProcessJoinOpenGuild(int guildId, int uid);
Operation<> ProcessConfirmJoinGuild(int uid, bool ok);
Operation<> ProcessLeaveGuild();

Operation<> ProcessSetGuildIcon(int16_t iconId);
Operation<> ProcessKickGuildMember(int uid);
Operation<> ProcessSetMemberGrade(int gid, int uid, int16_t grade);
Operation<std::vector<GuildMemberDigest>> ProcessGetGuildMemberDigest(int guildId);

Operation<> ProcessRequestDonation(int guildId, int uid, int cardId);
// Gives one copy, and holds the goods bar.
Operation<> ProcessDonateCard(int guildId, int requestUid, int cardId, DateTime requestTime);
// Collects what the others have donated, after that many seconds, and says so in a toast. Fails quietly.
Operation<PrGainDonationCard> ProcessGainDonationCard(float delayTime);

// Raises `AcceptGuildFriendlyBattleRequestedEvent` on success.
Operation<> ProcessAcceptGuildFriendlyBattle(int requestUid);
Operation<> ProcessCancelFriendlyBattleRequestGuild();

}  // namespace GuildTaskProcessor
}  // namespace velmor

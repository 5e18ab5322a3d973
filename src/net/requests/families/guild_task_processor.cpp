/*
 * Sends the guild requests: founding and searching, joining and leaving, managing members,
 * donating cards and answering friendly battles. Most are thin plans that pack the arguments into
 * a message and start it, with no local rule for offline play. The searches and the member list
 * also take their answer out of the reply, while collecting donations and accepting a battle act
 * once more on acceptance, with a toast and an event.
 */
#include "net/requests/families/guild_task_processor.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/entity_id.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "net/requests/request_plan.h"
#include "protocol/messages/matching.h"

namespace velmor::GuildTaskProcessor {
namespace {

// Only champions and summoners are donated; the id's category says which table holds the card.
const std::string* DonatedCardName(int cardId) {
  switch (EidHelper::GetCategory(cardId)) {
    case EidHelper::Category::ChampionCard: {
      const auto* champion = ChampionCard::Table().TryGet(cardId);
      // Points at the name inside the table's row, without a copy. An id that the table lacks
      // gives null, as does any other category.
      return champion ? &champion->Name : nullptr;
    }
    case EidHelper::Category::SummonerCard: {
      const auto* summoner = SummonerCard::Table().TryGet(cardId);
      return summoner ? &summoner->Name : nullptr;
    }
    default:
      return nullptr;
  }
}

// Runs once the gain is accepted. A card without a name gets no toast, since the text would start
// with a gap; otherwise the name fills `{0}` and the count `{1}`.
void AnnounceDonatedCards(const PrGainDonationCard& gain) {
  const std::string* name = DonatedCardName(gain.CardId);
  if (name && !name->empty()) ShowToast(Nls::Format("{0} {1}장 획득", *name, gain.Count));
}

}  // namespace

Operation<> ProcessCreateGuild(PqCreateGuild guild) { return RequestPlan<>(std::move(guild)).Start(); }

Operation<> ProcessSetGuildSetting(PqSetGuildSetting setting) { return RequestPlan<>(std::move(setting)).Start(); }

Operation<std::vector<GuildDigestData>> ProcessSearchGuild(PqSearchGuild search) {
  // The guild list alone becomes the result, so callers do not handle the reply message.
  return RequestPlan<std::vector<GuildDigestData>>(std::move(search))
      .Read<PrSearchGuild>(&PrSearchGuild::GuildList)
      .LogMissingBody("ProcessSearchGuild", "ProcessSearchGuild PrSearchGuild is null.")
      .Start();
}

Operation<> ProcessRequestJoinGuild(int guildId, std::string message) {
  // This way of joining carries a message and leaves the answer to `ProcessConfirmJoinGuild`; an
  // open guild is joined by the request below, which takes the joining user's id instead.
  return RequestPlan<>(PqJoinGuildRequest{guildId, std::move(message)}).Start();
}

Operation<> ProcessJoinOpenGuild(int guildId, int uid) { return RequestPlan<>(PqJoinGuildOpen{guildId, uid}).Start(); }

Operation<> ProcessConfirmJoinGuild(int uid, bool ok) {
  // `ok` carries the answer, so accepting and turning down an applicant are the same request.
  return RequestPlan<>(PqConfirmJoinGuildRequest{uid, ok}).Start();
}

Operation<> ProcessLeaveGuild() { return RequestPlan<>(PqLeaveGuild{}).Start(); }

Operation<> ProcessSetGuildIcon(int16_t iconId) { return RequestPlan<>(PqSetGuildIcon{iconId}).Start(); }

Operation<> ProcessKickGuildMember(int uid) { return RequestPlan<>(PqKickGuildMember{uid}).Start(); }

Operation<> ProcessSetMemberGrade(int gid, int uid, int16_t grade) {
  return RequestPlan<>(PqSetGuildMemberGrade{gid, uid, grade}).Start();
}

Operation<std::vector<GuildMemberDigest>> ProcessGetGuildMemberDigest(int guildId) {
  // Works for the guild whose id is given, which need not be the player's own.
  return RequestPlan<std::vector<GuildMemberDigest>>(PqGetGuildMembers{guildId})
      .Read<PrGetGuildMembers>(&PrGetGuildMembers::GuildMembers)
      .LogMissingBody("ProcessGetGuildMemberDigest", "ProcessGetGuildMemberDigest PrGetGuildMembers is null")
      .Start();
}

Operation<> ProcessRequestDonation(int guildId, int uid, int cardId) {
  return RequestPlan<>(PqRequestDonation{guildId, uid, cardId}).Start();
}

Operation<> ProcessDonateCard(int guildId, int requestUid, int cardId, DateTime requestTime) {
  // The literal 1 is the number of copies given. `requestTime` is passed on as the caller gave it,
  // together with the asking user and the card.
  return RequestPlan<>(PqDonateCard{guildId, requestUid, cardId, 1, requestTime}).HoldGoodsBar().Start();
}

Operation<PrGainDonationCard> ProcessGainDonationCard(float delayTime) {
  // Set up to run unasked: it waits `delayTime` first, is ignored offline and fails without a
  // message. `Read` has no selector here because the whole reply is the result, and the same reply
  // is what the toast is made from.
  return RequestPlan<PrGainDonationCard>(PqGainDonationCard{})
      .IgnoredOffline()
      .After(delayTime)
      .Quiet()
      .Read<PrGainDonationCard>()
      .OnAccepted(AnnounceDonatedCards)
      .Start();
}

Operation<> ProcessAcceptGuildFriendlyBattle(int requestUid) {
  // The event carries the id of the user who asked, captured at the call, and is raised only on
  // acceptance, so listeners do not react to a battle that was refused.
  return RequestPlan<>(PcAcceptGuildFriendlyBattle{requestUid})
      .OnAccepted([=] { G::EventSystem().Trigger(AcceptGuildFriendlyBattleRequestedEvent{requestUid}); })
      .Start();
}

Operation<> ProcessCancelFriendlyBattleRequestGuild() { return RequestPlan<>(PqCancelGuildFriendlyBattle{}).Start(); }

}  // namespace velmor::GuildTaskProcessor

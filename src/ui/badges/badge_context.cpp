/*
 * Holds the badge counts as plain numbers and fires signals when a screen has to draw one again.
 * The update methods recount from the user, the guild or the festivals. Resetting the news, guild
 * requests or shop products zeroes the count and stores the time of that look, which later
 * recounts compare against. The stored marks therefore have to be loaded before the first count.
 * Upgradable cards are not stored here but counted from the user's cards on each call.
 */
#include "ui/badges/badge_context.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/strings.h"
#include "core/time/clock.h"
#include "data/festivals/festival_manager.h"
#include "data/rows/campaign.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "engine/system/preferences.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

// The uid in these keys keeps the marks of several accounts on one device apart.
std::string LastPostKey() { return Format("LastPostId_{0}", G::Uid()); }
std::string NewsKey() { return Format("NewNews_{0}", G::Uid()); }
std::string SpecialProductKey() { return Format("NewSpecialProduct_{0}", G::Uid()); }
std::string ArenaProductKey() { return Format("LastArenaProduct_{0}", G::Uid()); }
int GuildId() { return G::HasUc() ? G::Uc().User->GuildId : 0; }
// The guild is part of the key too, so a time stored for one guild is not read back for another.
std::string GuildRequestKey() { return Format("NewGuildRequest_{0}_{1}", GuildId(), G::Uid()); }

// Text that does not parse gives the earliest time, and everything then counts as new.
DateTime LoadTime(const std::string& key) { return ParseCheckTime(G::Preferences().GetString(key)); }
void SaveTime(const std::string& key, DateTime time) { G::Preferences().SetString(key, FormatCheckTime(time)); }

int CountIf(const auto& items, auto test) {
  int count = 0;
  for (const auto& item : items) count += test(item) ? 1 : 0;
  return count;
}

// The cards are pairs of id and card: the id decides whether the card is wanted, the card whether
// it can be upgraded.
int CountUpgradable(const auto& cards, auto isWanted) {
  return CountIf(cards, [&](const auto& entry) { return isWanted(entry.first) && entry.second.IsUpgradable(); });
}

int CountRegisteredAfter(const auto& festivals, DateTime time) {
  return CountIf(festivals, [&](const auto& festival) { return festival->RegisterTime > time; });
}

// The requester's field is passed as a member pointer because the request types name it
// differently, Uid or RequestUid. The player's own requests are not counted.
int CountOthersRequestsAfter(const auto& requests, auto uid, DateTime time) {
  return CountIf(requests,
                 [&](const auto& entry) { return entry.second.*uid != G::Uid() && entry.second.RequestTime > time; });
}

// Stores the count and tells whether it is another than before.
bool Change(int& count, int newCount) { return std::exchange(count, newCount) != newCount; }

}  // namespace

void BadgeContext::UpdateInfoOnLogin() {
  // Has to come first, because posts, requests, news and products are all compared with the marks
  // it loads.
  InitFromPayerPref();
  UpdateNewPostCount();
  UpdateClaimableAchievementCount();
  UpdateUnlockedCampaignCount();
  UpdateNewGuildRequestCount();
  UpdateInfoOnDynDataReady();
}

// These two counts draw on the festivals, so they can be repeated alone, without loading the
// stored marks again.
void BadgeContext::UpdateInfoOnDynDataReady() {
  UpdateNewNewsCount();
  UpdateNewSpecialProductCount();
}

void BadgeContext::InitFromPayerPref() {
  _lastPostId = G::Preferences().GetInt(LastPostKey());
  for (StoredIds& ids : _newCardIds) ids.Load();
  _shownUnlockAnimations.Load();
  _newPlayerIconIds.Load();
  _lastCheckedGuildRequestTime = LoadTime(GuildRequestKey());
  _lastCheckedNewsTime = LoadTime(NewsKey());
  _lastCheckedSpecialProductTime = LoadTime(SpecialProductKey());

  const std::string storedArenaRecord = G::Preferences().GetString(ArenaProductKey());
  const auto arenaRecord = Split(storedArenaRecord, ',');
  // The record is an id, a comma and a time, as ResetNewSpecialProductCount writes it.
  // ParseCheckTime trims the space after the comma. With fewer than two pieces both marks fall
  // back together, so that an id is not paired with a time that is not its own.
  const bool isWhole = arenaRecord.size() >= 2;
  _lastArenaProductId = isWhole ? ParseNumber<int>(arenaRecord[0]).value_or(0) : 0;
  _lastCheckedArenaProductTime = isWhole ? ParseCheckTime(arenaRecord[1]) : DateTime();
}

void BadgeContext::AddNewCardId(CardType type, int cardId) {
  // An id that was there already changes nothing, so no badge is drawn again.
  if (NewCards(type).Add(cardId)) RefreshBadgeForNewCards(type);
}

void BadgeContext::RemoveNewCardId(CardType type, int cardId) {
  NewCards(type).Remove(cardId);
  RefreshBadgeForNewCards(type);
}

int BadgeContext::GetAllNewCardCount() const {
  int count = 0;
  for (const CardType type : EnumValues<CardType>()) count += GetNewCardCountGroupByCardType(type);
  return count;
}

// Ids that are no longer in the card table are skipped. Unless common cards are excluded, a new
// common card counts for whichever summoner is asked about, so adding up the results of several
// summoners can count it more than once.
int BadgeContext::GetNewSpellCardCountGroupBySummoner(int summonerCardId, bool excludeCommonSummoner) const {
  return CountIf(NewCards(CardType::Spell).Ids(), [&](int id) {
    const SpellCard* card = SpellCard::Table().TryGet(id);
    return card && (card->SummonerCardId == summonerCardId || (!excludeCommonSummoner && card->IsCommon()));
  });
}

int BadgeContext::GetNewRuneCardCountGroupByRuneType(RuneType type) const {
  return CountIf(NewCards(CardType::Rune).Ids(), [&](int id) {
    const Rune* rune = Rune::Table().TryGet(id);
    return rune && rune->Type == type;
  });
}

void BadgeContext::RefreshBadgeForNewCards(CardType type) const {
  // Only summoner cards touch the deck menu's badge; the card count badges are told for every
  // type.
  if (type == CardType::Summoner) OnRefreshBadgeOnDeckMenu();
  OnRefreshBadgeOnCardCountUis();
}

// Only summoners and champions are counted, and the other types give 0. The user context is read
// without a check, so a user has to be there.
int BadgeContext::GetUpgradableCardCountGroupByCardType(CardType type) {
  const auto any = [](int) { return true; };
  if (type == CardType::Summoner) return CountUpgradable(G::Uc().SummonerCards, any);
  return type == CardType::Champion ? CountUpgradable(G::Uc().ChampionCards, any) : 0;
}

int BadgeContext::GetAllUpgradableCardCount() {
  return GetUpgradableCardCountGroupByCardType(CardType::Summoner) +
         GetUpgradableCardCountGroupByCardType(CardType::Champion);
}

int BadgeContext::GetUpgradableCardCountInUserTeamGroupByCardType(const UserTeam& team, CardType type) {
  // One test serves both card maps, since it accepts the team's summoner as well as its champions.
  const auto isInTeam = [&](int id) { return id == team.SummonerCardId || team.ChampionCardsContains(id); };
  if (type == CardType::Summoner) return CountUpgradable(G::Uc().SummonerCards, isInTeam);
  return type == CardType::Champion ? CountUpgradable(G::Uc().ChampionCards, isInTeam) : 0;
}

int BadgeContext::GetUpgradableCardCountInUserTeam(const UserTeam& team) {
  return GetUpgradableCardCountInUserTeamGroupByCardType(team, CardType::Summoner) +
         GetUpgradableCardCountInUserTeamGroupByCardType(team, CardType::Champion);
}

void BadgeContext::UpdateUnlockedCampaignCount() {
  // Without a user the previous counts stay and nobody is told.
  if (!G::HasUc()) return;
  const TrackableUserContext& uc = G::Uc();
  const auto isWaiting = [&](int id) {
    // The level is inclusive: a stage that requires level 5 waits for a player of level 5 until it
    // is cleared.
    return uc.User->Level >= Campaign::Table()[id].RequiredUserLevel && !UserExtensions::IsCampaignCleared(uc, id);
  };
  for (const CampaignGroup& group : CampaignGroup::Table()) {
    const bool isOpen = uc.User->TierLevel >= group.RequiredTierLevel;
    // A closed group is written as 0 rather than skipped, so that a count from an earlier pass
    // does not linger in the total.
    _unlockedCampaignCountMap[group.Id] = isOpen ? CountIf(group.CampaignIds, isWaiting) : 0;
  }
  OnRefreshBadgeOnCampaignCountUis();
}

int BadgeContext::GetUnlockedCampaignCountGroupByCampaignGroup(int groupId) const {
  const auto found = _unlockedCampaignCountMap.find(groupId);
  // A group that has not been counted yet gives 0.
  return found == _unlockedCampaignCountMap.end() ? 0 : found->second;
}

int BadgeContext::GetAllUnlockedCampaignCount() const {
  int total = 0;
  for (const auto& [groupId, count] : _unlockedCampaignCountMap) total += count;
  return total;
}

void BadgeContext::AddNewPlayerIconId(int iconId) {
  if (_newPlayerIconIds.Add(iconId)) RefreshBadgeForPlayerIconUis();
}

void BadgeContext::RemoveAllNewPlayerIconId() {
  _newPlayerIconIds.Clear();
  RefreshBadgeForPlayerIconUis();
}

void BadgeContext::UpdateNewPostCount() {
  const auto isUnread = [this](const auto& post) {
    return post.second.PostType == PostType::Gift || IsNewPost(post.first);
  };
  // With nobody logged in, the button is told every time.
  const bool hasUc = G::HasUc();
  // With 2 arrival notices, a last seen id of 10, a gift with id 3 and letters with ids 8 and 12,
  // the count is 2 + 2 = 4: the gift counts whatever its id, and letter 8 has been seen.
  const int count = hasUc ? _postArrivalNoticeCount + CountIf(G::Uc().Posts, isUnread) : 0;
  // Change has to stand first. Behind the other test it would be skipped when nobody is logged in,
  // and the old count would remain.
  if (Change(_newMailCount, count) || !hasUc) RefreshBadgeOnMailButton();
}

// Without `save` the new mark counts at once but lasts only until the preferences are loaded
// again.
void BadgeContext::SetLastPostId(int lastPostId, bool save) {
  _lastPostId = lastPostId;
  UpdateNewPostCount();
  if (save) G::Preferences().SetInt(LastPostKey(), lastPostId);
}

void BadgeContext::IncreasePostArrivalNoticeCount() {
  ++_postArrivalNoticeCount;
  UpdateNewPostCount();
}

void BadgeContext::ResetPostArrivalNoticeCount() {
  _postArrivalNoticeCount = 0;
  UpdateNewPostCount();
}

void BadgeContext::UpdateClaimableAchievementCount() {
  const bool hasUc = G::HasUc();
  const int count = hasUc ? UserExtensions::GetClaimableAchievementCount(G::Uc()) : 0;
  // As for the mail, Change stands first so that the 0 is stored when nobody is logged in.
  if (Change(_claimableAchievementCount, count) || !hasUc) RefreshBadgeOnAchievementButton();
}

void BadgeContext::UpdateNewNewsCount() {
  Festivals<FestivalNews> news;
  if (G::HasUc())
    news = G::FestivalManager().NewsContext()->GetFilteredNewsAry(G::Uc().User->RegisterCountry.value_or(""));
  // Without a user the list stays empty, which makes the count 0. An empty list has the button
  // drawn again even when the count was 0 before.
  if (Change(_newNewsCount, CountRegisteredAfter(news, _lastCheckedNewsTime)) || news.empty()) {
    RefreshBadgeOnNewButton();
  }
}

void BadgeContext::ResetNewNewsCount() {
  // The count is zeroed before the signals, so that whoever answers them reads 0. The time saved
  // last makes later recounts take only news registered after this moment.
  _newNewsCount = 0;
  RefreshBadgeOnNewButton();
  SaveTime(NewsKey(), _lastCheckedNewsTime = Clock::UtcNow());
}

void BadgeContext::RefreshBadgeOnNewButton() const {
  OnRefreshBadgeOnNewsButton();
  OnRefreshBadgeOnOptionButton();
}

void BadgeContext::RefreshBadgeOnMailButton() const {
  OnRefreshBadgeOnMailButton();
  OnRefreshBadgeOnOptionButton();
}

void BadgeContext::RefreshBadgeOnAchievementButton() const {
  OnRefreshBadgeOnAchievementButton();
  OnRefreshBadgeOnOptionButton();
}

void BadgeContext::UpdateNewGuildRequestCount() {
  // Tested before the page, so that a player without a guild loses the count even while on the
  // social page.
  if (GuildId() <= 0) {
    _newGuildRequestCount = 0;
    return OnRefreshBadgeOnSocialMenu();
  }
  const PageNavigator* navigator = G::ActivePageNavigator();
  if (!navigator || navigator->CurrentPageName() == "Social") return;

  const TrackableGuildContext& gc = G::Gc();
  const DateTime seen = _lastCheckedGuildRequestTime;
  // Sums the requests to join, for donations and for friendly battles that others made after the
  // last look.
  const int count = CountOthersRequestsAfter(gc.JoinRequests, &GuildJoinRequest::Uid, seen) +
                    CountOthersRequestsAfter(gc.DonationRequests, &GuildDonationRequest::RequestUid, seen) +
                    CountOthersRequestsAfter(gc.FriendlyBattleRequests, &GuildFriendlyBattleRequest::RequestUid, seen);
  if (Change(_newGuildRequestCount, count)) OnRefreshBadgeOnSocialMenu();
}

void BadgeContext::ResetNewGuildRequestCount() {
  _newGuildRequestCount = 0;
  // Also has the social menu drawn again, so the count has to be 0 by then.
  SetNewBadgeOnGuildMenu(false);
  SaveTime(GuildRequestKey(), _lastCheckedGuildRequestTime = Clock::ServiceNow());
}

void BadgeContext::SetNewBadgeOnGuildMenu(bool show) {
  _showNewBadgeOnGuildMenu = show;
  OnRefreshBadgeOnSocialMenu();
}

void BadgeContext::UpdateNewSpecialProductCount() {
  int count = 0;
  const bool hasUc = G::HasUc();
  if (hasUc) {
    const auto packages =
        G::FestivalManager().ShopPackageContext()->GetFestivals(G::Uc().User->RegisterCountry.value_or(""));
    // The arena package adds at most 1: two shop packages registered since the last look and an
    // unseen arena package make 3.
    count = CountRegisteredAfter(packages, _lastCheckedSpecialProductTime) + GetNewArenaPackageCount();
  }
  if (Change(_newSpecialProductCount, count) || !hasUc) OnRefreshBadgeOnShopMenu();
}

std::optional<int> BadgeContext::ArenaProductOnOffer() {
  // The test for an empty collection protects the read of the first entry below. Only that first
  // product is considered.
  if (!G::HasUc() || G::Uc().ArenaProducts.Count() == 0) return std::nullopt;
  return G::Uc().ArenaProducts.begin()->first;
}

// Counting does not mark the product as seen: only the shop's page does, so the badge stays however often it is
// counted.
int BadgeContext::GetNewArenaPackageCount() const {
  const std::optional<int> productId = ArenaProductOnOffer();
  if (!productId) return 0;
  const double hoursUnseen = (Clock::ServiceNow() - _lastCheckedArenaProductTime).TotalHours();
  // If the limit were 24 hours, product 7 last seen 5 hours ago gives 0 and gives 1 again once 24
  // hours have passed. A product with another id gives 1 at once.
  return *productId == _lastArenaProductId && hoursUnseen < GameRule::Data().ShopArenaProductExpireHour ? 0 : 1;
}

void BadgeContext::ResetNewSpecialProductCount() {
  _newSpecialProductCount = 0;
  SetNewBadgeOnShopMenu(false);
  SaveTime(SpecialProductKey(), _lastCheckedSpecialProductTime = Clock::UtcNow());
  // With nothing on offer the earlier id is kept, while the time moves on all the same.
  _lastArenaProductId = ArenaProductOnOffer().value_or(_lastArenaProductId);
  _lastCheckedArenaProductTime = Clock::ServiceNow();
  G::Preferences().SetString(ArenaProductKey(),
                             Format("{0}, {1}", _lastArenaProductId, FormatCheckTime(_lastCheckedArenaProductTime)));
}

// The flag is kept apart from the count, so setting it leaves the number of new products as it is.
void BadgeContext::SetNewBadgeOnShopMenu(bool show) {
  _showNewBadgeOnShopMenu = show;
  OnRefreshBadgeOnShopMenu();
}

}  // namespace velmor

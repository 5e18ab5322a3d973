/*
 * Loads and lists the rankings of players and of guilds. RankingTab holds the common course: fetch
 * the ranked ids, fill the digest caches, then add the rows one by one. The user and guild tabs
 * supply the request, the digests, the rating and the row. The caches must be filled before any
 * row is built, because ratings and rows are read from them without a further request.
 */
#include "screens/rankings/ranking_dialog.h"

#include "core/locale/nls.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"
#include "net/caches/caches.h"
#include "net/requests/families/social_task_processor.h"
#include "resources/resource_manager.h"
#include "screens/rankings/ranking_slots.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {
namespace {

template <class Slot>
Slot& AddSlot(Node& slots, std::string_view templateName) {
  return *G::ResourceManager().Instantiate<Slot>(ResourceCategoryType::UiTemplateMainScene, std::string(templateName),
                                                 &slots);
}

}  // namespace

void RankingTab::OnPageShow(const std::any&) {
  // A loaded ranking is kept, even an empty one. After a failed fetch `_rankedIds` is still unset,
  // so showing the page again retries.
  if (!_rankedIds && !_isFetching) G::AppTasks().Start(ProcessShow());
}

Task RankingTab::ProcessShow() {
  _isFetching = true;
  Empty->SetActive(false);
  _rankedIds = co_await FetchRanking();
  _isFetching = false;
  const bool isEmpty = !_rankedIds || _rankedIds->empty();
  Empty->SetActive(isEmpty);
  // An unset list means that the request failed, an empty one that nobody is ranked.
  Empty->Text = _rankedIds ? Nls::Str("Nobody is ranked yet.") : Nls::Str("The rankings could not be loaded.");
  if (isEmpty) co_return;
  co_await ProcessEnsureDigests(*_rankedIds);
  co_await ProcessBuildSlots(*_rankedIds);
}

// Ratings of 1500, 1500 and 1400 give ranks 1, 1 and 3, because a new rating takes its position in
// the list and not the previous rank plus one.
Task RankingTab::ProcessBuildSlots(std::vector<int> ids) {
  DestroyChildAll(*Slots);
  int rank = 0;
  std::optional<int> previousRating;
  for (int i = 0; i < std::ssize(ids); ++i) {
    // Equal ratings share a place, and the next one takes its own position: 1, 1, 3.
    const std::optional<int> rating = RatingOf(ids[i]);
    // Two missing ratings would compare equal, so the first test keeps entries without a digest
    // from sharing a place.
    if (!rating || rating != previousRating) rank = i + 1;
    previousRating = rating;
    const Row row = AddRow(ids[i], rank);
    // Hidden while its pictures load, so the rows appear complete and in order from the top.
    row.Node->SetActive(false);
    co_await row.Pictures;
    row.Node->SetActive(true);
  }
}

Operation<std::vector<int>> RankingDialog_User::FetchRanking() const {
  return RankTaskProcessor::ProcessGetRankUsers();
}

// The users come first, since only their digests tell which guilds are needed. Guild ids below 1
// are left out.
Task RankingDialog_User::ProcessEnsureDigests(std::vector<int> ids) {
  co_await G::UserDigestCache().Ensure(ids);
  std::vector<int> guildIds;
  for (const int uid : ids) {
    if (const auto user = G::UserDigestCache().Get(uid); user && user->GuildId >= 1) guildIds.push_back(user->GuildId);
  }
  co_await G::GuildDigestCache().Ensure(guildIds);
}

std::optional<int> RankingDialog_User::RatingOf(int id) const {
  const auto user = G::UserDigestCache().Get(id);
  return user ? std::optional<int>(user->TierRating) : std::nullopt;
}

RankingTab::Row RankingDialog_User::AddRow(int id, int rank) {
  auto& slot = AddSlot<RankingUserSlot>(*Slots, "RankingUserSlot");
  return {&slot.GetNode(), slot.SetAsync(id, rank, G::UserDigestCache().Get(id))};
}

Operation<std::vector<int>> RankingDialog_Guild::FetchRanking() const {
  return RankTaskProcessor::ProcessGetRankGuilds();
}

// The reverse of the user tab: the guilds come first, because they name the leaders whose digests
// are fetched next.
Task RankingDialog_Guild::ProcessEnsureDigests(std::vector<int> ids) {
  co_await G::GuildDigestCache().Ensure(ids);
  std::vector<int> leaderUids;
  for (const int guildId : ids) {
    if (const auto guild = G::GuildDigestCache().Get(guildId)) leaderUids.push_back(guild->LeaderUid);
  }
  co_await G::UserDigestCache().Ensure(leaderUids);
}

// Empty when the cache has no digest for the guild, which gives the row its own position as its
// rank.
std::optional<int> RankingDialog_Guild::RatingOf(int id) const {
  const auto guild = G::GuildDigestCache().Get(id);
  return guild ? std::optional(guild->Rating) : std::nullopt;
}

RankingTab::Row RankingDialog_Guild::AddRow(int id, int rank) {
  auto& slot = AddSlot<RankingGuildSlot>(*Slots, "RankingGuildSlot");
  return {&slot.GetNode(), slot.SetAsync(id, rank, G::GuildDigestCache().Get(id))};
}

// Waits for one frame only. The ranking is not part of preparing, so a slow request does not delay
// the dialog.
Task RankingDialog::ProcessPrepareShow(std::any) { co_await NextFrame{}; }

void RankingDialog::OnShow(const std::any&) { Tabs->NotifyShow(); }

}  // namespace velmor

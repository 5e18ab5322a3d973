/*
 * Applies the server's change sets to the player's data and turns the outcome into badges, main
 * menu flags, events and cache refreshes. A user change is first applied to the model, which
 * yields a tracker of what changed and a snapshot of the values before; `AnnounceUserChange` then
 * hands both to the event routine, whose hooks set the badges around each event. The helpers
 * compare that snapshot with `G::Uc()`, so the new values have to be in place before any of them
 * runs. A guild change takes a shorter path: stale member digests, the player's own donation
 * request, then one event.
 */
#include "net/session/context_changes.h"

#include "core/events/event_system.h"
#include "data/rows/init_user.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "engine/scene/scene_loader.h"
#include "model/events/guild_events.h"
#include "model/events/user_events.h"
#include "model/rules/progress.h"
#include "net/caches/caches.h"
#include "net/offline/local_rules.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/session/badge_sink.h"
#include "net/session/session.h"

namespace velmor {
namespace {

using Uc = TrackableUserContext;
using Category = EidHelper::Category;

constexpr std::string_view kMainSceneName = "MainScene";

// Looked up on each call and not kept, so a sink that is installed later is picked up.
BadgeSink& Badges() { return Installed<BadgeSink>::GetOrDefault(); }

// Takes new entries alone: a change to a card already owned, or its removal, gives no key.
template <class Tracker>
std::vector<int> AddedKeys(const Tracker& tracker) {
  std::vector<int> keys;
  for (const auto& [key, change] : tracker.ChangeMap) {
    if (change.Operation == TrackableDictionaryOperation::Add) keys.push_back(key);
  }
  return keys;
}

// Each word packs `kFlagsPerWord` ids as bits. Masking the new word with the inverse of the old
// one leaves the bits that were just set: 0b0101 becoming 0b0111 leaves 0b0010, which is one id. A
// bit that was cleared gives nothing.
std::vector<int> GainedIds(const FlagWords::TrackerType& tracker, const PriorEntries<uint8_t, uint64_t>& before,
                           Category category) {
  std::vector<int> ids;
  for (const auto& [word, change] : tracker.ChangeMap) {
    // Both the earlier entries as a whole and this word may be absent. The old word then counts as
    // 0, and every bit set in the new one is a gain.
    const uint64_t oldBits = before && before->contains(word) ? before->at(word) : 0;
    std::ranges::copy(EidHelper::MakeIdsFromFlagData(category, word, change.NewValue & ~oldBits, kFlagsPerWord),
                      std::back_inserter(ids));
  }
  return ids;
}

// A property of the user data, or a part of the context, as a change set names it.
template <class T, class Member>
bool Is(const Field& field, Member T::* member) {
  // Compares addresses, not contents: two fields of equal make are still different parts.
  return &field == &FieldOf(member);
}

// Called for one property at a time, so one branch at most applies. `user` holds the values after
// the change and `before` those ahead of it; a level that falls or stays sets nothing.
void MarkProgress(const Field& property, const UserContextSnapshot& before) {
  const UserData& user = *G::Uc().User;
  if (Is(property, &UserData::Level) && user.Level > before.Level) {
    G::MainContext().LevelUp = true;
    Badges().UpdateUnlockedCampaignCount();
    Badges().SetNewBadgeOnGuildMenu(user.GuildId <= 0 && before.Level < GameRule::Data().UserLevelForGuildMenuUnlock);
  } else if (Is(property, &UserData::TierLevel) && user.TierLevel > before.TierLevel) {
    G::MainContext().TierLevelUp = true;
    Badges().UpdateUnlockedCampaignCount();
  } else if (Is(property, &UserData::GuildId)) {
    // The reset has to come before the count is updated below. Leaving a guild, which makes the id
    // 0, skips it.
    if (user.GuildId > 0) Badges().ResetNewGuildRequestCount();
    Badges().UpdateNewGuildRequestCount();
  } else if (Is(property, &UserData::Tutorial) &&
             HasFlag(user.Tutorial ^ before.Tutorial, UserTutorial::InGameTutorialStage6)) {
    // The XOR keeps the flags that differ, so a tutorial change that leaves this stage as it was
    // does not touch the shop badge.
    Badges().SetNewBadgeOnShopMenu(true);
  }
}

// The champions that a player starts with, or gets in the first battle, are nothing to point out.
bool IsChampionNews(int cardId, ChangeOrigin origin) {
  // The server's change sets are judged by tutorial progress, and offline ones by the card lists
  // below.
  if (origin == ChangeOrigin::Server) {
    return UserExtensions::IsTutorialCompleted(G::Uc(), UserTutorial::InGameTutorialStage2);
  }
  const TutorialDeck* firstStage = LocalRules::FindTutorialDeck(UserTutorial::InGameTutorialStage1);
  // Without a first stage deck or any initial user there is nothing to compare with, and no
  // champion counts as news. The count check also guards the `begin()` below.
  return firstStage && InitUser::Table().Count() > 0 && !std::ranges::count(firstStage->AddChampionCardIds, cardId) &&
         !InitUser::Table().begin()->Deck.ChampionCardsContains(cardId);
}

// What the badges make of a part of the change, before its event.
void MarkNews(const Field& part, const AppliedUserChange& change, ChangeOrigin origin) {
  const auto& [tracker, before] = change;
  if (Is(part, &Uc::SummonerCards)) {
    for (const int id : AddedKeys(tracker.Of(&Uc::SummonerCards))) {
      // The main summoner is read after the change, so a summoner that became the main one in the
      // same change is skipped too.
      if (id == G::Uc().User->MainSummonerId) continue;
      // When several summoners arrive in one change, the last one in the tracker's order stays
      // here, while each gets its badge.
      G::MainContext().GainedSummonerId = id;
      Badges().AddNewCardId(CardType::Summoner, id);
    }
  } else if (Is(part, &Uc::ChampionCards)) {
    for (const int id : AddedKeys(tracker.Of(&Uc::ChampionCards))) {
      if (IsChampionNews(id, origin)) Badges().AddNewCardId(CardType::Champion, id);
    }
  } else if (Is(part, &Uc::SpellCards)) {
    for (const int id : GainedIds(tracker.Of(&Uc::SpellCards), before.SpellCardsTracker, Category::SpellCard)) {
      // An id that the table does not know, or a spell that cannot be collected, gets no badge.
      const SpellCard* spell = SpellCard::Table().TryGet(id);
      if (spell && spell->SpellCardCategory == SpellCardCategory::Collectable) {
        Badges().AddNewCardId(CardType::Spell, id);
      }
    }
  } else if (Is(part, &Uc::Runes)) {
    for (const int id : GainedIds(tracker.Of(&Uc::Runes), before.RunesTracker, Category::Rune)) {
      Badges().AddNewCardId(CardType::Rune, id);
    }
  } else if (Is(part, &Uc::Achievements)) {
    Badges().UpdateClaimableAchievementCount();
  } else if (Is(part, &Uc::CampaignStates)) {
    Badges().UpdateUnlockedCampaignCount();
  } else if (Is(part, &Uc::PlayerIcons)) {
    for (const int id : GainedIds(tracker.Of(&Uc::PlayerIcons), before.PlayerIconsTracker, Category::PlayerIcon)) {
      Badges().AddNewPlayerIconId(id);
    }
    if (origin == ChangeOrigin::Server) Badges().UpdateUnlockedCampaignCount();
  } else if (Is(part, &Uc::ArenaProducts)) {
    Badges().UpdateNewSpecialProductCount();
  }
}

// Whoever came or went has another guild than the digest fetched before says; those not fetched yet wait for a screen.
void RefreshMovedMembers(const TrackableGuildContextTracker& tracker) {
  std::vector<int> moved;
  for (const auto& [uid, change] : tracker.Of(&TrackableGuildContext::Members).ChangeMap) {
    // A modified entry belongs to a member who stayed, so just additions and removals count.
    const bool isMove = change.Operation != TrackableDictionaryOperation::Modify;
    if (isMove && uid != G::Uid() && G::UserDigestCache().Exist(uid)) moved.push_back(uid);
  }
  if (!moved.empty()) G::UserDigestCache().Ensure(moved, true);
}

// The player's own new request is an addition and gives false, as does a change set that does not
// mention the player.
bool HasOwnDonationRequestMoved(const TrackableGuildContextTracker& tracker) {
  using enum TrackableDictionaryOperation;
  const auto* change = tracker.Of(&TrackableGuildContext::DonationRequests).GetChange(G::Uid());
  return change && (change->Operation == Remove || change->Operation == Modify);
}

}  // namespace

void AnnounceUserChange(const AppliedUserChange& change, ChangeOrigin origin, ResourceAnalyticsType analyticsType) {
  // The hooks fix the order: a part's badges are set before its event, so listeners find them up
  // to date, but the notice count for posts is reset after it.
  RaiseUserChangeEvents(change.Tracker, change.Before,
                        {.Property = [&](const Field& property) { MarkProgress(property, change.Before); },
                         .Before = [&](const Field& part) { MarkNews(part, change, origin); },
                         .After =
                             [](const Field& part) {
                               if (Is(part, &Uc::Posts)) Badges().ResetPostArrivalNoticeCount();
                             }});
  if (origin == ChangeOrigin::Server) {
    // The event holds references into `change`, so a listener that needs the data later has to
    // copy it.
    G::EventSystem().Trigger(UserContextChangeAppliedEvent{change.Tracker, change.Before, analyticsType});
  }
  EnsureOwnCacheEntries();
}

void G::ApplyUserContextChange(const std::optional<Bytes>& changeData, ResourceAnalyticsType analyticsType) {
  if (!changeData) return;
  // The temporary result lives until the end of this statement, which covers the references that
  // the events hold.
  AnnounceUserChange(Player().ApplyUserChange(*changeData), ChangeOrigin::Server, analyticsType);
}

void G::ApplyGuildContextChange(const std::optional<Bytes>& changeData) {
  if (!changeData) return;
  const AppliedGuildChange change = Player().ApplyGuildChange(*changeData);
  RefreshMovedMembers(change.Tracker);
  // A donation that moves during a battle or in any other scene is not processed here.
  if (HasOwnDonationRequestMoved(change.Tracker) && Scenes().CurrentScene() == kMainSceneName) {
    GuildTaskProcessor::ProcessGainDonationCard(0);
  }
  RaiseGuildChangeEvent(change.Tracker, change.Before);
}

}  // namespace velmor

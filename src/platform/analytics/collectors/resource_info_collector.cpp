/*
 * Turns changes in a user's resources into gain and spend events, with the amount placed under the
 * group of the reason. Currencies are compared as old and new totals. Cards are compared with the
 * snapshot from before the change: by count for summoners and champions, by flag bit for spells
 * and runes. These paths all meet in `ByGroup`, which spreads an amount over the group tables, and
 * nothing is kept between calls.
 */
#include "platform/analytics/collectors/resource_info_collector.h"

#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "platform/analytics/analytics_manager.h"

namespace velmor::ResourceInfoCollector {
namespace {

using Reason = ResourceAnalyticsType;

// Seven places are just enough for the longest group, the gains of "Shop"; a longer group needs a
// larger array.
struct Group {
  std::string_view Name;
  // `None` fills the places that are left.
  std::array<Reason, 7> Reasons;
};

// The order here is the order of the event's parameters. A reason listed in two groups would count
// for the first alone.
constexpr Group kGainGroups[] = {
    {"Battle", {Reason::OpenChest, Reason::SkipChestOpenProgress, Reason::BattleTraining, Reason::BattlePvp}},
    {"Shop",
     {Reason::BuyCashProduct, Reason::BuyShopProduct, Reason::BuyChest, Reason::BuyChampionCard,
      Reason::BuySummonerCard, Reason::BuySpellCard, Reason::GetDailyProduct}},
    {"Event", {Reason::PostTakeGift}},
    {"Special", {Reason::OpenHonorChest, Reason::OpenFreeChest}},
    {"Guarantee",
     {Reason::Create, Reason::ClaimAchievement, Reason::OpenTutorialChest, Reason::BattleTutorial,
      Reason::BattleCampaign}},
    {"Ad", {Reason::GetAdReward}},
    {"Social", {Reason::ResponseGuildDonation, Reason::GainGuildDonation}},
    {"Craft", {Reason::MakeSpellCard, Reason::MakeRune}},
};

// Kept apart from the gains because a reason can belong elsewhere when spending:
// `SkipChestOpenProgress` is "Battle" among the gains and "Chest" here.
constexpr Group kSpendGroups[] = {
    {"Chest", {Reason::SkipChestOpenProgress}},
    {"Shop", {Reason::BuyShopProduct, Reason::BuyChest, Reason::BuyChampionCard, Reason::BuySummonerCard}},
    {"Upgrade", {Reason::LevelUpSummonerCard, Reason::LevelUpChampionCard}},
    {"Spell", {Reason::MakeSpellCard}},
    {"Rune", {Reason::MakeRune}},
};

struct Currency {
  std::string_view Member;
  CustomEventName Gain;
  CustomEventName Spend;
};

// Both kinds of gem share their events, so a change that touches both members is reported as two
// events of the same name.
constexpr Currency kCurrencies[] = {
    {"Gold", CustomEventName::GainGold, CustomEventName::SpendGold},
    {"Dust", CustomEventName::GainDust, CustomEventName::SpendDust},
    {"GemCash", CustomEventName::GainGem, CustomEventName::SpendGem},
    {"GemEvent", CustomEventName::GainGem, CustomEventName::SpendGem},
};

// "Etc" comes last, and takes the reasons that no group has.
AnalyticsParameters ByGroup(std::span<const Group> groups, Reason reason, int amount) {
  AnalyticsParameters parameters;
  for (const Group& group : groups) {
    // `None` has to be ruled out first. It also pads the arrays, so it would otherwise match
    // "Battle", the first group with places left.
    const bool takesIt = reason != Reason::None && std::ranges::count(group.Reasons, reason) > 0;
    // Takes the amount out as it is placed, which leaves 0 for the rest. A gain of 50 for
    // `BuyChest` gives "Shop" 50 and "Etc" 0; with no matching group, "Etc" gets the 50.
    parameters.emplace_back(group.Name, takesIt ? std::exchange(amount, 0) : 0);
  }
  parameters.emplace_back("Etc", amount);
  return parameters;
}

template <class Key, class Value>
Value Prior(const PriorEntries<Key, Value>& entries, Key key) {
  // An entry that did not exist before is compared as a default value. For flags that is 0, so
  // every bit set in a new word counts as gained.
  return entries && entries->contains(key) ? entries->at(key) : Value{};
}

template <class Card>
void SendCardGains(CustomEventName event, const TrackableDictionaryTracker<int, Card>& changes,
                   const PriorEntries<int, Card>& before, Reason reason) {
  for (const auto& [id, change] : changes.ChangeMap) {
    // A count that goes from 3 to 8 reports 5. A change that leaves the count alone or lowers it
    // sends nothing.
    const int gained = change.NewValue.Count - Prior(before, id).Count;
    if (gained > 0) AnalyticsManager::SendCustomEvent(event, ByGroup(kGainGroups, reason, gained));
  }
}

template <class Row>
void SendFlagGains(CustomEventName event, EidHelper::Category category,
                   const TrackableDictionaryTracker<uint8_t, uint64_t>& changes,
                   const PriorEntries<uint8_t, uint64_t>& before, Reason reason) {
  for (const auto& [word, change] : changes.ChangeMap) {
    // Keeps the bits that are set now and were not before: 0101 turning into 0111 leaves 0010, one
    // new card. Bits that were cleared are ignored.
    const uint64_t gained = change.NewValue & ~Prior(before, word);
    for (const int id : EidHelper::MakeIdsFromFlagData(category, word, gained, kFlagsPerWord)) {
      const Row* row = Row::Table().TryGet(id);
      AnalyticsParameters parameters = ByGroup(kGainGroups, reason, 1);
      // An id without a row in the table is still reported, with the grade `None`, so the gain is
      // not lost.
      parameters.emplace_back("Grade", row ? row->Grade : CardGradeType::None);
      AnalyticsManager::SendCustomEvent(event, parameters);
    }
  }
}

}  // namespace

void SendResourceChangeEvent(std::string_view changeKeyName, int oldValue, int newValue, Reason reason) {
  const auto currency = std::ranges::find(kCurrencies, changeKeyName, &Currency::Member);
  // An unchanged value has to stop here, or it would go out below as a gain of 0.
  if (currency == std::end(kCurrencies) || oldValue == newValue) return;
  if (newValue < oldValue) {
    // The difference is turned round so that spends are positive too. Gold going from 500 to 350
    // for `LevelUpChampionCard` sends `SpendGold` with "Upgrade" 150.
    AnalyticsManager::SendCustomEvent(currency->Spend, ByGroup(kSpendGroups, reason, oldValue - newValue));
  } else {
    AnalyticsManager::SendCustomEvent(currency->Gain, ByGroup(kGainGroups, reason, newValue - oldValue));
  }
}

void SendSummonerCardGainEvent(const TrackableDictionaryTracker<int, UserSummonerCard>& changes,
                               const UserContextSnapshot& before, Reason reason) {
  SendCardGains(CustomEventName::GainSummoner, changes, before.SummonerCardsTracker, reason);
}

void SendChampionCardGainEvent(const TrackableDictionaryTracker<int, UserChampionCard>& changes,
                               const UserContextSnapshot& before, Reason reason) {
  SendCardGains(CustomEventName::GainChampion, changes, before.ChampionCardsTracker, reason);
}

void SendSpellCardGainEvent(const TrackableDictionaryTracker<uint8_t, uint64_t>& changes,
                            const UserContextSnapshot& before, Reason reason) {
  // The row type and the category must belong together, because ids made for the category are
  // looked up in that row's table.
  SendFlagGains<SpellCard>(CustomEventName::GainSpell, EidHelper::Category::SpellCard, changes,
                           before.SpellCardsTracker, reason);
}

void SendRuneGainEvent(const TrackableDictionaryTracker<uint8_t, uint64_t>& changes, const UserContextSnapshot& before,
                       Reason reason) {
  SendFlagGains<Rune>(CustomEventName::GainRune, EidHelper::Category::Rune, changes, before.RunesTracker, reason);
}

}  // namespace velmor::ResourceInfoCollector

/*
 * Sends the requests that level up and craft cards, and pairs each with the local rule that does
 * the same work on the user offline. Both level-ups share one template, which looks the card up in
 * the player's own collection before anything is sent and raises an analytics event once the
 * request is accepted. Crafting a spell card or a rune goes straight to a plan, without a lookup
 * or an event.
 */
#include "net/requests/families/card_task_processor.h"

#include "core/events/event_system.h"
#include "model/player_state.h"
#include "net/offline/local_rules.h"
#include "net/requests/request_plan.h"
#include "net/requests/request_view.h"

namespace velmor::CardTaskProcessor {
namespace {

template <class Card>
Operation<> LevelUp(AnyMessage request, const TrackableDictionary<int, Card>& cards, int cardId,
                    void (*rule)(TrackableUserContext&, int)) {
  // A card the player does not own and a card without a next level end alike: a report is made,
  // nothing is sent and the operation comes back empty.
  const Card* card = cards.TryGetValue(cardId);
  const CardLevel* next = card ? card->NextLevel() : nullptr;
  if (!next) {
    ReportMissing(request.Name(), "NextLevelOfCard", cardId);
    return {};
  }
  // Filled in before the request starts, while the card still has its old level: one at level 3 is
  // reported with `ToLevel` 4 and the gold for that step.
  const RequestAnalyticsEvent upgrade{"UpgradeCard",
                                      {{"Card", cardId},
                                       {"IsSumm", std::is_same_v<Card, UserSummonerCard>},
                                       {"ToLevel", card->Level + 1},
                                       {"GoldCost", next->RequiredGold}}};
  return RequestPlan<>(std::move(request))
      .HoldGoodsBar()
      .Offline([=](auto& uc) { rule(uc, cardId); })
      .OnAccepted([=] { G::EventSystem().Trigger(upgrade); })
      .Start();
}

}  // namespace

Operation<> ProcessLevelUpSummonerCard(int summonerCardId) {
  return LevelUp(PqLevelUpSummonerCard{summonerCardId}, G::Uc().SummonerCards, summonerCardId,
                 LocalRules::LevelUpSummonerCard);
}

Operation<> ProcessLevelUpChampionCard(int championCardId) {
  return LevelUp(PqLevelUpChampionCard{championCardId}, G::Uc().ChampionCards, championCardId,
                 LocalRules::LevelUpChampionCard);
}

Operation<> ProcessMakeSpellCard(int spellCardId) {
  return RequestPlan<>(PqMakeSpellCard{spellCardId})
      .Offline([=](auto& uc) { LocalRules::MakeSpellCard(uc, spellCardId); })
      .Start();
}

Operation<> ProcessMakeRune(int runeId) {
  return RequestPlan<>(PqMakeRune{runeId}).Offline([=](auto& uc) { LocalRules::MakeRune(uc, runeId); }).Start();
}

}  // namespace velmor::CardTaskProcessor

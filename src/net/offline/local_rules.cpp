#include "net/offline/local_rules.h"

#include "core/time/clock.h"
#include "data/rows/chest.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "data/rules/tutorial_sequence.h"
#include "model/user_extensions.h"

namespace velmor::LocalRules {
namespace {

using namespace UserExtensions;

template <class Card>
void LevelUp(TrackableUserContext& uc, TrackableDictionary<int, Card>& cards, int cardId) {
  Card card = cards[cardId];
  const CardLevel* next = card.NextLevel();
  if (!next) throw std::out_of_range(fmt::format("Card {} is at its highest level.", cardId));
  Pay(uc, PaymentType::Gold, next->RequiredGold);
  GainExp(uc, next->GainedUserExp);
  card.DecreaseCardCount(next->RequiredCardCount);
  card.Level = next->Level;
  cards.Set(cardId, card);
}

void CompleteOpenMenuStep(TrackableUserContext& uc) {
  MarkTutorialCompleted(uc, TutorialSequenceManager::GetOpenedPreGameTutorial(uc.User->Tutorial));
}

}  // namespace

void ChangeUserName(TrackableUserContext& uc, const std::optional<std::string>& newName) {
  uc.User.Set(&UserData::Name, newName);
  MarkTutorialCompleted(uc, UserTutorial::ChangeUserName);
}

UserExtensions::ClaimedRewards ClaimAchievement(TrackableUserContext& uc, int achievementId) {
  const UserAchievement* record = uc.Achievements.TryGetValue(achievementId);
  std::optional<UserExtensions::ClaimedRewards> claimed;
  if (record && record->State == AchievementStateType::Completed)
    claimed = UserExtensions::ClaimAchievement(uc, achievementId);
  if (!claimed) throw std::out_of_range(fmt::format("Achievement {} has no reward to claim.", achievementId));
  return *std::move(claimed);
}

void LevelUpSummonerCard(TrackableUserContext& uc, int cardId) { LevelUp(uc, uc.SummonerCards, cardId); }
void LevelUpChampionCard(TrackableUserContext& uc, int cardId) { LevelUp(uc, uc.ChampionCards, cardId); }

void MakeSpellCard(TrackableUserContext& uc, int cardId) {
  Pay(uc, PaymentType::Dust, SpellCard::Table()[cardId].DustOnPurchase);
  UnlockSpellCard(uc, cardId);
}

void MakeRune(TrackableUserContext& uc, int runeId) {
  Pay(uc, PaymentType::Dust, Rune::Table()[runeId].DustOnPurchase);
  UnlockRune(uc, runeId);
}

void SetTeam(TrackableUserContext& uc, const PqSetTeam& change) {
  using Part = UserTeamDirtyFlag;
  UserTeam team = uc.Teams[change.TeamId];
  if (HasFlag(change.DirtyFlag, Part::Name)) team.Name = change.Name;
  if (HasFlag(change.DirtyFlag, Part::SummonerCard)) team.SummonerCardId = change.SummonerCardId;
  if (HasFlag(change.DirtyFlag, Part::SpellCard)) team.SetSpellCards(change.SpellCardIds);
  if (HasFlag(change.DirtyFlag, Part::ChampionCard)) team.SetChampionCards(change.ChampionCardIds);
  if (HasFlag(change.DirtyFlag, Part::Rune)) team.SetRunes(change.RuneIds);
  if (change.DirtyFlag != Part{}) uc.Teams.Set(change.TeamId, team);
}

void AddTeam(TrackableUserContext& uc, const PqAddTeam& team) {
  uc.Teams.Set(team.TeamId,
               UserTeam::Create(team.Name, team.SummonerCardId, team.ChampionCardIds, team.SpellCardIds, team.RuneIds));
}

void UnlockChest(TrackableUserContext& uc, int slotId) {
  UserChest chest = uc.Chests[slotId];
  chest.Unlock(Clock::ServiceNow().AddSeconds(Chest::Table()[chest.ChestId].UnlockTime));
  uc.Chests.Set(slotId, chest);
}

ChestOpenResult OpenChest(TrackableUserContext& uc, int slotId) {
  ChestOpenResult result = GainChest(uc, uc.Chests[slotId].ChestId);
  uc.Chests.Remove(slotId);
  return result;
}

void UnlockTutorialChest(TrackableUserContext& uc, int slotId) {
  UnlockChest(uc, slotId);
  CompleteOpenMenuStep(uc);
}

ChestOpenResult OpenTutorialChest(TrackableUserContext& uc, int slotId) {
  ChestOpenResult result = OpenChest(uc, slotId);
  CompleteOpenMenuStep(uc);
  return result;
}

int GetHonorChestId(const TrackableUserContext& uc) {
  return EidHelper::GetChestId(ChestType::Honor, ChestRarityType::Rare, uc.User->TierLevel);
}

ChestOpenResult OpenFreeChest(TrackableUserContext& uc) {
  ChestOpenResult result =
      GainChest(uc, EidHelper::GetChestId(ChestType::Free, ChestRarityType::Uncommon, uc.User->TierLevel));
  SpendFreeChest(uc);
  return result;
}

ChestOpenResult OpenHonorChest(TrackableUserContext& uc) {
  ChestOpenResult result = GainChest(uc, GetHonorChestId(uc));
  SpendHonorChest(uc);
  return result;
}

void GiveLockedChest(TrackableUserContext& uc, int chestId) {
  if (const int slotId = GetEmptyChestSlotId(uc); slotId > 0) uc.Chests.Set(slotId, UserChest::CreateLocked(chestId));
}

void Pay(TrackableUserContext& uc, PaymentType paymentType, int price) {
  if (paymentType == PaymentType::Gold) uc.User.Set(&UserData::Gold, Saturate(int64_t{uc.User->Gold} - price));
  if (paymentType == PaymentType::Dust) uc.User.Set(&UserData::Dust, Saturate(int64_t{uc.User->Dust} - price));
  if (paymentType == PaymentType::Gem) SpendGem(uc, price);
}

void GainProductGoods(TrackableUserContext& uc, const ShopProduct& product) {
  if (product.Goods) GainGoods(uc, *product.Goods);
}

void RecordCashPurchase(TrackableUserContext& uc, const ShopProduct& product) {
  if (product.Type == ShopProductType::Arena) {
    MarkArenaProductBuy(uc, product.Id);
    uc.ArenaProducts.Remove(product.Id);
  }
  if (product.Type == ShopProductType::Event) {
    UserSpecialProduct bought =
        uc.SpecialProducts.TryGetValue(product.Id) ? uc.SpecialProducts[product.Id] : UserSpecialProduct{};
    bought.IncreaseBuyCount(1);
    bought.PurchaseTime = Clock::ServiceNow();
    uc.SpecialProducts.Set(product.Id, bought);
  }
}

void BuyCard(TrackableUserContext& uc, const ShopProduct& product, Goods card) {
  Pay(uc, PaymentType::Gold, GetShopProductPrice(uc, product));
  uc.ShopProductCardBuyCounts.Set(product.Id, 1);
  if (card.Type == GoodsType::SummonerCard) return GainSummonerCard(uc, card.Value, card.ValueExtra, true);
  GainChampionCard(uc, card.Value, card.ValueExtra);
}

ChestOpenResult BuyChest(TrackableUserContext& uc, int chestId) {
  Pay(uc, PaymentType::Gem, Chest::Table()[chestId].ChestPrice);
  return GainChest(uc, chestId);
}

const TutorialDeck* FindTutorialDeck(UserTutorial stage) {
  return TutorialDeck::Table().Find([stage](const TutorialDeck& row) { return row.TutorialType == stage; });
}

void GrantTutorialItems(TrackableUserContext& uc, const TutorialDeck& stage) {
  const int summonerCardId = GetMainTeam(uc).SummonerCardId;
  AddChampionCardsForTutorial(uc, summonerCardId, stage.AddChampionCardIds);
  UnlockSpellCardsForTutorial(uc, summonerCardId, stage.UnlockSpellCardIds);
  if (stage.RewardChestId > 0) GiveLockedChest(uc, stage.RewardChestId);
}

void GrantTutorialGoldAndRating(TrackableUserContext& uc, const TutorialDeck& stage) {
  const auto rating = static_cast<int16_t>(uc.User->TierRating + stage.RewardTierRating);
  const uint8_t tier = GameRuleMatching::CalculateTierLevel(uc.User->TierLevel, rating);
  uc.User.Set(&UserData::Gold, Saturate(int64_t{uc.User->Gold} + stage.RewardGold));
  SetTierRating(uc, rating);
  SetTierLevel(uc, tier);
}

void CompleteTutorial(TrackableUserContext& uc, UserTutorial steps) {
  using TutorialSequenceManager::IsAllInGameTutorialCompeted;
  const bool wereBattlesDone = IsAllInGameTutorialCompeted(uc.User->Tutorial);
  MarkTutorialCompleted(uc, steps);
  if (!wereBattlesDone && IsAllInGameTutorialCompeted(uc.User->Tutorial)) InitSpecialChestOpenTime(uc);
}

void ProgressTutorial(TrackableUserContext& uc, UserTutorial steps) {
  const UserTutorial newSteps = steps & ~uc.User->Tutorial;
  for (const UserTutorial stage : TutorialSequenceManager::InGameTutorialSequenceAry) {
    const TutorialDeck* row = HasFlag(newSteps, stage) ? FindTutorialDeck(stage) : nullptr;
    if (!row) continue;
    GrantTutorialItems(uc, *row);
    GrantTutorialGoldAndRating(uc, *row);
  }
  CompleteTutorial(uc, steps);

  if (!HasFlag(newSteps, UserTutorial::OpenSecondTutorialChest)) return;
  const auto isReward = [](const Chest& chest) { return chest.Type == ChestType::TutorialReward; };
  if (const Chest* chest = Chest::Table().Find(isReward)) GainChest(uc, chest->Id);
}

void GainAnyChest(TrackableUserContext& uc, int slotId) {
  if (Chest::Table().Count() == 0) throw std::out_of_range("ChestTable is empty!");
  uc.Chests.Set(slotId, UserChest::CreateLocked(Chest::Table().begin()->Id));
}

void GainFreeChestCount(TrackableUserContext& uc) {
  const DateTime since = uc.SpecialChestOpenTimes[ChestType::Free];
  uc.SpecialChestOpenTimes.Set(ChestType::Free, since.AddSeconds(-GameRule::Data().FreeChestOpenableTimeSecond));
}

}  // namespace velmor::LocalRules

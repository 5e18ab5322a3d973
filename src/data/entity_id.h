#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/cards.h"

// Every row and everything a player can own has one id that also tells its kind. Most ids are category x 10000 + a
// number; categories from 1000 and from 2000 leave seven and eight digits for the number.
namespace velmor::EidHelper {

enum class Category {
  SummonerCard = 10,
  ChampionCard = 11,
  SpellCard = 12,
  Rune = 13,
  PlayerIcon = 14,
  Unit = 20,
  PhaseLevel = 22,
  UserLevel = 30,
  SummonerCardLevel = 31,
  ChampionCardLevel = 32,
  TierLevel = 33,
  InitUser = 40,
  Achievement = 41,
  Quest = 42,
  ShopProduct = 50,
  CardDonation = 60,
  Campaign = 70,
  CampaignGroup = 72,
  BotUserCardLevel = 75,
  BotNickname = 76,
  SimulatorBattle = 77,
  BotUser = 78,
  BotDeck = 79,
  AiBehaviour = 80,
  AiTrigger = 81,
  Tip = 82,
  Localization = 83,
  TutorialTrigger = 85,
  TutorialText = 86,
  TutorialGuideTipDlg = 87,
  TutorialDeck = 88,
  TutorialPreGameTextSequence = 89,
  Booster = 92,
  Chest = 1001,
};

int MakeId(Category category, int data);
Category GetCategory(int eid);
int GetData(int eid);

inline int MakeUserLevelId(int level) { return MakeId(Category::UserLevel, level); }
inline int MakeSummonerLevelId(int level) { return MakeId(Category::SummonerCardLevel, level); }
inline int MakeChampionLevelId(int level) { return MakeId(Category::ChampionCardLevel, level); }
inline int MakeTierLevelId(int tierLevel) { return MakeId(Category::TierLevel, tierLevel); }
inline int MakePhaseLevelId(int level) { return MakeId(Category::PhaseLevel, level); }
inline int MakeCardDonationId(uint8_t tierLevel) { return MakeId(Category::CardDonation, tierLevel); }
inline int GetSpellCardId(int data) { return MakeId(Category::SpellCard, data); }

// The id such a chest would have; `Chest::GetChestId` also checks that it exists.
int GetChestId(ChestType chestType, ChestRarityType rarity, uint8_t tier);

// The ids whose bits are set in one word of an ownership set, ascending. Bit 0 of group 0 is number 1.
std::vector<int> MakeIdsFromFlagData(Category category, uint8_t groupNo, uint64_t data, int dataPerGroup);

}  // namespace velmor::EidHelper

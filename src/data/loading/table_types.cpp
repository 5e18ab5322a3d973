/*
 * Holds the constant lists of row types that make up the game's tables, and the lookups and names
 * derived from them. Each entry ties a record type to a function that creates its table and, where
 * the row type has one, to its `SetDirty`. The spans and pointers given out refer to these static
 * arrays, so they stay valid for the whole run.
 */
#include "data/loading/table_types.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/rows/achievement.h"
#include "data/rows/ai.h"
#include "data/rows/ai_trigger.h"
#include "data/rows/booster.h"
#include "data/rows/bot_deck.h"
#include "data/rows/bot_user.h"
#include "data/rows/campaign.h"
#include "data/rows/card_donation.h"
#include "data/rows/card_level.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/init_user.h"
#include "data/rows/levels.h"
#include "data/rows/localization_info.h"
#include "data/rows/player_icon.h"
#include "data/rows/quest.h"
#include "data/rows/rune.h"
#include "data/rows/shop_product.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/tip.h"
#include "data/rows/tutorial.h"
#include "data/rows/tutorial_trigger.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"

namespace velmor {
namespace {

// The lambda captures nothing and therefore converts to the plain function pointer that `Create`
// is.
template <class Row>
constexpr TableType TableOf() {
  void (*setDirty)() = nullptr;
  // Tested at compile time, so a row type without a static `SetDirty` still compiles and keeps the
  // null pointer.
  if constexpr (requires { Row::SetDirty(); }) setDirty = &Row::SetDirty;
  return {&Row::kRecordType, []() -> std::shared_ptr<ITessary<int>> { return std::make_shared<Tessary<int, Row>>(); },
          setDirty};
}

constexpr TableType kCommon[] = {
    TableOf<SpellCard>(),
    TableOf<SummonerCard>(),
    TableOf<ChampionCard>(),
    TableOf<Achievement>(),
    TableOf<Ai>(),
    TableOf<AiTrigger>(),
    TableOf<Booster>(),
    TableOf<Campaign>(),
    TableOf<CampaignGroup>(),
    TableOf<CardDonation>(),
    TableOf<ChampionCardLevel>(),
    TableOf<Chest>(),
    TableOf<LocalizationInfo>(),
    TableOf<PhaseLevel>(),
    TableOf<PlayerIcon>(),
    TableOf<Quest>(),
    TableOf<Rune>(),
    TableOf<ShopProduct>(),
    TableOf<SummonerCardLevel>(),
    TableOf<TierLevel>(),
    TableOf<Tip>(),
    TableOf<Unit>(),
    TableOf<UserLevel>(),
};

constexpr TableType kServerOnly[] = {
    TableOf<BotDeck>(), TableOf<BotNickname>(), TableOf<BotUser>(), TableOf<BotUserCardLevel>(), TableOf<InitUser>(),
};

constexpr TableType kTutorial[] = {
    TableOf<TutorialDeck>(),
    TableOf<TutorialPreGameTextSequence>(),
    TableOf<TutorialText>(),
    TableOf<TutorialTrigger>(),
};

// Built at compile time, with the size taken from the three lists, so a row type added to one of
// them turns up here by itself.
constexpr auto kAll = [] {
  std::array<TableType, std::size(kCommon) + std::size(kServerOnly) + std::size(kTutorial)> all{};
  auto next = all.begin();
  // `next` carries on where the last copy ended: the 23 common types fill 0 to 22, the 5 server
  // types 23 to 27 and the 4 tutorial types 28 to 31.
  for (const auto list : std::initializer_list<std::span<const TableType>>{kCommon, kServerOnly, kTutorial}) {
    next = std::ranges::copy(list, next).out;
  }
  return all;
}();

// The second member must equal the `PartialTableName` of the fields it supplies, since
// `MergePartialTable` compares the two.
constexpr PartialTableType kPartial[] = {{&Unit::kRecordType, "Description"}, {&Unit::kRecordType, "Status"}};

}  // namespace

// The two rule types are recognised by the address of their record type and get no "Table" suffix.
std::string GetDataTableKey(const RecordType& rowType) {
  if (&rowType == &GameRule::kRecordType) return std::string(kGameRuleDataName);
  if (&rowType == &GameRuleMatching::kRecordType) return std::string(kGameRuleMatchingDataName);
  return fmt::format("{}Table", rowType.Name);
}

// Category 0 stands for a row type without an `Id` field.
EidHelper::Category TableType::IdCategory() const {
  const Field* id = RowType->FindField("Id");
  return static_cast<EidHelper::Category>(id ? id->EidCategory : 0);
}

std::string PartialTableType::DataName() const { return fmt::format("{}_{}", GetDataTableKey(*RowType), Name); }

std::span<const TableType> TableTypesForCommon() { return kCommon; }
std::span<const TableType> TableTypesForServerOnly() { return kServerOnly; }
std::span<const TableType> TableTypesForTutorial() { return kTutorial; }
std::span<const TableType> AllTableTypes() { return kAll; }
std::span<const PartialTableType> PartialTableTypes() { return kPartial; }

// A record type that is in none of the lists, such as a rule, is passed over silently.
void SetDirty(const RecordType& rowType) {
  const TableType* type = FindTableType(rowType.Name);
  if (type && type->SetDirty) type->SetDirty();
}

// Compares the bare row type name, so "Chest" finds an entry and "ChestTable" does not.
const TableType* FindTableType(std::string_view rowTypeName) {
  const auto found = std::ranges::find(kAll, rowTypeName, [](const TableType& type) { return type.RowType->Name; });
  return found == kAll.end() ? nullptr : &*found;
}

}  // namespace velmor

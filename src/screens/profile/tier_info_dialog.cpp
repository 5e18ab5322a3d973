/*
 * Builds the ladder of tiers, a row for each with its chests and the units it unlocks, and places
 * it at the player's own tier. ProcessPrepareShow makes the rows on the first showing and keeps
 * them for later ones. Each TierInfoSlot fills itself from the tables and reports a touched chest
 * to the dialog through a callback. The dialog then opens the chest's bubble, after a short scroll
 * if the chest sits too high or too low. The scrolls share _scrolling, which is killed before the
 * column is moved anew and when the dialog hides.
 */
#include "screens/profile/tier_info_dialog.h"

#include <algorithm>

#include "battle_ui/flow/players/team_dialogs.h"
#include "core/text/format.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "data/rows/summoner_card.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/hierarchy.h"
#include "model/player_state.h"
#include "resources/constants.h"
#include "screens/main/main_scene.h"
#include "ui/dialogs/arguments/chest.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// Has to match the spacing of the column's layout, because GetTierSlotAnchoredPosition computes a
// row's place from it rather than asking the layout.
constexpr float kRowGap = 5;
constexpr float kScrollSeconds = 0.1f;
// The chest's bubble opens below it: a chest higher than this is brought down to its tier's place at the top, and
// one lower than the other is lifted until the bubble has room.
constexpr float kHighestChest = 135;
constexpr float kLowestChest = -10;

// The free chest comes first, then the normal ones by rising rarity, equal rarities in table
// order; other types are left out. The pointers lead into the table itself.
std::vector<const Chest*> ChestsOf(int tierLevel) {
  std::vector<const Chest*> chests;
  const auto& table = Chest::Table();
  const auto free = std::ranges::find_if(
      table, [&](const Chest& row) { return row.Type == ChestType::Free && row.Tier == tierLevel; });
  if (free != table.end()) chests.push_back(&*free);
  std::vector<const Chest*> normal;
  for (const Chest& row : table) {
    if (row.Type == ChestType::Normal && row.Tier == tierLevel) normal.push_back(&row);
  }
  std::ranges::stable_sort(normal, {}, &Chest::Rarity);
  chests.insert(chests.end(), normal.begin(), normal.end());
  return chests;
}

// Gives unit ids, not card ids, with summoners before champions. OnAcquisitionCardSlotClicked goes
// the way back from unit to card.
std::vector<int> UnitsUnlockedAt(int tierLevel) {
  std::vector<int> units;
  for (const SummonerCard& card : SummonerCard::Table()) {
    if (card.IsEnable && card.UnlockTierLevel == tierLevel) units.push_back(card.SummonerUnitId);
  }
  for (const ChampionCard& card : ChampionCard::Table()) {
    if (card.IsEnable && card.UnlockTierLevel == tierLevel) units.push_back(card.UnitId);
  }
  return units;
}

Node& AddSlot(const Node& slotTemplate, Node& parent) {
  Node& slot = slotTemplate.Clone(&parent);
  // Switches on the copy, so that the template itself can stay hidden.
  slot.SetActive(true);
  return slot;
}

}  // namespace

AsyncGroupHandle TierInfoSlot::SetAsync(int tierId, const ChestSlotClicked& onChestSlotClicked) {
  // The id is the table's key, while the pictures, chests and unlocked units go by the row's
  // Level; the two must not be swapped.
  const TierLevel& tier = TierLevel::Table()[tierId];
  Accessor.TierName->Text = tier.Name;
  Accessor.MapName->Text = tier.MapName;
  Accessor.RequiredRating_Text->Text = Format("{0:#,##0}", tier.RequiredRating);
  Accessor.VictoryGold_Text->Text = Format("{0:#,##0}", tier.PvpRewardGold);
  AsyncGroupHandle pictures;
  pictures.Add(LoadSpriteAsync(*Accessor.TierIcon, ResourceCategoryType::IconTier,
                               IconTierExtension::IconTierResourceName(tier.Level)));
  pictures.Add(LoadSpriteAsync(*Accessor.MapIcon, ResourceCategoryType::IconMap,
                               IconTierExtension::IconMapResourceName(tier.Level)));
  pictures.Add(BuildChestSlots(tier.Level, onChestSlotClicked));
  pictures.Add(BuildAcquisitionCardSlots(tier.Level));
  return pictures;
}

AsyncGroupHandle TierInfoSlot::BuildChestSlots(int tierLevel, const ChestSlotClicked& onChestSlotClicked) {
  // Clears the earlier slots, so that a second call replaces them instead of adding to them.
  DestroyChildAll(*Accessor.ChestSlots);
  AsyncGroupHandle pictures;
  for (const Chest* chest : ChestsOf(tierLevel)) {
    Node& slot = AddSlot(*Accessor.ChestSlotTemplate, *Accessor.ChestSlots);
    slot.Name = std::to_string(chest->Id);
    pictures.Add(LoadSpriteAsync(slot.At("ChestIcon").Require<Image>(), ResourceCategoryType::IconChest,
                                 Format("Chest_Rarity_{0:00}", static_cast<int>(chest->Rarity))));
    slot.At("CardCount").Require<Label>().Text = Format("x{0}", chest->TotalCardCount);
    // The callback is copied into the handler, because the reference is good only during this
    // call. The Ref is checked on the touch in case the slot has been destroyed by then.
    slot.Require<CustomButton>().BindOnClick([onChestSlotClicked, node = Ref<Node>(&slot), id = chest->Id] {
      if (node) onChestSlotClicked(*node, id);
    });
  }
  return pictures;
}

AsyncGroupHandle TierInfoSlot::BuildAcquisitionCardSlots(int tierLevel) {
  DestroyChildAll(*Accessor.CardSlots);
  AsyncGroupHandle pictures;
  for (const int unitId : UnitsUnlockedAt(tierLevel)) {
    Node& slot = AddSlot(*Accessor.CardSlotTemplate, *Accessor.CardSlots);
    slot.Name = std::to_string(unitId);
    pictures.Add(
        LoadSpriteAsync(slot.At("Icon").Require<Image>(), ResourceCategoryType::IconUnit, std::to_string(unitId)));
    slot.Require<CustomButton>().BindOnClick(this, &TierInfoSlot::OnAcquisitionCardSlotClicked, unitId);
  }
  return pictures;
}

void TierInfoSlot::OnAcquisitionCardSlotClicked(int unitId) {
  using namespace PlayerTeamDataExtensions;
  const auto& summoners = SummonerCard::Table();
  // Summoners are searched first; a unit found in neither table opens nothing.
  if (const auto summoner = std::ranges::find(summoners, unitId, &SummonerCard::SummonerUnitId);
      summoner != summoners.end()) {
    return ShowSummonerDialog({.TableId = summoner->Id});
  }
  const auto& champions = ChampionCard::Table();
  if (const auto champion = std::ranges::find(champions, unitId, &ChampionCard::UnitId); champion != champions.end()) {
    ShowChampionDialog({.TableId = champion->Id});
  }
}

Task TierInfoDialog::ProcessPrepareShow(std::any) {
  if (!_initialized) {
    co_await BuildTierInfoSlots();
    _initialized = true;
  }
  _scrolling.Kill();
  // The column's height must be up to date here, since the position below is limited to what the
  // column has beyond the view.
  RebuildLayout(*TierInfoSlots);
  ScrollRect->StopMovement();
  TierInfoSlots->SetAnchoredPosition(GetTierSlotAnchoredPosition(G::Uc().User->TierLevel));
}

void TierInfoDialog::OnHide() {
  _scrolling.Kill();
  // The notice waits for the in-game tutorials; closing the ladder before they are done shows
  // none.
  if (TutorialSequenceManager::IsAllInGameTutorialCompeted(G::Uc().User->Tutorial)) MainScene::ShowImportantNotice();
}

AsyncGroupHandle TierInfoDialog::BuildTierInfoSlots() {
  std::vector<const TierLevel*> tiers;
  for (const TierLevel& tier : TierLevel::Table()) tiers.push_back(&tier);
  // The highest tier goes on top. GetTierSlotAnchoredPosition counts rows down from MaxLevel, so
  // ids and levels have to rise together, with one row for each level.
  std::ranges::stable_sort(tiers, std::greater(), &TierLevel::Id);
  AsyncGroupHandle pictures;
  for (const TierLevel* tier : tiers) {
    Node& row = AddSlot(*TierInfoTemplate, *TierInfoSlots);
    row.Name = std::to_string(tier->Level);
    pictures.Add(row.Require<TierInfoSlot>().SetAsync(
        tier->Id, [this](Node& slot, int chestId) { OnChestSlotClicked(slot, chestId); }));
  }
  return pictures;
}

// Tiers that this client does not know are kept to the ends of the ladder, and the column to the view.
Vec2 TierInfoDialog::GetTierSlotAnchoredPosition(int tierLevel) const {
  const int maxLevel = TierLevel::MaxLevel();
  // With a MaxLevel of 10, tier 7 has 3 rows above it; a template 300 high puts it at 305 * 3 =
  // 915, cut to 800 if the column has only 800 beyond the view. Tier 12 is taken as 10, with 0
  // rows above, and tier 0 as 1, with 9.
  const int rowsAbove = std::clamp(maxLevel - tierLevel, 0, std::max(maxLevel - 1, 0));
  const float y = (TierInfoTemplate->Size().y + kRowGap) * static_cast<float>(rowsAbove);
  const float slack = std::max(TierInfoSlots->Size().y - ScrollRect->GetNode().Size().y, 0.f);
  return {0, std::min(y, slack)};
}

void TierInfoDialog::OnChestSlotClicked(Node& slot, int chestId) {
  const float y = slot.Position().y;
  if (y > kHighestChest) {
    ScrollTo(GetTierSlotAnchoredPosition(Chest::Table()[chestId].Tier).y, slot, chestId);
  } else if (y < kLowestChest) {
    const float slack = std::max(TierInfoSlots->Size().y - ScrollRect->GetNode().Size().y, 0.f);
    // A greater anchored y lifts the column. With the column at 400 and the chest at -60 the
    // target is 400 + 60 - 10 = 450, which raises the chest by 50 to -10; near the column's end
    // the slack stops it earlier.
    ScrollTo(std::min(TierInfoSlots->AnchoredPosition().y - y + kLowestChest, slack), slot, chestId);
  } else {
    ShowToolTip(slot, chestId);
  }
}

void TierInfoDialog::ScrollTo(float y, const Node& slot, int chestId) {
  // The earlier move and the view's own motion are stopped first, or they would pull the column
  // against the new move.
  _scrolling.Kill();
  ScrollRect->StopMovement();
  _scrolling = Tweens::AnchoredMoveY(*TierInfoSlots, y, kScrollSeconds)
                   .OnComplete(this, [node = Ref<const Node>(&slot), chestId] {
                     if (node) ShowToolTip(*node, chestId);
                   });
}

void TierInfoDialog::ShowToolTip(const Node& slot, int chestId) {
  // The position is read only now, after any scroll, so that the bubble opens where the chest has
  // come to rest.
  G::UiManager().ShowModal("ChestToolTipDialog",
                           ChestToolTipDialogArgument{.ChestId = chestId, .TargetPosition = slot.Position()},
                           Constant::Sound::PopupNormal);
}

}  // namespace velmor

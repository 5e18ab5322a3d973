/*
 * Builds the row of champion slots from a template and passes battle events on to them. Init
 * clears the old row, fills the new one from the team's cards and ends with a mana update, so that
 * new slots start from the current amount. Events about one champion look up their slot by unit
 * id, while a mana change goes to every slot, even an empty one.
 */
#include "battle_ui/hud/cards/game_scene_champion.h"

#include <fmt/format.h>

#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "core/log.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/hierarchy.h"
#include "resources/resource_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameSceneChampion");
constexpr Vec2 kFirstSlot{78, -89};
constexpr Vec2 kSlotStep{141, 0};

}  // namespace

void GameSceneChampion::Init(TeamHandler& team) {
  CleanToRestartReplay();
  _team = &team;
  const auto slotTemplate = G::ResourceManager().LoadComponent<BattleChampionSlot>(
      ResourceCategoryType::UiTemplateGameScene, "BattleChampionSlot");
  // Leaves the row empty; later events then find no slot and do nothing.
  if (!slotTemplate) return kLog.GameError("ProcessBuildChampionSlots", "Battle Champion Slot Load Fail");

  for (int index = 0; index < GameRule::Data().ChampionCardSlotCount; ++index) {
    auto& slot = slotTemplate.Instantiate(Accessor.Slots.Get());
    slot.GetNode().SetAnchoredPosition(kFirstSlot + kSlotStep * static_cast<float>(index));
    // With 3 cards and 4 slots, index 3 gets null. The others get the address of the team's own
    // element, so those elements must not move while the slots use them.
    slot.Set(index < std::ssize(team.BattleChampionCards) ? &team.BattleChampionCards[index] : nullptr, team);
    ChampionSlots.push_back(&slot);
  }
  OnUpdateChampionMana();
}

void GameSceneChampion::CleanToRestartReplay() {
  // The pointers go before the nodes they point to, so the list never holds a destroyed slot.
  ChampionSlots.clear();
  DestroyChildAll(*Accessor.Slots);
}

void GameSceneChampion::ShowSlotGuide() { std::ranges::for_each(ChampionSlots, &BattleCardSlot::ShowSlotGuide); }

void GameSceneChampion::HideSlotGuide() { std::ranges::for_each(ChampionSlots, &BattleCardSlot::HideSlotGuide); }

void GameSceneChampion::OnUpdateChampionMana() {
  const int mana = _team->Mana.TotalChampionMana;
  for (BattleChampionSlot* slot : ChampionSlots) slot->OnUpdateChampionMana(mana);
  // With a unit of 100, 250 mana reads "2.50".
  Accessor.DevChampionMana->Text =
      fmt::format("{:.2f}", static_cast<float>(mana) / static_cast<float>(GameRule::Data().ChampionManaUnitMax));
}

void GameSceneChampion::OnUpdateChampionGrade(int originalUnitId, int newGrade) {
  if (BattleChampionSlot* slot = FindSlot(originalUnitId)) slot->UpdateChampionGrade(newGrade);
}

void GameSceneChampion::OnSpawnChampion(int tableId) {
  if (BattleChampionSlot* slot = FindSlot(tableId)) slot->OnSpawnCompleted();
}

void GameSceneChampion::OnImmedateChampionSpawnable() {
  for (BattleChampionSlot* slot : ChampionSlots) {
    if (slot->BattleChampionCard) slot->ShowResetCooldownEffect();
  }
}

// Gives null when no card matches, which the callers take as nothing to do. Empty slots are
// skipped before their card is read.
BattleChampionSlot* GameSceneChampion::FindSlot(int unitId) const {
  for (BattleChampionSlot* slot : ChampionSlots) {
    if (slot->BattleChampionCard && slot->BattleChampionCard->Champion.OriginalUnitId == unitId) return slot;
  }
  return nullptr;
}

}  // namespace velmor

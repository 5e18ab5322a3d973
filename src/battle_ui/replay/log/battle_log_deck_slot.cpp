/*
 * Shows a team's deck in the battle log: the summoner, the spells and the champions, with a dialog
 * behind each filled place. The slots are created at the first SetAsync and reused by later calls,
 * so every call has to set or clear the picture, the visibility and the click of a place. The
 * loads are gathered into one handle, which the caller can wait on.
 */
#include "battle_ui/replay/log/battle_log_deck_slot.h"

#include "battle/skills/spell_cards.h"
#include "battle_ui/flow/players/team_dialogs.h"
#include "core/text/format.h"
#include "data/rules/game_rule.h"
#include "engine/scene/templates/template_library.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/display/card_texts.h"
#include "ui/display/images.h"

namespace velmor {

using namespace PlayerTeamDataExtensions;

AsyncGroupHandle BattleLogDeckSlot::SetAsync(const PlayerTeamData& team) {
  // A team without a summoner passes a default one, and the table lookup in ShowSummoner then
  // decides whether anything is shown.
  return SetAsync(team.SummonerCardInfo.value_or(SummonerCardInfo{}), team.SpellCardIds, team.ChampionCardInfos);
}

AsyncGroupHandle BattleLogDeckSlot::SetAsync(const SummonerCardInfo& summoner, const std::vector<int>& spellCardIds,
                                             const std::vector<ChampionCardInfo>& champions) {
  // Both rows are built together, so looking at the spell slots is enough, given that the rules
  // provide at least one.
  if (_spellSlots.empty()) BuildSlots();
  // Stored before the spells are shown, because their dialogs and the summoner's own click read
  // this member.
  _summoner = summoner;
  AsyncGroupHandle pictures = ShowSummoner();
  pictures.Add(ShowSpells(spellCardIds));
  pictures.Add(ShowChampions(champions));
  return pictures;
}

void BattleLogDeckSlot::BuildSlots() {
  const std::string category = "UiTemplateMainScene/";
  for (int i = 0; i < GameRule::Data().SpellCardSlotCount; ++i) {
    // The first spell place has a template of its own; ShowSpells likewise marks index 0 as the
    // ultimate.
    const std::string name = category + std::string(GetSpellSlotTemplateName(i == 0));
    _spellSlots.push_back(&G::Templates().Instantiate<SpellSlot>(name, Accessor.SpellSlots.Get()));
  }
  for (int i = 0; i < GameRule::Data().ChampionCardSlotCount; ++i) {
    const std::string name = category + "ChampionCardSlotSmall";
    _championSlots.push_back(&G::Templates().Instantiate<ChampionCardSlotSmall>(name, Accessor.ChampionSlots.Get()));
  }
}

AsyncGroupHandle BattleLogDeckSlot::ShowSummoner() {
  AsyncGroupHandle pictures;
  const SummonerCard* card = SummonerCard::Table().TryGet(_summoner.TableId);
  Accessor.Summoner->SetActive(card != nullptr);
  // The group is hidden by now, so its level, picture and frame are left as they were.
  if (!card) return pictures;

  const auto grade = static_cast<int>(UserCard::GetGrade(_summoner.Level));
  ShowLevelMark(*Accessor.LevelText, _summoner.Level);
  pictures.Add(
      LoadSpriteAsync(*Accessor.Summoner_Button_Illust, ResourceCategoryType::IllustUnitBanner, card->ResourceName()));
  pictures.Add(
      LoadSpriteAsync(*Accessor.Frame, ResourceCategoryType::UiCommon, Format("Profile_Summoner_Frame_{0:00}", grade)));
  return pictures;
}

AsyncGroupHandle BattleLogDeckSlot::ShowSpells(const std::vector<int>& spellCardIds) {
  AsyncGroupHandle pictures;
  for (size_t i = 0; i < _spellSlots.size(); ++i) {
    SpellSlot& slot = *_spellSlots[i];
    // The size is tested before the index is used. With five slots and three ids, places 3 and 4
    // are empty; ids beyond the last slot are ignored. An id missing from the table leaves its own
    // place empty, and later cards do not move up.
    const bool isFilled = i < spellCardIds.size() && SpellCard::Table().TryGet(spellCardIds[i]);
    slot.SetActive(isFilled || ShowEmptyPlaces);
    if (!isFilled) {
      // A reused slot would otherwise still open the card of the deck shown before.
      slot.BindOnClick(std::function<void()>{});
      if (ShowEmptyPlaces) pictures.Add(slot.SetAsync(0, {.Simplify = !ShowManaCosts, .IsUltimate = i == 0}));
      continue;
    }
    pictures.Add(slot.SetAsync(spellCardIds[i], {.Simplify = !ShowManaCosts, .IsUltimate = i == 0}));
    // The id is copied, but the summoner is read through this at the click, so the dialog gets the
    // one set last.
    slot.BindOnClick(this, [this, id = spellCardIds[i]] { ShowSpellDialog(id, _summoner); });
  }
  return pictures;
}

AsyncGroupHandle BattleLogDeckSlot::ShowChampions(const std::vector<ChampionCardInfo>& champions) {
  AsyncGroupHandle pictures;
  for (size_t i = 0; i < _championSlots.size(); ++i) {
    ChampionCardSlotSmall& slot = *_championSlots[i];
    // Same rule as for the spells: a champion keeps its index, and an unknown one leaves a gap.
    const bool isFilled = i < champions.size() && ChampionCard::Table().TryGet(champions[i].TableId);
    slot.SetActive(isFilled || ShowEmptyPlaces);
    if (!isFilled) {
      slot.BindOnClick(std::function<void()>{});
      if (ShowEmptyPlaces) pictures.Add(slot.SetForBattleLogAsync(0, 0));
      continue;
    }
    pictures.Add(slot.SetForBattleLogAsync(champions[i].TableId, champions[i].Level));
    // Holds its own copy, since the caller's list may be gone by the time of the click.
    slot.BindOnClick(this, [champion = champions[i]] { ShowChampionDialog(champion); });
  }
  return pictures;
}

void BattleLogDeckSlot::OnSummonerClicked() { ShowSummonerDialog(_summoner); }

}  // namespace velmor

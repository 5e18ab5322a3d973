/*
 * Fills a page with the cards of one player's deck: the summoner, then the champions, then the
 * spells. DetailDeckDialog passes its whole argument on to the selected tab, and the page takes
 * from it the team that its PageIndex stands for and builds a clickable slot for each valid card.
 */
#include "battle_ui/flow/result/detail_deck_dialog.h"

#include "battle_ui/flow/players/team_dialogs.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/templates/template_library.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {
namespace {

LeveledCardSlot::Presentation PlayedAt(int level) {
  return {.CardLevel = level, .IgnoreCardInfoChange = true, .HideCardCountUi = true};
}

}  // namespace

void DetailDeckDialog::OnShow(const std::any& param) {
  TabController->SetDirty();
  TabController->SelectTab(ArgumentOf<Argument>(param).TabIndex, param);
}

template <class Slot>
Slot& DetailDeckDialog_Detail::AddSlot(const std::string& templateName) {
  return G::Templates().Instantiate<Slot>("UiTemplateMainScene/" + templateName, Cardslots.Get());
}

void DetailDeckDialog_Detail::OnPageShow(const std::any& parameter) {
  using namespace PlayerTeamDataExtensions;
  const auto* decks = std::any_cast<DetailDeckDialog::Argument>(&parameter);
  // A parameter of another type makes the cast give null, and the page keeps what it shows.
  if (!decks) return;
  const PlayerTeamData& team = PageIndex == 1 ? decks->AllyData : decks->EnemyData;
  // Without a summoner a default one is used, since the spell slots below pass it on in either
  // case.
  const SummonerCardInfo summoner = team.SummonerCardInfo.value_or(SummonerCardInfo{});

  // The page can be shown again, so the old slots go first or the cards would pile up.
  DestroyChildAll(*Cardslots);
  if (team.SummonerCardInfo) {
    auto& slot = AddSlot<SummonerCardSlot>("SummonerCardSlot");
    slot.SetAsync(summoner.TableId, PlayedAt(summoner.Level));
    slot.BindOnClick(this, [=] { ShowSummonerDialog(summoner); });
  }
  for (const ChampionCardInfo& champion : team.ChampionCardInfos) {
    if (champion.TableId < 1) continue;
    auto& slot = AddSlot<ChampionCardSlot>("ChampionCardSlot");
    slot.SetAsync(champion.TableId, PlayedAt(champion.Level));
    // The loop variable is a reference, but the capture copies the card itself, so a later click
    // does not need the parameter.
    slot.BindOnClick(this, [=] { ShowChampionDialog(champion); });
  }
  for (const int spellCardId : team.SpellCardIds) {
    if (spellCardId < 1) continue;
    auto& slot = AddSlot<SpellCardSlot>("SpellCardSlot");
    slot.SetAsync(spellCardId, summoner.TableId, 1, true, true);
    slot.BindOnClick(this, [=] { ShowSpellDialog(spellCardId, summoner); });
  }
}

}  // namespace velmor

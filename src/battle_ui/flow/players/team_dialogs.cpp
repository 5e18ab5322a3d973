/*
 * Turns the records of a battle into the arguments of the profile and card dialogs and opens them
 * as popups. For a bot or a developer the profile is put together here from the team and the
 * battle record; for others only the id is passed on. The card dialogs get the card's id and level
 * from the record, with their buttons hidden and changes to the card's info ignored.
 */
#include "battle_ui/flow/players/team_dialogs.h"

#include "battle/skills/spell_cards.h"
#include "battle_ui/flow/players/team_datas.h"
#include "data/rows/spell_card.h"
#include "ui/dialogs/arguments/card_info.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor::PlayerTeamDataExtensions {
namespace {

UserDigestData MakeDigest(const PlayerTeamData& team, const BattleRecord& record) {
  // A record without a bot profile gives a default one, so the fields taken from it below still
  // have a value.
  const BotProfile profile = record.BotProfile.value_or(BotProfile{});
  // The team's battle result takes precedence for tier and rating: if the team says 1200 and the
  // result 1215, the dialog gets 1215. Without a result the team's own values are used.
  const PlayerTeamBattleResult* result = FindTeam(record.TeamBattleResults, team.Id);
  return {.Uid = team.Id,
          .Name = team.Nickname,
          .Level = static_cast<uint8_t>(team.UserLevel),
          .TierLevel = result ? result->TierLevel : team.TierLevel,
          .TierRating = result ? result->TierRating : team.TierRating,
          .HighestTierRating = profile.HighestTierRating,
          .Win = profile.Win,
          .ChampionCount = profile.ChampionCardCollection,
          .SpellCount = profile.SpellCardCollection,
          .RuneCount = profile.RuneCardCollection,
          .PlayerIconId = team.PlayerIconId,
          .LocaleCode = team.LocaleCode,
          .Tag = profile.Tag};
}

UserMainTeamData MakeDeck(const PlayerTeamData& team) {
  // A team without a summoner gets the id and level of a default card.
  const SummonerCardInfo summoner = team.SummonerCardInfo.value_or(SummonerCardInfo{});
  UserMainTeamData deck{.Uid = team.Id,
                        .SummonerCardId = summoner.TableId,
                        .SummonerCardLevel = summoner.Level,
                        .SpellCardIds = team.SpellCardIds};
  // Ids and levels go into two parallel lists, so both must grow together: the level at index 2
  // belongs to the champion at index 2.
  for (const ChampionCardInfo& champion : team.ChampionCardInfos) {
    deck.ChampionCardIds.push_back(champion.TableId);
    deck.ChampionCardLevels.push_back(champion.Level);
  }
  return deck;
}

}  // namespace

void ShowProfileDialog(const PlayerTeamData& team, const BattleRecord& record) {
  ProfileDialogArgument argument{.Uid = team.Id};
  // Ids below 1 are taken for bots, so 0 and -3 get a digest and a deck, while 42 gets them only
  // with IsDevUser set.
  if (team.Id < 1 || team.IsDevUser) {
    argument.BotUserDigestData = MakeDigest(team, record);
    argument.BotTeamData = MakeDeck(team);
  }
  G::UiManager().ShowPopup("ProfileDialog", argument);
}

void ShowSummonerDialog(const SummonerCardInfo& summoner) {
  SummonerCardInfoDialogArgument argument{.CardId = summoner.TableId, .CardLevel = summoner.Level};
  argument.HideButtonUis = argument.IgnoreCardInfoChange = true;
  G::UiManager().ShowPopup("SummonerCardInfoDialog", argument);
}

void ShowChampionDialog(const ChampionCardInfo& champion) {
  ChampionCardInfoDialogArgument argument{.CardId = champion.TableId, .CardLevel = champion.Level};
  argument.HideButtonUis = argument.HideCardCountUi = argument.IgnoreCardInfoChange = true;
  G::UiManager().ShowPopup("ChampionCardInfoDialog", argument);
}

void ShowSpellDialog(int spellCardId, const SummonerCardInfo& caster) {
  // The summoner who cast the spell goes along with their level, since the argument holds no level
  // for the spell itself.
  SpellInfoDialogArgument argument{
      .SpellCardId = spellCardId, .SummonerCardId = caster.TableId, .SummonerCardLevel = caster.Level};
  argument.HideButtonUis = argument.IgnoreCardInfoChange = true;
  // The dialog's template depends on the spell's row, so the id must be one that the table knows.
  const SpellCard& card = SpellCard::Table()[spellCardId];
  G::UiManager().ShowPopup(std::string(GetSpellInfoDialogTemplateName(card)), argument);
}

}  // namespace velmor::PlayerTeamDataExtensions

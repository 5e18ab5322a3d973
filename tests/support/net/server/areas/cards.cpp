/*
 * Answers the requests about cards, runes and teams by applying `LocalRules` to the account.
 * Levelling up and crafting first check the request, let the rule take the cost, and then require
 * that the balance is not negative. The handlers return no reply of their own; what they do shows
 * in the changes to `Uc`.
 */
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using enum ResourceAnalyticsType;

void LevelUpSummoner(Account& account, const PqLevelUpSummonerCard& request) {
  Require(UserExtensions::CheckSummonerCardUpgradable(account.Uc, request.SummonerCardId));
  LocalRules::LevelUpSummonerCard(account.Uc, request.SummonerCardId);
  // The cost is known to the rule and not here, so the balance is checked afterwards: 100 gold and
  // a cost of 120 leave -20 and fail, while exactly 0 passes.
  Require(account.Uc.User->Gold >= 0, ResultCode::NotEnoughGold);
}

void LevelUpChampion(Account& account, const PqLevelUpChampionCard& request) {
  Require(UserExtensions::CheckChampionCardUpgradable(account.Uc, request.ChampionCardId));
  LocalRules::LevelUpChampionCard(account.Uc, request.ChampionCardId);
  Require(account.Uc.User->Gold >= 0, ResultCode::NotEnoughGold);
}

// Shared by spell cards and runes: `card` is what the check is asked about, and `make` is the rule
// that gets its id.
void Craft(Account& account, Goods card, void (*make)(TrackableUserContext&, int)) {
  Require(UserExtensions::CheckGainGoods(account.Uc, card));
  make(account.Uc, card.Value);
  Require(account.Uc.User->Dust >= 0, ResultCode::NotEnoughDust);
}

void SetMainSummoner(Account& account, const PqSetMainSummoner& request) {
  Require(UserExtensions::HasSummonerCard(account.Uc, request.SummonerId), ResultCode::SummonerCardNotExist);
  account.Uc.User.Set(&UserData::MainSummonerId, request.SummonerId);
}

}  // namespace

void AddCardArea(TestServer& server) {
  server.On<PqLevelUpSummonerCard>(LevelUpSummoner, LevelUpSummonerCard);
  server.On<PqLevelUpChampionCard>(LevelUpChampion, LevelUpChampionCard);
  server.On<PqMakeSpellCard>(
      [](Account& account, auto& request) {
        Craft(account, Goods::SpellCard(request.SpellCardId), LocalRules::MakeSpellCard);
      },
      MakeSpellCard);
  server.On<PqMakeRune>(
      [](Account& account, auto& request) { Craft(account, Goods::Rune(request.RuneId), LocalRules::MakeRune); },
      MakeRune);

  server.On<PqSetMainSummoner>(SetMainSummoner);
  server.On<PqSetSummonerMainTeam>(
      [](Account& account, auto& request) { account.Uc.SummonerMainTeamMap.Set(request.SummonerId, request.TeamId); });
  server.On<PqSetTeam>([](Account& account, auto& request) { LocalRules::SetTeam(account.Uc, request); });
  server.On<PqAddTeam>([](Account& account, auto& request) { LocalRules::AddTeam(account.Uc, request); });
  // `Remove` tells whether the team was there, so deleting an unknown team fails.
  server.On<PqDeleteTeam>(
      [](Account& account, auto& request) { Require(account.Uc.Teams.Remove(request.TeamId), ResultCode::LogicFail); });
}

}  // namespace velmor::server

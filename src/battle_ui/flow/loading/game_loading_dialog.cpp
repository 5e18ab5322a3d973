/*
 * Fills the loading dialog with the two players and plays its entrance and exit. FillAsync picks
 * the local player's team and the opponent out of the game context and hands each to a
 * GameLoadingSide, whose pictures are gathered into one group for the base class to await. OnShow
 * starts the animation that ProcessEntryAnimation later waits for, and HideForBattleStart replaces
 * the plain hiding with a fade.
 */
#include "battle_ui/flow/loading/game_loading_dialog.h"

#include "battle_ui/flow/players/player_plate.h"
#include "battle_ui/flow/players/team_datas.h"
#include "core/log.h"
#include "core/math/random.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "net/session/session.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/cards/leveled_card_slots.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameLoadingDialog");
constexpr float kLeastSceneShare = 0.2f;
constexpr float kGreatestSceneShare = 0.4f;
constexpr float kPauseAfterEntrySeconds = 0.5f;
constexpr float kFadeOutSeconds = 1.5f;

}  // namespace

AsyncGroupHandle GameLoadingSide::SetAsync(const PlayerTeamData& team, bool isAlly) {
  // The local side always asks for rating and flag; the opponent's side does so only in modes
  // where the opponent can have them.
  AsyncGroupHandle pictures = GroupProfile->SetAsync(team, isAlly || HasRankedOpponent(G::GameContext().GameMode));
  SummonerCardSlot->SetActive(team.SummonerCardInfo.has_value());
  if (const auto& summoner = team.SummonerCardInfo) {
    pictures.Add(SummonerCardSlot->SetAsync(
        summoner->TableId, {.CardLevel = summoner->Level, .IgnoreCardInfoChange = true, .HideCardCountUi = true}));
  }

  const std::vector<ChampionCardInfo>& champions = team.ChampionCardInfos;
  if (champions.size() != ChampionCardSlots.size()) {
    kLog.Warn("{}'s champion card count is not matched with player owned card count which is {}",
              isAlly ? "myTeam" : "enemyTeam", champions.size());
  }
  for (size_t i = 0; i < ChampionCardSlots.size(); ++i) {
    // A deck of another size is only logged: with three places, two cards leave the third hidden,
    // and a fourth card is not shown. A table id of 0 also counts as no card.
    const bool isFilled = i < champions.size() && champions[i].TableId > 0;
    ChampionCardSlots[i]->SetActive(isFilled);
    if (isFilled) pictures.Add(ChampionCardSlots[i]->SetForBattleLogAsync(champions[i].TableId, champions[i].Level));
  }
  return pictures;
}

AsyncGroupHandle GameLoadingDialog::FillAsync() {
  // The fade-out leaves the alpha at 0, so a dialog that is shown again would stay invisible.
  CanvasGroup->Alpha = 1;
  SceneLoadingProgress = RandomUtility::GetRandomFloat(kLeastSceneShare, kGreatestSceneShare);

  const GameContext& context = G::GameContext();
  // TeamOf and OpponentOf throw if the context lacks that team.
  AsyncGroupHandle pictures = Ally->SetAsync(TeamOf(context.TeamDatas, context.LocalUid), true);
  pictures.Add(Enemy->SetAsync(OpponentOf(context.TeamDatas, context.LocalUid), false));
  return pictures;
}

// Starting here, the players never flash up at their places before they slide in.
void GameLoadingDialog::OnShow(const std::any&) { StartAnimation->Play("GameLoadingDialogStart"); }

Task GameLoadingDialog::ProcessEntryAnimation() {
  co_await WaitWhile{[this] { return StartAnimation->IsPlaying(); }};
  co_await WaitForSeconds{kPauseAfterEntrySeconds};
}

void GameLoadingDialog::HideForBattleStart() { HideWithFadingOut(kFadeOutSeconds); }

void GameLoadingDialog::HideWithFadingOut(float seconds) { StartTask(ProcessFadingOut(seconds)); }

Task GameLoadingDialog::ProcessFadingOut(float seconds) {
  // The timer is dropped first, so the text rests at 100% during the fade.
  CompleteProgress();
  ActiveTimer timer(TimerUpdateType::Update);
  // Over 1.5 seconds the alpha is 0.5 after 0.75 seconds. The loop can end between two frames, so
  // the line after it sets the last value exactly.
  for (timer.Start(seconds); timer.Active(); co_await NextFrame{}) CanvasGroup->Alpha = 1 - timer.Progress();
  CanvasGroup->Alpha = 0;
  Hide();
}

}  // namespace velmor

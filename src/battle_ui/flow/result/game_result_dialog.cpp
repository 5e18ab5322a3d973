/*
 * Fills, plays and closes the result screen of a battle. ProcessPrepareShow comes first: it stores
 * the battle, shuts the buttons, fills both sides and the rewards, and waits for the pictures.
 * OnShow picks banner, sound and clip by the result and starts the wait that opens the buttons
 * once the home button has faded in. The ways out share _isButtonClicked, so one of them is taken
 * per showing. The deck details hold the result's animation while they are open.
 */
#include "battle_ui/flow/result/game_result_dialog.h"

#include "app/application_component.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/flow/players/player_plate.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/flow/result/detail_deck_dialog.h"
#include "battle_ui/visuals/overlays/hp_slider.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rows/chest.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// The buttons open slightly before the fade is complete.
constexpr float kButtonsUsableAlpha = 0.9f;
constexpr int kSecondsPerMinute = 60;

CanvasGroup& FadeOf(const CustomButton& button) { return button.GetNode().Require<CanvasGroup>(); }

// Banner is a pointer to member, so LookOf can choose a node without having the dialog; OnShow
// applies it to its own Accessor.
struct ResultLook {
  const char* Sound;
  const char* Clip;
  Ref<Node> GameResultDialogAccessor::* Banner;
};

// A battle that was called off has no loser either.
ResultLook LookOf(GameResult result) {
  if (result == GameResult::Victory) {
    return {Constant::Sound::BattleVictory, "GameResultDialogVictory", &GameResultDialogAccessor::Victory};
  }
  // A lost connection looks like a defeat here, though FillStanding leaves out the standing for
  // it.
  if (result == GameResult::Defeat || result == GameResult::Disconnected) {
    return {Constant::Sound::BattleDefeat, "GameResultDialogDefeat", &GameResultDialogAccessor::Defeat};
  }
  return {Constant::Sound::BattleDraw, "GameResultDialogDraw", &GameResultDialogAccessor::Draw};
}

}  // namespace

AsyncGroupHandle GameResultSide::SetAsync(const TeamHandler& team, const PcGameResult& result) {
  const GameModeType mode = team.Battle().Context.GameMode;
  // The points come from the record if the mode is a recording one and a record came with the
  // result, otherwise from the result itself.
  const bool isInRecord = IsBattleRecordingType(mode) && result.BattleRecord;
  const auto& points = isInRecord ? result.BattleRecord->HonorChestPointMap : result.HonorChestPointMap;
  Score->Text = Format("{0}", HonorPointsOf(points, team.Side));

  Hp->MaxHp = team.Summoner->GetStatusValue(StatusType::MaxHp);
  // Hp may have fallen below zero; the bar then shows 0.
  Hp->SetHp(static_cast<float>(std::max(team.Summoner->Hp, 0)));
  Hp->Settle();

  AsyncGroupHandle pictures =
      AccountInfo->SetAsync(team.TeamData, team.IsAlly || HasRankedOpponent(mode), PlayerPlate::IconSource::IconId);
  const SummonerCard& summoner = SummonerCard::Table()[team.SummonerInfo().TableId];
  pictures.Add(LoadSpriteAsync(*Deck_Summoner_Illust, ResourceCategoryType::IconUnit, summoner.ResourceName()));
  return pictures;
}

AsyncGroupHandle GameResultReward::SetAsync(const PcGameResult& result) {
  const velmor::Chest* chest = velmor::Chest::Table().TryGet(result.RewardChestId);
  // The heading belongs to chest and gold; a change of rank alone leaves it hidden.
  RewardText->SetActive(chest || result.RewardGold > 0);
  Gold->SetActive(result.RewardGold > 0);
  Gold_Text->Text = Format("{0}", result.RewardGold);

  const int ratingChange = result.NewTierRating - result.OldTierRating;
  RankPoint->SetActive(ratingChange != 0);
  // A minus sign comes with the number, but a plus has to be written: 12 reads +12, and -8 reads
  // -8.
  RankPoint_Text->Text = Nls::Str("RANK POINT") + Format(ratingChange > 0 ? " +{0}" : " {0}", ratingChange);
  RankPoint_Text->Color = ratingChange > 0 ? GainColor : LossColor;

  AsyncGroupHandle pictures;
  Chest->SetActive(chest != nullptr);
  if (chest) {
    pictures.Add(LoadSpriteAsync(*Chest_Icon, ResourceCategoryType::IllustChest,
                                 Format("Chest_Rarity_{0:00}", static_cast<int>(chest->Rarity))));
  }
  return pictures;
}

Task GameResultDialog::ProcessPrepareShow(std::any param) {
  const auto& [result, battle] = ArgumentOf<Argument>(param);
  const GameContext& context = G::GameContext();
  // FillStanding and the deck details read the battle from here, so it is set before either can
  // run.
  _battle = battle;
  _isButtonClicked = false;
  // Undoes what an earlier showing left behind. The fades go back to 0 as well, because a home
  // button still at full alpha would end the wait in ProcessEnableButtons at once.
  SetButtonsEnabled(false);
  FadeOf(*Accessor.GoHomeButton).Alpha = 0;
  FadeOf(*Accessor.PlayAgainButton).Alpha = 0;
  Accessor.PlayAgainButton->SetActive(context.IsReplay);
  Accessor.DeckDetailButton->SetActive(context.GameMode != GameModeType::Tutorial);

  AsyncGroupHandle pictures = FillStanding(result);
  Accessor.Reward->SetActive(!context.IsReplay);
  if (!context.IsReplay) {
    // A replay must not overwrite the chest result that a real battle left in the main context.
    G::MainContext().ChestOpenResult = result.ChestOpenResult;
    pictures.Add(Accessor.Reward->SetAsync(result));
  }
  co_await pictures;
}

AsyncGroupHandle GameResultDialog::FillStanding(const PcGameResult& result) {
  const bool isKnown = result.Result != GameResult::Disconnected;
  Accessor.TopUis->SetActive(isKnown);
  // After a disconnect the battle is not read here, and the empty handle adds nothing to wait for.
  if (!isKnown) return {};

  // The time is cut at the time-out limit and then split: 185 seconds within the limit become 3
  // minutes and 5 seconds.
  const int seconds = std::min(_battle->PlayTimeSeconds, GameRule::Data().GameTimeOutSeconds);
  Accessor.TopUis_Timer_Text->Text =
      Nls::Format("{0}분", seconds / kSecondsPerMinute) + " " + Nls::Format("{0}초", seconds % kSecondsPerMinute);
  AsyncGroupHandle pictures = Accessor.Ally->SetAsync(*_battle->MyTeamHandler, result);
  pictures.Add(Accessor.Enemy->SetAsync(*_battle->EnemyTeamHandler, result));
  return pictures;
}

void GameResultDialog::OnShow(const std::any& param) {
  const ResultLook look = LookOf(ArgumentOf<Argument>(param).PcGameResult.Result);
  // A banner from an earlier showing would otherwise stay up beside the new one.
  if (_resultBanner) _resultBanner->SetActive(false);
  _resultBanner = Accessor.*look.Banner;
  // Needs the banner chosen above, and puts the speed back to 1 before the clip plays.
  SetResultEffects(true);
  G::Audio().Play(look.Sound);
  Animation->Play(look.Clip);
  StartTask(ProcessEnableButtons());
}

Task GameResultDialog::ProcessEnableButtons() {
  co_await WaitUntil{[this] { return FadeOf(*Accessor.GoHomeButton).Alpha >= kButtonsUsableAlpha; }};
  SetButtonsEnabled(true);
}

void GameResultDialog::SetButtonsEnabled(bool isEnabled) {
  // Kept as a flag too, because the escape key does not go through a button and has to check for
  // itself.
  _areButtonsEnabled = isEnabled;
  for (const auto& button : {Accessor.GoHomeButton, Accessor.PlayAgainButton, Accessor.DeckDetailButton}) {
    button->Enable(isEnabled);
  }
}

void GameResultDialog::SetResultEffects(bool isOn) {
  // Speed 0 holds the clip where it is, and 1 lets it go on from there.
  Animation->Speed = isOn ? 1 : 0;
  _resultBanner->SetActive(isOn);
}

// Leaves the other dialogs to the scene change. Like the buttons it acts once: taking the way home a second time would
// stop this dialog's own way out on the next screen.
void GameResultDialog::OnEscapeButtonClick() {
  // The order of the tests matters: an escape that comes too early must not set the flag, or the
  // buttons would do nothing once they open.
  if (!_areButtonsEnabled || std::exchange(_isButtonClicked, true)) return;
  G::ApplicationComponent().GoToMainSceneFromGameScene();
}

void GameResultDialog::OnGoHomeButtonClicked() {
  if (std::exchange(_isButtonClicked, true)) return;
  G::UiManager().HideAllModals();
  G::ApplicationComponent().GoToMainSceneFromGameScene();
}

// The battle scene stays for the replay's next run, so this dialog fades out on its own, with the deck details if they
// are open. What the application ran for the run that has ended stops with it.
void GameResultDialog::OnPlayAgainButtonClicked() {
  if (std::exchange(_isButtonClicked, true)) return;
  Hide();
  if (_deckDetails.Visible()) _deckDetails.Dialog()->Hide();
  G::AppTasks().StopAll();
  // Triggered after StopAll, so that what the listeners start for the new run is not stopped with
  // the old one.
  G::EventSystem().Trigger(PlayReplayAgainEvent{});
}

void GameResultDialog::OnDetailDeckButtonClicked() {
  // Tested but not set: looking at the decks is no way out, and the same button opens and closes
  // them as often as wanted.
  if (_isButtonClicked) return;
  if (_deckDetails.Visible()) return _deckDetails.Dialog()->Hide();
  SetResultEffects(false);
  _deckDetails = G::UiManager().ShowPopup("DetailDeckDialog",
                                          DetailDeckDialog::Argument{.AllyData = _battle->MyTeamHandler->TeamData,
                                                                     .EnemyData = _battle->EnemyTeamHandler->TeamData});
  // Brings the result back however the details are closed, which the second press above relies on.
  _deckDetails.BeforeHidden(this, [this] { SetResultEffects(true); });
}

}  // namespace velmor

/*
 * Drives the play clock and passes battle events on to the ally and enemy halves. Init fills both
 * halves from the team handlers and has to run before the other calls, since they read the stored
 * battle or the halves' hit points. The clock counts up, or counts down when the rule checks for
 * time over. Hit points and emotions are routed to a side, which does its own drawing and reports
 * back whether it was hit.
 */
#include "battle_ui/hud/top/game_scene_top_bar.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle_ui/hud/top/game_scene_emotion.h"
#include "core/log.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "engine/animation/animation.h"
#include "engine/canvas/graphics/label.h"
#include "resources/constants.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameSceneTopBar");
constexpr float kAccountShowSeconds = 10;

// Minutes are not padded but seconds are: 125 gives "2:05" and 59 gives "0:59".
std::string ClockText(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

bool IsSurrenderDelayed(GameModeType mode) {
  using enum GameModeType;
  return mode == Training || mode == Pvp || mode == GuildFriendlyBattle || mode == PersonalMatch;
}

// Null when no team has this uid, when the team brought no summoner card, or when the lookup in
// the table finds nothing.
const SummonerCard* FindSummonerCard(const GameContext& context, int uid) {
  const auto team = std::ranges::find(context.TeamDatas, uid, &PlayerTeamData::Id);
  if (team == context.TeamDatas.end()) return nullptr;
  const std::optional<SummonerCardInfo>& summoner = team->SummonerCardInfo;
  return summoner ? SummonerCard::Table().TryGet(summoner->TableId) : nullptr;
}

}  // namespace

void GameSceneTopBar::Init(GameController& battle) {
  _battle = &battle;
  // Lets the first damage of the new battle bring the bars in again.
  _hpBarShown = false;
  for (const TeamHandler* team : {battle.MyTeamHandler, battle.EnemyTeamHandler})
    SideOf(team->IsAlly).Init(team->TeamData, static_cast<float>(team->Summoner->Health.MaxHp()));
  LoadSprite(*Accessor.Timer_Frame, ResourceCategoryType::UiGameSceneCommon, "Top_Time_Frame_00");
  // Starts at the full limit when counting down and at "0:00" when counting up, matching the first
  // value OnPlayTimeEachSecond will continue from.
  Accessor.Timer_Text->Text = ClockText(GameRule::IsTimeOverCheck() ? battle.Context.GameTimeOutSeconds : 0);
}

void GameSceneTopBar::OnShow(float duration) {
  _timerSlide.In(*Accessor.Timer, duration);
  Accessor.Ally->StartShowAccountInfoAnimation(kAccountShowSeconds);
  Accessor.Enemy->StartShowAccountInfoAnimation(kAccountShowSeconds);
  InitSurrenderButton();
}

void GameSceneTopBar::OnHide(float duration) {
  _timerSlide.Out(*Accessor.Timer, duration);
  Accessor.Ally->OnHide(duration);
  Accessor.Enemy->OnHide(duration);
  Accessor.SurrenderButton->SetActive(false);
}

void GameSceneTopBar::InitSurrenderButton() {
  const GameContext& context = _battle->Context;
  Accessor.SurrenderButton->SetActive(context.GameMode != GameModeType::Tutorial && !context.IsReplay);
  // In the modes listed by IsSurrenderDelayed the button is shown but starts with its status off,
  // until ResetSurrenderButton turns it on.
  Accessor.SurrenderButton->SetButtonStatus(!IsSurrenderDelayed(context.GameMode));
}

void GameSceneTopBar::ResetSurrenderButton() { Accessor.SurrenderButton->SetButtonStatus(true); }

void GameSceneTopBar::OnPlayTimeEachSecond(int playTimeSeconds) {
  if (!GameRule::IsTimeOverCheck()) {
    Accessor.Timer_Text->Text = ClockText(playTimeSeconds);
    return;
  }
  // The notice layer counts the last seconds.
  const int remainSeconds = _battle->Context.GameTimeOutSeconds - playTimeSeconds;
  // With a limit of 180 seconds, 60 seconds of play leave "2:00" on the clock. At the second
  // warning level the whole timer node goes, before the text is written.
  if (remainSeconds <= Constant::Time::RemainTimeWarningLevelSecond) return Accessor.Timer->SetActive(false);
  Accessor.Timer_Text->Text = ClockText(remainSeconds);
  if (remainSeconds == Constant::Time::RemainTimeWarningLevelFirst)
    LoadSprite(*Accessor.Timer_Frame, ResourceCategoryType::UiGameSceneCommon, "Top_Time_Frame_01");
}

void GameSceneTopBar::UpdateSummonerHpBar(float allyHp, float enemyHp) {
  // Both sides are updated before the results are combined. Calling them inside the condition
  // would skip the enemy's update whenever the ally was hit.
  const bool isAllyHit = Accessor.Ally->UpdateHp(allyHp);
  const bool isEnemyHit = Accessor.Enemy->UpdateHp(enemyHp);
  // The exchange runs only after a hit, so healing or unchanged values do not use up the one time
  // the bars come in.
  if ((isAllyHit || isEnemyHit) && !std::exchange(_hpBarShown, true)) {
    Accessor.Ally->ShowHpBarUi();
    Accessor.Enemy->ShowHpBarUi();
  }
  if (isAllyHit) RestartClip(*Accessor.Ally_Hp, "AllyhpHit");
}

void GameSceneTopBar::OnEmotionExpressed(int senderUid, EmotionType emotionType) {
  const SummonerCard* summoner = FindSummonerCard(_battle->Context, senderUid);
  std::string message = summoner ? ToLongString(emotionType, *summoner) : "";
  // One check covers both an unknown summoner and a value without a text, so an empty balloon is
  // not shown.
  if (message.empty()) return kLog.Warn("Ignored emotion {} from {}", static_cast<int>(emotionType), senderUid);
  SideOf(_battle->IsAllyTeam(senderUid)).Say(std::move(message));
}

}  // namespace velmor

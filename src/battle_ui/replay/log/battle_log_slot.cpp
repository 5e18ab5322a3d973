/*
 * Fills one row of the log from a battle record and handles its replay and share buttons. SetAsync
 * keeps a copy of the record first, because the display helpers, the later time updates and both
 * buttons read it from there. The texts are set at once, and the returned handle covers the
 * summary's pictures. A started replay notes the way back to the log, while a share runs as a task
 * that updates the button when it ends.
 */
#include "battle_ui/replay/log/battle_log_slot.h"

#include "app/application_component.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/replay/log/battle_summary.h"
#include "battle_ui/replay/sharing/replay_upload.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "battle_ui/replay/store/record_files.h"
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/label.h"
#include "net/session/session.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/time_texts.h"
#include "ui/navigation/page_navigator.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// The menu reopens this page and the log after the replay.
void RememberWayBack() {
  using enum MainContext::ReturnModeType;
  MainContext::ReturnModeType& mode = G::MainContext().ReturnMode;
  // Without an active navigator the page name is empty, so only the BattleLog flag is added.
  const std::string page = G::ActivePageNavigator() ? G::ActivePageNavigator()->CurrentPageName() : "";
  // Flags are added to those already set: from the Social page the mode gains both BattleLog and
  // Social.
  mode = mode | BattleLog;
  if (page == "Campaign") mode = mode | Campaign;
  if (page == "Social") mode = mode | Social;
  if (page == "Deck") mode = mode | Deck;
}

}  // namespace

AsyncGroupHandle BattleLogSlot::SetAsync(const BattleRecord& record) {
  _battleRecord = record;
  const PlayerTeamData& team = TeamOf(record.TeamDatas, G::Uid());
  ShowRatingChange(team);
  ShowResult(team);
  ShowReplayButtons();
  UpdateTimeAgoUi();
  return Accessor.Summary->SetAsync(record, team.Id);
}

// The age is worked out anew from the stored start time at each call, which lets the dialog
// refresh it repeatedly without another SetAsync.
void BattleLogSlot::UpdateTimeAgoUi() {
  Accessor.TimeText->Text = TimeExtension::MakeTimeAgoFormatText(Clock::ServiceNow() - _battleRecord.StartTime);
}

void BattleLogSlot::ShowRatingChange(const PlayerTeamData& team) {
  const PlayerTeamBattleResult* result = FindTeam(_battleRecord.TeamBattleResults, team.Id);
  // The team data hold the rating before the battle and the result the one after it: 1200 and then
  // 1215 give "+15", 1200 and then 1190 give "-10". Without a result for the team the change
  // counts as 0 and reads "+0" in EvenColor.
  const int change = result ? result->TierRating - team.TierRating : 0;
  Accessor.ChangeRating->Text = Format(change < 0 ? "{0}" : "+{0}", change);
  Accessor.ChangeRating->Color = change > 0 ? GainColor : change < 0 ? LossColor : EvenColor;
}

void BattleLogSlot::ShowResult(const PlayerTeamData& team) {
  const auto show = [this](std::string text, Color color) {
    Accessor.ResultText->Text = std::move(text);
    Accessor.ResultText->Color = color;
  };
  const GameResult result = GameRule::GetGameResult(_battleRecord.WinnerSide, team.Side);
  if (result == GameResult::Victory) return show(Nls::Str("VICTORY"), VictoryColor);
  if (result == GameResult::Defeat) return show(Nls::Str("DEFEAT"), DefeatColor);
  show(Nls::Str("DRAW"), DrawColor);
}

void BattleLogSlot::ShowReplayButtons() {
  const bool hasReplay = BattleRecordContext::IsExistValidReplayData(_battleRecord);
  Accessor.ButtonUis->SetActive(hasReplay);
  Accessor.ReplayNotAvailableText->SetActive(!hasReplay);
  // Sharing is offered only to a player who is in a guild.
  Accessor.ButtonUis_ShareButton->SetActive(G::Uc().User->GuildId > 0);
  if (RecordFiles::IsSharedReplayData(_battleRecord)) ShowShared();
}

void BattleLogSlot::ShowShared() {
  Accessor.ButtonUis_ShareButton_Text->Text = Nls::Str("Shared");
  Accessor.ButtonUis_ShareButton->Enable(false);
}

void BattleLogSlot::OnReplayButtonClicked() {
  // The way back is noted only once the replay has really started; a failed start leaves the
  // return mode as it was and shows the message.
  if (G::BattleRecordContext().StartReplay(_battleRecord)) return RememberWayBack();
  G::UiManager().ShowSimpleMessageBox(Nls::Str("Replay no longer available."));
}

void BattleLogSlot::OnShareButtonClicked() { StartTask(ProcessShare()); }

// The upload is the scene's, and goes on when the log is closed.
Task BattleLogSlot::ProcessShare() {
  // Disabled before the upload starts, so that a second click cannot begin another one for the
  // same battle.
  Accessor.ButtonUis_ShareButton->Enable(false);
  const ValueTask<bool> upload = ProcessShareReplayData(_battleRecord);
  if (co_await G::ActiveSceneObject()->StartTask(upload) == true) {
    ShowShared();
  } else {
    Accessor.ButtonUis_ShareButton->Enable(true);
  }
}

}  // namespace velmor

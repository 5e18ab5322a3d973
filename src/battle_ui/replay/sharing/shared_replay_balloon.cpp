/*
 * Draws a message that shares a replay and answers the clicks on it. Init turns the message into a
 * digest and a link, and the clicks work from these. The three info buttons go through
 * ReadBattleRecord, which fetches the file if need be and keeps the record found in it, while the
 * watch button starts the replay straight from the cached file. The clicks run as tasks of the
 * active scene's object, so Init may have replaced the fields by the time a co_await returns.
 */
#include "battle_ui/replay/sharing/shared_replay_balloon.h"

#include "app/application_component.h"
#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "battle_ui/flow/players/player_plate.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/flow/players/team_dialogs.h"
#include "battle_ui/replay/sharing/replay_battle_result_dialog.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "core/locale/nls.h"
#include "engine/canvas/graphics/label.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/time_texts.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

void Toast(const std::string& text) { G::UiManager().ShowSimpleMessageBox(text); }

// A name that fits no locale gives the default code, so an odd text from the chat does no more
// than show that one.
LocaleCode LocaleNamed(std::string_view name) {
  for (const LocaleCode code : EnumValues<LocaleCode>()) {
    if (GuildLocaleCodeHelper::ToLocaleName(code) == name) return code;
  }
  return {};
}

void ShowPlayer(PlayerPlate& plate, const std::string& name, int iconId, std::string_view localeName) {
  plate.SetAsync({.Nickname = name, .PlayerIconId = iconId, .LocaleCode = LocaleNamed(localeName)});
}

}  // namespace

void SharedReplayBalloon::Init(const std::string& nickname, const std::string& message,
                               TimeSpan timeSpanFromReceivedTime) {
  // A text that does not parse becomes an empty digest. Its empty ReplayUrl makes no link, so a
  // bad message and a bad address both end in the same branch below.
  _digest = BattleRecordDigest::Parse(message).value_or(BattleRecordDigest{});
  _link = SharedReplayLink::Parse(_digest.ReplayUrl);
  // This belongs to the last message. ReadBattleRecord downloads nothing while a record is there,
  // so one left over would be shown for the new message.
  _battleRecord.reset();

  Accessor.SenderText->Text = _link ? Nls::Format("{0} 님의 전투 영상", nickname) : Nls::Str("Invalid link");
  Accessor.TimeText->Text = TimeExtension::MakeTimeAgoFormatText(timeSpanFromReceivedTime);
  Accessor.Players->SetActive(_link.has_value());
  Accessor.WatchButton->Enable(_link.has_value());
  if (!_link) return;

  ShowPlayer(*Accessor.MyInfo_Account, _digest.MyName, _digest.MyIconId, _digest.MyLocaleCode);
  ShowPlayer(*Accessor.EnemyInfo_Account, _digest.EnemyName, _digest.EnemyIconId, _digest.EnemyLocaleCode);
  if (_link->IsExpired()) _link->DeleteFromCache();
}

void SharedReplayBalloon::OnBattleInfoClicked() { StartOnScene(ProcessShowBattleInfo()); }

void SharedReplayBalloon::OnMyInfoClicked() { StartOnScene(ProcessShowProfile(_digest.MyName)); }

void SharedReplayBalloon::OnEnemyInfoClicked() { StartOnScene(ProcessShowProfile(_digest.EnemyName)); }

void SharedReplayBalloon::OnWatchButtonClicked() { StartOnScene(ProcessWatch()); }

// So that a download survives a change of page, which switches the chat off.
void SharedReplayBalloon::StartOnScene(const Task& task) const { G::ActiveSceneObject()->StartTask(task); }

// Silent without a link, as the balloon's own text says so already. Expiry is tested at each click
// and not just in Init, since a link can expire while the balloon is on show.
std::optional<SharedReplayLink> SharedReplayBalloon::AvailableLink() const {
  if (!_link) return std::nullopt;
  if (!_link->IsExpired()) return _link;
  Toast(Nls::Str("Replay no longer available"));
  return std::nullopt;
}

// The link is copied, since the balloon may be handed another message while the download runs.
ValueTask<bool> SharedReplayBalloon::ReadBattleRecord() {
  const std::optional<SharedReplayLink> link = AvailableLink();
  if (!link) co_return false;
  // A record once read serves the later clicks without another download. The file may still be
  // absent after a true, because a download that is no valid replay is not kept, and then the read
  // gives none.
  if (!_battleRecord && co_await ProcessDownloadReplayData(*link) == true) {
    _battleRecord = ReplayFile::ReadBattleRecordFromReplayData(link->CachedFile());
  }
  if (!_battleRecord) Toast(Nls::Str("Invalid replay data."));
  co_return _battleRecord.has_value();
}

Task SharedReplayBalloon::ProcessShowBattleInfo() {
  // The second test guards the dereferences below: true only tells that there was a record when
  // ReadBattleRecord ended.
  if (co_await ReadBattleRecord() != true || !_battleRecord) co_return;
  // The name comes from the chat message and need not be in the record. The dialog throws for such
  // a name, so it is tested before the dialog opens.
  if (!FindTeamByNickname(_battleRecord->TeamDatas, _digest.MyName)) co_return Toast(Nls::Str("Invalid replay data."));
  G::UiManager().ShowModal("ReplayBattleResultDialog",
                           ReplayBattleResultDialog::Argument{*_battleRecord, _digest.MyName},
                           Constant::Sound::PopupNormal);
}

// The nickname is taken by value, since Init may replace the digest it came from during the
// download. A name that is not in the record opens nothing.
Task SharedReplayBalloon::ProcessShowProfile(std::string nickname) {
  if (co_await ReadBattleRecord() != true || !_battleRecord) co_return;
  if (const PlayerTeamData* team = FindTeamByNickname(_battleRecord->TeamDatas, nickname)) {
    PlayerTeamDataExtensions::ShowProfileDialog(*team, *_battleRecord);
  }
}

// The button stays off once the replay is on its way, and comes back after any failure.
Task SharedReplayBalloon::ProcessWatch() {
  const std::optional<SharedReplayLink> link = AvailableLink();
  if (!link) co_return;
  Accessor.WatchButton->Enable(false);
  // An empty toast just turns the button back on, for the case where another battle has come first
  // and there is nothing to tell.
  const auto fail = [this](const std::string& toast) {
    Accessor.WatchButton->Enable(true);
    if (!toast.empty()) Toast(toast);
  };
  if (co_await ProcessDownloadReplayData(*link) != true) co_return fail(Nls::Str("Can not download replay."));
  // The player may have set off for a battle of their own while this was downloading.
  if (BattleLoadingDialog::Find() || G::UiManager().GetOpenedDialog("GameMatchingDialog")) co_return fail({});
  // The file is read and checked again here, so this also catches a download that was not kept.
  if (!G::BattleRecordContext().StartSharedReplay(link->CachedFile())) {
    co_return fail(Nls::Str("Replay no longer available."));
  }
  // Set only after the replay has started, so that a failed attempt leaves the way back as it was.
  G::MainContext().ReturnMode = MainContext::ReturnModeType::Social;
}

}  // namespace velmor

/*
 * Shows the player's guild at the top of its tab and handles the start of a friendly battle. Each
 * page show and each guild change refills the header, and a task then counts the members who are
 * on once their digests are loaded. An accepted battle request puts up the calling overlay and
 * starts a timer; whichever comes first, the join event, the timeout or the tab's disabling, takes
 * the overlay down. The dialog at the end posts a new call to the guild and lets one request run
 * at a time.
 */
#include "screens/social/guild_home.h"

#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "data/rules/game_rule.h"
#include "model/events/guild_events.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/room/room_task_processor.h"
#include "screens/social/guild_home_chat.h"
#include "screens/social/guild_home_system.h"
#include "screens/social/social_people.h"
#include "ui/dialogs/arguments/guild.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

// How long the player who took up a call waits for the server to bring both into the room.
constexpr float kFriendlyBattleJoinSeconds = 3;
constexpr float kCancelledToastSeconds = 1.5f;

// The guild object is there even without a guild, so the id decides: below 1 means none.
bool HasGuild() { return G::Gc().Guild->GuildId >= 1; }

}  // namespace

void MainScene_Social_GuildHome::OnCreate() { _callBackTimer = &GetNode().GetOrAddComponent<CallBackTimer>(); }

void MainScene_Social_GuildHome::OnPageShow(const std::any&) {
  MainSceneGuildHomeChat->Init();
  MainSceneGuildHomeSystem->Init();
  UpdateGuildInfo();
}

void MainScene_Social_GuildHome::UpdateGuildInfo() {
  if (!HasGuild()) return;
  const GuildData& guild = *G::Gc().Guild;
  LoadGuildIconAsync(*Accessor.GuildInfo_GuildIcon_Icon, guild.IconIndex);
  ShowPlayerText(*Accessor.GuildInfo_GuildName, guild.Name);
  const GuildMember* self = G::Gc().Members.TryGetValue(G::Uid());
  // A player not yet in the member list gives null here, which hides the button just as a grade of
  // Elder or lower does.
  Accessor.GuildInfo_GuildSettingButton->SetActive(self && self->Grade > static_cast<int16_t>(GuildMemberGrade::Elder));
  Accessor.GuildInfo_GuildRating_Text->Text = std::to_string(guild.Rating);
  StartTask(ProcessUpdateOnlineState());
}

Task MainScene_Social_GuildHome::ProcessUpdateOnlineState() {
  if (!HasGuild()) co_return;
  std::vector<int> uids;
  // The ids are copied before the wait, since the member list can change while the digests load.
  for (const auto& [uid, member] : G::Gc().Members) uids.push_back(uid);
  co_await G::UserDigestCache().Ensure(uids);
  // A member whose digest could not be had is counted as away.
  const auto online = std::ranges::count_if(uids, [](int uid) {
    const auto digest = G::UserDigestCache().Get(uid);
    return digest && IsOnline(*digest);
  });
  Accessor.GuildInfo_OnlineState_Text->Text = std::to_string(online);
  // The maximum comes from the game rules, not from the member list: 3 on with a limit of 50 reads
  // "3" and "/50".
  Accessor.GuildInfo_OnlineState_MaxCount->Text = Format("/{0}", GameRule::Data().GuildMemberCountMax);
}

void MainScene_Social_GuildHome::OnEnable() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<GuildContextChangedEvent>(this, &MainScene_Social_GuildHome::UpdateGuildInfo);
  events.RegisterListener<AcceptGuildFriendlyBattleRequestedEvent>(
      this, &MainScene_Social_GuildHome::OnAcceptGuildFriendlyBattleRequested);
  events.RegisterListener<JoinGuildFriendlyBattleEvent>(this, &MainScene_Social_GuildHome::OnJoinGuildFriendlyBattle);
}

void MainScene_Social_GuildHome::OnDisable() {
  G::EventSystem().UnregisterListenerAll(this);
  // A running timer means the overlay is up. Once the timer is stopped its callback won't close
  // the overlay, so that is done here.
  if (_callBackTimer->Active()) {
    _callBackTimer->StopTimer();
    G::UiManager().HideCalling();
  }
}

void MainScene_Social_GuildHome::OnGuildInfoButtonClick() {
  UiDialogHelper::ShowGuildDetailDialog(G::Gc().Guild->GuildId, GuildExtensions::GetMemberDigests(G::Gc()));
}

void MainScene_Social_GuildHome::OnGuildSettingButtonClick() {
  G::UiManager().ShowModal("GuildSettingDialog", GuildSettingDialogArgument{GuildExtensions::GetGuildDigest(G::Gc())},
                           "SFX_PopupAppear");
}

void MainScene_Social_GuildHome::OnAcceptGuildFriendlyBattleRequested(
    const AcceptGuildFriendlyBattleRequestedEvent& event) {
  G::UiManager().ShowCalling();
  // The name is a player's, so it fills the sentence and is never read as one.
  const std::string cancelled =
      Nls::Format("[{0}]님이 전투가 불가능하여 요청이 취소되었습니다.", CachedName(event.RequestUid));
  // With a wait already running, the ShowCalling above is the second one. Taking one back leaves a
  // single overlay for the one HideCalling that ends the new wait.
  if (_callBackTimer->Active()) G::UiManager().HideCalling();
  // The text is captured by value because the callback runs after this handler has returned.
  _callBackTimer->StartTimer(kFriendlyBattleJoinSeconds, this, [cancelled] {
    G::UiManager().HideCalling();
    G::UiManager().ShowSimpleMessageBox(cancelled, kCancelledToastSeconds);
  });
}

void MainScene_Social_GuildHome::OnJoinGuildFriendlyBattle() {
  // Without a running timer there is no overlay of this tab to close: either no wait began or the
  // timeout has already ended it.
  if (!_callBackTimer->Active()) return;
  _callBackTimer->StopTimer();
  G::UiManager().HideCalling();
}

void FriendlyBattleDialog::OnShow(const std::any&) {
  InputField->SetText(Nls::Str("저랑 친선전 하실분?"));
  _isRequesting = false;
}

void FriendlyBattleDialog::OnBattleButtonClick() {
  if (_isRequesting) return;
  StartTask(ProcessRequest(InputField->Text()));
}

Task FriendlyBattleDialog::ProcessRequest(std::string message) {
  // Set until the server answers, so a second tap in between posts nothing. The message is taken
  // by value, as the coroutine outlives the click that started it.
  _isRequesting = true;
  const auto sent = co_await RoomTaskProcessor::ProcessRequestFriendlyBattle(
      G::Uc().User->GuildId, G::Uid(), std::move(message), GameModeType::GuildFriendlyBattle, -1);
  _isRequesting = false;
  if (sent) Hide();
}

}  // namespace velmor

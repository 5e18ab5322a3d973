/*
 * Turns the pushes of the server into changes of the shared contexts and into events for the rest
 * of the game. A handler first updates the state concerned, then raises its event, so that
 * listeners find the new state in place. Work that takes several frames is started as an
 * application task, since the handlers are plain functions and cannot wait. RegistPacketHandler
 * ties them to the current communicator, and has to run again for each new one.
 */
#include "app/login/push_handlers.h"

#include "app/login/dyn_data_manager.h"
#include "app/login/game_service_move.h"
#include "app/login/post_login.h"
#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "net/config/maintenance.h"
#include "net/requests/request_channel.h"
#include "net/room/room_task_processor.h"
#include "net/session/context_changes.h"
#include "net/session/session.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/posts.h"
#include "protocol/messages/user.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/settings/application_config.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor::LoginTaskProcessor {
namespace {

void Raise(const auto& event) { G::EventSystem().Trigger(event); }

// The count goes up before the event, so a listener that redraws the badge sees the new number.
void OnNoticePostReceived(const PcNoticePostReceived&) {
  G::BadgeContext().IncreasePostArrivalNoticeCount();
  Raise(NoticePostReceivedEvent{});
}

void OnUserContextChange(const PcUserContextChange& push) {
  G::ApplyUserContextChange(push.UserContextChange, push.AnalyticsType);
}

void OnUserNameChange(const PcUserNameChange& push) { Raise(UserNameChangeEvent{push.Uid, push.Name}); }

// Takes a whole new guild context and works out from the ids before and after whether the player
// has changed guild. From 0 to 7 is a join and from 7 to 0 a leave, while from 7 to 9 raises the
// join event alone.
void OnApplyGuildContext(const PcApplyGuildContext& push) {
  // Has to be read before the snapshot is applied, which replaces the guild it comes from.
  const int oldId = G::Gc().Guild->GuildId;
  G::Player().ApplyGuildContextSnapshot(push.GuildContext);
  G::BadgeContext().UpdateNewGuildRequestCount();

  const int newId = G::Gc().Guild->GuildId;
  // The same guild again only refreshes the data and the badge. Going on would empty the chat and
  // join its channel a second time.
  if (newId == oldId) return;
  // Started for a leave as well: with an id below 1 the task only empties the chat. The events
  // below do not wait for it, so the channel may not be joined yet when they are heard;
  // ChatChannelJoinedEvent tells when it is.
  G::AppTasks().Start(ProcessJoinChatChannel(newId));
  if (newId >= 1) {
    Raise(GuildJoinEvent{});
  } else {
    Raise(GuildLeaveEvent{});
  }
}

void OnGuildContextChange(const PcGuildContextChange& push) {
  // Applied first, so that the badge counts the requests of the changed guild.
  G::ApplyGuildContextChange(push.GuildContextChange);
  G::BadgeContext().UpdateNewGuildRequestCount();
}

void OnGuildFriendlyBattleAccepted(const PcGuildFriendlyBattleAccepted& push) {
  // Nobody waits for the outcome, so a failure does not come back to this handler.
  G::SendSimpleAndForget(PcBringToGuildFriendlyBattle{.AcceptorUid = push.AcceptorUid});
}

void OnJoinGuildFriendlyBattle(const PcJoinGuildFriendlyBattle& push) {
  G::AppTasks().Start(ProcessJoinRoomInOtherGameService(push.ServiceId, push.RoomToken, false));
  Raise(JoinGuildFriendlyBattleEvent{});
}

// Only tells the player. The guild context is not touched here.
void OnGuildKickout(const PcGuildKickout&) {
  G::UiManager().ShowMessageBox(MessageCaption::Warning, Nls::Str("길드에서 추방당하셨습니다."), QuestionType::Ok);
}

void OnChatMessageReceived(const PcChatMessageReceived& push) {
  // A push may come without a message, and there is then nothing to store or announce.
  if (!push.MessageInfo) return;
  G::ChatContext().MessageInofs.push_back(*push.MessageInfo);
  Raise(ChatMessageReceivedEvent{*push.MessageInfo});
}

void OnNoticeDynDataUpdate(const PcNoticeDynDataUpdate& push) { G::AppTasks().Start(G::DynData().Update(push.DataId)); }

void OnNoticePatchAssetBundle(const PcNoticePatchAssetBundle& push) {
  // Bundles loaded from local files do not follow the server's list, so neither the version nor
  // the event is passed on.
  if (G::AssetBundleManager().LoadingType == AssetBundleLoadingType::FromLocal) return;
  G::AssetBundleManager().SetPatchAssetBundleListVersion(push.AssetBundleListVersionWindows);
  Raise(NoticePatchAssetBundleEvent{});
}

// Also handles the end of a maintenance, when IsProgress is false. The three fields are stored in
// whatever scene the player is, but the dialogs are asked for at once only on the main scene, and
// only after all three are set.
void OnNoticeUpdateMaintenanceInfo(const PcNoticeUpdateMaintenanceInfo& push) {
  MainContext& menu = G::MainContext();
  menu.IsMaintenanceProgress = push.IsProgress;
  menu.MaintenanceMessage = VelmorUtility::MakeMaintenanceMessage(
      Nls::Str("시스템 점검 중입니다.\n이용에 불편을 드려 대단히 죄송합니다."), push.RemainTime, false);
  menu.MaintenanceDetailLinkUrl = VelmorUtility::MakeMaintenanceDetailLinkUrl(
      push.BaseLink.value_or(""), push.Link.value_or(""), G::Config().LanguageCode);
  if (G::Scenes().CurrentScene() == SceneName::Main) UiDialogHelper::ShowMainSceneDialogs();
}

void OnPersonalMatchReceived(const PcPersonalMatchReceived& push) {
  Raise(PersonalMatchReceivedEvent{
      .ServiceId = push.ServiceId, .SenderUid = push.SenderUid, .RoomToken = push.RoomToken});
}

void OnPersonalMatchRefused(const PcPersonalMatchRefused&) { Raise(PersonalMatchRefusedEvent{}); }

// The push types are deduced from the parameters of the handlers, so each handler is registered
// for exactly the type it takes. A new one needs only its name added to the call below.
template <class... Pushes>
void SetHandlers(Communicator& comm, void (*... handlers)(const Pushes&)) {
  (comm.SetHandler<Pushes>(handlers), ...);
}

}  // namespace

void RegistPacketHandler() {
  Communicator* comm = G::Comm();
  // Without a connection there is nothing to attach to, and the handlers of the rooms are not
  // registered either.
  if (!comm) return;
  SetHandlers(*comm, OnNoticePostReceived, OnUserContextChange, OnUserNameChange, OnApplyGuildContext,
              OnGuildContextChange, OnGuildFriendlyBattleAccepted, OnJoinGuildFriendlyBattle, OnGuildKickout,
              OnChatMessageReceived, OnNoticeDynDataUpdate, OnNoticePatchAssetBundle, OnNoticeUpdateMaintenanceInfo,
              OnPersonalMatchReceived, OnPersonalMatchRefused);
  RoomTaskProcessor::RegistPacketHandler();
  // Has to stay last: the pushes held back are let through here, and each needs its handler in
  // place by then.
  comm->ReleasePushes();
}

}  // namespace velmor::LoginTaskProcessor

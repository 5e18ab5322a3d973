/*
 * Shows the player's Facebook friends, a menu for the friend tapped, and the wait for an answer to
 * a friendly match. ProcessShow loads the friends, then their digests, then the digests of their
 * guilds, since each step gives the ids for the next, and builds the slots from the caches. A
 * match request from FriendOptionDialog comes back to the page as PersonalMatchRequestedEvent,
 * which opens a waiting box that a refusal or a ready game closes.
 */
#include "screens/social/friends.h"

#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/engine.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/social_task_processor.h"
#include "net/room/room_events.h"
#include "platform/accounts/managers/sp_manager_factory.h"
#include "platform/accounts/platform_helper.h"
#include "platform/accounts/social_platform_manager.h"
#include "resources/resource_manager.h"
#include "screens/social/social_people.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

bool IsFacebookLoggedIn() {
  const SPManager* facebook = G::SPManagerFactory().GetSPManager(ServicePlatformKind::Facebook);
  return facebook && facebook->IsLoggedIn;
}

// A user whose digest is not in the cache counts as offline.
bool IsCachedOnline(int uid) {
  const auto digest = G::UserDigestCache().Get(uid);
  return digest && IsOnline(*digest);
}

}  // namespace

// Only the largest unit is named: 1 day and 5 hours reads as 1 day, 40 seconds as 0 minutes. A
// login time ahead of the clock gives a negative span, which also reads as 0 minutes.
std::string LastSeenText(TimeSpan sinceLogin) {
  if (sinceLogin.Days() >= 1) return Nls::Format("{0}일 전 접속", sinceLogin.Days());
  if (sinceLogin.Hours() >= 1) return Nls::Format("{0}시간 전 접속", sinceLogin.Hours());
  return Nls::Format("{0}분 전 접속", std::max(0, sinceLogin.Minutes()));
}

void MainScene_Social_Friend::OnPageShow(const std::any&) { StartTask(ProcessShow()); }

void MainScene_Social_Friend::OnEnable() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<PersonalMatchRefusedEvent>(this, &MainScene_Social_Friend::OnPersonalMatchReceived);
  events.RegisterListener<PersonalMatchRequestedEvent>(this, &MainScene_Social_Friend::OnPersonalMatchRequested);
  // The friend said yes and the room is ready: the wait goes with the main scene, and must not withdraw the match.
  events.RegisterListener<PrepareGameReceivedEvent>(this, [this] { CloseWaitingBox(); });
}

void MainScene_Social_Friend::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

// The old slots go first, so that an early return leaves no friends of an earlier show behind.
// Empty stands for not connected, NoFriends for connected but without friends.
Task MainScene_Social_Friend::ProcessShow() {
  for (Node& slot : Accessor.FriendSlots->Children()) slot.Destroy();
  const bool connected = IsFacebookLoggedIn();
  Accessor.FacebookButton->SetActive(!connected);
  Accessor.Empty->SetActive(!connected);
  Accessor.NoFriends->SetActive(false);
  if (!connected) co_return;

  co_await G::AppTasks().Start(G::SocialPlatformManager().ProcessLoadFacebookAuthFriendList(false));
  const auto& friends = G::AuthFriendMap();
  Accessor.NoFriends->SetActive(friends.empty());
  if (friends.empty()) co_return;

  const DateTime now = Clock::ServiceNow();
  // The first show, or one more than kRefreshSeconds after the last, asks both caches for a forced
  // refresh.
  const bool force = !_lastUpdateTime || (now - *_lastUpdateTime).TotalSeconds() > kRefreshSeconds;
  _lastUpdateTime = now;

  std::vector<int> uids;
  for (const auto& [facebookId, info] : friends) uids.push_back(info.Uid);
  co_await G::UserDigestCache().Ensure(uids, force);
  SetOnlineState(uids);

  std::vector<int> guildIds;
  for (const int uid : uids) {
    const auto digest = G::UserDigestCache().Get(uid);
    if (digest && digest->GuildId > 0) guildIds.push_back(digest->GuildId);
  }
  // Must end before the slots are built, since FriendSlot::Init reads the guild names from this
  // cache.
  co_await G::GuildDigestCache().Ensure(guildIds, force);
  BuildFriendSlots(uids);
}

// With 3 of 12 friends online the texts are 3 and /12. The total includes friends without a
// digest, whom BuildFriendSlots leaves out.
void MainScene_Social_Friend::SetOnlineState(const std::vector<int>& uids) {
  Accessor.OnlineState_Text->Text = std::to_string(std::ranges::count_if(uids, IsCachedOnline));
  Accessor.OnlineState_MaxCount->Text = Format("/{0}", uids.size());
}

void MainScene_Social_Friend::BuildFriendSlots(const std::vector<int>& friendUids) {
  for (const int uid : friendUids) {
    const auto digest = G::UserDigestCache().Get(uid);
    if (!digest) continue;
    auto* slot = G::ResourceManager().Instantiate<FriendSlot>(ResourceCategoryType::UiTemplateMainScene, "FriendSlot",
                                                              Accessor.FriendSlots.Get());
    slot->Init(*digest);
    slot->GetNode().Require<CustomButton>().BindOnClick(this, &MainScene_Social_Friend::OnSlotButtonClick,
                                                        Ref<FriendSlot>(slot));
  }
}

void MainScene_Social_Friend::OnSlotButtonClick(Ref<FriendSlot> slot) {
  slot->Accessor.Glow->SetActive(true);
  const FriendOptionDialog::Argument argument{
      .Gid = slot->UserData.GuildId, .Uid = slot->UserData.Uid, .Position = slot->GetNode().Position()};
  // The list may be rebuilt while the menu is open, so the slot is tested before its glow is
  // turned off.
  G::UiManager().ShowModal("FriendOptionDialog", argument, "SFX_PopupAppear").Hidden([slot](const UiDialogHandle&) {
    if (slot) slot->Accessor.Glow->SetActive(false);
  });
}

void MainScene_Social_Friend::OnFacebookButtonClick() {
  PlatformHelper::HelpToLoginServicePlatform(
      AuthType::Facebook,
      WeakCallback(this, [this](ServicePlatformKind, ConnectionState) { OnConnectionStateChanged(); }));
}

// The answer may come when the page is no longer active; then the next OnPageShow builds the list.
void MainScene_Social_Friend::OnConnectionStateChanged() {
  if (GetNode().ActiveInHierarchy()) StartTask(ProcessShow());
}

void MainScene_Social_Friend::OnInviteButtonClick() {
  G::UiManager().ShowSimpleMessageBox(Nls::Str("추후 지원될 예정입니다."));
}

void MainScene_Social_Friend::OnPersonalMatchRequested(const PersonalMatchRequestedEvent& event) {
  const UiDialogHandle box = G::UiManager().ShowMessageBox(
      MessageCaption::Notice, Nls::Format("{0}님의 응답을 기다리는 중입니다.", CachedName(event.TargetUid)),
      QuestionType::Cancel);
  // However it closes, but for a refusal, the invitation is withdrawn.
  box.Hidden([](const UiDialogHandle&) { SocialTaskProcessor::ProcessCancelPersonalMatch(); });
  _mathcingDialogHandle = box;
}

// Runs on a refusal, in spite of its name.
void MainScene_Social_Friend::OnPersonalMatchReceived() {
  CloseWaitingBox();
  G::UiManager().ShowMessageBox(MessageCaption::Notice, Nls::Str("친선전이 거절 되었습니다."), QuestionType::Ok);
}

// The handle is emptied first, so a second call does nothing. The empty callback has to be set
// before HideModal, as the one from OnPersonalMatchRequested would cancel the match.
void MainScene_Social_Friend::CloseWaitingBox() {
  const auto box = std::exchange(_mathcingDialogHandle, std::nullopt);
  if (!box) return;
  box->Hidden([](const UiDialogHandle&) {});
  if (UiDialog* dialog = box->Dialog()) G::UiManager().HideModal(*dialog);
}

void FriendSlot::Init(const UserDigestData& data) {
  UserData = data;
  LoadOtherPlayerIconAsync(*Accessor.PlayerIcon, data.PlayerIconId, data.FacebookUserId);
  ShowPlayerText(*Accessor.UserName, data.Name);
  // Ids below 1 mean no guild; a guild that is not in the cache gets the unknown text instead of a
  // name.
  if (data.GuildId < 1) {
    Accessor.GuildName->Text = Nls::Str("No Guild");
  } else {
    const auto guild = G::GuildDigestCache().Get(data.GuildId);
    ShowPlayerText(*Accessor.GuildName, guild ? guild->Name : Nls::Str("알수없음"));
  }
  LoadTierIconAsync(*Accessor.Rating_Icon, data.TierLevel);
  Accessor.Rating_Text->Text = std::to_string(data.TierRating);
  const bool online = IsOnline(data);
  LoadSprite(*Accessor.Online_Image, ResourceCategoryType::UiCommon, online ? "Icon_Online" : "Icon_Offline");
  Accessor.Online_Text->Text = online ? Nls::Str("접속중") : LastSeenText(Clock::ServiceNow() - data.LastLoginTime);
  Accessor.Online_Text->Color = G::Theme().GetColor(online ? "confirm" : "secondary");
  Accessor.Glow->SetActive(false);
}

void FriendOptionDialog::OnShow(const std::any& param) {
  const auto* argument = std::any_cast<Argument>(&param);
  if (!argument) return;
  _guildId = argument->Gid;
  _uid = argument->Uid;
  const bool hasGuild = _guildId >= 1;
  const bool online = IsCachedOnline(_uid);
  GuildButton->SetActive(hasGuild);
  MatchButton->SetActive(online);
  const Node& parent = *Contents->Parent();
  const Vec3 row = parent.WorldToLocal(argument->Position);
  // The two flags add up to the number of optional buttons shown, from 0 to 2.
  const float offset = VerticalOffset(hasGuild + online);
  // The buttons just switched on or off can change the height, which is read next.
  RebuildLayout(*Contents);
  // Under the row, unless that would leave the screen; then above it.
  const bool fitsBelow = row.y - offset - Contents->Size().y / 2 >= parent.LocalRect().Y;
  // With a lower edge of -300, an offset of 80 and a height of 120, a row at -100 puts the menu's
  // bottom at -240, so it goes below, at -180. A row at -200 would take it to -340, so it goes
  // above, at -120.
  Contents->SetLocalPosition({row.x, fitsBelow ? row.y - offset : row.y + offset, 0});
}

void FriendOptionDialog::OnProfileButtonClick() {
  G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = _uid});
}

void FriendOptionDialog::OnGuildButtonClick() {
  if (_guildId != 0) UiDialogHelper::ShowGuildDetailDialog(_guildId);
}

void FriendOptionDialog::OnMatchButtonClick() {
  if (_tryingRequestPersonalMatch) return;
  G::AppTasks().Start(ProcessRequestlMatch(_uid));
}

// Asks for a fresh digest first, as the one that showed the button may be old. With a login at
// 10:00, a logout at 9:30 means online and the request is sent; a logout at 10:20, or no digest,
// brings the offline notice.
Task FriendOptionDialog::ProcessRequestlMatch(int targetUid) {
  _tryingRequestPersonalMatch = true;
  co_await G::UserDigestCache().Ensure(targetUid, true);
  const auto digest = G::UserDigestCache().Get(targetUid);
  if (digest && digest->LastLogoutTime <= digest->LastLoginTime) {
    if (const auto reply = co_await SocialTaskProcessor::ProcessRequestPersonalMatch(targetUid)) {
      // MainScene_Social_Friend listens for this and opens the waiting box; without a reply no
      // event is sent.
      G::EventSystem().Trigger(PersonalMatchRequestedEvent{targetUid, reply->RoomToken});
    }
  } else {
    G::UiManager().ShowMessageBox(MessageCaption::Notice, Nls::Str(ResultCode::UserOffline), QuestionType::Ok);
  }
  // Each branch above comes down to here; with the flag left on, OnMatchButtonClick would ignore
  // further taps.
  _tryingRequestPersonalMatch = false;
}

}  // namespace velmor

/*
 * Keeps a list of the guild's open join, donation and friendly battle requests, one box for each.
 * Init rebuilds the list from the guild context, and after that the change sets in the guild
 * events add and remove single boxes. Each kind has its own map from the requester's uid to the
 * box, and these maps decide whether the empty sign shows. The two request buttons follow the same
 * events, so their state is worked out again after the boxes. Listeners are held only while the
 * panel is enabled, so Init must run again after a pause to catch up.
 */
#include "screens/social/guild_home_system.h"

#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "model/events/guild_events.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/progress.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "resources/resource_manager.h"
#include "screens/social/social_people.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/time_texts.h"

namespace velmor {
namespace {

// Each of these templates must carry a GuildRequestBox, because Add instantiates them all as that
// type.
constexpr const char* kJoinRequestBox = "GuildJoinRequestBox";
constexpr const char* kDonationRequestBox = "GuildDonationRequestBox";
constexpr const char* kFriendlyBattleRequestBox = "GuildFriendlyBattleRequestBox";

// Requests are keyed by the uid of the member who made them, so a player has at most one friendly
// battle request open.
bool HasOwnFriendlyBattleRequest() { return G::Gc().FriendlyBattleRequests.ContainsKey(G::Uid()); }

// Adds a box for each request that a change set adds, and takes away the box of each that it removes.
template <class Value, class AddBox>
void Follow(const TrackableDictionaryTracker<int, Value>& tracker, AddBox addBox,
            void (MainScene_Social_GuildHome_System::*removeBox)(int), MainScene_Social_GuildHome_System& panel) {
  // Operations other than Add and Remove are passed over, so a request changed in place keeps the
  // box it has.
  for (const auto& [uid, change] : tracker.ChangeMap) {
    if (change.Operation == TrackableDictionaryOperation::Add) {
      (panel.*addBox)(change.NewValue);
    } else if (change.Operation == TrackableDictionaryOperation::Remove) {
      (panel.*removeBox)(uid);
    }
  }
}

}  // namespace

void MainScene_Social_GuildHome_System::OnEnable() {
  G::EventSystem().RegisterListener<GuildContextChangedEvent>(
      this, &MainScene_Social_GuildHome_System::OnGuildContextChanged);
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, &MainScene_Social_GuildHome_System::OnUserDataChange);
}

void MainScene_Social_GuildHome_System::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void MainScene_Social_GuildHome_System::Init() {
  // The maps are emptied together with the nodes. An entry left behind would point to a destroyed
  // box and keep the empty sign hidden. The buttons and the sign are set before the guild check,
  // so they are right without a guild too.
  for (Node& box : Accessor.Boxes->Children()) box.Destroy();
  _joinRequestBalloons.clear();
  _donationRequestBalloons.clear();
  _friendlyBattleRequestBalloons.clear();
  UpdateDonationRequestButton();
  UpdateFriendlyBattleButton();
  RefreshEmpty();
  if (G::Gc().Guild->GuildId < 1) return;

  // Oldest first, across the three kinds.
  struct Entry {
    DateTime Time;
    GuildRequestData Request;
  };
  std::vector<Entry> entries;
  const TrackableGuildContext& gc = G::Gc();
  for (const auto& [uid, request] : gc.JoinRequests) entries.push_back({request.RequestTime, request});
  for (const auto& [uid, request] : gc.DonationRequests) entries.push_back({request.RequestTime, request});
  for (const auto& [uid, request] : gc.FriendlyBattleRequests) entries.push_back({request.RequestTime, request});
  // Stable, so requests of the same moment stay in the order join, donation, battle. A join at
  // 10:05, a donation at 10:01 and a battle at 10:05 come out as donation, join, battle.
  std::ranges::stable_sort(entries, {}, &Entry::Time);
  for (const Entry& entry : entries) {
    std::visit(
        [this]<class Request>(const Request& request) {
          // The branch is chosen at compile time by the request's type. A further type in the
          // variant would compile but get no box until it has a branch here.
          if constexpr (std::is_same_v<Request, GuildJoinRequest>) AddJoinRequestBalloon(request);
          if constexpr (std::is_same_v<Request, GuildDonationRequest>) AddJoinDonationRequestBalloon(request);
          if constexpr (std::is_same_v<Request, GuildFriendlyBattleRequest>) AddFriendlyBattleRequestBalloon(request);
        },
        entry.Request);
  }
}

GuildRequestBox* MainScene_Social_GuildHome_System::AddJoinRequestBalloon(const GuildJoinRequest& request) {
  return Add(_joinRequestBalloons, kJoinRequestBox, request.Uid, request.RequestTime, request);
}

GuildRequestBox* MainScene_Social_GuildHome_System::AddJoinDonationRequestBalloon(const GuildDonationRequest& request) {
  return Add(_donationRequestBalloons, kDonationRequestBox, request.RequestUid, request.RequestTime, request);
}

GuildRequestBox* MainScene_Social_GuildHome_System::AddFriendlyBattleRequestBalloon(
    const GuildFriendlyBattleRequest& request) {
  return Add(_friendlyBattleRequestBalloons, kFriendlyBattleRequestBox, request.RequestUid, request.RequestTime,
             request);
}

GuildRequestBox* MainScene_Social_GuildHome_System::Add(Boxes& boxes, const std::string& templateName, int uid,
                                                        DateTime requestTime, GuildRequestData request) {
  // A uid has one box per kind. Without this, a repeated request would overwrite the map entry and
  // leave the old box in the list with nothing to remove it by.
  Remove(boxes, uid);
  auto* box = G::ResourceManager().Instantiate<GuildRequestBox>(ResourceCategoryType::UiTemplateMainScene, templateName,
                                                                Accessor.Boxes.Get());
  if (!box) return nullptr;
  // New boxes go to the end, which keeps the list oldest first both in Init and for requests that
  // arrive later.
  box->GetNode().SetAsLastSibling();
  // The box gets the request's age by the service clock: made at 12:00 and shown at 12:07, it is 7
  // minutes old.
  box->StartTask(box->SetAsync(std::move(request), Clock::ServiceNow() - requestTime));
  boxes[uid] = box;
  RefreshEmpty();
  return box;
}

void MainScene_Social_GuildHome_System::RefreshEmpty() {
  // Goes by the maps rather than the child nodes, since a destroyed node can stay a child until
  // the end of the frame.
  Accessor.Empty->SetActive(_joinRequestBalloons.empty() && _donationRequestBalloons.empty() &&
                            _friendlyBattleRequestBalloons.empty());
}

void MainScene_Social_GuildHome_System::Remove(Boxes& boxes, int uid) {
  const auto found = boxes.find(uid);
  // An unknown uid is no error, which lets Add call this without looking first.
  if (found == boxes.end()) return;
  if (found->second) found->second->GetNode().Destroy();
  boxes.erase(found);
  RefreshEmpty();
}

void MainScene_Social_GuildHome_System::OnGuildContextChanged(const GuildContextChangedEvent& event) {
  using Panel = MainScene_Social_GuildHome_System;
  // A missing tracker means that kind did not change. One event can carry several, so each is
  // checked on its own.
  if (event.JoinRequestsTracker) {
    Follow(*event.JoinRequestsTracker, &Panel::AddJoinRequestBalloon, &Panel::RemoveJoinRequestBalloon, *this);
  }
  if (event.DonationRequestsTracker) {
    Follow(*event.DonationRequestsTracker, &Panel::AddJoinDonationRequestBalloon, &Panel::RemoveDonationRequestBalloon,
           *this);
    UpdateDonationRequestButton();
  }
  if (event.FriendlyBattleRequestsTracker) {
    Follow(*event.FriendlyBattleRequestsTracker, &Panel::AddFriendlyBattleRequestBalloon,
           &Panel::RemoveFriendlyBattleRequestBalloon, *this);
    UpdateFriendlyBattleButton();
  }
}

// The time of the last request can come after the change set that brings the request itself.
void MainScene_Social_GuildHome_System::OnUserDataChange(const UserDataChangeEvent& event) {
  if (event.UserTracker.Has(&UserData::LastDonationRequestTime)) UpdateDonationRequestButton();
}

void MainScene_Social_GuildHome_System::UpdateDonationRequestButton() {
  PlateButton& button = *Accessor.DonationRequestButton;
  const bool canRequest = UserExtensions::CheckCanRequestDonation(G::Uc());
  button.SetReady(canRequest);
  if (canRequest) {
    // The button takes taps in both states: ready opens the card choice, not ready tells how long
    // is left.
    button.BindOnClick(this, &MainScene_Social_GuildHome_System::OnDonationRequestButtonClicked);
  } else {
    button.BindOnClick(this, &MainScene_Social_GuildHome_System::OnDonationRequestCoolTime);
  }
}

void MainScene_Social_GuildHome_System::OnDonationRequestButtonClicked() {
  G::UiManager().ShowModal("SelectDonationCardDialog", {}, "SFX_PopupAppear").Hidden([](const UiDialogHandle& dialog) {
    const auto cardId = dialog.Result<int>();
    // No result means the dialog was closed without a card, and nothing is sent.
    if (!cardId) return;
    GuildTaskProcessor::ProcessRequestDonation(G::Gc().Guild->GuildId, G::Uid(), *cardId);
  });
}

void MainScene_Social_GuildHome_System::OnDonationRequestCoolTime() {
  // Nothing refreshes the button at the moment the cool time runs out, so it can still be bound to
  // this handler. Such a tap makes the button ready, and the next one opens the dialog.
  if (UserExtensions::CheckCanRequestDonation(G::Uc())) {
    UpdateDonationRequestButton();
    return;
  }
  const TimeSpan remain = UserExtensions::GetRemainTimeToRequestDonation(G::Uc());
  // Whole hours, days included.
  const auto hours = static_cast<int64_t>(remain.Ticks / TimeSpan::kTicksPerHour);
  G::UiManager().ShowMessageBox(MessageCaption::Warning,
                                Nls::Format("카드 요청은 {0}시간마다 요청할 수 있습니다. \n 남은 시간 : {1}시간 {2}분",
                                            GameRule::Data().GuildDonationRequestCoolTime, hours, remain.Minutes()),
                                QuestionType::Ok);
}

void MainScene_Social_GuildHome_System::UpdateFriendlyBattleButton() {
  PlateButton& button = *Accessor.FriendlyBattleButton;
  button.SetButtonStatusAsync(!HasOwnFriendlyBattleRequest(), button.Text.Get());
}

void MainScene_Social_GuildHome_System::OnFriendlyBattleButtonClicked() {
  // Checked again on the tap, so a player with a request already open gets the reason instead of
  // the dialog.
  if (HasOwnFriendlyBattleRequest()) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::GuildFriendlyBattleAlreadyRequested));
  } else {
    G::UiManager().ShowModal("FriendlyBattleDialog", {}, "SFX_PopupAppear");
  }
}

Task GuildFriendlyBattleRequestBox::SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) {
  // This refers into the by-value parameter, which lives in the coroutine's frame, so it stays
  // valid across the wait below. The variant must hold a friendly battle request; std::get throws
  // on another kind.
  const auto& call = std::get<GuildFriendlyBattleRequest>(request);
  const bool isOwn = call.RequestUid == G::Uid();
  // Both buttons stay hidden until the requester is shown. Then exactly one appears: cancel on the
  // player's own call, battle on another member's.
  BattleButton->SetActive(false);
  CancelButton->SetActive(false);
  co_await ProcessShowRequester(call.RequestUid, "{0}님의 친선전 요청", timeSpanFromReceivedTime);
  ShowPlayerText(*Message, call.Message);
  BattleButton->SetActive(!isOwn);
  CancelButton->SetActive(isOwn);
}

void GuildFriendlyBattleRequestBox::OnBattleButtonClick() {
  // The request can be gone from the guild context by the time of the tap; then the player is told
  // that it has expired and nothing is sent.
  if (G::Gc().FriendlyBattleRequests.ContainsKey(RequesterUid())) {
    GuildTaskProcessor::ProcessAcceptGuildFriendlyBattle(RequesterUid());
  } else {
    G::UiManager().ShowSimpleMessageBox(Nls::Str("만료된 친선전입니다."));
  }
}

void GuildFriendlyBattleRequestBox::OnCancelButtonClick() {
  // Needs no uid, since the cancel button shows only on the player's own request.
  GuildTaskProcessor::ProcessCancelFriendlyBattleRequestGuild();
}

}  // namespace velmor

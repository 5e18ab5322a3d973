/*
 * Shows an application to join the guild and carries the reviewer's answer to the server. The box
 * decides by the player's own grade whether its button opens the review or explains why it may
 * not. The review dialog works on its own copy of the applicant's digest, and both answers go
 * through `ProcessAnswer`.
 */
#include "screens/guild/guild_join_request.h"

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/enums/guild.h"
#include "data/rows/levels.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/session/session.h"
#include "screens/social/social_people.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"
#include "ui/widgets/bars/user_levels.h"

namespace velmor {
namespace {

// The lowest grade that may review. Grades are compared as numbers, so the ones above it pass too.
constexpr int16_t kReviewerGrade = static_cast<int16_t>(GuildMemberGrade::CoLeder);

}  // namespace

// The request must be a join request. The button stays hidden until the requester is shown and the
// handler is chosen, so no tap comes too early.
Task GuildJoinRequestBox::SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) {
  _joinRequest = std::get<GuildJoinRequest>(request);
  CheckButton->GetNode().SetActive(false);
  ShowPlayerText(*Message, _joinRequest.RequestMessage);
  co_await ProcessShowRequester(_joinRequest.Uid, "{0}님의 길드 가입 신청", timeSpanFromReceivedTime);
  // Null when the player is not among the members, which counts as no right to review. The grade
  // is read once, so a later promotion shows only when the box is filled again.
  const GuildMember* own = G::Gc().Members.TryGetValue(G::Uid());
  const bool mayReview = own && own->Grade >= kReviewerGrade;
  CheckButton->SetReady(mayReview);
  if (mayReview) {
    CheckButton->BindOnClick(this, &GuildJoinRequestBox::OnGuildJoinRequestCheckButtonClick);
  } else {
    CheckButton->BindOnClick(this, &GuildJoinRequestBox::OnGuildJoinReqeustCanNotExcessButtonClick);
  }
  CheckButton->GetNode().SetActive(true);
}

void GuildJoinRequestBox::OnGuildJoinRequestCheckButtonClick() {
  const auto digest = G::UserDigestCache().Get(_joinRequest.Uid);
  if (!digest) {
    // Without the applicant's digest there is nothing to review them by.
    return G::UiManager().ShowSimpleMessageBox(Nls::Str("요청이 실패했습니다. 다시 시도해 주세요."));
  }
  G::UiManager().ShowPopup("GuildRequestConfirmDialog",
                           GuildRequestConfirmDialog::Argument{*digest, _joinRequest.RequestMessage});
}

void GuildJoinRequestBox::OnGuildJoinReqeustCanNotExcessButtonClick() {
  G::UiManager().ShowSimpleMessageBox(Nls::Str("공동대표 등급 이상 심사할 수 있습니다."));
}

Task GuildRequestConfirmDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  // Kept beyond the showing, as the profile button and the answer need the uid later.
  _userDigestData = argument.UserDigestData;
  const UserDigestData& user = _userDigestData;
  // An application may come without a message, which leaves the text empty.
  Accessor.Message_Text->Text = argument.RequestMessage.value_or("");
  Accessor.Profile_Name->Text = user.Name.value_or("");
  Accessor.Profile_Level->Text = Format("Lv.{0}", user.Level);

  const LevelProgress progress = ProgressInLevel(user.Level, user.Exp);
  Slider& bar = *Accessor.Profile_Exp;
  bar.MaxValue = progress.BarMax();
  bar.SetValue(progress.BarValue());
  // With 30 gained of 100 needed it reads 30 /100. The top level has no next one to count towards.
  Accessor.Profile_Exp_Text->Text =
      progress.IsTop ? Nls::Str("최대") : Format("<color=#61F07EFF>{0}</color> /{1}", progress.Gained, progress.Needed);

  // Both pictures load side by side, and preparation ends only when the group is done.
  AsyncGroupHandle pictures;
  pictures.Add(LoadOtherPlayerIconAsync(*Accessor.Profile_Icon, user.PlayerIconId, user.FacebookUserId));
  pictures.Add(LoadTierIconAsync(*Accessor.Rating_TierIcon, user.TierLevel));
  Accessor.Rating_Score->Text = std::to_string(user.TierRating);
  Accessor.Rating_TierName->Text = TierName(user.TierLevel);
  co_await pictures;
}

void GuildRequestConfirmDialog::OnProfileButtonClick() {
  G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = _userDigestData.Uid});
}

// The answer closes the review whatever the server makes of it; offline nothing was sent, and it stays.
Task GuildRequestConfirmDialog::ProcessAnswer(bool ok) {
  if (G::OfflineMode()) {
    GuildTaskProcessor::ProcessConfirmJoinGuild(_userDigestData.Uid, ok);
    co_return;
  }
  // Waits for the call to end before hiding, but does not read its result.
  co_await GuildTaskProcessor::ProcessConfirmJoinGuild(_userDigestData.Uid, ok);
  Hide();
}

}  // namespace velmor

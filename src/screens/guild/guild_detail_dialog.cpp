/*
 * Shows one guild with its members, and lets the player join, leave or act on a member.
 * ProcessPrepareShow loads the guild and member digests through the caches, then fills three lists
 * that share one index: the sorted digests, _guildMembers and _guildMemberSlots. Clicking a row
 * makes it current, scrolls it into view and opens its option menu. The join, leave and member
 * paths close the dialog once they succeed or are sent. GuildRequestJoinDialog, at the end, writes
 * the request for guilds that admit by approval.
 */
#include "screens/guild/guild_detail_dialog.h"

#include <algorithm>

#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/enums/guild.h"
#include "data/enums/result_code.h"
#include "data/rules/game_rule.h"
#include "engine/animation/tweens.h"
#include "model/guild/guild_context.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/guild_task_processor.h"
#include "screens/guild/guild_member_option_dialog.h"
#include "screens/social/social_people.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"

namespace velmor {
namespace {

constexpr float kRowScrollSeconds = 0.1f;
constexpr float kRowScrollMargin = 10;

std::string JoinTypeText(uint8_t joinType) {
  const auto value = static_cast<GuildJoinType>(joinType);
  // The type arrives as a raw byte, so a value outside the enum yields an empty text instead of a
  // lookup.
  return IsDefined(value) ? Nls::Str(value) : std::string();
}

// An id below 1 means no guild; without the first test, a player in no guild would match a digest
// whose id is 0.
bool IsOwnGuild(int guildId) { return guildId >= 1 && guildId == G::Uc().User->GuildId; }

}  // namespace

std::vector<UserDigestData> GuildDetailDialog::OrderByRating(std::vector<UserDigestData> members) {
  // Highest rating first, and stable: 1200, 1500, 1200 becomes 1500 and then the two 1200s in the
  // order they came.
  std::ranges::stable_sort(members, std::greater(), &UserDigestData::TierRating);
  return members;
}

Task GuildDetailDialog::ProcessPrepareShow(std::any param) {
  const Argument argument = ArgumentOf<Argument>(param);
  // What an earlier showing left is dropped before the first wait, so nothing can act on old rows
  // while the new guild loads.
  _currentIndex = -1;
  _guildMemberSlots.clear();
  // The texts stay hidden until BuildGuildMemberSlots has filled the rows and turns them on again.
  SetActiveGuildInfo(false);

  co_await G::GuildDigestCache().Ensure(argument.GuildId, true);
  std::vector<int> uids;
  uids.reserve(argument.GuildMembers.size());
  for (const GuildMemberDigest& member : argument.GuildMembers) uids.push_back(member.Uid);
  // All members are requested in one call, so that the Get calls below can read them from the
  // cache.
  co_await G::UserDigestCache().Ensure(uids);

  const auto guild = G::GuildDigestCache().Get(argument.GuildId);
  if (!guild) {
    // Dissolved while the player looked, most likely.
    G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::GuildNotExist));
    Hide();
    co_return;
  }
  _guildDigestData = *guild;

  std::vector<UserDigestData> known;
  for (const GuildMemberDigest& member : argument.GuildMembers) {
    // A member whose digest could not be had gets no row and is left out of the totals too.
    if (const auto digest = G::UserDigestCache().Get(member.Uid)) known.push_back(*digest);
  }
  known = OrderByRating(std::move(known));
  _guildMembers.clear();
  for (const UserDigestData& digest : known) {
    // _guildMembers is rebuilt in rating order to match `known`, since a row's index is used in
    // both. The search finds an entry because each digest was fetched with a uid from this same
    // list.
    _guildMembers.push_back(*std::ranges::find(argument.GuildMembers, digest.Uid, &GuildMemberDigest::Uid));
  }
  const auto own = std::ranges::find(_guildMembers, G::Uid(), &GuildMemberDigest::Uid);
  // A viewer who is not among the listed members is no leader.
  _isLeader = own != _guildMembers.end() && own->Grade == static_cast<int16_t>(GuildMemberGrade::Leader);

  InitLeaveButton();
  // This reads _isLeader, and the later steps read _guildMembers, so both must be set by now.
  InitJoinButton();
  AsyncGroupHandle pictures = InitGuildInfo();
  pictures.Add(InitGuildState());
  pictures.Add(BuildGuildMemberSlots(known));
  // The picture loads were started together and are awaited as a group, so the preparation ends
  // when the icon, the flag and the rows are ready.
  co_await pictures;
}

void GuildDetailDialog::OnHide() {
  for (const Ref<GuildMemberSlot>& slot : _guildMemberSlots) {
    if (slot) slot->SetSlotGlow(false);
  }
}

void GuildDetailDialog::SetActiveGuildInfo(bool active) {
  Accessor.GuildName->SetActive(active);
  Accessor.Desc->SetActive(active);
  Accessor.Info->SetActive(active);
}

void GuildDetailDialog::InitLeaveButton() {
  const bool isOwn = IsOwnGuild(_guildDigestData.GuildId);
  Accessor.LeaveButton->GetNode().SetActive(isOwn);
  Accessor.LeaveButton_Text->Text = Nls::Str(_guildDigestData.LeaderUid == G::Uid() ? "길드 해산" : "길드 탈퇴");
}

void GuildDetailDialog::InitJoinButton() {
  const auto& user = *G::Uc().User;
  const auto joinType = static_cast<GuildJoinType>(_guildDigestData.JoinType);
  // A player already in a guild, or below the limit, sees no button: with a limit of 5, tier 4
  // fails and tier 5 passes. Join types other than the two named here hide it as well.
  const bool canJoin = user.GuildId == 0 && user.TierLevel >= _guildDigestData.LimitTier &&
                       (joinType == GuildJoinType::None || joinType == GuildJoinType::Request);
  Accessor.JoinButton->GetNode().SetActive(canJoin);
  Accessor.JoinButton_Text->Text = Nls::Str(joinType == GuildJoinType::Request ? "가입 요청" : "길드 가입");
  Accessor.ChangeIconButton->GetNode().SetActive(_isLeader);
}

AsyncGroupHandle GuildDetailDialog::InitGuildInfo() {
  AsyncGroupHandle pictures;
  pictures.Add(LoadGuildIconAsync(*Accessor.GuildName_Icon, _guildDigestData.IconIndex));
  Accessor.GuildName_Name->Text = _guildDigestData.Name.value_or("");
  Accessor.GuildName_MemberCount->Text =
      Nls::Str("길드원") +
      Format(" <color=#C9BAA3FF>{0}/{1}</color>", _guildDigestData.MemberCount, GameRule::Data().GuildMemberCountMax);
  Accessor.Desc_Text->Text = _guildDigestData.Desc.value_or("");
  return pictures;
}

AsyncGroupHandle GuildDetailDialog::InitGuildState() {
  AsyncGroupHandle pictures;
  Accessor.Info_Leader->Text = CachedName(_guildDigestData.LeaderUid);
  Accessor.Info_JoinType->Text = JoinTypeText(_guildDigestData.JoinType);
  Accessor.Info_LimitTier->Text = TierName(_guildDigestData.LimitTier);
  pictures.Add(LoadFlagAsync(*Accessor.Info_Flag, static_cast<LocaleCode>(_guildDigestData.Locale)));
  int weekly = 0;
  for (const GuildMemberDigest& member : _guildMembers) weekly += member.WeeklyDonationScore;
  Accessor.Info_WeeklyDonation->Text = std::to_string(weekly);
  return pictures;
}

AsyncGroupHandle GuildDetailDialog::BuildGuildMemberSlots(const std::vector<UserDigestData>& userDigests) {
  std::vector<int16_t> ratings;
  ratings.reserve(userDigests.size());
  for (const UserDigestData& member : userDigests) ratings.push_back(member.TierRating);
  // The guild's rating is worked out from the members' tier ratings, not read from the digest.
  Accessor.Info_Rating->Text = std::to_string(GuildExtensions::GuildRating(ratings));
  _guildMemberSlots = RebuildRows<GuildMemberSlot>(*Accessor.MemberSlots, "GuildMemberSlot", userDigests.size());
  AsyncGroupHandle pictures;
  for (size_t i = 0; i < userDigests.size(); ++i) {
    // The same `i` picks the digest, the guild entry and the row. The rank shown starts at 1,
    // while the click handler gets the index from 0.
    const GuildMemberDigest& member = _guildMembers[i];
    pictures.Add(_guildMemberSlots[i]->SetAsync(userDigests[i], static_cast<int>(i) + 1, member.Grade,
                                                member.WeeklyDonationScore));
    _guildMemberSlots[i]->BindOnClick(this, &GuildDetailDialog::OnSlotClick, static_cast<int>(i));
  }
  SetActiveGuildInfo(true);
  return pictures;
}

void GuildDetailDialog::OnSlotClick(int index) {
  const auto top = G::UiManager().GetLastModalHandle();
  // When this dialog is not the last modal, a click on the current row only clears the choice and
  // opens no second menu.
  if ((!top || *top != Handle()) && index == _currentIndex) {
    _currentIndex = -1;
    return;
  }
  // The index may be -1, for no row, so it is checked before the old glow is put out.
  if (_currentIndex >= 0 && _currentIndex < std::ssize(_guildMemberSlots)) {
    _guildMemberSlots[_currentIndex]->SetSlotGlow(false);
  }
  _guildMemberSlots[index]->SetSlotGlow(true);
  _currentIndex = index;
  ScrollIntoView(index);
}

// A row that the list cuts off slides fully into sight before its menu opens beside it.
void GuildDetailDialog::ScrollIntoView(int index) {
  // A scroll still under way for an earlier click is stopped, so that it neither fights this one
  // nor opens its own menu.
  _scrollTween.Kill();
  ScrollView& list = *Accessor.GuildMember;
  const Node& view = list.GetNode();
  const Node& row = _guildMemberSlots[index]->GetNode();
  // Slack is how far the content can travel. It turns a distance into the list's position from 0
  // to 1.
  const float slack = Accessor.MemberSlots->Size().y - view.Size().y;
  const float rowMiddle = view.WorldToLocal(row.Position()).y;
  const float above = rowMiddle + row.Size().y / 2 - view.LocalRect().YMax();
  const float below = view.LocalRect().Y - (rowMiddle - row.Size().y / 2);
  // Positive moves towards the top. With content of 900 and a view of 400 the slack is 500: a row
  // cut by 40 at the top gives a shift of 50 and adds 0.1, and one cut by 15 at the bottom gives
  // -25 and takes away 0.05.
  const float shift = above > 0 ? above + kRowScrollMargin : below > 0 ? -(below + kRowScrollMargin) : 0;
  // A list that cannot scroll, or a row already in full view, opens the menu at once; this also
  // keeps the division below from dividing by zero.
  if (slack <= 0 || shift == 0) return ShowMemberOptionDialog(index);
  const float target = std::clamp(list.VerticalNormalizedPosition() + shift / slack, 0.0f, 1.0f);
  // The menu waits for the end of the scroll because ShowMemberOptionDialog reads the row's
  // position, which is still changing until then.
  _scrollTween =
      Tweens::Number(*this, list.VerticalNormalizedPosition(), target, kRowScrollSeconds, [&list](float position) {
        list.SetVerticalNormalizedPosition(position);
      }).OnComplete(this, [this, index] { ShowMemberOptionDialog(index); });
}

void GuildDetailDialog::ShowMemberOptionDialog(int index) {
  // The callbacks keep this reference rather than the index, since the rows may have been rebuilt
  // by the time the menu closes.
  const Ref<GuildMemberSlot> slot = _guildMemberSlots[index];
  GuildMemberOptionDialog::Argument argument{
      .Gid = _guildDigestData.GuildId,
      .MemberDigest = _guildMembers[index],
      .DialogHeight = Contents->Size().y,
      .SlotPosition = slot->GetNode().Position(),
      .CompleteAction = WeakCallback(this, [this] { Hide(); }),
  };
  G::UiManager()
      .ShowPopup("GuildMemberOptionDialog", std::move(argument))
      .BeforeHidden(this,
                    [this, slot] {
                      if (slot) slot->SetSlotGlow(false);
                      // With no row current, the next click on the same row opens the menu again.
                      _currentIndex = -1;
                    })
      .Hidden(this, [this](const UiDialogHandle& options) {
        if (options.Result<ResultCode>() == ResultCode::Ok) Hide();
      });
}

void GuildDetailDialog::OnJoinButtonClicked() {
  if (G::Uc().User->GuildId > 0) {
    return G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::GuildAlreadyJoined));
  }
  switch (static_cast<GuildJoinType>(_guildDigestData.JoinType)) {
    case GuildJoinType::None:
      GuildTaskProcessor::ProcessJoinOpenGuild(_guildDigestData.GuildId, G::Uid());
      // An open guild needs no answer from its leader, so the dialog closes without waiting for
      // the result.
      Hide();
      break;
    case GuildJoinType::Request:
      G::UiManager()
          .ShowPopup("GuildRequestJoinDialog", GuildRequestJoinDialog::Argument{_guildDigestData})
          .Hidden(this, [this](const UiDialogHandle& request) {
            // Backing out of the request leaves the guild's details open.
            if (request.Result<ResultCode>() == ResultCode::Ok) Hide();
          });
      break;
    default:
      break;
  }
}

void GuildDetailDialog::OnLeaveButtonClicked() { StartTask(ProcessLeave()); }

Task GuildDetailDialog::ProcessLeave() {
  UiManager& ui = G::UiManager();
  if (G::Uc().User->GuildId < 1) {
    co_await ui.ShowMessageBox(MessageCaption::Warning, Nls::Str("가입한 길드가 없습니다."), QuestionType::Ok)
        .WaitForHide();
    Hide();
    co_return;
  }
  const auto box = ui.ShowMessageBox(MessageCaption::Warning,
                                     Nls::Str(_isLeader ? "정말 해산하시겠습니까?." : "정말 탈퇴하시겠습니까?."),
                                     QuestionType::OkCancel);
  // Anything but Ok, including cancelling, leaves the guild untouched and this dialog open.
  if (co_await box.WaitForResult<QuestionResult>() != QuestionResult::Ok) co_return;
  // If the request fails the dialog stays, so the player can try again.
  if (co_await GuildTaskProcessor::ProcessLeaveGuild()) Hide();
}

void GuildDetailDialog::OnChangeIconButtonClicked() {
  if (!_isLeader) return;
  // Only shown here: the settings are where an emblem is saved.
  G::UiManager().ShowPopup("SelectGuildIconDialog").Hidden(this, [this](const UiDialogHandle& chooser) {
    // Closing the chooser without a result keeps the current picture.
    if (const auto icon = chooser.Result<int>()) LoadGuildIconAsync(*Accessor.GuildName_Icon, icon);
  });
}

void GuildRequestJoinDialog::OnShow(const std::any& param) {
  // The digest is kept because the request button needs the guild's id after this call has
  // returned.
  _guild = ArgumentOf<Argument>(param).GuildDigestData;
  Accessor.GuildName->Text = _guild.Name.value_or("");
  Accessor.InputField->SetText("");
}

void GuildRequestJoinDialog::OnRequestButtonClick() {
  // A request already pending for this guild is not sent twice; the player is told instead.
  if (G::Gc().UserJoinRequests.ContainsKey(_guild.GuildId)) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::GuildAlreadyJoinRequested));
  } else {
    GuildTaskProcessor::ProcessRequestJoinGuild(_guild.GuildId, Accessor.InputField->Text());
  }
  // Ok is returned on both branches, so the detail dialog that opened this one closes as well,
  // even when no new request went out.
  Hide(ResultCode::Ok);
}

}  // namespace velmor

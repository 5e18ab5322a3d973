#include "screens/guild/guild_member_option_dialog.h"

#include "core/locale/nls.h"
#include "data/enums/guild.h"
#include "data/enums/result_code.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "net/requests/families/guild_task_processor.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr int16_t kElder = static_cast<int16_t>(GuildMemberGrade::Elder);
constexpr int16_t kCoLeader = static_cast<int16_t>(GuildMemberGrade::CoLeder);
// From the row's middle to the menu's edge.
constexpr float kGap = 40;
// From the panel's top to the middle of its first button.
constexpr float kFirstButtonY = 40;
// What the panel has beyond its buttons' rows.
constexpr float kPanelPadding = 10;
// The height of a row when there is no button to measure.
constexpr float kRowHeight = 60;

Task ProcessConfirm(std::string question, std::function<void()> onOk) {
  const auto box = G::UiManager().ShowMessageBox(MessageCaption::Warning, std::move(question), QuestionType::OkCancel);
  if (co_await box.WaitForResult<QuestionResult>() == QuestionResult::Ok) onOk();
}

Task ProcessKick(int uid, std::function<void()> after) {
  if (co_await GuildTaskProcessor::ProcessKickGuildMember(uid) && after) after();
}

}  // namespace

std::vector<int> GuildMemberOptionDialog::ChooseButtons(int gid, const GuildMemberDigest& member) {
  const GuildMember* own = G::Uc().User->GuildId == gid ? G::Gc().Members.TryGetValue(G::Uid()) : nullptr;
  const int16_t grade = own ? own->Grade : int16_t{0};
  if (!own || member.Uid == G::Uid() || grade < kElder) return {0, -1, -1, -1};
  if (grade == kElder) return {0, -1, -1, 1};
  if (member.Grade >= grade) return {0, -1, -1, -1};
  if (member.Grade < kElder) return {0, 1, -1, 2};
  return {0, 1, 2, 3};
}

Task GuildMemberOptionDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  _guildId = argument.Gid;
  _memberDigest = argument.MemberDigest;
  _completeAction = argument.CompleteAction;
  SetButtonOrder(ChooseButtons(_guildId, _memberDigest));
  PlaceBeside(argument.SlotPosition, argument.DialogHeight);
  co_return;
}

// A place's number only says whether the button shows: they keep their order.
void GuildMemberOptionDialog::SetButtonOrder(const std::vector<int>& indexArr) {
  const float rowHeight = Buttons.empty() ? kRowHeight : Buttons.front()->GetNode().Size().y;
  int shown = 0;
  for (size_t i = 0; i < Buttons.size(); ++i) {
    Node& button = Buttons[i]->GetNode();
    const bool isShown = i < indexArr.size() && indexArr[i] != -1;
    button.SetActive(isShown);
    if (!isShown) continue;
    button.SetAnchoredPosition3D(Vec3(0, -kFirstButtonY - rowHeight * static_cast<float>(shown), 0));
    ++shown;
  }
  Contents->SetSize(Vec2(Contents->Size().x, rowHeight * static_cast<float>(shown) + kPanelPadding));
}

// The panel hangs from its top: below the row, or above it when it would reach past the bottom of the caller's panel.
void GuildMemberOptionDialog::PlaceBeside(Vec3 slotPosition, float dialogHeight) {
  const Vec2 row = Vec2(GetNode().WorldToLocal(slotPosition));
  const float height = Contents->Size().y;
  const bool above = dialogHeight * 0.5f - (height - row.y) < 0;
  Contents->SetLocalPosition(Vec3(row.x, above ? row.y + height + kGap : row.y - kGap, 0));
}

void GuildMemberOptionDialog::OnProfileButtonClick() {
  G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = _memberDigest.Uid});
  Hide();
}

void GuildMemberOptionDialog::OnPromoteButtonClick() {
  if (_memberDigest.Grade != kCoLeader) {
    SetMemberGrade(static_cast<int16_t>(_memberDigest.Grade + 1));
    return Hide(ResultCode::Ok);
  }
  // Handing over the guild: the detail closes at once, without waiting for the answer.
  G::AppTasks().Start(ProcessConfirm(
      Nls::Str("길드장을 위임하시겠습니까?"), [gid = _guildId, uid = _memberDigest.Uid, done = _completeAction] {
        GuildTaskProcessor::ProcessSetMemberGrade(gid, uid, static_cast<int16_t>(GuildMemberGrade::Leader));
        if (done) done();
      }));
  Hide();
}

void GuildMemberOptionDialog::OnDemoteButtonClick() {
  SetMemberGrade(static_cast<int16_t>(_memberDigest.Grade - 1));
  Hide(ResultCode::Ok);
}

void GuildMemberOptionDialog::OnKickButtonClick() {
  G::AppTasks().Start(ProcessConfirm(
      Nls::Str("정말 강퇴하시겠습니까?"),
      [uid = _memberDigest.Uid, done = _completeAction] { G::AppTasks().Start(ProcessKick(uid, done)); }));
  Hide();
}

void GuildMemberOptionDialog::SetMemberGrade(int16_t grade) {
  GuildTaskProcessor::ProcessSetMemberGrade(_guildId, _memberDigest.Uid, grade);
}

}  // namespace velmor

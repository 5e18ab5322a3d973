#include "screens/guild/guild_member_option_dialog.h"

#include "core/locale/nls.h"
#include "data/enums/guild.h"
#include "data/enums/result_code.h"
#include "engine/canvas/layout/layout_queue.h"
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
// Between the row and the menu.
constexpr float kGap = 40;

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
  PlaceBeside(argument.SlotPosition);
  co_return;
}

void GuildMemberOptionDialog::SetButtonOrder(const std::vector<int>& indexArr) {
  for (size_t i = 0; i < Buttons.size(); ++i) {
    Buttons[i]->GetNode().SetActive(i < indexArr.size() && indexArr[i] != -1);
  }
  RebuildLayout(*Contents);
}

// Below the row, unless the menu would run off the bottom of the screen.
void GuildMemberOptionDialog::PlaceBeside(Vec3 slotPosition) {
  const Vec2 row = Vec2(GetNode().WorldToLocal(slotPosition));
  const float height = Contents->Size().y;
  const float bottom = -GetNode().Size().y / 2;
  const float below = row.y - kGap - height / 2;
  const float y = below - height / 2 < bottom ? row.y + kGap + height / 2 : below;
  Contents->SetLocalPosition(Vec3(row.x, y, 0));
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

#include "battle_ui/replay/log/battle_log_dialog.h"

#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/replay/log/battle_log_slot.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/templates/template_library.h"
#include "model/player_state.h"

namespace velmor {
namespace {

constexpr size_t kSlotsInView = 3;
constexpr float kTimeRefreshSeconds = 1;

bool CanBeShown(const BattleRecord& record) {
  return FindTeam(record.TeamDatas, G::Uid()) && FindOpponent(record.TeamDatas, G::Uid());
}

}  // namespace

Task BattleLogDialog::ProcessPrepareShow(std::any) {
  std::ranges::copy_if(G::BattleRecordContext().BattleRecords, std::back_inserter(_battleRecords), CanBeShown);
  std::ranges::stable_sort(_battleRecords, std::greater{}, &BattleRecord::StartTime);
  Empty->SetActive(_battleRecords.empty());

  AsyncGroupHandle pictures;
  while (_slotInstances.size() < std::min(kSlotsInView, _battleRecords.size())) pictures.Add(AddNextSlot());
  co_await pictures;
  ScrollRect->SetVerticalNormalizedPosition(1);
}

AsyncGroupHandle BattleLogDialog::AddNextSlot() {
  const BattleRecord& record = _battleRecords[_slotInstances.size()];
  auto& slot = G::Templates().Instantiate<BattleLogSlot>("UiTemplateMainScene/BattleLogSlot", Slots.Get());
  _slotInstances.push_back(&slot);
  return slot.SetAsync(record);
}

Task BattleLogDialog::SetRemainSlots() {
  for (; _slotInstances.size() < _battleRecords.size(); co_await NextFrame{}) AddNextSlot();
}

void BattleLogDialog::OnHide() {
  DestroyChildAll(*Slots);
  _slotInstances.clear();
  _battleRecords.clear();
}

void BattleLogDialog::OnFrame() {
  if (_tickTimer.Active()) return;
  _tickTimer.Start(kTimeRefreshSeconds);
  for (const Ref<BattleLogSlot>& slot : _slotInstances) slot->UpdateTimeAgoUi();
}

}  // namespace velmor

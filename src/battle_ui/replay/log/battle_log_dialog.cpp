/*
 * Lists the player's recorded battles and keeps their age texts current while the dialog is open.
 * Preparing the dialog filters and sorts the records, makes an inactive row for each and fills the
 * first few; the end of the show animation fills the rest. Records and rows are parallel lists, so
 * an index means the same battle in both, and hiding the dialog empties both together.
 */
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

// The rows in view.
constexpr size_t kFirstBatchCount = 3;
constexpr float kTimeRefreshSeconds = 1;

// BattleLogSlot::SetAsync needs the player's own team and an opponent's, so a record that lacks
// either is left out here.
bool CanBeShown(const BattleRecord& record) {
  return FindTeam(record.TeamDatas, G::Uid()) && FindOpponent(record.TeamDatas, G::Uid());
}

}  // namespace

Task BattleLogDialog::ProcessPrepareShow(std::any) {
  DestroyChildAll(*Slots);
  _slotInstances.clear();
  _battleRecords.clear();
  std::ranges::copy_if(G::BattleRecordContext().BattleRecords, std::back_inserter(_battleRecords), CanBeShown);
  std::ranges::stable_sort(_battleRecords, std::greater{}, &BattleRecord::StartTime);
  Empty->SetActive(_battleRecords.empty());

  for (size_t i = 0; i < _battleRecords.size(); ++i) {
    auto& slot = G::Templates().Instantiate<BattleLogSlot>("UiTemplateMainScene/BattleLogSlot", Slots.Get());
    // A row stays inactive until FillSlots gives it a record; OnFrame passes over inactive rows,
    // which have no start time to show yet.
    slot.SetActive(false);
    _slotInstances.push_back(&slot);
  }
  _loadStartIndex = 0;
  _loadCount = std::min(kFirstBatchCount, _battleRecords.size());
  co_await FillSlots(_loadStartIndex, _loadCount);
  ScrollRect->SetVerticalNormalizedPosition(1);
}

AsyncGroupHandle BattleLogDialog::FillSlots(size_t start, size_t count) {
  AsyncGroupHandle pictures;
  for (size_t i = start; i < start + count; ++i) {
    _slotInstances[i]->SetActive(true);
    pictures.Add(_slotInstances[i]->SetAsync(_battleRecords[i]));
  }
  return pictures;
}

void BattleLogDialog::SetRemainSlots() {
  // Here _loadCount still holds the size of the first batch. With 10 battles that is 3, so 7 rows
  // from index 3 follow; with 2 battles nothing is left and the fill is skipped.
  _loadStartIndex = _loadCount;
  _loadCount = _battleRecords.size() - _loadStartIndex;
  if (_loadCount > 0) FillSlots(_loadStartIndex, _loadCount);
}

void BattleLogDialog::OnHide() {
  DestroyChildAll(*Slots);
  _slotInstances.clear();
  _battleRecords.clear();
}

void BattleLogDialog::OnFrame() {
  if (_tickTimer.Active()) return;
  _tickTimer.Start(kTimeRefreshSeconds);
  for (const Ref<BattleLogSlot>& slot : _slotInstances) {
    if (slot->GetNode().ActiveSelf()) slot->UpdateTimeAgoUi();
  }
}

}  // namespace velmor

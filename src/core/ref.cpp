#include "core/ref.h"

#include <deque>

namespace velmor {

// Slots are reused but never freed, so a stale handle can always read its generation.
struct Referable::SlotTable {
  // Never destroyed: objects with static storage may expire their references during exit.
  static SlotTable& Instance() {
    static auto& table = *new SlotTable;
    return table;
  }

  std::deque<Slot> Slots;
  Slot* FirstFree = nullptr;
};

Referable::Slot* Referable::AcquireSlot() const {
  if (_slot) return _slot;
  SlotTable& table = SlotTable::Instance();
  if (!table.FirstFree) return _slot = &table.Slots.emplace_back();
  _slot = table.FirstFree;
  table.FirstFree = _slot->NextFree;
  return _slot;
}

void Referable::ExpireRefs() const {
  if (!_slot) return;
  SlotTable& table = SlotTable::Instance();
  ++_slot->Generation;
  _slot->NextFree = table.FirstFree;
  table.FirstFree = _slot;
  _slot = nullptr;
}

}  // namespace velmor

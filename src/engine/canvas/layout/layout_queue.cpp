#include "engine/canvas/layout/layout_queue.h"

#include <ranges>

namespace velmor {
namespace {

// Far more than any real nesting needs; it only ends layouts that contradict each other.
constexpr int kMostPasses = 16;

// Parents come before their children in the list, and sizes mostly travel upwards.
void SettleAll(const std::vector<Arranger*>& arrangers) {
  bool changed = true;
  for (int pass = 0; changed && pass < kMostPasses; ++pass) {
    changed = false;
    for (Arranger* arranger : arrangers | std::views::reverse) {
      if (!arranger->NeedsArranging()) continue;
      arranger->Arrange();
      changed = true;
    }
  }
}

}  // namespace

void LayoutQueue::Settle() const { SettleAll(_arrangers); }

void RebuildLayout(Node& root) {
  std::vector<Arranger*> arrangers = root.GetComponentsInChildren<Arranger>();
  std::erase_if(arrangers, [](Arranger* arranger) { return !dynamic_cast<Component*>(arranger)->Enabled(); });
  for (Arranger* arranger : arrangers | std::views::reverse) arranger->Arrange();
  SettleAll(arrangers);
}

}  // namespace velmor

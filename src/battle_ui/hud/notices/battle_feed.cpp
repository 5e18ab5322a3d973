/*
 * Notices wait in a queue and reach the screen one by one from the fixed step, spaced by a gate
 * timer. Showing one takes an entry from the pool or instantiates it, moves the older ones down
 * and starts its life timer. A leaving entry is dropped from the shown list at once but joins the
 * pool when its slide ends.
 */
#include "battle_ui/hud/notices/battle_feed.h"

#include "engine/animation/tweens.h"
#include "engine/scene/hierarchy.h"
#include "resources/resource_manager.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

// Beside the new one.
constexpr size_t kMaxOlderEntries = 5;
constexpr float kLifeSeconds = 20;
constexpr float kEnterSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kRowHeight = 45;
constexpr float kEntryScale = 0.9f;
constexpr float kLeaveWidths = 1.5f;

}  // namespace

void BattleFeed::Clear() {
  _waiting.clear();
  _shown.clear();
  _pool.clear();
  _gate.Stop();
  DestroyChildAll(GetNode());
}

void BattleFeed::OnFixedStep() {
  if (_waiting.empty() || _gate.Active()) return;
  // The gate lasts as long as the slide-in, so a burst of notices enters one after another.
  _gate.Start(kEnterSeconds);
  const BattleNoticeData data = std::move(_waiting.front());
  _waiting.pop_front();
  Show(data);
}

void BattleFeed::Show(const BattleNoticeData& data) {
  BattleNotice* entry = TakeEntry();
  if (!entry) return;
  MakeRoom();
  _shown.push_front(entry);
  entry->Set(data);

  Node& node = entry->GetNode();
  node.SetActive(true);
  node.SetLocalScale(kEntryScale);
  node.SetAnchoredPosition({Outward * kEntryScale * node.Size().x, 0});
  Tweens::AnchoredMoveX(node, 0, kEnterSeconds).SetEase(Ease::InOutElastic);
  node.GetOrAddComponent<CallBackTimer>().StartTimer(kLifeSeconds, this, [this, entry] { Retire(*entry); });
}

BattleNotice* BattleFeed::TakeEntry() {
  if (_pool.empty())
    return G::ResourceManager().Instantiate<BattleNotice>(ResourceCategoryType::UiTemplateGameScene, EntryTemplate,
                                                          &GetNode());
  BattleNotice* entry = _pool.front();
  _pool.pop_front();
  return entry;
}

// Runs before the new entry is listed, so six can be on show. Three older ones go to y -45, -90
// and -135, which leaves 0 to the newcomer.
void BattleFeed::MakeRoom() {
  while (_shown.size() > kMaxOlderEntries) Retire(*_shown.back());
  float y = 0;
  for (BattleNotice* entry : _shown) Tweens::AnchoredMoveY(entry->GetNode(), y -= kRowHeight, kEnterSeconds);
}

void BattleFeed::Retire(BattleNotice& entry) {
  // Both the life timer and MakeRoom can retire an entry. The later call finds it gone and stops,
  // so it does not enter the pool twice.
  if (std::erase(_shown, &entry) == 0) return;
  Node& node = entry.GetNode();
  Tweens::AnchoredMoveX(node, Outward * kLeaveWidths * node.Size().x, kLeaveSeconds)
      .SetEase(Ease::OutQuart)
      // Stopped half-way, it is back in the pool all the same, rather than left on the screen and never used again.
      .OnKill(this, [this, entry = Ref<BattleNotice>(&entry)] {
        // Clear destroys the nodes, and a destroyed entry must not return to the pool.
        if (!entry || entry->GetNode().IsDestroyed()) return;
        entry->SetActive(false);
        _pool.push_back(entry.Get());
      });
}

}  // namespace velmor

#include "battle_ui/visuals/effects/effect_manager.h"

#include "core/tasks/waits.h"
#include "core/time/active_ticker.h"
#include "engine/scene/engine.h"
#include "resources/pools/pool_mananger.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor::EffectManager {
namespace {

// Trails and particles start when they are enabled, so an effect is placed first.
PooledRef SpawnInactive(const std::string& name, Vec3 localPosition, Node* parent) {
  const PooledRef effect = G::PoolMananger().TrySpawn({ResourceCategoryType::Effect, name}, parent, false);
  if (!effect) return {};
  effect->SetLocalPosition(localPosition);
  effect->SetLocalEulerAngles({});
  effect->SetLocalScale(1);
  // It may have gone back early the last time.
  if (auto* timer = effect->GetComponent<CallBackTimer>()) timer->StopTimer();
  return effect;
}

// The delay is counted on the real clock, which a replay played faster does not hurry.
Task ProcessShowLater(PooledRef effect, float duration, float delay) {
  for (const ActiveTicker countdown(delay); countdown.Active();) co_await WaitForFixedStep{};
  if (!effect) co_return;
  effect->SetActive(true);
  DespawnAfter(effect, duration);
}

}  // namespace

PooledRef SpawnEffect(const std::string& name, Vec3 localPosition, Node* parent) {
  const PooledRef effect = SpawnInactive(name, localPosition, parent);
  if (effect) effect->SetActive(true);
  return effect;
}

void DespawnAfter(PooledRef effect, float seconds) {
  if (effect) effect->GetOrAddComponent<CallBackTimer>().StartTimer(seconds, [effect](Node&) { effect.Despawn(); });
}

PooledRef ShowEffect(const std::string& name, Vec3 position, float duration) {
  const PooledRef effect = SpawnEffect(name, position);
  DespawnAfter(effect, duration);
  return effect;
}

void ShowEffectAsync(const std::string& name, Vec3 position, float duration, float delay) {
  if (delay > 0) {
    G::AppTasks().Start(ProcessShowLater(SpawnInactive(name, position, nullptr), duration, delay));
  } else {
    ShowEffect(name, position, duration);
  }
}

PooledRef AttachEffect(const std::string& name, Node& parent, Vec3 localPosition, float duration) {
  const PooledRef effect = SpawnEffect(name, localPosition, &parent);
  DespawnAfter(effect, duration);
  return effect;
}

}  // namespace velmor::EffectManager

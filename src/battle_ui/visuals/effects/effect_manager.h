// Shows the pooled effects of the battlefield for a fixed time. An effect whose template is missing is logged and not
// shown. The root of an effect's template has no pose of its own, since whoever shows it sets that.
#pragma once

#include <string>

#include "core/math/vector.h"
#include "resources/pools/spawn_pool.h"

namespace velmor::EffectManager {

// Stays until the caller despawns it. It has scale 1 and no rotation, under `parent` or in the world.
PooledRef SpawnEffect(const std::string& name, Vec3 localPosition, Node* parent = nullptr);
// Sends it back to its pool after that time, which stands still while a replay is paused.
void DespawnAfter(PooledRef effect, float seconds);

PooledRef ShowEffect(const std::string& name, Vec3 position, float duration);
void ShowEffectAsync(const std::string& name, Vec3 position, float duration, float delay);
PooledRef AttachEffect(const std::string& name, Node& parent, Vec3 localPosition, float duration);

}  // namespace velmor::EffectManager

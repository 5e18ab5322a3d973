#pragma once

#include "core/records/enum_table.h"

// The looks that a unit's body can take on. The battle only switches them on and off; the screen decides what each
// looks like and which one shows when several are on.
namespace velmor {

VELMOR_FLAGS(ShaderTypeFlag, int, None = 0, SpawnReady = 1, Default = 2, ActiveSkill = 4, SpawnSkill = 8,
             InActivate = 16, Frozen = 32, Stoned = 64, PowerUp = 128, Cold = 256, Decay = 512, Poisoning = 1024,
             Immortal = 2048, Invincible = 4096, Hidden = 8192, Targeted = 16384, Hit = 32768, Paused = 65536,
             Dead = 131072);

// The ones a buff may ask for.
VELMOR_FLAGS(ShaderTypeFlagForBuffSystem, int, None = 0, Decay = 1, Poisoning = 2, Cold = 4, PowerUp = 8);

// `None` for a combination.
constexpr ShaderTypeFlag ToShaderTypeFlag(ShaderTypeFlagForBuffSystem flag) {
  switch (flag) {
    case ShaderTypeFlagForBuffSystem::Decay:
      return ShaderTypeFlag::Decay;
    case ShaderTypeFlagForBuffSystem::Poisoning:
      return ShaderTypeFlag::Poisoning;
    case ShaderTypeFlagForBuffSystem::Cold:
      return ShaderTypeFlag::Cold;
    case ShaderTypeFlagForBuffSystem::PowerUp:
      return ShaderTypeFlag::PowerUp;
    default:
      return ShaderTypeFlag::None;
  }
}

}  // namespace velmor

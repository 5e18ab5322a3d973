/*
 * Keeps a unit's states as bits in one number and rebuilds the model's material from them. Two
 * orders are at work: the numeric value of a flag decides whether a change is applied at once, and
 * the row order of kLooks decides which state is seen. A look is built on a copy of the material
 * saved by Init, so the tint, outline and shader of the one before do not linger. A dead unit
 * dissolves instead of taking a look.
 */
#include "battle_ui/visuals/bodies/shader_system.h"

#include <optional>

#include "engine/animation/tweens.h"

namespace velmor {
namespace {

using enum ShaderTypeFlag;

constexpr float kStateOutline = 3.5f;
constexpr float kCharSeconds = 1.5f;
constexpr Color kActiveSkillOutline = Color::FromBytes(255, 200, 20);
constexpr Color kDark = Color::FromBytes(20, 20, 20);

struct Look {
  ShaderTypeFlag Flag;
  // Without an outline colour the unit looks like itself. Otherwise no tint is its own, and no brightness is no change.
  std::optional<Color> Tint, Outline;
  std::optional<float> Brightness;
};

// The first that is on wins.
constexpr Look kLooks[] = {
    {Paused, Color::FromBytes(250, 200, 0), Color::FromBytes(130, 120, 50), 0.8f},
    {Targeted, {}, {}, {}},
    {Hidden, Color::FromBytes(0, 15, 55, 55), Color::FromBytes(80, 115, 135), {}},
    {Invincible, Color::FromBytes(255, 255, 100), Color::FromBytes(255, 255, 120), {}},
    {Immortal, Color::FromBytes(255, 150, 150), Color::FromBytes(255, 100, 100), {}},
    {Poisoning, Color::FromBytes(150, 255, 150), kDark, {}},
    {Decay, Color::FromBytes(220, 90, 255), Color::FromBytes(150, 20, 150), {}},
    {Cold, Color::FromBytes(150, 255, 255), Color::FromBytes(0, 150, 150), {}},
    {PowerUp, Color::FromBytes(255, 204, 102), Color::FromBytes(255, 150, 50), {}},
    {Stoned, Color::FromBytes(130, 130, 130), kDark, {}},
    {Frozen, Color::FromBytes(150, 255, 255), Color::FromBytes(0, 150, 150), {}},
    {InActivate, Color::FromBytes(150, 255, 255), Color::FromBytes(0, 150, 150), {}},
    {SpawnSkill, {}, kDark, {}},
    {Hit, {}, kDark, 1.6f},
    {Default, {}, {}, {}},
    {SpawnReady, Color::White(), Color::FromBytes(100, 100, 100), {}},
};

Material Wear(const Look& look, const Material& own, float brightness) {
  Material material = own;
  if (look.Flag == Targeted) material.Shader = MaterialShader::Blink;
  // Targeted has no outline, so it leaves here with the unit's own colours and only the shader
  // changed.
  if (!look.Outline) return material;
  material.Color = look.Tint.value_or(own.Color);
  material.Brightness = look.Brightness.value_or(brightness);
  material.OutlineColor = *look.Outline;
  material.Outline = kStateOutline;
  return material;
}

}  // namespace

bool ShaderSystem::IsCounterShaderType(ShaderTypeFlag flag) {
  return flag == Cold || flag == Decay || flag == Poisoning;
}

void ShaderSystem::Init(Model& model) {
  _model = &model;
  _defaults = model.Material;
  _flags = _onFlags = 0;
  _counts.clear();
}

void ShaderSystem::Release() {
  // The tween writes into the material, so it has to end before the saved one is put back.
  _dissolve.Kill();
  if (_model) _model->Material = _defaults;
  _model = nullptr;
  _onFlags = 0;
}

bool ShaderSystem::TryChangeShader(ShaderTypeFlag flag) {
  if (IsCounterShaderType(flag)) ++_counts[flag];
  const int bit = static_cast<int>(flag);
  // The comparison uses the flags from before. Take flags of 2 and 4: adding 4 to 2 refreshes, as
  // 2 < 4, but adding 2 to 4, or 4 a second time, only stores the bit.
  if (std::exchange(_flags, _flags | bit) >= bit) return false;
  OnUpdateShader();
  return true;
}

bool ShaderSystem::TryRemoveShader(ShaderTypeFlag flag) {
  const int bit = static_cast<int>(flag);
  // Cold brought twice and removed once leaves a count of 1, so the bit stays and the test below
  // gives false. The count stops at 0, so a surplus removal cannot swallow a later state.
  const bool isStillBrought = IsCounterShaderType(flag) && (_counts[flag] = std::max(_counts[flag] - 1, 0)) > 0;
  if (!isStillBrought) _flags &= ~bit;
  if (_flags >= bit) return false;
  OnUpdateShader();
  return true;
}

void ShaderSystem::ResetShaderSystem() {
  _flags = static_cast<int>(Default);
  OnUpdateShader();
}

void ShaderSystem::OnUpdateShader() {
  _dissolve.Kill();
  if (!_model) return;
  if (HasType(Dead)) return StartDissolve();
  Material& material = _model->Material;
  // Any look below replaces this: a gold outline for as long as a skill waits would wash the champion out.
  if (HasType(ActiveSkill)) material.OutlineColor = kActiveSkillOutline;
  _onFlags = HasType(ActiveSkill) ? static_cast<int>(ActiveSkill) : 0;
  const auto look = std::ranges::find_if(kLooks, [this](const Look& row) { return HasType(row.Flag); });
  // A row with an outline but no brightness keeps the brightness of the moment. If no row is on,
  // the material stays as it is.
  if (look != std::end(kLooks)) material = Wear(*look, _defaults, material.Brightness);
}

void ShaderSystem::StartDissolve() {
  Material& material = _model->Material;
  material.Shader = MaterialShader::Dissolve;
  material.Progress = 1;
  _dissolve = Tweens::Field(*_model, material.Progress, 0, kCharSeconds).SetEase(Ease::Linear);
}

}  // namespace velmor

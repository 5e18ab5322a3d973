/*
 * Turns the simulation's view calls into things on the field and remembers what it must find
 * again: bodies and texts by unit, skill effects and attack objects by id. Calls about a body go
 * through FindBody and leave a unit without one alone, while texts and skill effects fall back on
 * the unit's place in the battle. Effects with a duration leave by themselves; skill effects and
 * attack objects can be ended by their hide calls. Much of this is pooled, so the destructor hands
 * it back if the field lives on.
 */
#include "battle_ui/visuals/battle_visuals.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/attack_objects/attack_object.h"
#include "battle_ui/visuals/effects/effect_component.h"
#include "battle_ui/visuals/effects/effect_manager.h"
#include "battle_ui/visuals/effects/effect_parts.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "core/events/event_system.h"
#include "core/log.h"
#include "core/math/geometry.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/engine.h"
#include "engine/scene/hierarchy.h"
#include "resources/constants.h"
#include "resources/pools/pool_mananger.h"
#include "resources/settings/application_config.h"

namespace velmor {
namespace {

constexpr Logger kLog("BattleVisuals");

// The one slot behind Current. It is a Ref, so it reads null once its visuals are gone, and the
// destructor need not clear it.
Ref<BattleVisuals>& CurrentVisuals() {
  static Ref<BattleVisuals> current;
  return current;
}

// Carries an effect along the points, at an even pace between each two, and then despawns it.
void FlyAlong(PooledRef effect, std::vector<Vec3> path, float seconds) {
  // An empty path has to stop here, because size() - 1 would wrap round to a huge number below.
  if (!effect || path.empty()) return effect.Despawn();
  const auto last = static_cast<float>(path.size() - 1);
  // The tween counts in points, not in distance. With three points it runs from 0 to 2, and 1.25
  // is a quarter of the way from path[1] to path[2]. Each leg takes the same time, however long it
  // is.
  Tweens::Number(*effect, 0, last, seconds, [effect, path = std::move(path)](float place) {
    const auto from = static_cast<size_t>(ToInt(place));
    // The effect may be gone before the tween ends, hence the test. At the last point from + 1
    // would lie past the end, so min holds it back.
    if (effect) effect->SetPosition(Lerp(path[from], path[std::min(from + 1, path.size() - 1)], Repeat(place, 1)));
  });
  EffectManager::DespawnAfter(effect, seconds);
}

}  // namespace

BattleVisuals::BattleVisuals(BattleField& field) : Indicators(*field.AreaIndicator), _field(&field) {
  CurrentVisuals() = this;
}

BattleVisuals::~BattleVisuals() {
  // With the scene, everything goes anyway.
  if (!_field || _field->GetNode().IsDestroyed() || !_field->GetNode().ActiveInHierarchy()) return;
  for (const auto& [id, effect] : _skillEffects) effect.Despawn();
  for (const auto& [id, carrier] : _attackObjects) {
    if (carrier) carrier->Require<AttackObjectFollower>().Despawn();
  }
  for (const auto& [unit, shown] : _units) {
    if (shown.Body) shown.Body->Release();
  }
  // The bars live here too but went with their bodies above; this takes what is left, such as
  // floating texts.
  for (PoolMember* text : _field->Overlays->GetComponentsInChildren<PoolMember>()) PooledRef(text->GetNode()).Despawn();
}

BattleVisuals* BattleVisuals::Current() { return CurrentVisuals().Get(); }

// Until this has run there is no map, and ShowExtendedArea does nothing.
void BattleVisuals::Attach(GameController& battle) {
  _battle = &battle;
  Indicators.Init(battle.Map);
}

// An entry can lack a body, since a floating text or a pause makes one through operator[]. That
// gives null, just like no entry.
UnitBody* BattleVisuals::FindBody(const UnitObject& unit) const {
  const auto found = _units.find(&unit);
  return found == _units.end() ? nullptr : found->second.Body.Get();
}

UnitAnchor BattleVisuals::AnchorOf(const UnitObject* unit) const { return {unit, unit ? FindBody(*unit) : nullptr}; }

// The course of the battle.

void BattleVisuals::ShowGameStart() {
  G::Audio().PlayMusic("BGM_Battle");
  CameraController& camera = *_field->CameraController;
  camera.Motions.PlayGameStartCameraWalk(!camera.IsFlip());
}

void BattleVisuals::FadeOutMusic(float seconds) { G::Audio().StopMusic(seconds); }

// The position is copied, so the summoner need not last until the sequence ends.
void BattleVisuals::PlayEndSequence(const UnitObject& summoner) {
  _field->StartTask(ProcessEndSequence(summoner.Position));
}

// Counted from the start, the camera turns until 1 s, the explosion effect begins at 1 s, and the
// sound, shake, shock wave and event come at 3 s. The effect lasts 4 s, so it still has about 2 s
// to run when the event is sent.
Task BattleVisuals::ProcessEndSequence(Vec3 position) {
  constexpr float kLookSeconds = 1, kFuseSeconds = 2, kExplosionSeconds = 4, kExplosionHeight = 2;
  const Ref<CameraController> camera = _field->CameraController;
  camera->LookAt(position, kLookSeconds);
  co_await WaitForSecondsOnFixedStep(kLookSeconds);
  EffectManager::ShowEffect("summon_explosion", position + kUp * kExplosionHeight, kExplosionSeconds);
  co_await WaitForSecondsOnFixedStep(kFuseSeconds);
  PlaySound("SFX_Explosion");
  camera->Motions.Shake(CameraShakeType::Hit, 1, 0.5f);
  camera->Motions.PlayShockWave(1);
  G::EventSystem().Trigger(EndSequenceFinishedEvent{});
}

void BattleVisuals::ShowExtendedArea(TeamSide side, float seconds) {
  if (_battle) Indicators.Announce(_battle->Map, side, seconds);
}

// Effects and sounds.

void BattleVisuals::ShowEffect(std::string_view name, Vec3 position, float seconds, float delay) {
  EffectManager::ShowEffectAsync(std::string(name), position, seconds, delay);
}

void BattleVisuals::AttachEffect(std::string_view name, const UnitObject& unit, Vec3 offset, float seconds) {
  UnitBody* body = FindBody(unit);
  if (body && !unit.IsDespawned()) EffectManager::AttachEffect(std::string(name), body->GetNode(), offset, seconds);
}

void BattleVisuals::ShowDrain(const UnitObject& victim, const UnitObject& source) {
  constexpr float kHeight = 2, kSeconds = 1;
  // The way goes from 2 above the victim to 1 above the source. Both positions are read once, so a
  // source that moves on is not followed.
  FlyAlong(EffectManager::SpawnEffect("life_drain", victim.Position + kUp * kHeight),
           EngineUtility::GetWaypoints(victim.Position + kUp * kHeight, source.Position + kUp, kHeight), kSeconds);
}

SkillEffectId BattleVisuals::ShowSkillEffect(const SkillEffect& effect) {
  const PooledRef shown = EffectManager::SpawnEffect(effect.Path, effect.Position);
  if (!shown) {
    kLog.GameErrorFormat("ProcessShowEffect", "Effect Load Failed.", "Path={0}", effect.Path);
    // Ids start at 1, as the counter is raised before use, so 0 can mean no effect and
    // HideSkillEffect finds nothing under it.
    return 0;
  }
  shown->GetOrAddComponent<EffectComponent>().Init(effect, AnchorOf(effect.Actor), AnchorOf(effect.Target));
  // An effect that ended by itself leaves a dead entry, for which a hide call may not come.
  // Clearing these here keeps the map from growing through a long battle.
  std::erase_if(_skillEffects, [](const auto& entry) { return !entry.second; });
  _skillEffects[++_lastSkillEffectId] = shown;
  return _lastSkillEffectId;
}

void BattleVisuals::HideSkillEffect(SkillEffectId id) {
  // An unknown id gives an empty handle, so hiding an effect twice does nothing the second time.
  if (const auto entry = _skillEffects.extract(id)) entry.mapped().Despawn();
}

void BattleVisuals::ShowAttackObject(const AttackObject& object, std::string_view effectPath) {
  // Without a path the object stays unseen, and HideAttackObject later finds no entry for it.
  if (effectPath.empty()) return;
  namespace Name = Constant::Asset::Name;
  const bool isSphere = object.Desc().AttackObjectType == AttackObjectType::Sphere;
  const PooledRef carrier =
      G::PoolMananger().TrySpawn({ResourceCategoryType::AttackObject, isSphere ? Name::AttackSphere : Name::AttackBox});
  if (!carrier) return;
  carrier->Require<AttackObjectFollower>().Init(object, std::string(effectPath));
  _attackObjects[object.Id] = carrier;
}

void BattleVisuals::HideAttackObject(const AttackObject& object) {
  const auto entry = _attackObjects.extract(object.Id);
  if (entry && entry.mapped()) entry.mapped()->Require<AttackObjectFollower>().Despawn();
}

void BattleVisuals::PlaySound(std::string_view name) { G::Audio().Play(name); }
void BattleVisuals::StopSound(std::string_view name) { G::Audio().Stop(name); }

// The camera.

CameraMotions* BattleVisuals::MotionsIfAllowed(bool isShake) const {
  // All lets shakes, zooms and traces through. ShakeOnly gives null to zooming and tracing, and
  // any other setting gives null to all three. CameraMotionOff overrules the setting.
  const CameraMotionConfigType setting = G::Config().CameraMotion;
  const bool isWanted =
      setting == CameraMotionConfigType::All || (isShake && setting == CameraMotionConfigType::ShakeOnly);
  CameraMotions& motions = _field->CameraController->Motions;
  return isWanted && !motions.CameraMotionOff ? &motions : nullptr;
}

void BattleVisuals::OnShakeCamera(const CameraMotionDescShake& shake) {
  if (auto* motions = MotionsIfAllowed(true)) motions->Shake(shake.ShakeType, shake.Size, shake.DurationSeconds);
}

void BattleVisuals::OnZoomCamera(const CameraMotionDescZoom& zoom) {
  if (auto* motions = MotionsIfAllowed(false)) motions->ZoomCamera(zoom);
}

void BattleVisuals::OnTraceCamera(const CameraMotionDescTraceActor& trace, const UnitObject& unit) {
  if (auto* motions = MotionsIfAllowed(false)) motions->TraceCamera(trace, unit);
}

// Bodies.

void BattleVisuals::CreateBody(const UnitObject& unit) {
  // If nothing can be spawned, no body is recorded, and later calls for this unit skip it.
  const PooledRef spawned = G::PoolMananger().TrySpawn(
      {ResourceCategoryType::Character, std::to_string(unit.OriginalUnitId)}, _field->Units.Get(), false);
  if (!spawned) return;
  auto& body = spawned->Require<UnitBody>();
  body.Init(unit, *_field->Overlays);
  _units[&unit].Body = &body;
}

// The map is keyed by the unit's address, so this has to run before the unit is destroyed. A later
// unit at the same address would otherwise inherit its body and texts.
void BattleVisuals::ReleaseBody(const UnitObject& unit) {
  if (UnitBody* body = FindBody(unit)) body->Release();
  _units.erase(&unit);
}

void BattleVisuals::ShowBody(const UnitObject& unit) {
  if (UnitBody* body = FindBody(unit)) body->Show();
}

void BattleVisuals::HideBody(const UnitObject& unit) {
  if (UnitBody* body = FindBody(unit)) body->Hide();
  // A death plays out during a pause, and nobody would resume the texts of a unit that has left.
  _units[&unit].Texts.SetPaused(false);
}

void BattleVisuals::ChangeModel(const UnitObject& unit, int index) {
  if (UnitBody* body = FindBody(unit)) body->ChangeModel(index);
}

void BattleVisuals::ScaleModel(const UnitObject& unit, float scale, float seconds) {
  if (UnitBody* body = FindBody(unit)) body->ScaleModel(scale, seconds);
}

void BattleVisuals::SliceBody(const UnitObject& unit, float seconds) {
  if (UnitBody* body = FindBody(unit)) body->Slice(seconds);
}

// This only leaves a request; UnitBody::OnFrame plays it, and not before the battle goes on if it
// is paused.
void BattleVisuals::SetAnimation(const UnitObject& unit, const AnimationInfo& info) {
  if (UnitBody* body = FindBody(unit)) body->SelectedModel().Request(info);
}

void BattleVisuals::SetFoundationAnimation(const UnitObject& unit, const AnimationInfo& info) {
  if (UnitBody* body = FindBody(unit)) body->SetFoundationAnimation(info);
}

void BattleVisuals::StopAnimation(const UnitObject& unit) {
  if (UnitBody* body = FindBody(unit)) body->StopAnimation();
}

// The texts pause even without a body, because their stack belongs to the unit's entry.
void BattleVisuals::PauseBody(const UnitObject& unit, float animationSpeed, float seconds) {
  if (UnitBody* body = FindBody(unit)) body->SelectedModel().SlowDown(animationSpeed, seconds);
  _units[&unit].Texts.SetPaused(true);
}

void BattleVisuals::ResumeBody(const UnitObject& unit) {
  if (UnitBody* body = FindBody(unit)) body->SelectedModel().Resume();
  _units[&unit].Texts.SetPaused(false);
}

void BattleVisuals::SetShaderState(const UnitObject& unit, ShaderTypeFlag state, bool isOn) {
  UnitBody* body = FindBody(unit);
  if (!body) return;
  if (!isOn) return void(body->Shaders.TryRemoveShader(state));
  body->Shaders.TryChangeShader(state);
  // The flinch does not wait on the result of TryChangeShader, so a hit still shows on a unit
  // whose look is ruled by a higher flag.
  if (state == ShaderTypeFlag::Hit) body->Flinch();
}

void BattleVisuals::SetMarker(const UnitObject& unit, UnitMarker marker, bool isOn) {
  if (UnitBody* body = FindBody(unit)) body->SetMarker(marker, isOn);
}

// Overlays.

void BattleVisuals::ShowFloatingText(const UnitObject& unit, std::string_view text, FloatingTextFont font,
                                     HpTextUpdateType hitType) {
  // Without a body the anchor gives the unit's own position, so the team's own unit can have texts
  // too.
  _units[&unit].Texts.Show(text, _field->GameSceneRule->GetFont(font), AnchorOf(&unit), hitType, *_field->Overlays);
}

MiniStatusUiBase* BattleVisuals::FindStatusBar(const UnitObject& unit) const {
  const UnitBody* body = FindBody(unit);
  return body ? body->StatusBar() : nullptr;
}

void BattleVisuals::SetStatusBarVisible(const UnitObject& unit, bool isVisible) {
  if (auto* bar = FindStatusBar(unit)) bar->OnSetActiveMinistatusUi(isVisible);
}

void BattleVisuals::UpdateHpUi(const UnitObject& unit, int maxHp, int hp, int shieldHp) {
  if (auto* bar = FindStatusBar(unit)) bar->OnUpdateHpUi(maxHp, hp, shieldHp);
}

void BattleVisuals::UpdateGradeUi(const UnitObject& unit, int grade) {
  // Only a champion's bar takes a grade. The cast gives null for another kind of bar and for no
  // bar at all.
  if (auto* bar = dynamic_cast<MiniStatusUiChampion*>(FindStatusBar(unit))) bar->OnUpdateGrade(grade);
}

}  // namespace velmor

/*
 * Gives a unit a pooled body with its models, status bar and ground mark, and keeps it in step
 * with the battle. Init binds it to a unit, Show and Hide can then alternate, and Release undoes
 * it all and returns the node to its pool. Each frame OnFrame glides the body after the unit's
 * pose and then plays the requested animations; a pause of the battle holds back only the
 * animations. While its unit is off the field, the body can serve as a preview through the
 * spawn-ready calls, which go round OnFrame.
 */
#include "battle_ui/visuals/bodies/unit_body.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle_ui/visuals/bodies/object_follower.h"
#include "battle_ui/visuals/effects/effect_manager.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "core/log.h"
#include "engine/animation/tweens.h"
#include "resources/constants.h"
#include "resources/pools/pool_mananger.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

namespace Asset = Constant::Asset;

constexpr Logger kLog("UnitBody");
constexpr float kGroundMarkHeight = 0.1f;

struct EffectPlacement {
  std::string Name;
  float Amount;
};

// With its size against the unit's radius: a minion's shadow, the aura of a summoner or a tower. A champion and a
// building stand on the bare ground.
std::optional<EffectPlacement> GroundMarkOf(const UnitObject& unit) {
  if (IsMinion(unit.UnitObjectType)) return {{Asset::GetShadowName(unit.IsAlly), 0.9f}};
  if (IsHonorBuilding(unit.UnitObjectType)) return {{Asset::GetHonorBuildingIndicatorName(unit.IsAlly), 1.2f}};
  return std::nullopt;
}

// With its height.
EffectPlacement MarkerOf(UnitMarker marker, float unitHeight) {
  switch (marker) {
    case UnitMarker::Selected:
      return {Asset::SelectedTargetFocusEffect, unitHeight + 1};
    case UnitMarker::TutorialGuideTarget:
      return {"tutorial_target_focus", unitHeight};
    case UnitMarker::ActiveSkillReady:
      return {Asset::ActiveSkillWaitEffect, 0};
    case UnitMarker::ActiveSkillWarmUp:
      return {Asset::ActiveSkillReadyEffect, 0};
  }
  throw std::out_of_range("No such marker");
}

Pose PoseOf(const UnitObject& unit) { return {unit.Position, LookRotation(unit.Facing)}; }

}  // namespace

void UnitBody::Init(const UnitObject& unit, Node& overlays) {
  _unit = &unit;
  GetNode().SetLocalScale(unit.Scale);
  GetNode().At("Model").SetLocalPositionY(unit.ModelOffsetY);
  auto& model = GetNode().Require<Model>();
  // Set before Shaders.Init, which saves the material as the unit's own look. A colour set later
  // would be lost at the next change of look.
  model.Material.SideColor = unit.IsAlly ? AllyColor : EnemyColor;
  Shaders.Init(model);

  const int foundation = IndexOf(ModelType::FoundationOfTower);
  // Has to be known before ChangeModel, which keeps the foundation shown beside the selected
  // model.
  _foundation = foundation < 0 ? nullptr : ModelInfos[foundation].Get();
  // A unit without tower steps gives -1, which max turns into its first model.
  ChangeModel(std::max(IndexOf(ModelType::FirstStepOfTower), 0));
  ScaleModel(1, 0);
  SpawnStatusBar(overlays);
  SpawnGroundMark();
}

void UnitBody::SpawnStatusBar(Node& overlays) {
  const std::string name =
      Asset::GetMiniStatusUiName(_unit->UnitObjectType, _unit->IsAlly, _unit->Battle().Context.IsReplay);
  _statusBar = G::PoolMananger().TrySpawn({ResourceCategoryType::MiniStatusUi, name}, &overlays, false);
  if (!_statusBar) {
    return kLog.GameErrorFormat("SpawnMiniStatusUi", "MiniStatusUi Load Fail.", "MiniStatusUiName={0}", name);
  }
  // Under the floating texts.
  _statusBar->SetAsFirstSibling();
  StatusBar()->Init(*this);
}

void UnitBody::SpawnGroundMark() {
  const auto mark = GroundMarkOf(*_unit);
  _groundMark = PooledRef();
  if (!mark) return;
  _groundMark = EffectManager::SpawnEffect(mark->Name, {});
  if (!_groundMark) return;
  // A minion with a radius of 0.5 gets a shadow scaled to 0.5 * 0.9 = 0.45.
  _groundMark->SetLocalScale(_unit->Radius * mark->Amount);
  _groundMark->GetOrAddComponent<ObjectFollower>().Init(Anchor(), kGroundMarkHeight, false);
}

void UnitBody::Release() {
  // Comes first, while the bar and the shaders are still there to be reset, and so that no
  // attached effect goes into the pool with the body.
  Hide();
  _statusBar.Despawn();
  _groundMark.Despawn();
  Shaders.Release();
  _unit = nullptr;
  // The node lives on in the pool, so Refs to this body have to end here, before another unit can
  // get it.
  ExpireRefs();
  PooledRef(GetNode()).Despawn();
}

void UnitBody::Show() {
  Shaders.ResetShaderSystem();
  for (const Ref<UnitModel>& model : ModelInfos) model->Resume();
  // Without the reset the body would glide in from the pose it last had.
  _pose.Reset(PoseOf(*_unit));
  Place(PoseOf(*_unit));
  Reaction->GetNode().SetLocalScale(1);
  SetActive(true);
  SetFoundationAnimation({Asset::AnimationName::Wait, true});
}

void UnitBody::Hide() {
  DespawnAttachedEffects();
  Shaders.ResetShaderSystem();
  // Default stands before SpawnReady in the table of looks, so it must be off for the preview of a
  // hidden unit to get its tint.
  Shaders.TryRemoveShader(ShaderTypeFlag::Default);
  if (MiniStatusUiBase* bar = StatusBar()) bar->OnSetActiveMinistatusUi(false);
  SetActive(false);
}

// On a hidden body their timers would stand still, and they would come back with it.
void UnitBody::DespawnAttachedEffects() {
  std::vector<PooledRef> attached;
  for (PoolMember* member : GetNode().GetComponentsInChildren<PoolMember>(Inactive::Include)) {
    // The search also finds the body itself, a pool member that only Release may give back.
    if (&member->GetNode() != &GetNode()) attached.emplace_back(member->GetNode());
  }
  for (const PooledRef& effect : attached) effect.Despawn();
}

MiniStatusUiBase* UnitBody::StatusBar() const {
  return _statusBar ? &_statusBar->Require<MiniStatusUiBase>() : nullptr;
}
MiniStatusUiChampion* UnitBody::ChampionStatusBar() const { return dynamic_cast<MiniStatusUiChampion*>(StatusBar()); }

void UnitBody::OnFrame() {
  // A champion that is shown while off the field is a ghost under the player's finger.
  if (!_unit || _unit->IsDespawned()) return;
  Place(_pose.Follow(PoseOf(*_unit)));
  // What was asked for while the battle stands still plays when it goes on.
  if (_unit->Battle().IsGamePaused()) return;
  if (_foundation) _foundation->PlayRequested(false);
  SelectedModel().PlayRequested(_unit->IsDeadOrDespawned());
}

void UnitBody::Place(const Pose& pose) {
  _forward = pose.Rotation * kForward;
  GetNode().SetLocalPosition(pose.Position);
  // The lean is applied after the facing and about a fixed axis, so the body leans the same way
  // wherever it looks. A unit facing kRight with a TurnToViewer of 0.5 is turned along kRight -
  // 0.5 * kForward, while _forward keeps the true direction.
  GetNode().SetLocalRotation(AngleAxis(LeanBack, kRight) * LookRotation(_forward - kForward * TurnToViewer));
  if (_foundation) _foundation->GetNode().SetEulerAngles({});
}

int UnitBody::IndexOf(ModelType type) const {
  const auto found = std::ranges::find(ModelInfos, type, [](const Ref<UnitModel>& model) { return model->ModelType; });
  return found == ModelInfos.end() ? -1 : static_cast<int>(found - ModelInfos.begin());
}

void UnitBody::ChangeModel(int index) {
  if (index < 0 || index >= std::ssize(ModelInfos)) return;
  _selectedModelIndex = index;
  for (const Ref<UnitModel>& model : ModelInfos) model->SetActive(model == ModelInfos[index] || model == _foundation);
  // Until the battle says otherwise, the new form goes on with what the old one did.
  SelectedModel().Request({std::string(_unit->GetAnimationName(_unit->State))});
}

void UnitBody::ScaleModel(float scale, float seconds) {
  Node& models = GetNode().At("Model");
  // A tween still running would go on overwriting the new scale.
  _scaling.Kill();
  if (seconds <= 0) return models.SetLocalScale(scale);
  _scaling = Tweens::Scale(models, scale, seconds);
}

void UnitBody::SetFoundationAnimation(const AnimationInfo& info) {
  if (_foundation) _foundation->Request(info);
}

void UnitBody::StopAnimation() {
  SelectedModel().StopAnimation();
  if (_foundation) _foundation->StopAnimation();
}

void UnitBody::Flinch() {
  if (GetNode().ActiveInHierarchy()) Reaction->Play();
}

void UnitBody::Slice(float seconds) {
  // Setting Dead also starts the dissolve. A second call finds the flag already on, gets false and
  // does nothing.
  if (!GetNode().ActiveInHierarchy() || !Shaders.TryChangeShader(ShaderTypeFlag::Dead)) return;
  // The summoner of a side that lost on time still has its bar.
  if (MiniStatusUiBase* bar = StatusBar()) bar->OnSetActiveMinistatusUi(false);
  StartTask(ProcessSlice(seconds));
}

Task UnitBody::ProcessSlice(float seconds) {
  EffectManager::ShowEffect("death_effect", CenterTf().Position(), seconds);
  const Ref<Model> model = &GetNode().Require<Model>();
  for (const ActiveTimer timer(TimerUpdateType::Update, seconds); timer.Active(); co_await NextFrame{}) {
    model->Material.SliceAmount = timer.Progress();
  }
  // The last frame of the loop can stop short of 1.
  model->Material.SliceAmount = 1;
}

void UnitBody::SetMarker(UnitMarker marker, bool isOn) {
  PooledRef& shown = _markers[static_cast<size_t>(marker)];
  if (!isOn) return shown.Despawn();
  const auto [name, height] = MarkerOf(marker, _unit->Height);
  // The marker hangs under the body, so Hide despawns it too and the slot then tests false.
  // Switching it on again makes a new one, while a marker still shown is kept.
  if (!shown) shown = EffectManager::SpawnEffect(name, kUp * height, &GetNode());
}

void UnitBody::ShowOpponentSkillTargetEffect(float lifeTime) {
  constexpr float kHeight = 0.5f, kRadii = 3;
  // A mark that is still shown gets more time instead of a second one on top.
  if (_opponentTargetMark) return _opponentTargetMark->Require<CallBackTimer>().IncDuration(lifeTime);
  if (!_unit || _unit->IsDespawned()) return;
  _opponentTargetMark = EffectManager::AttachEffect("ui_skill_single_enemy", GetNode(), kUp * kHeight, lifeTime);
  if (_opponentTargetMark) _opponentTargetMark->SetLocalScale(_unit->Radius * kRadii);
}

void UnitBody::ShowSpawnReadyMotion(Vec3 position) {
  // On the field OnFrame rules the pose, so only the body of a despawned unit can serve as a
  // preview.
  if (!_unit || !_unit->IsDespawned()) return;
  const char* clip = Asset::AnimationName::AttackReady;
  Shaders.TryChangeShader(ShaderTypeFlag::SpawnReady);
  Place({position, LookRotation(_unit->TeamForward)});
  SetActive(true);
  Animation& animation = *SelectedModel().Animation;
  if (!animation.GetClip(clip)) {
    return kLog.GameErrorFormat("ShowSpawnReadyMotion", "Display failed. Animation not found",
                                "LogTag={0}, AnimationName={1}", _unit->LogTag, clip);
  }
  animation.SetClipSpeed(clip, 1);
  // Played directly, since OnFrame returns early for a despawned unit and would not play a
  // request.
  animation.Play(clip);
}

void UnitBody::HideSpawnReadyMotion() {
  // If the unit has entered the field meanwhile, its body is in use and must not be hidden. Show
  // clears SpawnReady itself.
  if (!_unit || !_unit->IsDespawned()) return;
  Shaders.TryRemoveShader(ShaderTypeFlag::SpawnReady);
  SetActive(false);
}

}  // namespace velmor

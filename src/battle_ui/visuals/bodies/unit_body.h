// What is seen of a unit: its models, with the status bar, shadow and markers that go with them. It sits on the root of
// the unit's template and follows the unit between steps. A `Ref` to it tests false once the unit has left for good.
#pragma once

#include <array>
#include <vector>

#include "battle/simulation/view/battle_view.h"
#include "battle_ui/visuals/bodies/shader_system.h"
#include "battle_ui/visuals/bodies/smooth_pose.h"
#include "battle_ui/visuals/bodies/unit_anchor.h"
#include "battle_ui/visuals/bodies/unit_model.h"
#include "resources/pools/spawn_pool.h"

namespace velmor {

class MiniStatusUiBase;
class MiniStatusUiChampion;

class UnitBody : public Component {
 public:
  VELMOR_COMPONENT(UnitBody, Component, ModelInfos, AllyColor, EnemyColor, TurnToViewer, LeanBack, Reaction)

  std::vector<Ref<UnitModel>> ModelInfos;
  Color AllyColor, EnemyColor;
  // These turn the figure a little towards the viewer, and lean it back by so many degrees. Otherwise there would be
  // nothing to see but profiles and hats.
  float TurnToViewer = 0;
  float LeanBack = 0;
  // Plays the flinch, on top of whatever the model is doing.
  Ref<Animation> Reaction;

  ShaderSystem Shaders;

  // Takes the unit on, hidden, with its bar under `overlays`.
  void Init(const UnitObject& unit, Node& overlays);
  // Sends the body and all that goes with it back to the pools.
  void Release();
  void Show();
  void Hide();

  // Null once its battle has gone.
  const UnitObject* Unit() const { return _unit.Get(); }
  UnitAnchor Anchor() { return {_unit, this}; }
  Vec3 Forward() const { return _forward; }
  UnitModel& SelectedModel() const { return *ModelInfos[_selectedModelIndex]; }
  Node& TopTf() const { return *SelectedModel().TopTf; }
  Node& CenterTf() const { return *SelectedModel().CenterTf; }
  // Null without a bar, and for anything but a champion.
  MiniStatusUiBase* StatusBar() const;
  MiniStatusUiChampion* ChampionStatusBar() const;

  void ChangeModel(int index);
  void ScaleModel(float scale, float seconds);
  void SetFoundationAnimation(const AnimationInfo& info);
  void StopAnimation();
  void Flinch();
  void Slice(float seconds);

  void SetMarker(UnitMarker marker, bool isOn);
  // Marks the unit at which the opponent has aimed a spell. Another spell makes the mark last longer.
  void ShowOpponentSkillTargetEffect(float lifeTime);
  // The ghost of a champion whose card is being dragged. Both do nothing while the champion is on the field.
  void ShowSpawnReadyMotion(Vec3 position);
  void HideSpawnReadyMotion();

 private:
  void OnFrame() override;

  void SpawnStatusBar(Node& overlays);
  void SpawnGroundMark();
  int IndexOf(ModelType type) const;
  void Place(const Pose& pose);
  void DespawnAttachedEffects();
  Task ProcessSlice(float seconds);

  Ref<const UnitObject> _unit;
  int _selectedModelIndex = 0;
  Ref<UnitModel> _foundation;
  SmoothPose _pose;
  Vec3 _forward = kForward;
  Tween _scaling;

  PooledRef _statusBar;
  PooledRef _groundMark;
  PooledRef _opponentTargetMark;
  std::array<PooledRef, 4> _markers;
};

}  // namespace velmor

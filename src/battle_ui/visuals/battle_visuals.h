// Shows one running battle on a field: its bodies, bars, texts, effects and sounds, and the camera's part in it. Make
// one for each battle, before the battle, and destroy it after; that clears the field. The dialogs are not here:
// a scene derives from this and adds them. docs/battle_visuals.md is the manual.
#pragma once

#include <map>
#include <unordered_map>

#include "battle/simulation/view/battle_view.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/field/battle_field.h"
#include "battle_ui/visuals/field/map_indicators.h"
#include "battle_ui/visuals/overlays/floating_text.h"
#include "core/events/signal.h"

namespace velmor {

class GameController;

// The losing summoner has blown up, and the result may be shown.
struct EndSequenceFinishedEvent {};

class BattleVisuals : public Referable, public BattleView {
 public:
  explicit BattleVisuals(BattleField& field);
  ~BattleVisuals() override;

  // Null while no battle is shown.
  static BattleVisuals* Current();

  MapIndicators Indicators;
  // A side's spell has begun to take effect, at that position and on those units.
  Signal<const TeamHandler&, int, Vec3, const UnitList&> SpellCasting;

  // Call it before the battle's `Init`.
  void Attach(GameController& battle);
  GameController* Battle() const { return _battle.Get(); }

  // Null for the team's own unit, and for one that has left for good.
  UnitBody* FindBody(const UnitObject& unit) const;
  // Empty for null.
  UnitAnchor AnchorOf(const UnitObject* unit) const;

  // Starts the music and the camera's walk.
  void ShowGameStart() override;
  void FadeOutMusic(float seconds) override;
  void PlayEndSequence(const UnitObject& summoner) override;
  void ShowExtendedArea(TeamSide side, float seconds) override;
  void ShowSpellCasting(const TeamHandler& team, int spellCardId, Vec3 position, const UnitList& targets) override {
    SpellCasting(team, spellCardId, position, targets);
  }

  void ShowEffect(std::string_view name, Vec3 position, float seconds, float delay) override;
  void AttachEffect(std::string_view name, const UnitObject& unit, Vec3 offset, float seconds) override;
  void ShowDrain(const UnitObject& victim, const UnitObject& source) override;
  SkillEffectId ShowSkillEffect(const SkillEffect& effect) override;
  void HideSkillEffect(SkillEffectId id) override;
  void ShowAttackObject(const AttackObject& object, std::string_view effectPath) override;
  void HideAttackObject(const AttackObject& object) override;
  void PlaySound(std::string_view name) override;
  void StopSound(std::string_view name) override;

  void OnShakeCamera(const CameraMotionDescShake& shake) override;
  void OnZoomCamera(const CameraMotionDescZoom& zoom) override;
  void OnTraceCamera(const CameraMotionDescTraceActor& trace, const UnitObject& unit) override;

  void CreateBody(const UnitObject& unit) override;
  void ReleaseBody(const UnitObject& unit) override;
  void ShowBody(const UnitObject& unit) override;
  void HideBody(const UnitObject& unit) override;
  void ChangeModel(const UnitObject& unit, int index) override;
  void ScaleModel(const UnitObject& unit, float scale, float seconds) override;
  void SliceBody(const UnitObject& unit, float seconds) override;
  void SetAnimation(const UnitObject& unit, const AnimationInfo& info) override;
  void SetFoundationAnimation(const UnitObject& unit, const AnimationInfo& info) override;
  void StopAnimation(const UnitObject& unit) override;
  void PauseBody(const UnitObject& unit, float animationSpeed, float seconds) override;
  void ResumeBody(const UnitObject& unit) override;
  void SetShaderState(const UnitObject& unit, ShaderTypeFlag state, bool isOn) override;
  void SetMarker(const UnitObject& unit, UnitMarker marker, bool isOn) override;

  void ShowFloatingText(const UnitObject& unit, std::string_view text, FloatingTextFont font,
                        HpTextUpdateType hitType) override;
  void SetStatusBarVisible(const UnitObject& unit, bool isVisible) override;
  void UpdateHpUi(const UnitObject& unit, int maxHp, int hp, int shieldHp) override;
  void UpdateGradeUi(const UnitObject& unit, int grade) override;

 private:
  struct ShownUnit {
    Ref<UnitBody> Body;
    FloatingTextStack Texts;
  };

  MiniStatusUiBase* FindStatusBar(const UnitObject& unit) const;
  // Null when the player's setting, or a finger on the screen, rules that kind of motion out.
  CameraMotions* MotionsIfAllowed(bool isShake) const;
  Task ProcessEndSequence(Vec3 position);

  Ref<BattleField> _field;
  Ref<GameController> _battle;
  std::unordered_map<const UnitObject*, ShownUnit> _units;
  std::map<SkillEffectId, PooledRef> _skillEffects;
  SkillEffectId _lastSkillEffectId = 0;
  // By the attack object's id.
  std::map<int, PooledRef> _attackObjects;
};

}  // namespace velmor

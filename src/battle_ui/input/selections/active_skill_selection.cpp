/*
 * Lets the player aim the active skill of a champion that stands on the field. The base class
 * drives it: while the finger moves, Aim works out the position and the target groups, and keeps
 * the position and the highlighted units. MakeRelease then builds the closing gesture from that
 * kept state, so an aim has to come before it. Finish sends the gesture and clears the field.
 */
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "battle_ui/input/hit_tests.h"
#include "battle_ui/input/selections/selections.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "core/collections/algorithms.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("GamePlayInputController");

// The active skill of a champion on the field, picked up from its card or from the button over its head.
class ActiveSkillSelection final : public Selection {
 public:
  // The slot may be null, which is why Finish tests it before use. The skill description must have
  // passed IsValidSkill, since the aiming functions read its optional parts unchecked.
  ActiveSkillSelection(GamePlayInputController& input, UnitChampion& champion, BattleChampionSlot* slot)
      : Selection(input, slot, champion.Skills->ActiveDesc), _champion(champion), _slot(slot) {}

 private:
  SelectionKind Kind() const override { return SelectionKind::Champion; }
  bool IsAllowed() const override { return !_input.IsActiveSkillDisabled(); }
  bool IsAvailable() const override { return !_champion.IsDeadOrDespawned(); }
  // A champion that is stunned while it waits for the second tap is let go of; while it is dragged, the lift says why.
  bool IsUsableNow() const override { return _champion.Decider.CanExecuteActiveAction(); }
  bool ScrollsMap() const override { return false; }

  bool Raise(const Gesture& gesture) override {
    return _gestures.OnChampionActiveSkillGesture(gesture, _champion, _slot);
  }

  std::string_view RefuseRelease() const override {
    return _champion.Decider.CanExecuteActiveAction() ? "" : "방해 효과로 인해 사용할 수 없습니다.";
  }

  void ShowRange() override { _indicators.ShowTargetingRangeIndicator(_champion.Position); }

  void Aim(Vec2 finger, Vec3 hit) override {
    const bool isFingerOnActor = GetSkillChargedChampion(finger) == &_champion;
    const SkillAim aim = GetChampionActiveSkillInputPosition(*_skill, _champion, hit, isFingerOnActor);
    const std::vector<UnitList> groups = GetChampionActiveSkillTargets(*_skill, _champion, aim.Position);
    _position = aim.Position;
    // The groups are flattened for marking only; the indicator below still gets them apart, one
    // for each area.
    _highlights.Apply(ToVector(groups | std::views::join));
    _indicators.ShowChampionActiveSkillIndicator(_champion.Position, aim, groups);
    SetVisibleSelectedIconFrame(true);
  }

  // The targeting range stays up here, because Move calls ShowRange just before this when the
  // finger is in the cancel area. Finish takes it down.
  void HideAim() override {
    _highlights.Clear();
    _indicators.HideSkillIndicators();
    SetVisibleSelectedIconFrame(false);
  }

  void SetVisibleSelectedIconFrame(bool isVisible) const {
    const UnitBody* body = _visuals.FindBody(_champion);
    if (MiniStatusUiChampion* bar = body ? body->ChampionStatusBar() : nullptr)
      bar->OnSetVisibleSelectedIconFrame(isVisible);
  }

  Gesture MakeRelease() const override {
    // The first highlighted unit is the target, and it is null when nothing was in reach. This
    // runs before End clears the highlights, so the pointer is read in time.
    if (_skill->IsSingleTargeting) return {.Type = GestureType::Release, .Target = _highlights.First()};
    return {.Type = GestureType::Release, .Position = _position};
  }

  void Finish(const Gesture& release) override {
    // The handler's answer is not used: the slot gets false whether the skill was played or put
    // back.
    Raise(release);
    if (_slot) _slot->OnButtonReleased(false);
    HideAim();
    _indicators.HideTargetingRangeIndicator();
  }

  UnitChampion& _champion;
  BattleChampionSlot* const _slot;
  Vec3 _position{0};
};

}  // namespace

std::shared_ptr<Selection> SelectActiveSkill(GamePlayInputController& input, UnitChampion& champion,
                                             BattleChampionSlot* slot) {
  if (IsValidSkill(champion.Skills->ActiveDesc.get()))
    return std::make_shared<ActiveSkillSelection>(input, champion, slot);
  kLog.GameErrorFormat("OnInputChampionPressed", "invalid activeSkill ", "ActorTableId={}", champion.TableId);
  return nullptr;
}

}  // namespace velmor

/*
 * Lets the player drag a champion's card over the field and choose where the champion spawns. Aim
 * moves the wanted point to the nearest valid one and keeps it, and MakeRelease sends that same
 * point, so the ghost and the spawn agree. Cost and cooldown do not stop a press or a drag; they
 * count when the finger lets go or taps. Finish passes the handler's answer on to the slot.
 */
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "battle_ui/input/selections/selections.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("GamePlayInputController");

// A champion without a spawn skill is simply put down in its side's area.
std::shared_ptr<const SkillDescription> SpawnSkillOf(const UnitChampion& champion) {
  if (champion.Skills->SpawnDesc) return champion.Skills->SpawnDesc;
  // Only the cast position type is filled in. It sends GetNearestValidPosition down its polygon
  // branch, the one for the side's own area.
  return std::make_shared<SkillDescription>(SkillDescription{.CastPositionType = CastPositionType::SpawableArea});
}

// A champion's card, with the champion's ghost standing where it would spawn.
class ChampionCardSelection final : public Selection {
 public:
  // The slot must hold a card by now, as it is dereferenced here and the reference is kept for the
  // life of the selection.
  ChampionCardSelection(GamePlayInputController& input, BattleChampionSlot& slot,
                        std::shared_ptr<const SkillDescription> spawnSkill)
      : Selection(input, &slot, std::move(spawnSkill)), _slot(slot), _card(*slot.BattleChampionCard) {}

 private:
  SelectionKind Kind() const override { return SelectionKind::ChampionCard; }
  bool IsAllowed() const override { return !_input.IsSpawnChampionDisabled(); }
  // The reverse of the active skill's rule: the card can be played only while its champion is off
  // the field. Once the champion is out, the next Move, Wait or Lift cancels the selection.
  bool IsAvailable() const override { return _card.Champion.IsDeadOrDespawned(); }
  bool Raise(const Gesture& gesture) override { return _gestures.OnChampionCardGesture(gesture, _slot); }

  std::string_view RefusePress() const override {
    // The lock is tested first, so a locked slot gives this reason even when its champion is also
    // on the field.
    if (_slot.IsLocked()) return "지금은 사용할 수 없는 영웅입니다.";
    return IsAvailable() ? "" : "이미 소환된 영웅입니다.";
  }

  std::string_view RefuseRelease() const override {
    return IsReady() ? "" : "쿨타임이 지나지 않아서 아직 소환할 수 없습니다.";
  }

  bool IsReady() const { return _card.IsUseable() && _card.HasEnoughCost(_team.Mana.TotalChampionMana); }
  // A tap on a card that is cooling down or too dear puts it back at once.
  bool CanWaitForSecondTap() const override { return IsReady(); }

  void ShowRange() override { ShowValidSpawnAreaIndicator(true); }

  void Aim(Vec2, Vec3 hit) override {
    _position = GetNearestValidPosition(*_skill, _team, hit, true);
    if (UnitBody* body = _visuals.FindBody(_card.Champion)) body->ShowSpawnReadyMotion(_position);
    _indicators.ShowChampionSpawnSkillIndicator(_position);
  }

  void HideAim() override {
    if (UnitBody* body = _visuals.FindBody(_card.Champion)) body->HideSpawnReadyMotion();
    _indicators.HideSkillIndicators();
    _indicators.HideTargetingRangeIndicator();
  }

  Gesture MakeRelease() const override { return {.Type = GestureType::Release, .Position = _position}; }

  void Finish(const Gesture& release) override {
    // The ghost goes before the release is raised, so it is already hidden when the handler acts
    // on the spawn.
    HideAim();
    _slot.OnButtonReleased(Raise(release));
  }

  BattleChampionSlot& _slot;
  const BattleChampionCard& _card;
  Vec3 _position{0};
};

}  // namespace

std::shared_ptr<Selection> SelectChampionCard(GamePlayInputController& input, BattleChampionSlot& slot) {
  const UnitChampion& champion = slot.BattleChampionCard->Champion;
  std::shared_ptr<const SkillDescription> skill = SpawnSkillOf(champion);
  if (IsValidSkill(skill.get())) return std::make_shared<ChampionCardSelection>(input, slot, std::move(skill));
  kLog.GameErrorFormat("OnInputChampionCardPressed", "invalid spawnSkill", "ChampionTableId={}", champion.TableId);
  return nullptr;
}

}  // namespace velmor

/*
 * Lets the player aim a spell's card and cast it at a point or at one unit. Aim stores the valid
 * position and highlights the units found there; the refusal check and the release then read that
 * stored state. When the cast is accepted, the effect ranges pass from this selection to the
 * casting indicators, which keep them under the card's id. The slot is told last, if it still
 * holds a card.
 */
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "battle_ui/input/indicators/casting_indicators.h"
#include "battle_ui/input/selections/selections.h"
#include "core/log.h"
#include "data/rows/spell_card.h"

namespace velmor {
namespace {

constexpr Logger kLog("GamePlayInputController");

// A spell's card, aimed at a point or at one unit.
class SpellCardSelection final : public Selection {
 public:
  // Keeps the card that was in the slot at the press, so IsAvailable can tell by its address when
  // the slot has since been given another one.
  SpellCardSelection(GamePlayInputController& input, BattleSpellCardSlot& slot,
                     std::shared_ptr<const SkillDescription> spell)
      : Selection(input, &slot, std::move(spell)), _slot(slot), _card(*slot.BattleSpellCard) {}

 private:
  SelectionKind Kind() const override { return SelectionKind::SpellCard; }
  bool IsAllowed() const override { return !_input.IsCastSpellCardDisabled(); }
  // On auto-play the bot may cast the card from under the finger.
  bool IsAvailable() const override { return _slot.BattleSpellCard == &_card && _team.Deck.IsInHand(_card); }
  bool Raise(const Gesture& gesture) override { return _gestures.OnSpellCardGesture(gesture, _slot); }

  std::string_view RefusePress() const override { return _slot.IsLocked() ? "지금은 사용할 수 없는 주문입니다." : ""; }

  std::string_view RefuseRelease() const override {
    if (_card.InSpellCoolDown()) return "쿨타임 중이어서 아직 사용할 수 없습니다.";
    if (!_card.CanReserve()) return "마나가 부족합니다.";
    // Asked after the last aim, so the highlights belong to the point of the lift. A spell aimed
    // at the ground passes without a target.
    return _skill->IsSingleTargeting && !_highlights.First() ? "유효한 대상이 없습니다." : "";
  }

  void ShowRange() override {
    // A single-target spell picks a unit, so no area is marked for it.
    if (!_skill->IsSingleTargeting) ShowValidSpawnAreaIndicator(_skill->IsSpawnSpell);
  }

  void Aim(Vec2, Vec3 hit) override {
    SpellAim aim = AimSpell(*_skill, _team, hit);
    _position = aim.Position;
    _highlights.Apply(std::move(aim.Targets));
    _indicators.ShowSpellSkillIndicator(_position, _highlights.First());
  }

  void HideAim() override {
    _highlights.Clear();
    _indicators.HideSkillIndicators();
    _indicators.HideTargetingRangeIndicator();
  }

  Gesture MakeRelease() const override {
    UnitObject* target = _skill->IsSingleTargeting ? _highlights.First() : nullptr;
    // A targeted spell goes to where the unit stands now, not to the point under the finger.
    return {.Type = GestureType::Release, .Position = target ? target->Position : _position, .Target = target};
  }

  void Finish(const Gesture& release) override {
    const bool executed = Raise(release);
    // The ranges are taken before HideAim hides the indicators. The target comes from the release,
    // since End has already cleared the highlights.
    if (executed) _castingIndicators.Keep(_card.SpellCard.Id, _indicators.TakeEffectRanges(), release.Target);
    HideAim();
    // Casting may have emptied the slot, so its card is looked up again rather than assumed.
    if (_slot.BattleSpellCard) _slot.OnButtonReleased(_team.IsDrawableSpellCard(_card), executed);
  }

  BattleSpellCardSlot& _slot;
  const BattleSpellCard& _card;
  Vec3 _position{0};
};

}  // namespace

std::shared_ptr<Selection> SelectSpellCard(GamePlayInputController& input, BattleSpellCardSlot& slot) {
  const SpellCard& card = slot.BattleSpellCard->SpellCard;
  std::shared_ptr<const SkillDescription> spell = LoadSkillDescription(card);
  if (IsValidSkill(spell.get())) return std::make_shared<SpellCardSelection>(input, slot, std::move(spell));
  kLog.GameErrorFormat("OnInputSpellCardPressed", "invalid SpellCard", "SpellCard={}", card.Id);
  return nullptr;
}

}  // namespace velmor

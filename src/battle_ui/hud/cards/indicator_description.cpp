/*
 * Fills a floating panel from a spell slot, a champion slot or an acting unit, remembers that
 * source, and keeps the wait and the missing mana current. Each filling method goes through Set,
 * which clears the old source, and stores its own only afterwards. Show then places the panel and
 * turns it on. After each frame GetWait reads the source afresh, and an empty result hides the
 * gauge.
 */
#include "battle_ui/hud/cards/indicator_description.h"

#include <fmt/format.h>

#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/skills/status/crowd_control_system.h"
#include "battle/skills/texts/skill_text.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"

namespace velmor {
namespace {

constexpr Vec2 kAboveFinger{0, 150};

}  // namespace

void IndicatorDescription::OnBuilt() {
  // Kept because both labels are recoloured later and have to find their way back to these colors.
  _normalCoolTimeColor = Accessor.CoolTimeUis_Text->Color;
  _normalManaTextColor = Accessor.ManaUis_Text->Color;
}

// The slot must hold a card at this point; it may lose it later, which the updates check for.
void IndicatorDescription::SetByBattleSpellCard(BattleSpellCardSlot& slot, TeamHandler& team) {
  const SpellCard& spell = slot.BattleSpellCard->SpellCard;
  Set(spell.Name, "spellTitle", SkillTextHelper::GenerateSkillText(spell, *team.Summoner));
  _battleSpellCardSlot = &slot;
  _team = &team;
}

void IndicatorDescription::SetByBattleChampionSlot(BattleChampionSlot& slot) {
  const ChampionCard& card = slot.BattleChampionCard->ChampionCard;
  Set(card.Name, "championTitle", card.Description);
  _battleChampionSlot = &slot;
  _team = &slot.BattleChampionCard->Champion.Team();
}

void IndicatorDescription::SetByActiveSkill(UnitObject& actor) {
  const Unit& row = Unit::Table()[actor.TableId];
  Set(row.ActiveSkillName, "championTitle", row.ActiveSkillSimpleDescription);
  // No team is stored here, as GetWait deals with an actor before it looks at the team.
  _actorOfActiveSkill = &actor;
}

void IndicatorDescription::Set(std::string title, std::string_view titleColor, std::string desc) {
  Hide();
  Accessor.Title->Text = std::move(title);
  Accessor.Title->Color = G::Theme().GetColor(titleColor);
  Accessor.Desc->Text = std::move(desc);
}

void IndicatorDescription::Show(Vec2 position, float bottomMargin) {
  Node& node = GetNode();
  node.SetActive(true);
  // Half the free space on each side: a panel 300 wide in a parent 1000 wide gives a limit of 350.
  const Vec2 limit = (node.Parent()->Size() - node.Size()) / 2.0f;
  const Vec2 wanted = Vec2(node.Parent()->WorldToLocal(ScreenToCanvas(position))) + kAboveFinger;
  // The margin raises only the lower bound: with a vertical limit of 300 and a margin of 120, y
  // runs from -180 to 300. Panel and margin together must fit the parent, or the bounds cross.
  node.SetLocalPosition({Clamp(wanted.x, -limit.x, limit.x), Clamp(wanted.y, bottomMargin - limit.y, limit.y), 0});
}

// The team may stay behind, since with all three sources cleared GetWait finds nothing to show.
void IndicatorDescription::Hide() {
  _battleSpellCardSlot = nullptr;
  _battleChampionSlot = nullptr;
  _actorOfActiveSkill = nullptr;
  Accessor.CoolTimeUis->SetActive(false);
  Accessor.ManaUis->SetActive(false);
  SetActive(false);
}

// Drawn at the first change of the mana after the press, not at the press itself.
void IndicatorDescription::OnUpdateManaUis() {
  const BattleSpellCard* card =
      _battleSpellCardSlot && GetNode().ActiveInHierarchy() ? _battleSpellCardSlot->BattleSpellCard : nullptr;
  // Whole units only: with a unit of 100, 350 mana against a cost of 5 reads "3/5".
  const int have = card ? _team->Mana.TotalMana / GameRule::Data().ManaUnitMax : 0;
  const bool isShort = card && have < card->ManaCost();
  Accessor.ManaUis->SetActive(isShort);
  if (!isShort) return;
  Accessor.ManaUis_Text->Text = fmt::format("{}/{}", have, card->ManaCost());
  // The color is set on both branches, otherwise the danger color would stay after the mana has
  // risen.
  Accessor.ManaUis_Text->Color =
      card->IsManaNotEnoughToReserve() ? G::Theme().GetColor("danger") : _normalManaTextColor;
}

void IndicatorDescription::OnAfterFrame() {
  const std::optional<Wait> wait = GetWait();
  Accessor.CoolTimeUis->SetActive(wait.has_value());
  if (!wait) return;
  // Rounded up, so 0.4 seconds still reads 1 and not 0.
  Accessor.CoolTimeUis_Text->Text = std::to_string(CeilToInt(wait->Seconds));
  Accessor.CoolTimeUis_Text->Color = wait->TextColor;
  Accessor.CoolTimeUis_gauge->FillAmount = wait->Progress;
  // A progress of 0.25 fills a quarter of the gauge and turns the needle to 270 degrees.
  Accessor.CoolTimeUis_needle->SetLocalEulerAngles({0, 0, 360 - 360 * wait->Progress});
}

std::optional<IndicatorDescription::Wait> IndicatorDescription::GetWait() const {
  if (const UnitObject* actor = _actorOfActiveSkill.Get()) {
    // Only a crowd control is shown here: a skill that is still charging cannot be picked up.
    const CrowdControlSystem& controls = *actor->CrowdControlSystem;
    if (actor->Charge.IsActiveSkillActivated() || actor->CcState().IsSkillCastable) return std::nullopt;
    const CrowdControlType longest = controls.GetLongestWaitCcToCastSkill();
    if (longest == CrowdControlType::None) return std::nullopt;
    // Time and progress come from the same crowd control, the one that holds the skill back
    // longest.
    return Wait{controls.RemainTimeOfCrowdControl(longest), controls.RemainProgressOfCrowdControl(longest),
                _normalCoolTimeColor};
  }
  if (!_team) return std::nullopt;
  // The lower bound of 1 also keeps out the -1 that stands for mana that does not grow.
  if (const BattleChampionSlot* slot = _battleChampionSlot.Get(); slot && slot->IsInCool() && slot->CoolTime() >= 1)
    return Wait{static_cast<float>(slot->CoolTime()), slot->CoolTimeProgress(), slot->CoolTimeColor()};

  const BattleSpellCard* card = _battleSpellCardSlot ? _battleSpellCardSlot->BattleSpellCard : nullptr;
  if (!card || !card->InSpellCoolDown()) return std::nullopt;
  return Wait{card->RemainCoolTimeSeconds(), card->RemainCoolTimeProgress(), _normalCoolTimeColor};
}

}  // namespace velmor

/*
 * Turns a spell's row and its skill description into the dialog's texts and pictures: whom it
 * hits, the shape it covers, its times and its price. ProcessPrepareShow runs the steps in order
 * and gathers picture loads in one group, which it awaits at the end. InitSummonUnit does nothing
 * for a plain spell; SpawnSpellInfoDialog overrides it to list the summoned units. That dialog
 * keeps the slots, the summoner's level and the focused index, so that a click can show another
 * unit's figures.
 */
#include "screens/cards/spell_info_dialog.h"

#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "resources/resource_manager.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/cards/simple_card_slots.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

constexpr Logger kLog("SpellInfoDialog");
constexpr float kFullCircle = 360;

struct AreaLook {
  std::string Text;
  std::string Picture;
};

// Empty when the spell neither has a single target nor a targeting spec, or when its range is
// neither a box nor a sphere. Single targeting is tested first and wins over whatever range the
// spec holds.
std::optional<AreaLook> DescribeArea(const SkillDescription& spell) {
  if (spell.IsSingleTargeting) return AreaLook{Nls::Str("단일"), "TargetArea_Single"};
  if (!spell.TargetingSpecForSkillEffect) return std::nullopt;
  const TargetingRange& range = spell.TargetingSpecForSkillEffect->LoadedRange();
  if (range.RangeType == AttackObjectType::Box) {
    // The z size comes before x: a box with z 6 and x 2 reads "6.0 x 2.0".
    return AreaLook{Format("{0:F1} x {1:F1}", range.BoxSize.z, range.BoxSize.x), "TargetArea_Box"};
  }
  if (range.RangeType != AttackObjectType::Sphere) return std::nullopt;
  // A full circle needs only its radius. With radius 5, an angle of 360 gives "5.0m", while 90
  // gives the sector text with both 5.0 and 90.
  if (range.SphereAngle >= kFullCircle) return AreaLook{Format("{0:F1}m", range.SphereRadius), "TargetArea_Sphere"};
  return AreaLook{Nls::Format("{0:F1}미터/{1}도", range.SphereRadius, static_cast<int>(range.SphereAngle)),
                  "TargetArea_Sector"};
}

std::string SecondsText(int seconds) { return Format("{0}{1}", seconds, Nls::Str("초(Sec)")); }

}  // namespace

Task SpellInfoDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  const SpellCard& card = SpellCard::Table()[argument.SpellCardId];
  const auto spell = LoadSkillDescription(card);
  if (!spell) throw std::runtime_error(Format("Spell {0} has no skill file.", card.Id));

  // ShowOffer below copies the name from this slot, so the slot is set before it.
  AsyncGroupHandle pictures = Card->SetAsync(card.Id, argument.SummonerCardId, argument.SummonerCardLevel, false,
                                             argument.IgnoreCardInfoChange);
  InitTargets(*spell);
  pictures.Add(InitTargetArea(card.Id, *spell));
  InitSummonUnit(*spell, argument.SummonerCardLevel, pictures);
  Accessor.UnlockTime->SetActive(card.IsUltimate);
  Accessor.UnlockTime_Text->Text = SecondsText(card.UnlockTimeSeconds);
  Accessor.CoolTime->SetActive(card.IsUltimate);
  Accessor.CoolTime_Text->Text = SecondsText(card.CoolTimeSeconds);
  // A basic spell is not craftable, so it gets no make button even while locked.
  ShowOffer(*Card, {card.DustOnPurchase, card.SpellCardCategory != SpellCardCategory::Basic, argument.IsInDeck,
                    argument.HideButtonUis});
  co_await pictures;
}

void SpellInfoDialog::InitTargets(const SkillDescription& spell) const {
  const std::optional<TargetingSpecForSkillEffect>& effect = spell.TargetingSpecForSkillEffect;
  // Without a spec, or with a side of None, there is no one to name, and both rows are hidden.
  const bool hasTargets = effect && effect->Side != TargetSideTypeFlag::None;
  Accessor.TargetTeam->SetActive(hasTargets);
  Accessor.GuardianTarget->SetActive(hasTargets);
  if (!hasTargets) return;
  Accessor.TargetTeam_Text->Text = Nls::Str(effect->Side);
  // Tells whether summoners are among the object types that the spell can hit.
  Accessor.GuardianTarget_Text->Text =
      HasAnyFlag(effect->ObjectType, UnitObjectTypeFlag::Summoner) ? Nls::Str("가능") : Nls::Str("불가능");
}

AsyncHandle SpellInfoDialog::InitTargetArea(int spellCardId, const SkillDescription& spell) const {
  const std::optional<AreaLook> area = DescribeArea(spell);
  Accessor.TargetArea_Text->Text = area ? area->Text : "";
  if (area) return LoadSpriteAsync(*Accessor.TargetArea_Image, ResourceCategoryType::IconCommon, area->Picture);

  const std::optional<TargetingSpecForSkillEffect>& effect = spell.TargetingSpecForSkillEffect;
  kLog.GameErrorFormat("InitTargetArea", "Invalid range type.", "spellCardId = {0}, RangeType = {1}", spellCardId,
                       effect ? EnumName(effect->LoadedRange().RangeType) : "none");
  // The dialog still opens without an area; clearing keeps an earlier spell's picture from staying
  // beside the empty text.
  ClearSprite(*Accessor.TargetArea_Image);
  return {};
}

void UnitInfo::Set(int unitId, int summonerCardLevel) const {
  const Unit& unit = Unit::Table()[unitId];
  // The returned handle is not kept, so the icon may arrive after the texts.
  LoadSpriteAsync(*Icon, ResourceCategoryType::IconUnit, std::to_string(unitId));
  Name->Text = unit.Name;
  Type->Text = Nls::Str(unit.UnitObjectType);
  Status.Show(unit, summonerCardLevel);
}

void SpawnSpellInfoDialog::InitSummonUnit(const SkillDescription& spell, int summonerCardLevel,
                                          AsyncGroupHandle& pictures) {
  _summonerCardLevel = summonerCardLevel;
  // Slots from an earlier showing are destroyed, and the list is emptied first so that the new
  // ones count from 0.
  for (const Ref<SummonUnitSlot>& slot : std::exchange(_unitSlots, {})) slot->GetNode().Destroy();
  for (const auto& behaviour : spell.Behaviours()) {
    // Other behaviours are skipped. Each spawning one gets a slot of its own, so two of them give
    // two slots even for the same unit.
    const auto* spawn = dynamic_cast<const BehaviourDescSpawnUnits*>(behaviour.get());
    if (!spawn) continue;
    const auto slot = G::ResourceManager().Instantiate<SummonUnitSlot>(ResourceCategoryType::UiTemplateMainScene,
                                                                       "SummonUnitSlot", SummonUnit_Slots.Get());
    pictures.Add(slot->SetAsync(spawn->UnitId, spawn->UnitCount));
    _unitSlots.push_back(slot);
  }
  // A single unit is shown already, and its slot is no button.
  if (_unitSlots.size() > 1) {
    for (int i = 0; i < std::ssize(_unitSlots); ++i) {
      // The bound index is the slot's position in _unitSlots, so that order must hold as long as
      // the slots can be clicked.
      _unitSlots[i]->BindOnClick(this, &SpawnSpellInfoDialog::OnSummonUnitIconClicked, i);
    }
  }
  SummonUnit->SetActive(!_unitSlots.empty());
  UnitInfo->SetActive(!_unitSlots.empty());
  // Called directly, because the click handler ignores the index already focused, and
  // _focusedIndex may still be 0 from an earlier showing.
  if (!_unitSlots.empty()) UpdateUnitInfo(0);
}

void SpawnSpellInfoDialog::OnSummonUnitIconClicked(int index) {
  if (index != _focusedIndex) UpdateUnitInfo(index);
}

void SpawnSpellInfoDialog::UpdateUnitInfo(int index) {
  _focusedIndex = index;
  UnitInfo->Set(_unitSlots[index]->CardId(), _summonerCardLevel);
  // A lone unit has no glow, as there is nothing to choose between.
  const bool hasChoice = _unitSlots.size() > 1;
  for (int i = 0; i < std::ssize(_unitSlots); ++i) _unitSlots[i]->Glow->SetActive(hasChoice && i == index);
}

}  // namespace velmor

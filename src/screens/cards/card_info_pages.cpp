/*
 * Fills the pages of a card's dialog. When a page is shown, the card arrives as a `TabArgument`
 * and goes to that page's `Show`, which looks up the rows by the card's id and writes them into
 * the labels. Nothing about the card is stored, so each showing reads the rows afresh.
 */
#include "screens/cards/card_info_pages.h"

#include "battle/skills/descriptions/skill_description_helper.h"
#include "core/locale/nls.h"
#include "data/rows/champion_card.h"
#include "screens/cards/unit_card.h"
#include "ui/display/card_texts.h"
#include "ui/display/images.h"

namespace velmor {
namespace {

void ShowCoolDown(Label& label, const SkillDescription* skill) {
  label.SetActive(skill != nullptr);
  if (!skill) return;
  // The cast drops the fraction, so 7.5 seconds are shown as 7.
  label.Text = Format("{0}: <color=#74e289>{1}{2}</color>", Nls::Str("Cooldown"), static_cast<int>(skill->CoolTime),
                      Nls::Str("초(Sec)"));
}

// Only the passive skill under key 0 has its cooldown shown; without one the result is null and
// the label is hidden.
const SkillDescription* FirstPassiveSkill(const UnitSkillDescription& skills) {
  for (const auto& [key, skill] : skills.PassiveDescMap) {
    if (key == 0) return skill.get();
  }
  return nullptr;
}

}  // namespace

void CardInfoPage::OnPageShow(const std::any& parameter) {
  // The pointer form of the cast gives null instead of throwing, so a parameter of another kind
  // leaves the page unchanged.
  if (const auto* card = std::any_cast<TabArgument>(&parameter)) Show(*card);
}

void ChampionCardInfoDialog_Skill::Show(const TabArgument& card) {
  const ChampionCard& champion = ChampionCard::Table()[card.CardId];
  const Unit& unit = Unit::Table()[champion.UnitId];
  const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unit.Id);

  LoadSpriteAsync(*Active_Icon, ResourceCategoryType::IconActiveSkill, champion.ResourceName());
  Active_Name->Text = unit.ActiveSkillName;
  Active_Desc->Text = GenerateSkillText(champion, SkillActionType::Active, card.CardLevel);
  // The skill descriptions are needed only for the cooldowns. If they are absent, the name and the
  // text still appear.
  ShowCoolDown(*Active_CoolDown, skills ? skills->ActiveDesc.get() : nullptr);

  LoadSpriteAsync(*Passive_Icon, ResourceCategoryType::IconPassiveSkill, champion.ResourceName());
  Passive_Name->Text = unit.PassiveSkillName;
  Passive_Desc->Text = GenerateSkillText(champion, SkillActionType::Passive, card.CardLevel);
  ShowCoolDown(*Passive_CoolDown, skills ? FirstPassiveSkill(*skills) : nullptr);
}

void CardInfoDialog_Status::Show(const TabArgument& card) {
  const UnitCard row(card.CardId);
  // The caller can suppress the increments even when the player has the copies to upgrade.
  const bool showIncrements = !card.IgnoreCardInfoChange && row.HasCopiesToUpgrade();
  Status.Show(row.UnitRow(), card.CardLevel, showIncrements);
  // The tower grade is optional, but a page that has this label must have
  // `TowerGrade_UpgradeValue` too.
  if (!TowerGrade_Value) return;
  TowerGrade_Value->Text = Format("+{0}", UserCard::GetPlus(card.CardLevel));
  TowerGrade_UpgradeValue->Text = "+1";
  TowerGrade_UpgradeValue->SetActive(showIncrements);
}

void CardInfoDialog_Story::Show(const TabArgument& card) {
  const UnitCard row(card.CardId);
  Slogan->Text = row.Slogan;
  Story->Text = row.Story;
  // Puts the new story back at its start, wherever the last one was scrolled to.
  Scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace velmor

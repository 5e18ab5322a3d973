/*
 * Turns cards, levels and counts into the strings and colours that screens show. The coloured name
 * is put together from GetGradeColor and GetNameWithGrade, while both skill text overloads only
 * pick out a unit id and leave the work to UnitSkillText. Nothing is kept between calls: the
 * theme, the tables and the translations are consulted anew.
 */
#include "ui/display/card_texts.h"

#include "battle/skills/descriptions/skill_description_helper.h"
#include "battle/skills/texts/skill_text.h"
#include "core/locale/nls.h"
#include "core/text/format.h"
#include "data/rows/unit.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"

namespace velmor {
namespace {

// Joins two sources: the unit's row gives the wording, and the description helper gives the skills
// whose figures go into it. If the helper has nothing for the unit, the map stays empty and the
// text is generated all the same.
std::string UnitSkillText(const std::string& cardName, int unitId, SkillActionType skillType, int cardLevel) {
  const Unit& unit = Unit::Table()[unitId];
  const bool isActive = skillType == SkillActionType::Active;
  SkillMap skills;
  if (const auto described = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unitId)) {
    if (!isActive) {
      skills = described->PassiveDescMap;
    } else if (described->ActiveDesc) {
      // The generator takes a map, as the passive skills come in one, so the single active skill
      // is entered under key 0.
      skills[0] = described->ActiveDesc;
    }
  }
  return SkillTextHelper::GenerateSkillTextByPreGameUnitInfo(
      cardName, isActive ? unit.ActiveSkillDescription : unit.PassiveSkillDescription, skills, unit, cardLevel);
}

}  // namespace

Color GetGradeColor(CardGradeType grade) {
  // A grade outside the enum is treated like `None` and gets white, so the theme is asked only for
  // keys of defined grades, such as "grade3" for value 3.
  const bool hasColor = grade != CardGradeType::None && IsDefined(grade);
  return G::Theme().GetColor(hasColor ? Format("grade{0}", static_cast<int>(grade)) : "white");
}

std::string GetNameWithGrade(const std::string& name, const UserCard* userCard) {
  const int plus = userCard ? userCard->GetPlus() : 0;
  return plus == 0 ? name : Format("{0} +{1}", name, plus);
}

std::string GetGradeColorName(const std::string& name, const UserCard* userCard) {
  const Color color = GetGradeColor(userCard ? userCard->GetGrade() : CardGradeType::Common);
  // The FF after the colour is the alpha, which makes the name opaque.
  return Format("<color=#{0}FF>{1}</color>", ColorToHex(color), GetNameWithGrade(name, userCard));
}

void ShowLevelMark(Label& label, int level) {
  const int plus = UserCard::GetPlus(level);
  label.Text = Format("+{0}", plus);
  label.Color = GetGradeColor(UserCard::GetGrade(level));
  // The text and the colour are set even for a plus of 0, but the label is then hidden, so "+0" is
  // not seen.
  label.SetActive(plus > 0);
}

std::string GenerateSkillText(const ChampionCard& card, SkillActionType skillType, int cardLevel) {
  return UnitSkillText(card.Name, card.UnitId, skillType, cardLevel);
}

std::string GenerateSkillText(const SummonerCard& card, SkillActionType skillType, int cardLevel) {
  return UnitSkillText(card.Name, card.SummonerUnitId, skillType, cardLevel);
}

std::string VelmorUtility::MakeFoundCardCountString(int foundCount, int totalCount) {
  return Format("<color=#FFA84BFF>{0}</color> {1} / {2}", Nls::Str("Card Collection Found:"), foundCount, totalCount);
}

std::string VelmorUtility::MakeCardCountString(int count, int requiredCount, bool isMaxLevel) {
  // At the highest level the translated word takes the place of the required number. Otherwise 12
  // of 50 gives "12/50".
  return Format("{0}/{1}", count, isMaxLevel ? Nls::Str("최대") : std::to_string(requiredCount));
}

// Capped, so that a badge has at most two digits: 120 shows as "99".
std::string VelmorUtility::MakeBadgeCountString(int count) { return std::to_string(std::min(count, 99)); }

// The flag has the opposite sense of the name: true means the cost can be met.
Color VelmorUtility::GetNotEnoughCostColor(bool isEnough) {
  return G::Theme().GetColor(isEnough ? "affordable" : "unaffordable");
}

}  // namespace velmor

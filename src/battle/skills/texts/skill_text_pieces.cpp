/*
 * Turns damage, healing and buff descriptions into the wording shown on a card. The public methods
 * share one pattern: they write the base value if it is above zero, then let `Bonuses` add what
 * the caster's statuses contribute through the callback given at construction. Whether there was a
 * base decides how `Bonuses` words its part.
 */
#include "battle/skills/texts/skill_text_pieces.h"

#include "core/locale/nls.h"
#include "core/text/format.h"

namespace velmor {
namespace {

constexpr int kPhysicalDamageTypeColor = 0xFF6600;
constexpr int kAbilityPowerTypeColor = 0x339900;
constexpr int kEtcTypeColor = 0xFFFF00;

int GetStatusFactorTypeColor(StatusType type) {
  if (type == StatusType::PhysicalDamage) return kPhysicalDamageTypeColor;
  return type == StatusType::AbilityPower ? kAbilityPowerTypeColor : kEtcTypeColor;
}

}  // namespace

// A bonus is the status times its factor, then scaled: a status of 200 with a factor of 0.5 gives
// `(+100)` after a base, or `+100` followed by `(50% ...)` with the status's name when it stands
// alone. Negative bonuses are left out.
std::string SkillTextPieces::Bonuses(Factors factors, bool followsBase, Scale scale, bool isPercent) const {
  std::string text;
  for (const StatusData& factor : factors) {
    if (factor.Type == StatusType::None) continue;
    const float bonus = _status(factor.Type) * factor.Value;
    if (bonus < 0) continue;

    const int color = GetStatusFactorTypeColor(factor.Type);
    if (followsBase) {
      text += Format("<color=#{0:X}>({1:+#;-#;+0})</color>", color, scale(bonus));
    } else {
      const std::string formula = Format("{0}% {1}", factor.Value / scale.TickSeconds * 100, Nls::Str(factor.Type));
      text += Format("<color=#{0:X}>{1:+#;-#;+0}{2}</color>({3})", color, scale(bonus), isPercent ? "%" : "", formula);
    }
  }
  return text;
}

std::string SkillTextPieces::Damage(const DamageDescription& damage, Factors factors, Scale scale) const {
  const bool hasBase = damage.BaseDamage > 0;
  std::string text;
  if (damage.DamagePercentType != DamagePercentType::None) {
    // A share per hit becomes a share per second: 0.05 every 0.5 seconds reads as 10%.
    text = Format("{0}% {1}{2}", damage.BaseDamagePercent * 100 / scale.TickSeconds, Nls::Str(damage.DamagePercentType),
                  hasBase ? " +" : "");
  }
  if (hasBase) text += FormatValue(scale(static_cast<float>(damage.BaseDamage)));
  return text + Bonuses(factors, hasBase, scale);
}

std::string SkillTextPieces::Heal(const BehaviourDescRecover& heal, Factors factors, Scale scale) const {
  const bool hasBase = heal.HealBaseValue > 0;
  const bool isPercent = heal.HealType == HealType::Percent;
  const std::string base = hasBase ? FormatValue(scale(heal.HealBaseValue * (isPercent ? 100.0f : 1.0f))) : "";
  // The percent sign comes last so that it closes the base and its bonuses together.
  return base + Bonuses(factors, hasBase, scale) + (isPercent ? "%" : "");
}

std::string SkillTextPieces::StatusChanges(const BehaviourDescBuff& buff) const {
  // Debuffs keep their changes as positive amounts, so the sign is turned here: a rate of 0.2
  // reads as -20%.
  const float sign = buff.AsRecord().Is<BehaviourDescDebuff>() ? -1 : 1;
  std::string text;
  for (const StatusData& change : buff.StatusChangeDatas) {
    if (change.Type == StatusType::None) continue;
    const bool hasBase = change.Value > 0;
    text += Nls::Str(change.Type) + " ";
    if (hasBase) text += FormatValue(sign * change.Value * (change.IsRate ? 100.0f : 1.0f), "+#;-#;+0");
    text += Bonuses(buff.StatusChangeFactors, hasBase, {}, change.IsRate);
    if (hasBase && change.IsRate) text += "%";
    // Comparing addresses finds the last element, which works because the loop takes its elements
    // by reference.
    if (&change != &buff.StatusChangeDatas.back()) text += ", ";
  }
  return text;
}

std::string SkillTextPieces::Amount(const BehaviourDescBuff& buff) const {
  const bool hasBase = buff.Amount > 0;
  const std::string base = hasBase ? Format("{0:+#;-#;0}", buff.Amount) : "";
  return Format("{0} {1}", Nls::Str(buff.Category), base + Bonuses(buff.AmountStatusFactors, hasBase, {}));
}

}  // namespace velmor

#pragma once

#include <functional>
#include <span>
#include <string>

#include "battle/skills/descriptions/behaviour_descriptions.h"

namespace velmor {

// Words the numbers of damage, healing and buffs for one caster. What its statuses add is coloured rich text: in
// brackets after a base value, and with its formula where it stands alone.
class SkillTextPieces {
 public:
  using StatusSource = std::function<float(StatusType)>;
  using Factors = std::span<const StatusData>;

  // A total of so many hits, or a rate for one hit in so many seconds.
  struct Scale {
    int Repeat = 1;
    float TickSeconds = 1;
    float operator()(float value) const { return static_cast<float>(Repeat) * value / TickSeconds; }
  };

  explicit SkillTextPieces(StatusSource status) : _status(std::move(status)) {}

  std::string Damage(const DamageDescription& damage, Factors factors, Scale scale) const;
  std::string Heal(const BehaviourDescRecover& heal, Factors factors, Scale scale) const;
  std::string StatusChanges(const BehaviourDescBuff& buff) const;
  std::string Amount(const BehaviourDescBuff& buff) const;

 private:
  std::string Bonuses(Factors factors, bool followsBase, Scale scale, bool isPercent = false) const;

  StatusSource _status;
};

}  // namespace velmor

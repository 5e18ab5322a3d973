/*
 * Works out the value behind one tag. `Get` picks the kind of behaviour that the code reads,
 * `From` finds it in the skill by index, and the `Of` overload for that kind picks the field or
 * passes the numbers to `SkillTextPieces`. Spawned attack objects and buffs carry behaviours of
 * their own, so their overloads search once more and reuse those for damage and healing with
 * another scale. There are two ways to fail: `Stop` gives no value, which ends the expansion of
 * the text, while `Zero` logs and lets it go on.
 */
#include "battle/skills/texts/skill_text_values.h"

#include "core/log.h"
#include "core/text/format.h"

namespace velmor::SkillTextHelper {
namespace {

constexpr Logger kLog("SkillTextHelper");

using Code = SkillTextCode;
using OptionalFactors = std::optional<std::vector<StatusData>>;
using Scale = SkillTextPieces::Scale;

// Counts down on each match and takes the one reached at 1. With index 2 the first match lowers it
// to 1 and the second is taken; 0 or less gives the first. The visit runs on after that, so
// `!found` keeps later matches from replacing the result. The cast also accepts kinds derived from
// `Kind`. Null when there are too few.
template <class Kind>
const Kind* FindBehaviourDesc(const BehaviourList& behaviours, int index = 1) {
  const Kind* found = nullptr;
  VisitBehaviours(behaviours, false, [&](const BehaviourDescription& behaviour) {
    const auto* match = dynamic_cast<const Kind*>(&behaviour);
    if (match && !found && index-- < 2) found = match;
  });
  return found;
}

template <class Kind>
const Kind* FindInAction(const std::optional<ActionDescription>& action) {
  return action ? FindBehaviourDesc<Kind>(action->BehaviourDescriptions) : nullptr;
}

// Works out one tag, with one function for each kind of behaviour that the codes read.
class TagValue {
 public:
  // Keeps references only, so the tag, skill and pieces must outlive it. `GetTagValue` builds and
  // uses it in one expression.
  TagValue(const SkillTextTag& tag, const SkillDescription& skill, const SkillTextPieces& pieces)
      : _tag(tag), _skill(skill), _pieces(pieces) {}

  std::optional<std::string> Get() const {
    switch (_tag.Code) {
      case Code::None:
        // An empty string is still a value: the tag vanishes and the text goes on.
        return "";
      case Code::Radius:
        if (!_skill.TargetingSpecForSkillEffect) return Stop("can not find Behaviour");
        return FormatValue(_skill.TargetingSpecForSkillEffect->LoadedRange().SphereRadius);
      case Code::Damage:
        return From<BehaviourDescDamage>();
      case Code::Recover:
        return From<BehaviourDescRecover>();
      case Code::UnitName:
      case Code::UnitCount:
        return From<BehaviourDescSpawnUnits>();
      case Code::CcDuration:
      case Code::CcStunDuration:
      case Code::RecoverCcSleep:
        return From<BehaviourDescCrowdControl>();
      case Code::DelayedSpawn:
      case Code::RepeatedDurationByCollider:
      case Code::RepeatedCountByCollider:
      case Code::RepeatedTotalDamageByCollider:
      case Code::RepeatedDamagePerSecByCollider:
        return From<BehaviourDescSpawnAttackObject>();
      // The codes left over all read a buff. A new code for another kind needs its own case above,
      // or it will be looked up among the buffs.
      default:
        return From<BehaviourDescBuff>();
    }
  }

 private:
  template <class Kind>
  std::optional<std::string> From() const {
    const Kind* behaviour = FindBehaviourDesc<Kind>(_skill.Behaviours(), _tag.Index);
    if (!behaviour) return Stop("can not find Behaviour");
    // Overload resolution on `Kind` selects the function that words it.
    return Of(*behaviour);
  }

  std::nullopt_t Stop(std::string_view problem) const {
    kLog.GameErrorFormat("GenerateSkillText", "Invalid Skill Text", "{}-{}: ({})", _skill.Name, _tag.Text, problem);
    return std::nullopt;
  }

  std::string Operation() const { return "GenerateSkillTextOf" + EnumName(_tag.Code); }

  std::string Zero(std::string_view problem) const {
    kLog.GameError(Operation(), problem);
    return "0";
  }

  // Factors that are passed in replace the behaviour's own and are not added to them. A list that
  // is present but empty therefore means no bonuses, while an absent one falls back to the
  // description's.
  std::string Of(const BehaviourDescDamage& damage, const OptionalFactors& factors = {}, Scale scale = {}) const {
    if (!damage.DamageDescription) return Zero("There is no DamageDescription in BehaviourDescDamage");
    return _pieces.Damage(*damage.DamageDescription, factors ? *factors : damage.DamageDescription->StatusFactors,
                          scale);
  }

  std::string Of(const BehaviourDescRecover& recover, const OptionalFactors& factors = {}, Scale scale = {}) const {
    // Other kinds of recovery have no wording here, so they are logged and shown as 0.
    if (recover.RecoverType != RecoverType::Heal) {
      kLog.GameErrorFormat(Operation(), "Invalid RecoverType in BehaviourDescRecover.", "{} type is not supported.",
                           EnumName(recover.RecoverType));
      return "0";
    }
    return _pieces.Heal(recover, factors ? *factors : recover.StatusFactors, scale);
  }

  std::string Of(const BehaviourDescSpawnUnits& spawn) const {
    if (_tag.Code == Code::UnitCount) return FormatValue(spawn.UnitCount);
    // A missing row still yields a word, so the rest of the text is expanded.
    if (const Unit* row = Unit::Table().TryGet(spawn.UnitId)) return row->Name;
    kLog.GameErrorFormat(Operation(), "invalid Unit Id in BehaviourDescSpawnUnits.", "TableId {}", spawn.UnitId);
    return "Unknown";
  }

  std::string Of(const BehaviourDescCrowdControl& behaviour) const {
    // May be null. The casts below then give null too and end in `Zero`, whereas a plain duration
    // becomes an empty string.
    const CrowdControlDescription* control = behaviour.Desc.get();
    if (_tag.Code == Code::CcDuration) return control ? FormatValue(control->DurationSeconds) : "";
    if (_tag.Code == Code::CcStunDuration) {
      const auto* knockBack = dynamic_cast<const CrowdControlDescKnockBackAirborne*>(control);
      if (knockBack && knockBack->DurationSeconds > 0) return FormatValue(knockBack->DurationSeconds);
      return Zero("invalid ccKnockback info. in BehaviourDescCrowdControl");
    }
    const auto* sleep = dynamic_cast<const CrowdControlDescSleep*>(control);
    // Healing per second in percent: 0.1 every 0.5 seconds gives 20. The check on the tick also
    // keeps the division valid.
    if (sleep && sleep->TickSeconds > 0) return FormatValue(sleep->HealPercentage * 100 / sleep->TickSeconds);
    return Zero("invalid ccSleep info. in BehaviourDescCrowdControl");
  }

  std::string Of(const BehaviourDescSpawnAttackObject& launch) const {
    // The delay and the count are answered first because they do not need a valid interval.
    if (_tag.Code == Code::DelayedSpawn) return FormatValue(launch.DelaySeconds);
    if (_tag.Code == Code::RepeatedCountByCollider) return FormatValue(launch.RepeatCount);

    const float interval = launch.RepeatIntervalSeconds;
    const bool isTotal = _tag.Code == Code::RepeatedTotalDamageByCollider;
    // The total only multiplies by the count, so it alone may go without an interval; the duration
    // and the rate per second may not. Five hits of 40, one every 0.5 seconds, last 2.5 seconds,
    // total 200 and make 80 per second.
    if (!isTotal && interval <= 0) return Zero("invalid repeated info in BehaviourDescSpawnAttackObject");
    if (_tag.Code == Code::RepeatedDurationByCollider) {
      return FormatValue(interval * static_cast<float>(launch.RepeatCount));
    }

    const auto* damage = FindBehaviourDesc<BehaviourDescDamage>(launch.BehaviourDescsOnCollision);
    if (!damage) return Zero("There is no BehaviourDescDamage in BehaviourDescSpawnAttackObject");
    return Of(*damage, {}, isTotal ? Scale{.Repeat = launch.RepeatCount} : Scale{.TickSeconds = interval});
  }

  std::optional<std::string> Of(const BehaviourDescBuff& buff) const {
    switch (_tag.Code) {
      case Code::BuffDuration:
        return FormatValue(buff.DurationSeconds);
      case Code::BuffChangeStat:
        return _pieces.StatusChanges(buff);
      case Code::BuffAmount:
        // Categories up to `Normal` have no amount to word. This counts as a faulty tag and ends
        // the expansion, instead of showing 0.
        if (buff.Category <= BuffCategory::Normal) return Stop("wrong buff category");
        return _pieces.Amount(buff);
      case Code::AddtionalDamageOfDefaultAtk:
        return OfDefaultAttack(buff);
      case Code::RepeatedRecoverPerSecByBuffAction:
        return OfAction<BehaviourDescRecover>(buff);
      // Only the total and the per-second damage of the buff's repeated action arrive here;
      // `OfAction` tells them apart by the code.
      default:
        return OfAction<BehaviourDescDamage>(buff);
    }
  }

  template <class Kind>
  std::string OfAction(const BehaviourDescBuff& buff) const {
    const Kind* behaviour = FindInAction<Kind>(buff.ActionDescription);
    if (!behaviour) return Zero(Format("There is no {0} in BehaviourDescBuff", Kind::kRecordType.Name));
    const float tick = buff.ActionTickSeconds;
    // Both scales below divide by the tick, so it must be above zero.
    if (tick <= 0) return Zero("behaviour.ActionTickSeconds <= 0 in BehaviourDescBuff");

    const bool isTotal = _tag.Code == Code::RepeatedTotalDamageByBuffAction;
    // A buff of 6 seconds with a tick of 2 hits 3 times, so 40 damage shows as 120 in total or 20
    // per second.
    const Scale scale = isTotal ? Scale{.Repeat = ToInt(buff.DurationSeconds / tick)} : Scale{.TickSeconds = tick};
    return Of(*behaviour, buff.ActionStatusFactors, scale);
  }

  std::string OfDefaultAttack(const BehaviourDescBuff& buff) const {
    const auto* damage = FindInAction<BehaviourDescDamage>(buff.ActionDescriptionOnDefaultAttack);
    if (!damage) return Zero("There is no BehaviourDescDamage in BehaviourDescBuff");
    // `OfAction` may fall back to the damage's own factors, but here the buff must bring its own.
    // The default scale then words a single hit.
    if (!buff.ActionStatusFactorsOnDefaultAttack) {
      return Zero("ActionStatusFactorsOnDefaultAttack is not defined in BehaviourDescBuff");
    }
    return Of(*damage, buff.ActionStatusFactorsOnDefaultAttack);
  }

  const SkillTextTag& _tag;
  const SkillDescription& _skill;
  const SkillTextPieces& _pieces;
};

}  // namespace

std::optional<std::string> GetTagValue(const SkillTextTag& tag, const SkillDescription& skill,
                                       const SkillTextPieces& pieces) {
  return TagValue(tag, skill, pieces).Get();
}

}  // namespace velmor::SkillTextHelper

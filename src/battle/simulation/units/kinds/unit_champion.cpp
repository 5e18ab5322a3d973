/*
 * Adds up a champion's experience, derives its grade from the total and applies what a new grade
 * brings. `Exp` is cumulative over all grades and is not reset on a grade up, so each threshold is
 * a total as well. Both the gain per second and the skipping of a grade end in `AddExp`, the one
 * place that compares the total with the thresholds. It calls `UpdateGrade` at most once per gain,
 * even when several grades are passed.
 */
#include "battle/simulation/units/kinds/unit_champion.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/skills/status/status_system.h"
#include "core/locale/nls.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Vec3 kGradeUpEffectOffset{0, 0.1f, 0};
constexpr float kGradeUpEffectSeconds = 1.5f;

int TopGrade() { return GameRule::Data().MaxChampionGrade; }

// The total experience at which a champion leaves that grade.
int ExpToLeave(int grade) { return grade < 0 ? 0 : GameRule::Data().NeedCumulativeExpEachGrade.at(grade); }

}  // namespace

// `Exp` and `Grade` are not touched here, as a champion comes back with what it has gathered. The
// preparing flag is cleared last, so it is still set while the base spawn runs.
void UnitChampion::OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) {
  UnitWalker::OnSpawn(position, spawnSkill, degree);
  Charge.OnSpawn();
  IsChampionPreparingBattle = false;
}

// Only the effects go now; the charge is put to rest when the death action has finished.
void UnitChampion::OnDeathBegan() {
  Charge.HideActiveSkillActiveEffect();
  Charge.HideActiveSkillWarmUpEffect();
}

void UnitChampion::AddExpPerSec() {
  const GameRule& rule = GameRule::Data();
  AddExp(IsDeadOrDespawned() ? rule.OnStayChampionExpPerSec : rule.InPlayChampionExpPerSec, false);
}

void UnitChampion::AddExp(int exp, bool showExpText) {
  // At the top grade experience stops counting and no event is raised.
  if (Grade >= TopGrade()) return;
  Exp += exp;
  // With thresholds of 100, 250 and 450, going from 90 to 290 leads from grade 0 straight to grade
  // 2. The grade is tested before the threshold, so the table is not asked about the top grade.
  int newGrade = Grade;
  while (newGrade < TopGrade() && Exp >= ExpToLeave(newGrade)) ++newGrade;
  if (newGrade > Grade) {
    UpdateGrade(newGrade);
    Look.ShowFloatingText(Nls::Str("레벨 업!"), FloatingTextFont::GradeUp);
  } else if (showExpText) {
    Look.ShowFloatingText(fmt::format("{:+}xp", exp), FloatingTextFont::Exp);
  }
  Battle().Raise(&GameControlListener::OnUpdateChampionExp, OriginalUnitId, TeamId);
}

void UnitChampion::UpdateGrade(int newGrade) {
  // Must be read before the grade changes, as the ratio below needs the old maximum.
  const float oldMaxHp = GetStatusValue(StatusType::MaxHp);
  const auto hp = static_cast<float>(Hp);
  Grade = newGrade;
  if (!IsDeadOrDespawned())
    Battle().View.AttachEffect("hero_levelup", *this, kGradeUpEffectOffset, kGradeUpEffectSeconds);
  Charge.OnGradeUp();
  Battle().View.UpdateGradeUi(*this, Grade);
  // Has to come before the maximum is read again, so that it reflects the new grade.
  StatusSystem->OnGradeChanged(Grade);

  // The hit points keep their share of the maximum, and gain a share of it on top.
  const float maxHp = GetStatusValue(StatusType::MaxHp);
  // With 500 of 1000 hit points, a new maximum of 1200 and a recovery ratio of 0.1, the heal is
  // 600 - 500 + 120 = 220.
  Health.Heal(FloorToInt(hp * maxHp / oldMaxHp - hp + maxHp * GameRule::Data().RecoverHpRatioOnGradeUp));
  Battle().Raise(&GameControlListener::OnUpdateChampionGrade, OriginalUnitId, newGrade, TeamId);
}

float UnitChampion::GetGradeExpProgress() const {
  if (Grade >= TopGrade() || Exp <= 0) return 0;
  // At grade 0 this asks for grade -1, which gives 0. With thresholds of 100 and 250, a total of
  // 175 at grade 1 is a progress of 0.5.
  const int start = ExpToLeave(Grade - 1);
  return std::min(static_cast<float>(Exp - start) / static_cast<float>(ExpToLeave(Grade) - start), 1.0f);
}

void UnitChampion::SkipGrade() {
  if (Grade >= TopGrade()) return;
  const int start = ExpToLeave(Grade);
  // From the last grade below the top, start and end are the same, so the champion lands exactly
  // on the threshold.
  const int end = ExpToLeave(std::min(Grade + 1, TopGrade() - 1));
  // With thresholds of 100, 250 and 450, a total of 175 at grade 1 is halfway, so the target is
  // 350 and 175 is added.
  AddExp(start + FloorToInt(static_cast<float>(end - start) * GetGradeExpProgress()) - Exp, true);
}

}  // namespace velmor

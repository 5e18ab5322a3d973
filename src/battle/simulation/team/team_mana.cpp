/*
 * Turns costs and regeneration ticks into mana events, and turns those events into new totals.
 * Spending and regeneration only raise an event with a signed number of points; the two update
 * handlers at the end apply it, and they alone enforce the floor of zero and the caps. The opening
 * amounts are the exception: they are written straight into the totals, with no event and no cap.
 * Speeds and opening bars are read from the team's unit, which must exist by then.
 */
#include "battle/simulation/team/team_mana.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "data/rules/game_rule.h"

namespace velmor {

bool TeamMana::HasBars(int bars) const { return TotalMana >= int64_t{bars} * GameRule::Data().ManaUnitMax; }

// The `InitMana` status is counted in bars and may be a fraction: with 1000 points to a bar, 5
// starting bars and a status of 0.5 give 5500 points.
void TeamMana::FillForStart() {
  const GameRule& rule = GameRule::Data();
  const float bars = static_cast<float>(rule.InitManaBarCount) + _team.Team->GetStatusValue(StatusType::InitMana);
  TotalMana = ToInt(bars * static_cast<float>(rule.ManaUnitMax));
  TotalChampionMana = ToInt(rule.ChampionStartManaBarCount * static_cast<float>(rule.ChampionManaUnitMax));
}

// Nothing here checks that the pool covers the cost; the handler would stop at zero, so callers
// ask `HasBars` or the like first.
void TeamMana::ConsumeSpellMana(int cost) {
  _team.Battle().Raise(&GameControlListener::OnUpdateMana, _team.Id, -cost * GameRule::Data().ManaUnitMax, false,
                       false);
}

void TeamMana::ConsumeChampionMana() {
  _team.Battle().Raise(&GameControlListener::OnUpdateChampionMana, _team.Id, -GameRule::Data().ChampionManaUnitMax);
}

float TeamMana::ManaRegenerationSpeed() const { return _team.Team->GetStatusValue(StatusType::ManaRegenerationSpeed); }

float TeamMana::ChampionManaRegenerationSpeed() const {
  const GameRule& rule = GameRule::Data();
  const int fullBars = TotalChampionMana / rule.ChampionManaUnitMax;
  float speed = _team.Team->GetStatusValue(StatusType::ChampionManaRegenerationSpeed);
  // The division drops the part of a bar: at 100 points to a bar, 250 points count as two. The two
  // rates do not add up, since just one of these lines can match.
  if (fullBars == 1) speed -= rule.DecreaseRateChampionManaOnOverflow;
  if (fullBars == 2) speed -= rule.DecreaseRateChampionManaOnSuperOverflow;
  // Keeps a large reduction from turning regeneration into a loss.
  return std::max(speed, 0.0f);
}

// An estimate in points that leaves out the cap and the per-tick conversion to whole points. With
// 0.5-second ticks, 4 points a tick and a speed of 1.2, 10 seconds give 20 * 4.8 = 96.
float TeamMana::GetEstimatedRegenManaAmount(float timeAfter) const {
  const GameRule& rule = GameRule::Data();
  return timeAfter / rule.ManaRegenerationTickSeconds * (rule.ManaRegenerationAmountPerTick * ManaRegenerationSpeed());
}

float TeamMana::GetRemainTimeUntilChampionManaFill() const {
  const GameRule& rule = GameRule::Data();
  const float rate = ChampionManaRegenerationSpeed() * rule.ChampionManaRegenerationAmountPerTick;
  const int missing = rule.ChampionManaUnitMax - TotalChampionMana;
  // With 60 points missing, 5 points a tick and 0.5-second ticks, this gives 12 ticks, or 6
  // seconds. The test on the rate also prevents a division by zero.
  return rate <= 0 || missing < 1 ? -1 : static_cast<float>(missing) / rate * rule.ManaRegenerationTickSeconds;
}

void TeamMana::OnRegenerateManaPerRegenTick() {
  const int gain = ToInt(GameRule::Data().ManaRegenerationAmountPerTick * ManaRegenerationSpeed());
  _team.Battle().Raise(&GameControlListener::OnUpdateMana, _team.Id, gain, false, false);
}

void TeamMana::OnRegenerateChampionManaPerRegenTick() {
  const int gain = ToInt(GameRule::Data().ChampionManaRegenerationAmountPerTick * ChampionManaRegenerationSpeed());
  _team.Battle().Raise(&GameControlListener::OnUpdateChampionMana, _team.Id, gain);
}

void TeamMana::OnUpdateMana(int teamId, int diff, bool allowExceed, bool) {
  if (teamId != _team.Id) return;
  // What a booster has put above the cap stays there until it is spent.
  const int cap = std::max(TotalMana, _team.Battle().Context.MaxSpellMana);
  // The cap was taken from the total before this change. With a maximum of 1000 and 1300 in the
  // pool, a gain of 50 leaves 1300; after spending 200, the next cap is 1100.
  TotalMana = std::max(TotalMana + diff, 0);
  if (!allowExceed) TotalMana = std::min(TotalMana, cap);
}

void TeamMana::OnUpdateChampionMana(int teamId, int diff) {
  if (teamId != _team.Id) return;
  TotalChampionMana = std::max(TotalChampionMana + diff, 0);
  // Only gains are capped, so spending from above the maximum takes off exactly its cost.
  if (diff > 0) TotalChampionMana = std::min(TotalChampionMana, _team.Battle().Context.MaxChampionMana);
}

}  // namespace velmor

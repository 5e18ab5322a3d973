#pragma once

#include "battle/simulation/control/game_control_listener.h"

namespace velmor {

class TeamHandler;

// A side's two pools: spell mana pays for spells and champion mana for spawns. Both are counted in points, many to a
// bar, so that regeneration stays in integers and the clients agree. Every change goes through the battle's
// `OnUpdateMana` or `OnUpdateChampionMana` event, which is how the screen learns of it.
class TeamMana final : public GameControlListener {
 public:
  explicit TeamMana(TeamHandler& team) : _team(team) {}

  int TotalMana = 0;
  int TotalChampionMana = 0;

  // Holds this many whole bars of spell mana. Counted wide, so that no number of bars in a script wraps round.
  bool HasBars(int bars) const;

  void FillForStart();
  // `cost` is in bars.
  void ConsumeSpellMana(int cost);
  void ConsumeChampionMana();

  float ManaRegenerationSpeed() const;
  // Slower while one or two bars sit unused.
  float ChampionManaRegenerationSpeed() const;
  float GetEstimatedRegenManaAmount(float timeAfter) const;
  // Seconds until the first bar is full; -1 when it is, or when it does not grow.
  float GetRemainTimeUntilChampionManaFill() const;

 private:
  void OnRegenerateManaPerRegenTick() override;
  void OnRegenerateChampionManaPerRegenTick() override;
  void OnUpdateMana(int teamId, int diff, bool allowExceed, bool showChargeEffect) override;
  void OnUpdateChampionMana(int teamId, int diff) override;

  TeamHandler& _team;
};

}  // namespace velmor

/*
 * Checks the values of GameRule that no single type can enforce. The first test refuses rules left
 * at their default, the second compares rules with sizes and ranges fixed in code, and the third
 * works out whether mana still flows at its slowest and whether the lists for champion grades are
 * long enough. Each check is independent and names its rule in the failure.
 */
#include "content/tables/table_check.h"
#include "core/records/reflection.h"
#include "data/rules/game_rule.h"
#include "data/user_team.h"

namespace velmor {
namespace {

using Rules = TableCheck;

TEST_F(Rules, NothingThatTheGameCountsOnIsLeftOut) {
  // The names are looked up at run time, so the compiler does not notice when a field is renamed
  // and this list is not. A new rule that must not be 0 has to be added by hand.
  for (const std::string_view name : {"UserNameMinLength",
                                      "UserNameMaxLength",
                                      "SummonerCardMax",
                                      "ChampionCardMax",
                                      "GoldMax",
                                      "GemMax",
                                      "DustMax",
                                      "GuildMemberCountMax",
                                      "GuildIconCount",
                                      "GuildDonationSummonerCardValue",
                                      "NormalChestSlotCount",
                                      "FreeChestOpenableTimeSecond",
                                      "HonorChestStackableTimeSecond",
                                      "HonorChestPointEach",
                                      "SummonerMultiplyFactorForAdjustWeight",
                                      "ChampionMultiplyFactorForAdjustWeight",
                                      "PostBoxSizePerUser",
                                      "ExpireDurationDayOfGift",
                                      "ExpireDurationDayOfMail",
                                      "DailyRewardCount",
                                      "NewsSlotCount",
                                      "GameTimeOutSeconds",
                                      "GameDisconnectTimeOutSeconds",
                                      "GameTickDelayTime",
                                      "ManaUnitMax",
                                      "ChampionManaUnitMax",
                                      "BattleSpellCardSlotCount",
                                      "HpBarGradationUnit",
                                      "MaxBattleLogPreserveCount",
                                      "MaxBattleLogPreserveDays",
                                      "MaxReplayDataPreserveDays"}) {
    RequireRule(!IsDefaultValue(GetField(ValueOf(GameRule::Data()), name)), name, "must not be zero");
  }
}

TEST_F(Rules, FitWhatTheRecordsAndScreensAreBuiltFor) {
  const GameRule& rule = GameRule::Data();
  // The deck's sizes are constants in code, so changing one of these three rules means changing
  // UserTeam along with it.
  RequireRule(rule.ChampionCardSlotCount == UserTeam::kChampionSlots, "ChampionCardSlotCount", "is not a deck's");
  RequireRule(rule.SpellCardSlotCount == UserTeam::kSpellSlots, "SpellCardSlotCount", "is not a deck's");
  RequireRule(rule.RuneSlotCount == UserTeam::kRuneSlots, "RuneSlotCount", "is not a deck's");
  // Compares the length of the list, not its levels: each rune slot needs its own entry.
  RequireRule(rule.RuneRequiredUserLevels.size() == UserTeam::kRuneSlots, "RuneRequiredUserLevels", "needs one a slot");
  RequireRule(rule.FreeChestCountMax == 2, "FreeChestCountMax", "the counter goes to 2");
  RequireRule(rule.HonorChestCountMax == 2, "HonorChestCountMax", "the counter goes to 2");
  // Two chests of 127 points make 254, which an unsigned byte can hold, while two of 128 make 256,
  // which it cannot.
  RequireRule(rule.HonorChestPointEach <= 127, "HonorChestPointEach", "two chests' points must fit a byte");
  // Hours run from 0 to 23, so 24 is refused and midnight has to be written as 0.
  RequireRule(rule.TodayItemRefeshTime >= 0 && rule.TodayItemRefeshTime < 24, "TodayItemRefeshTime", "is no hour");
  // A limit between two steps could not be met by the search: 4000 passes, 4250 leaves 250 and
  // fails. 0 passes.
  RequireRule(rule.GuildLimitRating % 500 == 0, "GuildLimitRating", "the search moves in steps of 500");
  RequireRule(rule.CameraWalkDurationTime >= 0.5f, "CameraWalkDurationTime", "must be at least 0.5");
}

TEST_F(Rules, ManaFlowsAndEveryGradeHasItsValues) {
  const GameRule& rule = GameRule::Data();
  RequireRule(rule.ManaRegenerationTickSeconds >= GameRule::FixedDeltaTime, "ManaRegenerationTickSeconds",
              "is below a step");
  RequireRule(rule.ManaRegenerationAmountPerTick >= 1, "ManaRegenerationAmountPerTick", "rounds to nothing");
  // The decrease is a share of the normal amount. With 4 a tick and a rate of 0.75, 4 * 0.25 = 1
  // is left and passes; with a rate of 0.8 just 0.8 is left and fails.
  const float slowest = rule.ChampionManaRegenerationAmountPerTick * (1 - rule.DecreaseRateChampionManaOnSuperOverflow);
  RequireRule(slowest >= 1, "ChampionManaRegenerationAmountPerTick", "rounds to nothing at its slowest");

  // The respawn times need one entry more than the other lists, hence the - 1: a MaxChampionGrade
  // of 3 takes 4 respawn times and 3 of everything else. An empty list of respawn times wraps
  // round to a huge number and so fails as well.
  const std::pair<std::string_view, size_t> gradeCounts[] = {
      {"NeedCumulativeExpEachGrade", rule.NeedCumulativeExpEachGrade.size()},
      {"HpPercentageEachGrade", rule.HpPercentageEachGrade.size()},
      {"PhysicalDamagePercentageEachGrade", rule.PhysicalDamagePercentageEachGrade.size()},
      {"AbilityPowerPercentageEachGrade", rule.AbilityPowerPercentageEachGrade.size()},
      {"ChampionRespawnCoolTimeSecondsEachGrade", rule.ChampionRespawnCoolTimeSecondsEachGrade.size() - 1}};
  for (const auto& [name, count] : gradeCounts) {
    // The count is unsigned and the rule may be signed. cmp_equal compares their true values,
    // where a plain == would first turn a negative rule into a large positive number.
    RequireRule(std::cmp_equal(count, rule.MaxChampionGrade), name, "does not match MaxChampionGrade");
  }
}

}  // namespace
}  // namespace velmor

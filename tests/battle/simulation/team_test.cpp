/*
 * Plays spell and champion cards and grants boosters to a team, then checks what it pays, when the
 * effect lands and when the card can be used again. A card is played through Battle(), which takes
 * the mana at once and sends a message that takes effect some steps later, so most checks run the
 * clock in between. Rule and card rows are changed before a test first uses Battle(). Mana is
 * counted in hundredths: a card with a ManaCost of 2 takes 200.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/rows/booster.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "support/battle/staged_room.h"

namespace velmor {
namespace {

using namespace staged;
using testing::ElementsAre;
using SpellPlay = UserGameController::SpellPlay;

// On the lane where units spawned without a z stand, so a blast aimed here hits a dummy spawned at
// x 0.
constexpr Vec3 kMiddle{0, 0, 5};

class TeamTest : public BattleTest {
 protected:
  // The whole deck is the hand, so that any card can be played.
  TeamTest() { Content.Data.Rule().BattleSpellCardSlotCount = 6; }

  // The id must be in the deck, because the result of Find is dereferenced unchecked.
  BattleSpellCard& Card(int spellId) { return *Left().Deck.Find(spellId); }
  SpellPlay Play(int spellId, UnitObject* target = nullptr) {
    return Battle().PlaySpellCard(Card(spellId), kMiddle, target);
  }
  int Mana() { return Left().Mana.TotalMana; }

  // Writes a new booster row and applies it to the left team at once. The raw text in more is
  // placed before Category, so it has to end with a comma. The text in values goes inside an array
  // and may hold several numbers, as in "0.1, 2". Doubled braces are literal ones to fmt.
  void Grant(std::string_view category, std::string_view values, std::string_view more = {}) {
    Content.Data.Rows<Booster>(fmt::format(R"([{{"Id": {}, "BoosterSpec": {{{} "Category": "{}", "Values": [{}],
        "TargetFlag": "ChampionAndMinion"}}}}])",
                                           ++_boosterId, more, category, values));
    Left().BoosterStateContext.ApplyBooster(_boosterId, 2);
  }

 private:
  // Raised before each use, so every grant in a test gets a row of its own, starting at 1.
  int _boosterId = 0;
};

TEST_F(TeamTest, ManaGrowsToItsCapAndChampionManaSlowsWhileABarIsFull) {
  EXPECT_EQ(Left().Mana.GetRemainTimeUntilChampionManaFill(), -1);
  Battle().Run(31);
  EXPECT_EQ(Mana(), 600);
  EXPECT_EQ(Left().Mana.TotalChampionMana, 104);
  Left().Mana.TotalChampionMana = 20;
  // 80 short of a full bar of 100, and 10 seconds to go, makes 8 a second. Above, with a bar
  // already full, the first second brought only 4.
  EXPECT_FLOAT_EQ(Left().Mana.GetRemainTimeUntilChampionManaFill(), 10);
  Battle().RunSeconds(10);
  EXPECT_EQ(Mana(), 1000);
  EXPECT_EQ(Left().Mana.TotalChampionMana, 100);

  Grant("ImmediateChargeSpellManaBooster", "2.9");
  Battle().RunSeconds(1);
  // The 2.9 counts as 2 whole mana, or 200, and goes on top of the 1000 at which normal growth
  // stops.
  EXPECT_EQ(Mana(), 1200);
}

TEST_F(TeamTest, ACastIsPaidAtOnceAndLandsEighteenTicksLater) {
  const UnitObject& dummy = Battle().Spawn(Right(), kDummy, 0);
  // Refused for want of a target and not of mana, as the team has 500.
  EXPECT_EQ(Play(kZap), SpellPlay::Refused);
  EXPECT_EQ(Play(kBlast), SpellPlay::Cast);
  EXPECT_EQ(Mana(), 300);
  EXPECT_FALSE(Left().Deck.IsInHand(Card(kBlast)));
  Battle().Run(18);
  EXPECT_EQ(dummy.Hp, 1000);
  Battle().Run(1);
  EXPECT_EQ(dummy.Hp, 970);
  Battle().RunSeconds(1);
  EXPECT_TRUE(Left().Deck.IsInHand(Card(kBlast)));
}

TEST_F(TeamTest, TheDealerFillsSlotsInTheOrderTheyWereEmptied) {
  Content.Data.Rule().BattleSpellCardSlotCount = 4;
  HandDealer& dealer = *Battle().Dealer;
  std::vector<std::pair<int, int>> landings;
  dealer.DealLanded.Add(&dealer, [&](int slot) { landings.emplace_back(slot, Battle().Clock.GameControlTick); });
  const BattleSpellCard* previewed = dealer.NextCard;
  // Slot 2 is emptied first, so it gets the previewed card. Both casts run on the same step, but
  // the cards are dealt one at a time: the first lands 24 ticks later, the second 60 after that.
  for (int slot : {2, 0}) Left().TrySendCastSpellCardMessage(*dealer.Slots[slot].Card, kMiddle, Right().GuardTowers[0]);
  Battle().RunSeconds(5);

  EXPECT_THAT(landings, ElementsAre(testing::Pair(2, 19 + 24), testing::Pair(0, 19 + 24 + 60)));
  EXPECT_EQ(dealer.Slots[2].Card, previewed);
  EXPECT_EQ(Left().Deck.BattleSpellCards.size(), 4u);
}

TEST_F(TeamTest, AReservedSpellIsCastOnceWhenItsManaArrives) {
  const UnitObject& dummy = Battle().Spawn(Right(), kDummy, 0);
  Left().Mana.TotalMana = 99;
  // The card costs 200. Being 101 short is refused, while being 50 short, as below, is held as a
  // reservation.
  EXPECT_EQ(Play(kBlast), SpellPlay::Refused);
  Left().Mana.TotalMana = 150;
  EXPECT_EQ(Play(kBlast), SpellPlay::Reserved);
  Battle().Raise(&GameControlListener::OnUpdateMana, kLeftId, 800, false, false);
  // 150 and the 800 gained make 950, less 200 for one cast. A second cast would leave 550.
  EXPECT_EQ(Mana(), 750);
  Battle().RunSeconds(2);
  EXPECT_EQ(dummy.Hp, 970);
}

TEST_F(TeamTest, AReservationEndsWithItsTarget) {
  UnitObject& dummy = Battle().Spawn(Right(), kDummy, 0);
  Left().Mana.TotalMana = 0;
  EXPECT_EQ(Play(kZap, &dummy), SpellPlay::Reserved);
  Battle().Kill(dummy);
  Battle().Run(61);
  // Two seconds of growth from 0 with nothing taken, so the reservation didn't outlive the dummy.
  EXPECT_EQ(Mana(), 200);
}

TEST_F(TeamTest, TheUltimateJoinsTheHandOnceStaysThereAndCoolsDown) {
  Content.Data.Row<SpellCard>(kUltimate).UnlockTimeSeconds = 0;
  Battle().RunSeconds(2);
  EXPECT_EQ(Play(kUltimate), SpellPlay::Cast);
  Battle().RunSeconds(9.9f);
  // A count of exactly 1 shows both that the cast didn't remove the card and that it wasn't added
  // again.
  EXPECT_EQ(std::ranges::count(Left().Deck.BattleSpellCards, &Card(kUltimate)), 1);
  EXPECT_EQ(Play(kUltimate), SpellPlay::Refused);
  Battle().RunSeconds(0.2f);
  EXPECT_EQ(Play(kUltimate), SpellPlay::Cast);
}

TEST_F(TeamTest, AChampionIsPaidForOnceAndReturnsAfterItsCoolTime) {
  BattleChampionCard& card = Left().BattleChampionCards[0];
  Left().Mana.TotalChampionMana = 300;
  EXPECT_TRUE(Battle().PlayChampionCard(card, {-10, 0, 5}));
  // There is mana for three champions, so the refusal comes from the card, whose first play is
  // still on its way.
  EXPECT_FALSE(Battle().PlayChampionCard(card, {-10, 0, 5}));
  EXPECT_EQ(Left().Mana.TotalChampionMana, 200);
  Battle().Run(19);
  const int firstId = card.Champion.Id;
  EXPECT_EQ(Battle().Units.FindUnit(firstId), &card.Champion);

  Battle().Kill(card.Champion);
  // Granted after the death, so it has to act on a cool time that is already running.
  Grant("ChampionSpawnCoolTimeBooster", "0.5");
  Battle().RunSeconds(4.9f);
  EXPECT_FALSE(card.IsUseable());
  Battle().RunSeconds(0.2f);
  EXPECT_TRUE(Battle().PlayChampionCard(card, {-10, 0, 5}));
  Battle().Run(19);
  // The card reuses its one Champion object, so a new Id is what tells the second life from the
  // first.
  EXPECT_NE(card.Champion.Id, firstId);
  EXPECT_EQ(card.Champion.Hp, 200);
}

// The bot asks whether a champion could come within a time: as soon as either its cool time or its team's gauge allows,
// and at once with a full gauge.
TEST_F(TeamTest, AChampionCouldComeWhenTheSoonerOfItsCoolTimeAndItsGaugeAllows) {
  BattleChampionCard& card = Left().BattleChampionCards[0];
  const int full = Left().Mana.TotalChampionMana;
  ASSERT_EQ(Left().Mana.GetRemainTimeUntilChampionManaFill(), -1);
  // A gauge at 20 needs 10 seconds to fill. With a cool time of 4 the cool time decides, with 12
  // the gauge does, and each is tried at its limit and just below it.
  for (const auto& [coolTime, championMana, within, isUseable] : {std::tuple{10.0f, full, 0.0f, true},
                                                                  {4.0f, 20, 4.0f, true},
                                                                  {4.0f, 20, 3.9f, false},
                                                                  {12.0f, 20, 10.0f, true},
                                                                  {12.0f, 20, 9.9f, false}}) {
    SCOPED_TRACE(fmt::format("cool time {}, champion mana {}, within {}", coolTime, championMana, within));
    card.OnChampionDeadByDespawnSkill(coolTime);
    Left().Mana.TotalChampionMana = championMana;
    EXPECT_EQ(card.CheckUseable(within), isUseable);
  }
}

// Whole seconds read whole, from the full length at the start, through a pause and down to nothing.
TEST_F(TeamTest, CardCoolTimesReadInSeconds) {
  BattleChampionCard& champion = Left().BattleChampionCards[0];
  EXPECT_EQ(champion.RemainRespawnCoolTime(), 0);
  champion.OnChampionDeadByDespawnSkill(10);
  EXPECT_EQ(champion.RemainRespawnCoolTime(), 10);
  EXPECT_EQ(champion.RespawnCoolTimeProgress(), 0);
  Battle().RunSeconds(4);
  champion.Pause();
  Battle().RunSeconds(20);
  EXPECT_TRUE(champion.IsRespawnCoolTime());
  champion.Resume();
  // 4 of the 10 seconds ran before the pause and the 20 during it don't count, which leaves 6 and
  // a progress of 0.4.
  EXPECT_EQ(champion.RemainRespawnCoolTime(), 6);
  EXPECT_EQ(champion.RespawnCoolTimeProgress(), 0.4f);
  champion.StopRespawnCoolTimer();
  EXPECT_FALSE(champion.IsRespawnCoolTime());
  EXPECT_EQ(champion.RemainRespawnCoolTime(), 0);

  BattleSpellCard& spell = Card(kBlast);
  EXPECT_EQ(spell.Id, kBlast);
  EXPECT_EQ(spell.RemainCoolTimeSeconds(), 0);
  EXPECT_EQ(spell.RemainCoolTimeProgress(), 0);
  spell.StartCoolDown(3);
  EXPECT_EQ(spell.RemainCoolTimeSeconds(), 3);
  Battle().RunSeconds(1.5f);
  EXPECT_EQ(spell.RemainCoolTimeSeconds(), 1.5f);
  EXPECT_EQ(spell.RemainCoolTimeProgress(), 0.5f);
  spell.StartCoolDown(3);
  EXPECT_EQ(spell.RemainCoolTimeSeconds(), 3);
  spell.StopCoolDown();
  EXPECT_FALSE(spell.InSpellCoolDown());
  EXPECT_EQ(spell.RemainCoolTimeSeconds(), 0);
}

TEST_F(TeamTest, TheOtherClientMirrorsWhatAPlayerPays) {
  StagedRoom room;
  TeamHandler& own = room.Guest.Right();
  room.Guest.PlaySpellCard(*own.Deck.Find(kBlast), kMiddle, nullptr);
  room.Guest.PlayChampionCard(own.BattleChampionCards[0], {10, 0, 5});
  room.Run(20);
  // 500 less 200 for the card, and 50 regained by then. The master has to reach the same figure
  // from the guest's message alone.
  EXPECT_EQ(own.Mana.TotalMana, 350);
  EXPECT_EQ(room.Master.Right().Mana.TotalMana, 350);
  EXPECT_LT(room.Master.Right().Mana.TotalChampionMana, 10);
  EXPECT_EQ(room.Master.Right().Deck.BattleSpellCards.size(), 5u);
  room.Run(60);
  EXPECT_EQ(room.Master.Right().Deck.BattleSpellCards.size(), 6u);
}

TEST_F(TeamTest, PhaseBoostersReachTheLivingAndThoseWhoSpawnLater) {
  // The single value serves both status types, so MaxHp and Armor each gain 100. The second list
  // of PhaseBoosterIds takes effect between 59 and 61 seconds.
  Content.Data.Table<Booster>(R"([{"Id": 9, "BoosterSpec": {"Category": "StatusBooster", "TargetFlag": "MinionAll",
      "ApplyRespawnUnit": true, "StatusTypes": ["MaxHp", "Armor"], "Values": [100], "IsRateStatus": [false],
      "DurationSeconds": 999}}])");
  Content.Data.Row<SummonerCard>(kSummonerCard).PhaseBoosterIds = {{}, {0, 9}};
  const UnitObject& early = Battle().Spawn(Left(), kDummy, -10);
  Battle().RunSeconds(59);
  EXPECT_EQ(early.Hp, 1000);
  Battle().RunSeconds(2);
  EXPECT_EQ(early.Hp, 1100);
  EXPECT_EQ(early.GetStatusValue(StatusType::Armor), 100);
  EXPECT_EQ(Battle().Spawn(Left(), kDummy, -10).Hp, 1100);
  // The hut isn't reached by the MinionAll flag and keeps its own Hp.
  EXPECT_EQ(Battle().Spawn(Left(), kHut, -10).Hp, 100);
}

TEST_F(TeamTest, ShieldHealAndBaseBoosters) {
  UnitObject& dummy = Battle().Spawn(Left(), kDummy, -10);
  dummy.Hp = 100;
  Grant("ShieldHpRateBooster", "0.25");
  Grant("ShieldHpAmountBooster", "30.9");
  Grant("RecoverHpAllyUnitsBooster", "0.1, 2");
  Grant("HonorBuildingBooster", "1", R"("StatusTypes": ["MaxHp"], "IsRateStatus": [true], "DurationSeconds": 99,)");
  Battle().RunSeconds(4.5f);
  // A quarter of 1000 is 250, and 30.9 adds 30. The heal gives a tenth of 1000 every 2 seconds, so
  // twice in 4.5 seconds: 100 becomes 300.
  EXPECT_EQ(dummy.ShieldHp(), 280);
  EXPECT_EQ(dummy.Hp, 300);
  EXPECT_EQ(Left().Summoner->Hp, 2000);
  EXPECT_EQ(Left().GuardTowers[1]->Hp, 1000);
}

TEST_F(TeamTest, SpellBoosters) {
  const UnitObject& dummy = Battle().Spawn(Right(), kDummy, 0);
  Grant("FreeSpellBooster", "1");
  Grant("SpellAbilityBooster", "0.5");
  Play(kBlast);
  // The free cast is used up by the first spell, and the second pays its 200. Both still get the
  // added half: 30 becomes 45.
  EXPECT_EQ(Mana(), 500);
  Play(kBlastToo);
  EXPECT_EQ(Mana(), 300);
  Battle().RunSeconds(1);
  EXPECT_EQ(dummy.Hp, 1000 - 2 * 45);
}

TEST_F(TeamTest, ADiscountedCardStaysInTheHandUntilItsCastsAreUsedUp) {
  Grant("DiscountSpellWithoutDrawBooster", "2, 0.5");
  for (int cost : {200, 100, 100}) {
    EXPECT_TRUE(Left().Deck.IsInHand(Card(kBlast)));
    const int before = Mana();
    Play(kBlast);
    EXPECT_EQ(before - Mana(), cost);
    Battle().Run(18);
    // The nineteenth step, on which a cast lands, is run only while the discount lasts, so the
    // hand is looked at before the last cast lands.
    if (Left().BoosterStateContext.DiscountSpellCardWithoutDraw) Battle().Run(1);
  }
  EXPECT_FALSE(Left().Deck.IsInHand(Card(kBlast)));
  EXPECT_EQ(Card(kBlast).ManaCost(), 2);
}

TEST_F(TeamTest, ChampionBoosters) {
  BattleChampionCard& card = Left().BattleChampionCards[0];
  Grant("ExpBooster", "50");
  Grant("LvBooster", "2");
  EXPECT_EQ(card.Champion.Grade, 2);
  EXPECT_EQ(card.Champion.Exp, 350);
  Grant("LvBooster", "5");
  EXPECT_EQ(card.Champion.Exp, 450);

  card.OnChampionDead();
  Grant("ImmediateChampionSpawnableBooster", "5");
  EXPECT_TRUE(card.IsUseable());
  // The value is 5, yet the gauge ends at 300, enough for three champions.
  EXPECT_EQ(Left().Mana.TotalChampionMana, 300);

  Grant("SpellToNextSpawnChampionBooster", std::to_string(kZap));
  // The zap takes 20 from the first champion to spawn and is then spent, so the archer arrives
  // with full Hp.
  EXPECT_EQ(Battle().SpawnChampion(Left(), kKnightUnit, -10).Hp, 320 - 20);
  EXPECT_EQ(Battle().SpawnChampion(Left(), kArcherUnit, -10).Hp, 320);
}

}  // namespace
}  // namespace velmor

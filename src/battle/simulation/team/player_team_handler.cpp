/*
 * Carries out a player's champion and spell commands in two steps. The sending step takes the
 * payment, shows effects and queues a command for a later tick; the executing step spawns the unit
 * or runs the spell, and charges a side that is played remotely. A spell can also be reserved
 * until there is mana for it: each mana change for the side tests the reservation, then sends it,
 * drops it or leaves it waiting.
 */
#include "battle/simulation/team/player_team_handler.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/status/buff_system.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr std::string_view kCommandEffect = "summon01";
constexpr std::string_view kArrivalEffect = "summon02";
constexpr float kEffectSeconds = 1.5f;
constexpr float kEffectLift = 0.1f;
constexpr float kRefillSeconds = 2;

}  // namespace

// Such a side paid on its own client, so this one has yet to follow suit.
bool PlayerTeamHandler::IsPlayedRemotely() const {
  return !IsAlly && !IsCampaignOrTrainingGame(Battle().Context.GameMode) && !IsAiActive();
}

void PlayerTeamHandler::TrySendSpawnChampionMessage(int unitId, Vec3 position) {
  const GameRule& rule = GameRule::Data();
  GameController& battle = Battle();
  if (BattleChampionCard* card = FindChampionCard(unitId)) card->Champion.IsChampionPreparingBattle = true;
  Mana.ConsumeChampionMana();
  if (rule.UseEffects) {
    battle.View.ShowEffect(kCommandEffect, position + kUp * kEffectLift, kEffectSeconds, 0);
    // Takes the same delay as the command below, so that the arrival effect goes with the spawn
    // itself.
    battle.View.ShowEffect(kArrivalEffect, position + kUp * kEffectLift, kEffectSeconds,
                           rule.SpawnChampionExecuteDelayTime);
  }
  battle.Commands.SpawnChampion(Id, unitId, position,
                                battle.GetExecutionGameControlTick(rule.SpawnChampionExecuteDelayTime));
}

void PlayerTeamHandler::SpawnChampion(BattleChampionCard& card, int id, Vec3 position,
                                      const SkillExecutionInfo* skill) {
  if (IsPlayedRemotely()) Mana.ConsumeChampionMana();
  PutOnField(card.Champion, id, position, skill, 0);
  // Comes after `PutOnField`, which assigns the id that the booster's spell is aimed at.
  BoosterStateContext.CastSpellToChampionIfBoosterIsOn(card.Champion);
  Battle().Raise(&GameControlListener::CollectChampionSpawnInfo, card.Champion, card.Id);
}

void PlayerTeamHandler::TrySendCastSpellCardMessage(BattleSpellCard& card, Vec3 inputPosition,
                                                    UnitObject* inputTarget) {
  PayForCast(card);
  SendCast(card, inputPosition, inputTarget);
  // Tested after the payment, so a cast that cost nothing from a full pool raises no event.
  if (IsAlly && Mana.TotalMana < Battle().Context.MaxSpellMana)
    Battle().Raise(&GameControlListener::CollectWastedManaFullTime);
}

void PlayerTeamHandler::SendCast(const BattleSpellCard& card, Vec3 inputPosition, const UnitObject* inputTarget) {
  const GameRule& rule = GameRule::Data();
  GameController& battle = Battle();
  // An area spell marks the ground, a single-target spell marks its target. A single-target spell
  // without a target shows nothing.
  if (rule.UseEffects && !card.IsSingleTargeting()) {
    battle.View.ShowEffect(kCommandEffect, inputPosition + kUp * kEffectLift, kEffectSeconds, 0);
  } else if (rule.UseEffects && inputTarget) {
    battle.View.AttachEffect(kCommandEffect, *inputTarget, Vec3(kEffectLift), kEffectSeconds);
  }
  battle.Commands.CastSpellCard(Id, card.SpellCard.Id, inputTarget ? std::vector{inputTarget->Id} : std::vector<int>{},
                                inputPosition, battle.GetExecutionGameControlTick(rule.SpellExecuteDelayTime));
}

void PlayerTeamHandler::CastBattleSpellCard(BattleSpellCard& card, const UnitList& targets, Vec3 position,
                                            int executionTick) {
  GameController& battle = Battle();
  // What the sender paid: the spell itself may change the side's free spells.
  const int manaCost = card.ManaCost();
  Team->OnExecuteSpellCardAction(card.SpellCard, targets, position);
  if (!IsAlly && IsDrawableSpellCard(card)) battle.Tasks.Start(RefillAiBattleSpellCard());
  if (IsPlayedRemotely()) {
    // The clamp keeps lateness between zero and the ticks played so far. At tick 120, a cast due
    // at 115 is 5 ticks late, and one due at 130 counts as on time.
    const int lateTicks = battle.Clock.GameControlTick - std::clamp(executionTick, 0, battle.Clock.GameControlTick);
    MirrorPaymentForCast(card, manaCost, static_cast<float>(lateTicks) * battle.Clock.FixedStep);
  }
  battle.Raise(&GameControlListener::CollectSpellUseInfo, Side, card.SpellCard);
}

void PlayerTeamHandler::PayForCast(BattleSpellCard& card) {
  // The cost is read before the discount step, which may rewrite it. With a rate of 0.5, the cast
  // that selects a 4-mana card still pays 4, and the next one pays 2.
  Mana.ConsumeSpellMana(card.ManaCost());
  if (UseDiscountOrFreeSpell(card)) Battle().Raise(&GameControlListener::OnChangeSpellManaCost, Id);
  // Asked after the discount step, so a card that has just become the discounted one is no longer
  // drawable and stays in the hand.
  if (IsDrawableSpellCard(card)) {
    Deck.Discard(card);
  } else {
    StartCoolDown(card, 0);
  }
}

void PlayerTeamHandler::MirrorPaymentForCast(BattleSpellCard& card, int manaCost, float lateSeconds) {
  const bool isDrawable = IsDrawableSpellCard(card);
  Mana.ConsumeSpellMana(manaCost);
  if (isDrawable) Deck.Discard(card);
  UseDiscountOrFreeSpell(card);
  if (!isDrawable) StartCoolDown(card, lateSeconds);
}

// Tells whether the cost of a card has changed.
bool PlayerTeamHandler::UseDiscountOrFreeSpell(BattleSpellCard& card) {
  // A running discount goes first, and no free spell is used up while it lasts.
  if (BoosterStateContext.DiscountSpellCountWithoutDraw > 0) return BoosterStateContext.UseDiscount(card);
  // A card whose table cost is zero does not use up a free spell.
  if (FreeSpellCount() < 1 || card.SpellCard.ManaCost < 1) return false;
  Team->BuffSystem->TryUsingFreeSpell();
  // Costs change when the last free spell goes. Going from two to one leaves them as they were, so
  // the answer is false.
  return FreeSpellCount() == 0;
}

void PlayerTeamHandler::StartCoolDown(BattleSpellCard& card, float lateSeconds) {
  // The discounted card can be cast again without a wait, and a card with no cool-down in its data
  // starts none.
  if (&card == BoosterStateContext.DiscountSpellCardWithoutDraw || card.SpellCard.CoolTimeSeconds <= 0) return;
  const float reduction = Team->GetStatusValue(StatusType::SpellCooldownReduction);
  card.StartCoolDown((static_cast<float>(card.SpellCard.CoolTimeSeconds) + lateSeconds) * (1 - reduction));
}

// Each call waits on its own, so two quick casts bring two cards, each two seconds after its own
// cast. An empty queue makes the draw do nothing.
Task PlayerTeamHandler::RefillAiBattleSpellCard() {
  co_await Battle().WaitFixedSeconds(kRefillSeconds);
  Deck.Draw();
}

bool PlayerTeamHandler::ReserveSpell(BattleSpellCard& card, Vec3 inputPosition, UnitObject* target) {
  // Refused before anything is touched, so an earlier reservation survives a failed one.
  if (card.IsSingleTargeting() && !target) return false;
  // Must come before the selection below: dropping the old reservation deselects its target, which
  // may be the same unit.
  ClearReservedSpell();
  if (card.IsSingleTargeting()) target->Look.SetSelected(true);
  _reservation = {&card, inputPosition, target};
  return true;
}

void PlayerTeamHandler::ClearReservedSpell() {
  // The reservation is already empty when the event goes out, so a listener may reserve again
  // without losing the new one.
  if (const auto dropped = TakeReservation())
    Battle().Raise(&GameControlListener::OnSpellReservationDropped, Id, *dropped->Card);
}

std::optional<PlayerTeamHandler::Reservation> PlayerTeamHandler::TakeReservation() {
  if (_reservation && _reservation->Target) _reservation->Target->Look.SetSelected(false);
  return std::exchange(_reservation, std::nullopt);
}

void PlayerTeamHandler::OnUpdateMana(int teamId, int, bool, bool) {
  if (teamId != Id || !_reservation) return;
  // Refers to the card itself and not to the reservation, so it stays valid once the reservation
  // has been taken.
  BattleSpellCard& card = *_reservation->Card;
  // On auto-play the bot may have cast the card in the meantime.
  if (!Deck.IsInHand(card)) return ClearReservedSpell();
  if (card.CanExecuteSkill(static_cast<float>(Mana.TotalMana))) {
    // Taken before the cast, whose payment comes back here.
    if (const auto due = TakeReservation()) TrySendCastSpellCardMessage(card, due->Position, due->Target);
  } else if (card.IsSingleTargeting() && _reservation->Target->IsDeadOrDespawned()) {
    // The target cannot be null here, since `ReserveSpell` turns away a single-target card without
    // one.
    ClearReservedSpell();
  }
}

}  // namespace velmor

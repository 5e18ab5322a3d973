/*
 * Plays either side of a lesson's battle, with the parts that differ for the player and the
 * computer kept apart by IsAlly and IsAiActive. The script's spawn and cast actions come in at
 * SpawnByScript and CastByScript, which choose a card, find a place near this side's tower or
 * summoner and send the command. Whether the side pays decides both which spell cards are searched
 * and whether the cast costs anything. The methods on active skills work directly on the champion
 * cards instead.
 */
#include "tutorial/script/tutorial_player_team_handler.h"

#include <algorithm>

#include "battle/ai/ai_positions.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/descriptions/buff_description.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "battle/skills/targeting/target_description.h"
#include "core/log.h"
#include "core/math/random.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("Tutorial");

// The one place the script may name is the side's own guard tower, and any other is logged and
// refused.
bool CheckScriptedPlace(TutorialActionPositionType type, std::string_view field) {
  if (type == TutorialActionPositionType::AiGuardTower) return true;
  kLog.Error("Invalid {} in AiTriggerAction: {}", field, EnumName(type));
  return false;
}

}  // namespace

void TutorialPlayerTeamHandler::InitBattleSpellCards() {
  Deck.Deal(*this, TeamData.SpellCardIds, SpellDeck::Order::AsListed);
}

void TutorialPlayerTeamHandler::InitAfterSummonerSpawned() {
  PlayerTeamHandler::InitAfterSummonerSpawned();
  for (const UnitObject* tower : GuardTowers) OriginalGuardTowerPosition.push_back(tower->Position);
  // For as long as the battle can last: the time-out is noticed only after its second has passed.
  if (IsAlly)
    Summoner->Conditions.AddImmortalCcOnTrainingMode(static_cast<float>(Battle().Context.LongestBattleSeconds()));
}

void TutorialPlayerTeamHandler::OnSetAiActive(int teamId, bool active) {
  // The player's hand is on show, and stays as it is when a developer switches to auto-play.
  if (teamId == Id && active && !IsAlly) Deck.InitSpellCardQueue();
  PlayerTeamHandler::OnSetAiActive(teamId, active);
}

void TutorialPlayerTeamHandler::TrySendCastSpellCardMessage(BattleSpellCard& card, Vec3 inputPosition,
                                                            UnitObject* inputTarget) {
  // The player always pays, the computer only while its bot is on.
  if (PaysForSpells()) PayForCast(card);
  SendCast(card, inputPosition, inputTarget);
}

void TutorialPlayerTeamHandler::CastBattleSpellCard(BattleSpellCard& card, const UnitList& targets, Vec3 position,
                                                    int) {
  Team->OnExecuteSpellCardAction(card.SpellCard, targets, position);
  // A card played by the script with the bot off draws no successor, as FindScriptedCard took it
  // from the base cards.
  if (!IsAlly && IsAiActive() && IsDrawableSpellCard(card)) Battle().Tasks.Start(RefillAiBattleSpellCard());
}

void TutorialPlayerTeamHandler::SpawnByScript(const TutorialTriggerActionAiSpawnChampion& action) {
  std::vector<int> unitIds;
  for (const BattleChampionCard& card : BattleChampionCards) {
    if (card.IsUseable()) unitIds.push_back(card.Champion.OriginalUnitId);
  }
  // An empty list ends here without a log, and the draw below then has at least one card.
  if (unitIds.empty() || !CheckScriptedPlace(action.PositionType, "spawnPositionType")) return;

  // The pick travels with the command, so it needs no seeded generator.
  const int unitId = unitIds[RandomUtility::GetIndexOfSmallestDraw(G::Random(), static_cast<int>(unitIds.size()))];
  const Vec3 position = AiUtil::GetSpawnPositionNearByUnit(
      *this, ScriptAnchor(),
      {.SpawnUnitId = unitId, .Offset = action.Offset, .AdjustAttackRange = false, .Shake = false});
  // The team's own position stands for no place found.
  if (position == Team->Position) {
    return kLog.GameError("DoTutorialTriggeredAction",
                          "TutorialTriggerActionAiSpawnChampion spawnPosition is invalid.");
  }
  TrySendSpawnChampionMessage(unitId, position);
}

void TutorialPlayerTeamHandler::CastByScript(const TutorialTriggerActionAiCastSpell& action) {
  BattleSpellCard* card = FindScriptedCard(action.SpellId);
  // A missing card leaves the description null too, so one test covers both.
  const auto spell = card ? LoadSkillDescription(card->SpellCard) : nullptr;
  if (!spell || !CheckScriptedPlace(action.PositionType, "SpellPositionType")) return;

  AiUtil::Placement placement = AiUtil::GetPlacementOf(*spell);
  placement.Offset = action.Offset;
  const std::optional<Vec3> position = AiUtil::GetPositionNearByUnit(*this, ScriptAnchor(), placement);
  if (!position) {
    return kLog.GameError("DoTutorialTriggeredAction", "TutorialTriggerActionAiCastSpell spawnPosition is invalid.");
  }
  // Only a single-target spell has to find a unit; any other goes to the place itself, with no
  // target.
  if (!spell->IsSingleTargeting) return TrySendCastSpellCardMessage(*card, *position, nullptr);

  const UnitList targets = FindAimedTargets(spell->TargetDescForTargeting, *Team, *position);
  // With nobody to aim at, the cast is dropped without a log.
  if (!targets.empty()) TrySendCastSpellCardMessage(*card, *position, targets.front());
}

BattleSpellCard* TutorialPlayerTeamHandler::FindScriptedCard(int spellCardId) const {
  const bool pays = PaysForSpells();
  // A paying side plays from its current cards and must have the mana; the computer playing for
  // free takes the card from the base cards whatever its mana.
  for (BattleSpellCard* card : pays ? Deck.BattleSpellCards : Deck.BaseBattleSpellCards) {
    if (card->SpellCard.Id == spellCardId && (!pays || card->CanExecuteSkill(static_cast<float>(Mana.TotalMana))))
      return card;
  }
  return nullptr;
}

const UnitObject* TutorialPlayerTeamHandler::ScriptAnchor() const {
  const auto tower = std::ranges::find_if_not(GuardTowers, &UnitObject::IsDeadOrDespawned);
  // With the first tower down and the second standing, the second is the anchor; with none left,
  // the summoner.
  return tower == GuardTowers.end() ? Summoner : *tower;
}

void TutorialPlayerTeamHandler::ChargeActiveSkills() {
  for (BattleChampionCard& card : BattleChampionCards) {
    // A skill still locked is passed over here, unlike in the speed buff below.
    if (card.Champion.Charge.IsUnlocked()) card.Champion.Charge.UpdateActiveCoolTimeProgress(1, false);
  }
}

void TutorialPlayerTeamHandler::BuffSkillChargeSpeed(float value) {
  const auto buff = std::make_shared<BehaviourDescBuff>();
  buff->Name = "TutorialActiveSkillChargeSpeedBuff";
  // The full time of a battle, whenever it is added: with a time-out of 180 seconds, a buff given
  // at second 60 would run to 240.
  buff->DurationSeconds = static_cast<float>(GameRule::Data().GameTimeOutSeconds);
  buff->MaximumStackCount = 1;
  buff->StatusChangeDatas = {{.Type = StatusType::SkillChargeSpeed, .Value = value}};
  // Also a skill that a grade has yet to unlock: it charges the faster once it is.
  for (BattleChampionCard& card : BattleChampionCards) {
    if (card.Champion.Skills->ActiveDesc) card.Champion.Conditions.AddTutorialBuff(buff);
  }
}

}  // namespace velmor

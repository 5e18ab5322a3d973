/*
 * Holds a side's units, champion cards, spell deck and mana, and keeps them in step with the
 * battle's events. `Init` has to run before the events arrive, as it creates the AI state and
 * registers the listeners. `SpawnBaseObjects` then sets up the team object, summoner, towers and
 * champion bodies. Units enter through `PutOnField` and leave through `TakeOffField`, which keep
 * the list of living units and the battle's field alike, while death and despawn handlers update
 * cards, mana and AI.
 */
#include "battle/simulation/team/team_handler.h"

#include <algorithm>

#include "battle/ai/team_ai_state_context.h"
#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/status/buff_system.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

std::vector<int> WithoutEmptySlots(std::vector<int> ids) {
  std::erase_if(ids, [](int id) { return id < 1; });
  return ids;
}

}  // namespace

// Forward is +x for the left side and -x for the other.
TeamHandler::TeamHandler(GameController& battle, const PlayerTeamData& teamData)
    : TeamData(teamData),
      Id(teamData.Id),
      Side(teamData.Side),
      IsAlly(Side == battle.Context.MyTeamSide),
      TeamForward(Side == TeamSide::PlayerLeft ? 1 : -1, 0, 0),
      RuneIds(WithoutEmptySlots(teamData.RuneIds)),
      _battle(battle) {}

TeamHandler::~TeamHandler() = default;

void TeamHandler::Init(bool aiActive) {
  // Created before the listeners are added, because the handlers and `IsAiActive` use it without a
  // null check.
  AiStateContext = std::make_unique<TeamAiStateContext>(*this, TeamData.AiId, aiActive);
  InitBattleSpellCards();
  // The mana comes first, so that the rest see a pool that has already changed.
  _battle.AddListener(Mana);
  _battle.AddListener(*this);
  _battle.AddListener(BoosterStateContext);
}

const TeamBaseObjectSetting& TeamHandler::BaseSetting() const {
  return _battle.Map.Description.TeamBaseObjectSettings[TeamData.BaseObjectSettingIndex];
}

const SummonerCardInfo& TeamHandler::SummonerInfo() const {
  return *TeamData.SummonerCardInfo;  // NOLINT(bugprone-unchecked-optional-access): see the declaration
}

void TeamHandler::SpawnBaseObjects() {
  const SummonerCardInfo& info = SummonerInfo();
  const SummonerCard& card = SummonerCard::Table()[info.TableId];
  const Vec3 seat = BaseSetting().SummonerPosition;
  // The summoner stands at ground level for the simulation, and the seat's height is passed on as
  // a model offset.
  const Vec3 position(seat.x, 0, seat.z);

  Team = &_battle.UnitManager.CreateTeamObject(*this, info.Level);
  Team->Id = info.TeamObjId;
  Team->OnSpawn(position, nullptr, 0);
  // The team object is listed among the living but is not added to the field and gets no spawn
  // boosters, since it bypasses `PutOnField`.
  AliveUnitObjs.push_back(Team);
  Summoner = static_cast<UnitSummoner*>(
      SpawnUnit(card.SummonerUnitId, info.SummonerObjId, info.Level, position, nullptr, 0, seat.y));
  // With towers the summoner stays inactive until one falls, which `OnUnitDead` handles. Without
  // them it is active at once, and the opponent's spawn area is extended in full.
  if (card.GuardTowerUnitId > 0) {
    SpawnGuardTowers(card.GuardTowerUnitId);
  } else {
    Summoner->Activate();
    _battle.Map.ExtendSpwanableArea(OtherSide(Side), ExtendAreaIndex::FullExtend);
  }
  InitAfterSummonerSpawned();
  PreLoadChampions();
}

void TeamHandler::SpawnGuardTowers(int towerUnitId) {
  const SummonerCardInfo& info = SummonerInfo();
  const auto& places = BaseSetting().GuardTowers;
  if (!places.empty()) GuardTowerPositionX = places.front().Position.x;
  // The shorter list decides: two places and three ids give two towers.
  for (size_t i = 0; i < std::min(places.size(), info.GuardTowerObjIds.size()); ++i) {
    // Tower i stands at place i. `GetExtendedAreaIndex` relies on this, so nothing may be removed
    // or reordered here; dead towers stay listed.
    GuardTowers.push_back(SpawnUnit(towerUnitId, info.GuardTowerObjIds[i], info.Level, places[i].Position));
  }
}

void TeamHandler::PreLoadChampions() {
  for (const ChampionCardInfo& info : TeamData.ChampionCardInfos) {
    if (info.TableId < 1) continue;
    const ChampionCard& card = ChampionCard::Table()[info.TableId];
    // The body is created once and kept by its card without being put on the field.
    // `SpawnChampion` later places this same body.
    BattleChampionCards.emplace_back(
        card, *static_cast<UnitChampion*>(_battle.UnitManager.Create(*this, card.UnitId, info.Level)));
  }
}

UnitObject* TeamHandler::SpawnUnit(int tableId, int id, uint8_t level, Vec3 position, const SkillExecutionInfo* skill,
                                   int degree, float modelOffsetY) {
  UnitObject* unit = _battle.UnitManager.Create(*this, tableId, level, modelOffsetY);
  if (unit) PutOnField(*unit, id, position, skill, degree);
  return unit;
}

void TeamHandler::PutOnField(UnitObject& unit, int id, Vec3 position, const SkillExecutionInfo* skill, int degree) {
  // Listed first, because its spawn skill may be the end of it.
  AliveUnitObjs.push_back(&unit);
  _battle.Field.Add(unit);
  // The id has to be set before `OnSpawn`, whose skill may already need it.
  unit.Id = id;
  unit.OnSpawn(position, skill, degree);
  // A unit that did not survive its own spawn gets no boosters.
  if (!unit.IsDeadOrDespawned()) BoosterStateContext.ApplyBoosterOnSpawn(unit);
}

void TeamHandler::TakeOffField(UnitObject& unit) {
  std::erase(AliveUnitObjs, &unit);
  _battle.Field.Remove(unit);
}

bool TeamHandler::IsAiActive() const { return AiStateContext->AiActive(); }

BattleChampionCard* TeamHandler::FindChampionCard(int unitId) {
  for (BattleChampionCard& card : BattleChampionCards) {
    if (card.Champion.OriginalUnitId == unitId) return &card;
  }
  return nullptr;
}

BattleChampionCard* TeamHandler::FindCardOf(const UnitObject& unit) {
  for (BattleChampionCard& card : BattleChampionCards) {
    // Compared by address, so another unit of the same kind is not mistaken for the card's own
    // champion.
    if (&card.Champion == &unit) return &card;
  }
  return nullptr;
}

int TeamHandler::FreeSpellCount() const { return Team->BuffSystem->FreeSpellCount(); }

// Drawable cards go back to the queue when cast. The ultimate and the discounted card stay in the
// hand.
bool TeamHandler::IsDrawableSpellCard(const BattleSpellCard& card) const {
  return &card != Deck.UltimateSpellCard && &card != BoosterStateContext.DiscountSpellCardWithoutDraw;
}

bool TeamHandler::IsSpellReady(int spellCardId) const {
  for (const BattleSpellCard* card : Deck.BattleSpellCards) {
    // A drawable card is ready as soon as it is in the hand; the others must also have finished
    // their cool-down. The first card with the id decides.
    if (card->SpellCard.Id == spellCardId) return IsDrawableSpellCard(*card) || !card->InSpellCoolDown();
  }
  return false;
}

int TeamHandler::GetAliveHonorBuildingCount() const {
  return static_cast<int>(std::ranges::count_if(AliveUnitObjs, [](const UnitObject* unit) {
    return IsHonorBuilding(unit->UnitObjectType) && !unit->IsDeadOrDespawned();
  }));
}

int TeamHandler::GetDeadOrDespawnedHonorBuildingCount() const {
  // A dead summoner is worth a fixed score from the rules, which replaces the tower count and is
  // not added to it.
  if (Summoner->IsDeadOrDespawned()) return GameRule::Data().HonorChestPointOnSummonerDead;
  return static_cast<int>(std::ranges::count_if(GuardTowers, &UnitObject::IsDeadOrDespawned));
}

ExtendAreaIndex TeamHandler::GetExtendedAreaIndex(const UnitObject& tower) const {
  return BaseSetting().GuardTowers.at(std::ranges::find(GuardTowers, &tower) - GuardTowers.begin()).ExtendAreaIndex;
}

void TeamHandler::PauseTeam(float unitAniSpeed) {
  for (UnitObject* unit : AliveUnitObjs) unit->Pause(unitAniSpeed);
  for (BattleChampionCard& card : BattleChampionCards) card.Pause();
  // Covers the hand, including an unlocked ultimate, but not the cards waiting in the queue.
  for (BattleSpellCard* card : Deck.BattleSpellCards) card->Pause();
}

void TeamHandler::ResumeTeam() {
  for (UnitObject* unit : AliveUnitObjs) unit->Resume();
  for (BattleChampionCard& card : BattleChampionCards) card.Resume();
  for (BattleSpellCard* card : Deck.BattleSpellCards) card->Resume();
}

void TeamHandler::OnBattleStarted() {
  InBattle = true;
  AiStateContext->OnBattleStarted();
}

void TeamHandler::OnBattleFinished() {
  InBattle = false;
  // Walks a copy, as a unit's own handler may change the live list.
  for (UnitObject* unit : UnitList(AliveUnitObjs)) unit->OnBattleFinished();
}

void TeamHandler::OnGameResumed() {
  // The game may still count as paused when this event comes, and then the team stays frozen.
  if (!_battle.IsGamePaused()) ResumeTeam();
}

void TeamHandler::OnPlayerReleased(int uid) {
  if (uid == Id) AiStateContext->SetAiActive(true);
}

void TeamHandler::OnSetAiActive(int teamId, bool active) {
  if (teamId == Id) AiStateContext->SetAiActive(active);
}

void TeamHandler::OnControlTick(int gameControlTick) {
  // One client thinks for the AI, and a replay does not think at all.
  if (InBattle && IsAiActive() && _battle.Context.IsMaster() && !_battle.Context.IsReplay)
    AiStateContext->UpdateAi(gameControlTick);
}

void TeamHandler::OnPlayTimeEachSecond(int playTimeSeconds) {
  for (BattleChampionCard& card : BattleChampionCards) card.Champion.AddExpPerSec();
  const BattleSpellCard* ultimate = Deck.UltimateSpellCard;
  // The hand check covers an ultimate that was unlocked early. The event passes a cool-down of 0,
  // so the card can be used at once.
  if (ultimate && ultimate->SpellCard.UnlockTimeSeconds == playTimeSeconds && !Deck.IsInHand(*ultimate)) {
    _battle.Raise(&GameControlListener::OnUnlockUltimateSpellCard, Id, ultimate->SpellCard.Id, 0);
  }
}

void TeamHandler::OnUnlockUltimateSpellCard(int teamId, int, float initCoolTimeSeconds) {
  if (teamId == Id) Deck.UnlockUltimate(initCoolTimeSeconds);
}

void TeamHandler::OnUnitDead(int teamId, UnitObject& dead, UnitObject*, int, bool) {
  if (teamId != Id) return;
  // Taken off first, so listeners to the events below no longer find the unit among the living.
  TakeOffField(dead);
  if (IsChampion(dead.UnitObjectType)) {
    if (BattleChampionCard* card = FindCardOf(dead)) card->OnChampionDead();
    _battle.Raise(&GameControlListener::CountDefeatChampion, Side);
  } else if (IsGuardTower(dead.UnitObjectType)) {
    // The first tower to fall wakes the summoner; later ones find it already able to attack.
    if (!Summoner->CanAttack) Summoner->Activate();
    _battle.Raise(&GameControlListener::CountDefeatTower, Side);
    if (IsAiActive()) AiStateContext->SetHonorBuildingAttackable(false);
  } else if (IsMinion(dead.UnitObjectType)) {
    _battle.Raise(&GameControlListener::CountDefeatMinion, Side);
  }
}

void TeamHandler::OnGuardTowerDead() {
  if (!IsAiActive()) return;
  const int taken = _battle.GetTeamHandler(OtherSide(Side)).GetDeadOrDespawnedHonorBuildingCount();
  // Positive when the enemy has lost more: two towers down there and one here gives 1.
  AiStateContext->OnGuardTowerDead(taken - GetDeadOrDespawnedHonorBuildingCount());
}

void TeamHandler::OnUnitDespawned(int teamId, UnitObject& unit, bool despawnedBySkill, float gainedManaPercent) {
  if (teamId != Id) return;
  TakeOffField(unit);
  const int gainedMana = Unit::Table()[unit.TableId].GainedManaByDespawn;
  if (gainedManaPercent > 0 && gainedMana > 0) {
    // A unit worth 40 mana that despawns with 0.5 gives back 20.
    const int refund = ToInt(static_cast<float>(gainedMana) * gainedManaPercent);
    _battle.Raise(&GameControlListener::OnUpdateMana, Id, refund, false, false);
  }

  BattleChampionCard* card = FindCardOf(unit);
  // A unit without a card gives up its body here. A champion's body is kept, because its card will
  // spawn it again.
  if (!card) return _battle.View.ReleaseBody(unit);
  // The respawn wait from the rules applies to despawning by skill; other despawns leave the card
  // as it is.
  if (despawnedBySkill) card->OnChampionDeadByDespawnSkill(GameRule::Data().ChampionRespawnCoolTimeAfterDespawnSkill);
}

void TeamHandler::OnDefaultSkillExecutedOfHonorBuilding(int teamId) {
  if (teamId == Id && IsAiActive()) AiStateContext->SetHonorBuildingAttackable(true);
}

}  // namespace velmor

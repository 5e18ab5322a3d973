/*
 * Spreads the loading for the next battle over many frames with three background tasks: the extra
 * objects, the main deck's skill descriptions and the main deck's templates. Each task sits in an
 * optional, filled by its start method and emptied by its stop method. The deck task waits for the
 * description task, so the descriptions are started first. Both read the deck afresh through one
 * helper, which gives nothing when there is no user or no main team.
 */
#include "battle_ui/visuals/loading/battle_resource_load_helper.h"

#include "battle/skills/descriptions/skill_description_helper.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "model/rules/decks.h"
#include "resources/pools/pool_mananger.h"
#include "resources/pre_loader.h"
#include "resources/resource_manager.h"

namespace velmor {
namespace {

struct DeckIds {
  std::vector<int> Units, Spells;
};

std::optional<DeckIds> GetMainDeckIds() {
  if (!G::HasUc()) return std::nullopt;
  const TrackableUserContext& user = G::Uc();
  // Both maps are checked before the team is fetched below, so a player without a main team gives
  // an empty result here.
  if (!user.SummonerMainTeamMap.ContainsKey(user.User->MainSummonerId) ||
      !user.Teams.ContainsKey(UserExtensions::GetMainTeamId(user))) {
    return std::nullopt;
  }
  const UserTeam deck = UserExtensions::GetMainTeam(user);
  DeckIds ids{SummonerCard::Table()[deck.SummonerCardId].GetRelatedUnitIds(), deck.GetSpellCards()};
  for (const int cardId : deck.GetChampionCards()) {
    // Card ids below 1 are left out, here and in the spells below, so the loaders never get them.
    if (cardId > 0) ids.Units.push_back(ChampionCard::Table()[cardId].UnitId);
  }
  std::erase_if(ids.Spells, [](int cardId) { return cardId < 1; });
  return ids;
}

// The name is taken by value so that the coroutine owns it. The caller's string may be gone by the
// time the task resumes.
Task ProcessSpawnMap(std::string mapName, Ref<Node> parent) {
  co_await G::ResourceManager().ProcessInstantiate(ResourceCategoryType::Map, mapName, parent);
}

}  // namespace

void BattleResourceLoadHelper::StopAndForget(std::optional<Task>& task) {
  if (!task) return;
  task->Stop();
  // An emptied optional is what lets the two guarded start methods run again; a task that has
  // merely finished still blocks them.
  task.reset();
}

void BattleResourceLoadHelper::StartPreloadingToSpeedUp() {
  StartPreloadExtraObjects();
  StartPreloadMainDeckSkillDescription();
  StartPreloadMainDeck();
}

void BattleResourceLoadHelper::StopPreloadingToSpeedUp() {
  StopPreloadExtraObjects();
  StopPreloadMainDeckSkillDescription();
  StopPreloadMainDeck();
}

void BattleResourceLoadHelper::StartPreloadExtraObjects() {
  StopPreloadExtraObjects();
  _extraObjects = G::AppTasks().Start(ProcessPreloadExtraObjects());
}

void BattleResourceLoadHelper::StartPreloadMainDeckSkillDescription() {
  if (!_skillDescriptions) _skillDescriptions = G::AppTasks().Start(ProcessPreloadSkillDescriptions());
}

void BattleResourceLoadHelper::StartPreloadMainDeck() {
  if (_mainDeck) return;
  // Cleared before the task starts, so that this reset can't wipe out a completion.
  _isMainDeckCompleted = false;
  _mainDeck = G::AppTasks().Start(ProcessPreloadMainDeck());
}

Task BattleResourceLoadHelper::ProcessPreloadExtraObjects() {
  AsyncGroupHandle loads;
  for (const ResourceInfo& info : GetExtraResourceInfos()) {
    loads.Add(G::PreLoader().PreloadAsIndispensableAsync<ObjectTemplate>(info.CategoryType, info.ResourceName));
    co_await NextFrame{};
  }
  // The requests overlap, one more being added each frame. Waiting for the whole group keeps the
  // task from ending while loads are still under way.
  co_await loads;
}

Task BattleResourceLoadHelper::ProcessPreloadSkillDescriptions() {
  const DeckIds deck = GetMainDeckIds().value_or(DeckIds());
  for (const int id : deck.Units) {
    // A cached unit is skipped before the frame's wait, so it costs no frame.
    if (G::SkillDescriptionHelper().IsAlreadyCachingUnit(id)) continue;
    G::SkillDescriptionHelper().PreloadUnitSkillDescription(id);
    co_await NextFrame{};
  }
  for (const int id : deck.Spells) {
    if (G::SkillDescriptionHelper().IsAlreadyCachingSpell(id)) continue;
    G::SkillDescriptionHelper().LoadSkillDescription(id);
    co_await NextFrame{};
  }
}

// Pools end with their scene, so from the menus only the templates are worth loading. The listing would load every
// skill description at once, so it waits for their own preload to have spread them over the frames.
Task BattleResourceLoadHelper::ProcessPreloadMainDeck() {
  // The capture copies the optional, so the wait stays with the task that was there at this point,
  // even if the member is emptied later. With no task there it goes on at once.
  co_await WaitUntil{[skills = _skillDescriptions] { return !skills || skills->IsOver(); }};
  if (const std::optional<DeckIds> deck = GetMainDeckIds()) {
    AsyncGroupHandle loads;
    for (const ResourceInfo& info : GetBattleResourceInfos(deck->Units, deck->Spells)) {
      if (G::PreLoader().IsAlreadyCaching(info.CategoryType, info.ResourceName)) continue;
      loads.Add(G::PreLoader().PreloadAsync<ObjectTemplate>(info.CategoryType, info.ResourceName));
      co_await NextFrame{};
    }
    co_await loads;
  }
  // Also set when there was no deck to load: it means that the task ran to its end, not that
  // anything was cached.
  _isMainDeckCompleted = true;
}

AsyncHandle BattleResourceLoadHelper::SpawnMapAsync(const std::string& mapName, Node& parent) {
  return G::AppTasks().Start(ProcessSpawnMap(mapName, &parent));
}

}  // namespace velmor

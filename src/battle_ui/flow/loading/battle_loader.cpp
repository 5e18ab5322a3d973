/*
 * Loads what a battle needs and moves the loading dialog's bar along. The sound banks load one
 * after another; the pools and the map's scenery then load side by side in one group. The bar adds
 * up fixed shares for scene, sound, shaders and resources, so the sound is expected to come before
 * the resources. Without a loading dialog the reports do nothing and the loading goes on.
 */
#include "battle_ui/flow/loading/battle_loader.h"

#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "battle_ui/visuals/loading/battle_resource_load_helper.h"
#include "core/io/untrusted.h"
#include "core/math/random.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "engine/scene/asset_source.h"
#include "net/session/session.h"
#include "resources/pools/pool_mananger.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"

namespace velmor::BattleLoader {
namespace {

constexpr float kProgressGlideSeconds = 0.5f;
constexpr float kReportIntervalSeconds = 0.2f;

struct SoundBankStep {
  const char* Name;
  float Fraction;
};
// Each fraction is the point in the sound's share that is reported before its bank loads, not the
// size of the bank. The bar thus stands at 0.9 of that share while the third bank is still
// loading.
constexpr SoundBankStep kSoundBanks[] = {{"GameScene_SFX", 0.2f},
                                         {"GameScene_SFX_Summoner", 0.3f},
                                         {"GameScene_SFX_Hero", 0.9f},
                                         {"GameScene_SFX_Minion", 1}};

void ReportProgressAfterScene(float progress) {
  if (const auto* dialog = BattleLoadingDialog::Find()) ReportProgress(dialog->SceneLoadingProgress + progress);
}

// The player's own team comes last, so that the caches keep it longest.
std::vector<ResourceInfo> ResourcesOf(const GameContext& context) {
  std::vector<PlayerTeamData> teams = context.TeamDatas;
  // Works on a copy, so the context keeps its order. With the teams 7 and 3 and the local player
  // 7, the order becomes 3, 7.
  std::ranges::stable_partition(teams, [&](const PlayerTeamData& team) { return team.Id != context.LocalUid; });

  std::vector<int> unitIds, spellCardIds;
  for (const PlayerTeamData& team : teams) {
    // A team without a summoner adds nothing here, and neither does an id without a row in the
    // table.
    if (const auto* card =
            team.SummonerCardInfo ? SummonerCard::Table().TryGet(team.SummonerCardInfo->TableId) : nullptr) {
      std::ranges::copy(card->GetRelatedUnitIds(), std::back_inserter(unitIds));
    }
    for (const ChampionCardInfo& champion : team.ChampionCardInfos) {
      if (const auto* card = ChampionCard::Table().TryGet(champion.TableId)) unitIds.push_back(card->UnitId);
    }
    std::ranges::copy(team.SpellCardIds, std::back_inserter(spellCardIds));
  }
  return GetBattleResourceInfos(unitIds, spellCardIds, context.IsReplay);
}

}  // namespace

void ReportProgress(float progress) {
  if (auto* dialog = BattleLoadingDialog::Find()) dialog->UpdateProgress(progress, kProgressGlideSeconds);
}

Task ProcessLoadSound() {
  for (const SoundBankStep& bank : kSoundBanks) {
    ReportProgressAfterScene(BattleLoadingDialog::SoundLoadingProgress * bank.Fraction);
    co_await G::ResourceManager().LoadAudioControllerAsync(bank.Name, true);
  }
  G::Config().ApplyAudio();
}

Task ProcessLoadResources(Ref<Node> mapObjects) {
  GameContext& context = G::GameContext();
  if (context.MapObjectName.empty()) {
    const std::vector<std::string>& maps = GameRule::Data().SupportedMapTemplateNames;
    // Stored in the context and not just used here, because `CreateBattle` later reads the
    // description of the same map by this name.
    context.MapObjectName = maps.at(RandomUtility::GetRandomIndex(static_cast<int>(maps.size())));
  }

  AsyncGroupHandle loads;
  for (const ResourceInfo& info : ResourcesOf(context)) loads.Add(G::PoolMananger().PreloadPoolAsync(info));
  loads.Add(BattleResourceLoadHelper::SpawnMapAsync(context.MapObjectName, *mapObjects));

  constexpr float kReserved = BattleLoadingDialog::SoundLoadingProgress + BattleLoadingDialog::ShaderLoadingProgress;
  // Progress is polled, so the end of the loads may be noticed up to 0.2 seconds late. With half
  // of them done, the bar stands at the reserved shares plus half of the resources' share.
  while (!loads.Completed()) {
    co_await WaitForSeconds{kReportIntervalSeconds};
    ReportProgressAfterScene(kReserved + BattleLoadingDialog::LoadingResources * loads.Progress());
  }
}

MapDescription LoadMapDescription(const std::string& mapName) {
  // The name becomes part of an asset path, so it has to pass as a plain file name before the path
  // is built.
  if (!IsSafeFileName(mapName)) throw ContentError("Not the name of a map: " + mapName);
  return MapDescription::Parse(mapName, G::Assets().Require("Map/" + mapName + ".json"));
}

}  // namespace velmor::BattleLoader

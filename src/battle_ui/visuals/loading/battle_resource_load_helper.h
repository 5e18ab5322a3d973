// Warms the caches and pools with what the next battle will need while the player is still in the menus, one request a
// frame, and puts the map's scenery on the field. The launcher keeps one as a service.
#pragma once

#include <string>

#include "app/login/battle_hooks.h"
#include "battle_ui/visuals/loading/battle_resources.h"
#include "core/service.h"
#include "engine/scene/node.h"
#include "resources/async_handle.h"

namespace velmor {

class BattleResourceLoadHelper : public Referable, public BattlePreloader {
 public:
  // The extras, then the main deck's skill descriptions and its resources. The extras start afresh each time; the main
  // deck's two run only once until they have been stopped.
  void StartPreloadingToSpeedUp() override;
  void StopPreloadingToSpeedUp() override;

  void StartPreloadExtraObjects() override;
  void StopPreloadExtraObjects() { StopAndForget(_extraObjects); }
  void StartPreloadMainDeckSkillDescription();
  void StopPreloadMainDeckSkillDescription() { StopAndForget(_skillDescriptions); }
  void StartPreloadMainDeck();
  void StopPreloadMainDeck() { StopAndForget(_mainDeck); }

  bool IsPreloadingMainDeck() const override { return _mainDeck && !_mainDeck->IsOver(); }
  // Stays true from the end of a main deck's preload until the next one starts, even across a stop.
  bool PreloadMainDeckCompleted() const { return _isMainDeckCompleted; }

  // A missing map is logged, and the handle completes all the same.
  static AsyncHandle SpawnMapAsync(const std::string& mapName, Node& parent);

 private:
  Task ProcessPreloadExtraObjects();
  Task ProcessPreloadSkillDescriptions();
  Task ProcessPreloadMainDeck();

  static void StopAndForget(std::optional<Task>& task);

  Installed<BattlePreloader> _asPreloader{*this};
  std::optional<Task> _extraObjects, _skillDescriptions, _mainDeck;
  bool _isMainDeckCompleted = false;
};

namespace G {
inline velmor::BattleResourceLoadHelper& BattleResourceLoadHelper() {
  return Installed<velmor::BattleResourceLoadHelper>::Get();
}
}  // namespace G

}  // namespace velmor

#include "platform/accounts/managers/sp_manager_factory.h"

#include "core/logging/debug.h"
#include "platform/accounts/managers/facebook_sp_manager.h"
#include "platform/accounts/managers/game_center_sp_manager.h"
#include "platform/accounts/managers/google_play_sp_manager.h"
#include "platform/platform_clients.h"

namespace velmor {

SPManager* SPManagerFactory::GetSPManager(ServicePlatformKind kind) {
  if (const auto found = _managers.find(kind); found != _managers.end()) return found->second.get();
  std::unique_ptr<SPManager> created = Create(kind);
  if (!created) return nullptr;
  SPManager* manager = _managers.emplace(kind, std::move(created)).first->second.get();
  manager->Init();
  return manager;
}

std::unique_ptr<SPManager> SPManagerFactory::Create(ServicePlatformKind kind) const {
  using enum ServicePlatformKind;
  if (kind == Facebook && _clients.Facebook->IsAvailable()) {
    return std::make_unique<FacebookSPManager>(*_clients.Facebook);
  }
  if (kind == GooglePlay && _clients.PlayGames->IsAvailable()) {
    return std::make_unique<GooglePlaySPManager>(*_clients.PlayGames, *_clients.Dialogs);
  }
  if (kind == GameCenter && _clients.GameCenter->IsAvailable()) {
    return std::make_unique<GameCenterSPManager>(*_clients.GameCenter);
  }
  if (kind == Twitter || kind == Instagram) {
    Debug::LogWarningFormat("TODO: {} ServicePlatform manager is not yet ready", EnumName(kind));
  }
  return nullptr;
}

}  // namespace velmor

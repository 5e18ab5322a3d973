/*
 * Creates account managers on demand and keeps them, so that repeated requests for a platform get
 * the same object.
 */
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
  // The failure is not stored, so a later request checks the device again.
  if (!created) return nullptr;
  SPManager* manager = _managers.emplace(kind, std::move(created)).first->second.get();
  // Runs after the manager is in the map, so a request for the same kind made during `Init` finds
  // it instead of creating a second one.
  manager->Init();
  return manager;
}

bool SPManagerFactory::IsOnDevice(ServicePlatformKind kind) const {
  using enum ServicePlatformKind;
  switch (kind) {
    case Facebook:
      return _clients.Facebook->IsAvailable();
    case GooglePlay:
      return _clients.PlayGames->IsAvailable();
    case GameCenter:
      return _clients.GameCenter->IsAvailable();
    default:
      return false;
  }
}

std::unique_ptr<SPManager> SPManagerFactory::Create(ServicePlatformKind kind) const {
  using enum ServicePlatformKind;
  if (!IsOnDevice(kind)) {
    if (kind == Twitter || kind == Instagram)
      Debug::LogWarningFormat("TODO: {} ServicePlatform manager is not yet ready", EnumName(kind));
    return nullptr;
  }
  if (kind == Facebook) return std::make_unique<FacebookSPManager>(*_clients.Facebook);
  if (kind == GooglePlay) return std::make_unique<GooglePlaySPManager>(*_clients.PlayGames, *_clients.Dialogs);
  // Relies on `IsOnDevice` letting only three kinds through. A kind that is added there needs its
  // own branch above, or it would get the Game Center manager.
  return std::make_unique<GameCenterSPManager>(*_clients.GameCenter);
}

}  // namespace velmor

/*
 * Registers the cheats of the developer menu, each of which applies a rule straight to the
 * account's `Uc`. `OnCheat` wraps them all in the same handler and reports their changes under
 * `Dev`.
 */
#include "protocol/messages/dev.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

// `Request` has to be named by the caller, while `Cheat` is deduced from the lambda. The cheat is
// captured by copy because the handler is called long after this function has returned.
template <class Request, class Cheat>
void OnCheat(TestServer& server, Cheat cheat) {
  server.On<Request>([cheat](Account& account, const Request& request) { cheat(account.Uc, request); },
                     ResourceAnalyticsType::Dev);
}

}  // namespace

// Everybody may cheat here.
void AddDevArea(TestServer& server) {
  using namespace UserExtensions;
  OnCheat<PqDevGainGoods>(server, [](auto& uc, auto& request) {
    // Goods that the account cannot take are refused before anything is gained.
    Require(CheckGainGoods(uc, request.Goods));
    GainGoods(uc, request.Goods);
  });
  OnCheat<PqDevGainExp>(server, [](auto& uc, auto& request) { GainExp(uc, request.Amount); });
  OnCheat<PqDevIncreaseRating>(server, [](auto& uc, auto& request) { DevAddRating(uc, request.Amount); });
  OnCheat<PqDevGainChest>(server, [](auto& uc, auto& request) { LocalRules::GainAnyChest(uc, request.SlotId); });
  OnCheat<PqDevGainHonorChestPoint>(server, [](auto& uc, auto&) { GainHonorChestPoint(uc, 1); });
  OnCheat<PqDevGainFreeChestCount>(server, [](auto& uc, auto&) { LocalRules::GainFreeChestCount(uc); });
  OnCheat<PqDevGainAllItems>(server, [](auto& uc, auto&) { GainAllItems(uc); });
  OnCheat<PqDevProgressTutorial>(server,
                                 [](auto& uc, auto& request) { LocalRules::ProgressTutorial(uc, request.Tutorial); });
}

}  // namespace velmor::server

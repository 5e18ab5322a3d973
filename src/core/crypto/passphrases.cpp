/*
 * Fills each passphrase when the object is constructed, from its environment variable or else the
 * built-in constant, so later changes of the environment do not reach an existing object.
 */
#include "core/crypto/passphrases.h"

#include <cstdlib>

#include "built_in_passphrases.h"
#include "core/service.h"

namespace velmor {
namespace {

// A variable that is set but empty counts as unset.
std::string Setting(const char* name, const char* builtIn) {
  const char* value = std::getenv(name);
  return value && *value ? value : builtIn;
}

}  // namespace

Passphrases::Passphrases()
    : TableDataAesKey(Setting("VELMOR_TABLE_DATA_AES_KEY", kBuiltInTableDataAesKey)),
      LoadBalanceControllerAesKey(
          Setting("VELMOR_LOAD_BALANCE_CONTROLLER_AES_KEY", kBuiltInLoadBalanceControllerAesKey)),
      TempGameDataAesKey(Setting("VELMOR_TEMP_GAME_DATA_AES_KEY", kBuiltInTempGameDataAesKey)) {}

Passphrases& G::Passphrases() { return Installed<velmor::Passphrases>::GetOrDefault(); }

}  // namespace velmor

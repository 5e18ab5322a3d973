#pragma once

#include <string>

namespace velmor {

// The passphrases of `AesEncryptor`. Each must be the one with which the matching files or answers were written. They
// are settings of the build (cmake/passphrases.cmake); an environment variable of the same name as the setting
// overrides one at start-up.
struct Passphrases {
  Passphrases();

  // VELMOR_TABLE_DATA_AES_KEY: the data tables, the skill descriptions and the other encrypted assets.
  std::string TableDataAesKey;
  // VELMOR_LOAD_BALANCE_CONTROLLER_AES_KEY: the server configuration answers.
  std::string LoadBalanceControllerAesKey;
  // VELMOR_TEMP_GAME_DATA_AES_KEY: the stored list of past battles.
  std::string TempGameDataAesKey;
};

namespace G {
velmor::Passphrases& Passphrases();
}  // namespace G

}  // namespace velmor

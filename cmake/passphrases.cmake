# The cipher's passphrases. They must match the packed content, the game server and the players' stored files.
set(VELMOR_TABLE_DATA_AES_KEY "+!.emberlantern.72430" CACHE STRING "Passphrase of the data tables and skill files")
set(VELMOR_LOAD_BALANCE_CONTROLLER_AES_KEY "%^.parcel.fennowright.&*" CACHE STRING
    "Passphrase of the server configuration")
set(VELMOR_TEMP_GAME_DATA_AES_KEY "&%&%.mirthgroves.6161" CACHE STRING "Passphrase of the stored battle records")

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/passphrases/built_in_passphrases.h @ONLY CONTENT [[
#pragma once
constexpr char kBuiltInTableDataAesKey[] = R"key(@VELMOR_TABLE_DATA_AES_KEY@)key";
constexpr char kBuiltInLoadBalanceControllerAesKey[] = R"key(@VELMOR_LOAD_BALANCE_CONTROLLER_AES_KEY@)key";
constexpr char kBuiltInTempGameDataAesKey[] = R"key(@VELMOR_TEMP_GAME_DATA_AES_KEY@)key";
]])
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/core/crypto/passphrases.cpp
                            PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR}/passphrases)

// The tables and other text files, from the bundles or built in. What cannot be found or decrypted is none.
#pragma once

#include <optional>
#include <string>

#include "data/loading/data_loader.h"

namespace velmor::DataFiles {

enum class Cipher { Plain, Encrypted };

// Names include their extension: "NlsString@en.txt", "Localization/NlsString@en.txt".
std::optional<std::string> LoadFileFromAssetBundle(const std::string& bundleName, const std::string& assetName,
                                                   Cipher cipher);
std::optional<std::string> LoadFileFromResources(const std::string& fileName);

// A loader that reads from the bundle "tables" and logs its errors. Its tasks end with it, so keep it while they run.
DataLoader BuildDataLoader();

// Every table but the server's, one a frame, with `loader` or, when none is given, a new one from `BuildDataLoader`.
// The rules are the caller's to load first. False when the given loader goes before the end.
ValueTask<bool> ProcessLoadTableData(std::optional<Ref<DataLoader>> loader = std::nullopt);
// The tables that the first lessons need, in the same way.
ValueTask<bool> ProcessLoadTutorialTableData(std::optional<Ref<DataLoader>> loader = std::nullopt);

// The rules and all tables at once.
[[nodiscard]] bool LoadGameData();
// The few tables that are needed before there is any bundle.
void LoadTableDataInResources();
// The resource categories and the crowd-control rules, which the server knows nothing of. Logs why it failed.
[[nodiscard]] bool LoadClientOnlyTables();

}  // namespace velmor::DataFiles

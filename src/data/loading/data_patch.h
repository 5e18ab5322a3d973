#pragma once

#include <filesystem>

#include "core/records/json.h"

// Server patches to the loaded data. A patch is an object whose members are named like the data they change:
// "GameRule" and "GameRuleMatching" hold a whole rule object, "ChestTable" and the like an array of whole rows, and
// "UnitTable_Status" and the like an array of partial rows. Whatever a record leaves out is zero, since the server does
// not send defaults.
namespace velmor::DataPatch {

// Applies the members in order and ignores unknown ones; one that is faulty throws and ends it. Members for tables
// that are still loading, or not loaded yet, are put off until the load is over.
void Patch(const Json& json, bool delayedLoad = false);

// For the data loader: applies what was put off, as far as its tables are there now.
void ApplyDeferred();

// Adds to `patch` every rule object and table that lies as an encrypted file in the folder.
void MakeJObjectForPatch(const std::filesystem::path& basePath, Json& patch);

}  // namespace velmor::DataPatch

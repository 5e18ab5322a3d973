#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "core/records/json.h"
#include "data/tables/tessary.h"

// Server patches to the loaded data. A patch is an object whose members are named like the data they change:
// "GameRule" and "GameRuleMatching" hold a whole rule object, "ChestTable" and the like an array of whole rows, and
// "UnitTable_Status" and the like an array of partial rows. Whatever a record leaves out is zero, since the server does
// not send defaults.
namespace velmor::DataPatch {

// Applies the members in order and ignores unknown ones; one that is faulty throws and ends it. Members for tables
// that are still loading, or not loaded yet, are put off until the load is over.
void Patch(const Json& json, bool delayedLoad = false);

// What a table's rows can be set from: a JSON array of records, the text of one, or a table pack.
using TableData = std::variant<std::monostate, Json, std::string, Bytes>;

// Fills the rows that `data` names in place and adds the new ones; removes none. The row type first forgets what it
// worked out from the rows before. Data of any other kind, a JSON object say, changes nothing.
void UpdateTableFromData(ITessary<int>& table, const TableData& data, bool delayedLoad);
// What `Patch` does with a table's member.
void PatchTableGeneric(ITessary<int>& table, const Json& rows, bool delayedLoad);

// For the data loader: applies what was put off, as far as its tables are there now.
void ApplyDeferred();

// Adds to `patch` every rule object and table that lies as an encrypted file in the folder.
void MakeJObjectForPatch(const std::filesystem::path& basePath, Json& patch);

}  // namespace velmor::DataPatch

// The signed-in player's files of past battles in the data folder: the encrypted list, a replay for each battle, and an
// empty marker beside a replay that has been shared. A failing disk throws.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "protocol/room/battle_records.h"

namespace velmor::RecordFiles {

// A list that is missing or damaged is an empty one.
std::vector<BattleRecord> ReadList();
void WriteList(const std::vector<BattleRecord>& records);

// A plain file name that ends in ".replay". No other becomes a path.
bool IsReplayName(std::string_view name);
// The record's `ReplayUrl` is there and is such a name.
bool HasReplayName(const BattleRecord& record);
// Throws for a record without such a name.
std::filesystem::path GetReplayDataPath(const BattleRecord& record);
void DeleteReplay(const BattleRecord& record);

bool IsSharedReplayData(const BattleRecord& record);
void CreateSharedMarker(const BattleRecord& record);

// Whatever belongs to another player or another format, and the replays that have been kept long enough.
void DeleteStaleFiles();

}  // namespace velmor::RecordFiles

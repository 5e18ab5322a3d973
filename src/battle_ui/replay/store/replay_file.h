// A replay is the list of a battle's room messages followed by its result, as a BSON array in a zlib stream. Files come
// from other players too, so nothing here trusts one. docs/battle_flow.md has the names and folders.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/io/bytes.h"
#include "protocol/messages/matching.h"

namespace velmor {

using ReplayMessageList = std::vector<std::shared_ptr<MessageBase>>;

namespace ReplayFile {

// Far above the longest battle.
inline constexpr size_t kMaxSize = 4 << 20;
inline constexpr size_t kMaxInflatedSize = 32 << 20;

// A battle that was paused or had to be synchronised again cannot be replayed, nor one that lacks its start or its
// result. The reason is logged.
bool IsInvalidReplayData(const ReplayMessageList& messages);

Bytes Encode(const ReplayMessageList& messages);
// Both give nothing unless it is a valid replay of a battle that this client can set up.
std::optional<ReplayMessageList> Decode(ByteView bytes);
std::optional<ReplayMessageList> Read(const std::filesystem::path& path);

// The first result among the messages, or null.
const PcGameResult* FindResult(const ReplayMessageList& messages);
// The battle of a replay that `Decode` or `Read` gave, which always has one.
const BattleRecord& RecordOf(const ReplayMessageList& messages);
std::optional<BattleRecord> ReadBattleRecordFromReplayData(const std::filesystem::path& path);

}  // namespace ReplayFile
}  // namespace velmor

/*
 * Converts between a list of room messages and the compressed bytes of a replay file, and decides
 * which lists count as a replay. Encode only converts, so its caller has to ask
 * IsInvalidReplayData first. Decode applies that test itself and also wants a result whose record
 * can be replayed, and Read adds the limit on the file's size. RecordOf relies on all this and is
 * meant for lists that came out of Decode.
 */
#include "battle_ui/replay/store/replay_file.h"

#include "battle_ui/replay/store/replay_context.h"
#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/log.h"
#include "core/records/bson.h"
#include "protocol/room/room_messages.h"

namespace velmor::ReplayFile {
namespace {

constexpr Logger kLog("BattleRecordContext");

// Exactly of that class: a class derived from it counts as another message.
template <class Message>
bool IsOf(const std::shared_ptr<MessageBase>& message) {
  return message && ValueOf(*message).Is<Message>();
}

template <class Message>
bool BreaksRule(const ReplayMessageList& messages, bool isRequired) {
  // A rule is broken when presence and requirement differ: a forbidden message that is there, or a
  // required one that is not.
  const bool isPresent = std::ranges::any_of(messages, IsOf<Message>);
  if (isPresent != isRequired) kLog.Info("   invalid because of {}", Message::kRecordType.Name);
  return isPresent != isRequired;
}

}  // namespace

bool IsInvalidReplayData(const ReplayMessageList& messages) {
  // The chain stops at the first broken rule, so only that one is logged.
  return BreaksRule<RcPauseGame>(messages, false) || BreaksRule<RcResumeGame>(messages, false) ||
         BreaksRule<RbSyncBattle>(messages, false) || BreaksRule<RcBattleSynchronized>(messages, false) ||
         BreaksRule<RcStartGame>(messages, true) || BreaksRule<PcGameResult>(messages, true);
}

Bytes Encode(const ReplayMessageList& messages) { return Deflate(Bson::Serialize(messages)); }

std::optional<ReplayMessageList> Decode(ByteView bytes) {
  try {
    // The bytes may be another player's, and a small file can inflate to a huge one, so the
    // inflated size has a limit of its own.
    auto messages = Bson::Deserialize<ReplayMessageList>(Inflate(bytes, kMaxInflatedSize));
    if (IsInvalidReplayData(messages)) return std::nullopt;
    // FindResult cannot give null here, since the test above has just found a PcGameResult by the
    // same IsOf.
    const std::optional<BattleRecord>& record = FindResult(messages)->BattleRecord;
    if (record && CanBeReplayed(*record)) return messages;
  } catch (const std::exception& error) {
    kLog.Warn("Not a replay: {}", error.what());
  }
  return std::nullopt;
}

std::optional<ReplayMessageList> Read(const std::filesystem::path& path) {
  try {
    // The size is looked at before the file is loaded. A missing file is no regular file and gives
    // nothing without a warning, while other disk errors throw and are logged below.
    if (!std::filesystem::is_regular_file(path) || std::filesystem::file_size(path) > kMaxSize) return std::nullopt;
    return Decode(ReadFileBytes(path).value_or(Bytes{}));
  } catch (const std::system_error& error) {
    kLog.Warn("Cannot read a replay: {}", error.what());
    return std::nullopt;
  }
}

const PcGameResult* FindResult(const ReplayMessageList& messages) {
  const auto result = std::ranges::find_if(messages, IsOf<PcGameResult>);
  // The cast holds because IsOf has matched the exact class.
  return result == messages.end() ? nullptr : static_cast<const PcGameResult*>(result->get());
}

const BattleRecord& RecordOf(const ReplayMessageList& messages) {
  return *FindResult(messages)->BattleRecord;  // NOLINT(bugprone-unchecked-optional-access): Decode refuses others
}

std::optional<BattleRecord> ReadBattleRecordFromReplayData(const std::filesystem::path& path) {
  const std::optional<ReplayMessageList> messages = Read(path);
  // The record is copied out, since RecordOf refers into the messages, which end with this
  // function.
  return messages ? std::optional(RecordOf(*messages)) : std::nullopt;
}

}  // namespace velmor::ReplayFile

/*
 * Keeps the list of past battles in memory and on disk, and starts replays. LoadStoredRecords
 * fills the list from disk, MergeServerRecords adds the server's records to it in memory, and
 * InsertAndSaveBattleRecord adds a battle and writes list and replay. ReplayMessages serves both
 * recording and playback: messages are appended to it and SaveReplayData encodes them, while
 * StartReplayGame replaces them with those of the file to be played.
 */
#include "battle_ui/replay/store/battle_record_context.h"

#include "battle_ui/flow/battle_entry.h"
#include "battle_ui/replay/store/record_files.h"
#include "battle_ui/replay/store/replay_context.h"
#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/io/file.h"
#include "core/log.h"
#include "core/text/strings.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "net/room/room_events.h"
#include "net/session/session.h"

namespace velmor {
namespace {

constexpr Logger kLog("BattleRecordContext");

// The name is the server's, and is about to become a path.
BattleRecord WithSafeReplayName(BattleRecord record) {
  if (!RecordFiles::HasReplayName(record)) record.ReplayUrl.reset();
  return record;
}

// Sorts newest first, and takes out and gives the records that are too old or too many.
std::vector<BattleRecord> FilterBattleRecords(std::vector<BattleRecord>& records) {
  const GameRule& rule = GameRule::Data();
  const DateTime limit = Clock::ServiceNow().AddDays(-rule.MaxBattleLogPreserveDays);
  std::ranges::stable_sort(records, std::greater{}, &BattleRecord::StartTime);
  const auto recent = std::ranges::count_if(records, [&](const auto& record) { return record.StartTime >= limit; });
  // After the sort the recent records are the first ones, so the cut lies at the smaller of the
  // two limits. With room for 50, 3 recent records out of 5 keep 3 and drop 2, and 60 recent ones
  // keep 50 and drop 10.
  const auto keptEnd = records.begin() + std::clamp<ptrdiff_t>(rule.MaxBattleLogPreserveCount, 0, recent);

  std::vector<BattleRecord> dropped(keptEnd, records.end());
  records.erase(keptEnd, records.end());
  return dropped;
}

}  // namespace

BattleRecordContext::BattleRecordContext() {
  // This message comes by an event and not through AddReplayMessage, and joins the same list in
  // the order of arrival.
  G::EventSystem().RegisterListener<GameResultRecordedEvent>(
      this, [this](const GameResultRecordedEvent& event) { ReplayMessages.push_back(event.Message); });
}

std::optional<DateTime> BattleRecordContext::LoadStoredRecords() {
  BattleRecords.clear();
  // Guarded apart from the reading, so that a file that cannot be deleted does not cost the player
  // the list.
  RunGuarded("Clearing out old battles", RecordFiles::DeleteStaleFiles);
  RunGuarded("Reading the past battles", [this] {
    std::ranges::transform(RecordFiles::ReadList(), std::back_inserter(BattleRecords), WithSafeReplayName);
  });
  if (BattleRecords.empty()) return std::nullopt;
  // Searched for, since nothing has sorted the list at this point.
  return std::ranges::max_element(BattleRecords, {}, &BattleRecord::StartTime)->StartTime;
}

void BattleRecordContext::MergeServerRecords(const std::vector<BattleRecord>& records) {
  std::ranges::transform(records, std::back_inserter(BattleRecords), WithSafeReplayName);
  // The dropped records are let go, as this changes memory only: the list and the replays on disk
  // stay as they are.
  FilterBattleRecords(BattleRecords);
}

void BattleRecordContext::InsertAndSaveBattleRecord(BattleRecord record) {
  BattleRecords.insert(BattleRecords.begin(), WithSafeReplayName(std::move(record)));
  RunGuarded("Saving the battle", [this] {
    // The filter works on a copy, so the list in memory keeps its order and front() below is still
    // the new battle, whatever its start time.
    std::vector<BattleRecord> kept = BattleRecords;
    const std::vector<BattleRecord> dropped = FilterBattleRecords(kept);
    RecordFiles::WriteList(kept);
    SaveReplayData(BattleRecords.front());
    // Comes last, so that a list or a replay that fails to be written ends the block before any
    // old replay is deleted.
    for (const BattleRecord& old : dropped) RecordFiles::DeleteReplay(old);
  });
}

void BattleRecordContext::SaveReplayData(const BattleRecord& record) const {
  if (!HasText(record.ReplayUrl)) return;
  if (ReplayFile::IsInvalidReplayData(ReplayMessages)) {
    return kLog.Warn("Did not save replay data because of invalidReplayData.");
  }
  const std::filesystem::path path = RecordFiles::GetReplayDataPath(record);
  // A replay that is there already is not written again.
  if (!std::filesystem::exists(path)) WriteFileAtomically(path, ReplayFile::Encode(ReplayMessages));
}

bool BattleRecordContext::IsExistValidReplayData(const BattleRecord& record) {
  return RecordFiles::HasReplayName(record) && record.Version == GameRule::ReplayFileVersion;
}

bool BattleRecordContext::StartReplay(const BattleRecord& record) {
  // The game is set up from the list's record and not from the one inside the file, so that record
  // needs its own check. Decode tests the other.
  if (!IsExistValidReplayData(record) || !CanBeReplayed(record)) return false;
  std::optional<ReplayMessageList> messages = ReplayFile::Read(RecordFiles::GetReplayDataPath(record));
  if (messages) StartReplayGame(record, std::move(*messages));
  return messages.has_value();
}

bool BattleRecordContext::StartSharedReplay(const std::filesystem::path& file) {
  const std::optional<ReplayMessageList> messages = ReplayFile::Read(file);
  // The messages are copied, not moved: arguments have no fixed order of evaluation, and a move
  // could empty the list before RecordOf looks into it.
  if (messages) StartReplayGame(ReplayFile::RecordOf(*messages), *messages);
  return messages.has_value();
}

void BattleRecordContext::StartReplayGame(const BattleRecord& record, ReplayMessageList messages) {
  ReplayMessages = std::move(messages);
  G::GameContext() = MakeReplayContext(record);
  EnterBattle();
}

}  // namespace velmor

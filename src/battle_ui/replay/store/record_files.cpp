/*
 * Maps battle records to files in the data folder, and reads, writes and deletes them. A replay's
 * path is made from the record's ReplayUrl, and HasReplayName must hold for that, or
 * GetReplayDataPath throws. Marker paths derive from replay paths, so the two files are found and
 * deleted together. DeleteStaleFiles works the other way round, and tells from the numbers in a
 * file's name whose it is, which format it has and, for a replay, how old it is.
 */
#include "battle_ui/replay/store/record_files.h"

#include <sstream>

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "core/log.h"
#include "core/records/json_helper.h"
#include "core/text/strings.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "net/config/build_setting.h"
#include "resources/constants.h"

namespace velmor::RecordFiles {
namespace {

namespace fs = std::filesystem;

constexpr Logger kLog("BattleRecordContext");

fs::path ListPath() { return CommonConst::UserDataBasePath() / GameRule::MakeBattleRecordKey(G::Uid()); }

// The extension is added behind the replay's own and does not replace it. The path is taken by
// value because += changes it.
fs::path MarkerOf(fs::path replay) { return replay += Constant::Replay::SharedMarkerExt; }

bool HasExtension(const fs::path& file, std::string_view extension) {
  // extension() gives the last dot and what follows it, hence the dot in front. Upper and lower
  // case differ.
  return file.extension() == "." + std::string(extension);
}

// The numbers between the underscores of a file's name. What is missing or is no number counts as 0.
template <size_t Count>
std::array<int64_t, Count> NumbersIn(const fs::path& file) {
  // With a Count of 4, "12_34_5_678.replay" gives 12, 34, 5 and 678, and "12_x.replay" gives 12,
  // 0, 0 and 0.
  std::array<int64_t, Count> numbers{};
  std::istringstream name(file.stem().string());
  std::string text;
  for (int64_t& number : numbers) {
    if (!std::getline(name, text, '_')) break;
    number = ParseNumber<int64_t>(text).value_or(0);
  }
  return numbers;
}

bool IsStaleList(const fs::path& file) {
  const auto [uid, version] = NumbersIn<2>(file);
  return uid != G::Uid() || version != GameRule::BattleRecordKeyVersion;
}

// A replay carries the uids of two players, and either may be the signed-in one. Its start time
// stands in the name as ticks, so its age is known without opening the file.
bool IsStaleReplay(const fs::path& file) {
  const auto [firstUid, secondUid, version, startTicks] = NumbersIn<4>(file);
  const DateTime limit = Clock::ServiceNow().AddDays(-GameRule::Data().MaxReplayDataPreserveDays);
  return (firstUid != G::Uid() && secondUid != G::Uid()) || version != GameRule::ReplayFileVersion ||
         startTicks < limit.Ticks;
}

void DeleteWithMarker(const fs::path& replay) {
  // Removing a file that is not there is no error, so a replay that was never shared needs no test
  // for its marker. If removing the replay throws, its marker stays with it.
  fs::remove(replay);
  fs::remove(MarkerOf(replay));
}

}  // namespace

std::vector<BattleRecord> ReadList() {
  const std::string stored = ReadFileText(ListPath()).value_or("");
  if (stored.empty()) return {};
  try {
    const std::string text = AesEncryptor::AesDecryptOrThrow(stored, G::Passphrases().TempGameDataAesKey);
    return JsonHelper::DeserializeObject<std::vector<BattleRecord>>(text);
  } catch (const SerializationError& error) {
    kLog.Warn("The list of past battles is damaged: {}", error.what());
    return {};
  }
}

void WriteList(const std::vector<BattleRecord>& records) {
  const std::string text = JsonHelper::SerializeObject(records);
  const auto sealed = AesEncryptor::AesEncrypt(text, G::Passphrases().TempGameDataAesKey);
  // Returning before the write leaves the list of last time on disk.
  if (!sealed) return kLog.Error("The list of past battles could not be encrypted and is not saved.");
  WriteFileAtomically(ListPath(), *sealed);
}

bool IsReplayName(std::string_view name) {
  return IsSafeFileName(name) && HasExtension(name, GameRule::ReplayDataFileExtention);
}

bool HasReplayName(const BattleRecord& record) { return record.ReplayUrl && IsReplayName(*record.ReplayUrl); }

// Whoever may hold a record without a replay asks HasReplayName first, as DeleteReplay and
// IsSharedReplayData do.
fs::path GetReplayDataPath(const BattleRecord& record) {
  if (!HasReplayName(record)) throw std::invalid_argument("The battle has no replay");
  return SafeChildPath(CommonConst::UserDataBasePath(), *record.ReplayUrl);
}

void DeleteReplay(const BattleRecord& record) {
  if (HasReplayName(record)) DeleteWithMarker(GetReplayDataPath(record));
}

bool IsSharedReplayData(const BattleRecord& record) {
  std::error_code unreadable;
  // The name is tested first because GetReplayDataPath would throw. A marker that cannot be looked
  // up counts as absent.
  return HasReplayName(record) && fs::exists(MarkerOf(GetReplayDataPath(record)), unreadable);
}

void CreateSharedMarker(const BattleRecord& record) { WriteFileAtomically(MarkerOf(GetReplayDataPath(record)), ""); }

void DeleteStaleFiles() {
  // The paths are gathered before anything is removed, since it is unspecified whether a running
  // directory_iterator notices such changes. It does not enter subfolders, so the cache of shared
  // replays is left alone.
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(CommonConst::UserDataBasePath())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    if (HasExtension(file, GameRule::BattleRecordListFileExtention) && IsStaleList(file)) fs::remove(file);
    if (HasExtension(file, GameRule::ReplayDataFileExtention) && IsStaleReplay(file)) DeleteWithMarker(file);
  }
}

}  // namespace velmor::RecordFiles

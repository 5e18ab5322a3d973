/*
 * Keeps the data sets in step with the digests that the server announces. Sync checks each digest
 * against what is applied, then against the file on disk, and downloads what neither satisfies.
 * Both ways end in SetData, which decodes the bytes and passes them to the callback given to
 * Start. A failed download clears the flag behind Valid, which the login reads after Sync.
 */
#include "app/login/dyn_data_manager.h"

#include "app/login/refusal.h"
#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/io/file.h"
#include "core/log.h"
#include "core/text/djb2_hash.h"
#include "data/loading/dyn_data_loader.h"
#include "engine/scene/engine.h"
#include "net/requests/request_channel.h"
#include "net/transport/communicator.h"

namespace velmor {
namespace {

constexpr Logger kLog("DynData");

}  // namespace

DynDataManager::DynDataManager(std::filesystem::path folder) : _rootPath(std::move(folder)) {
  G::EventSystem().RegisterListener<DynDataDigestsReceivedEvent>(
      this, [this](const DynDataDigestsReceivedEvent& event) { G::AppTasks().Start(Sync(event.DynDataDigests)); });
}

void DynDataManager::Start(DataReady dataReady, std::function<void()> onUpdateBadgeAction) {
  _loadedDatas.clear();
  _dataReady = std::move(dataReady);
  _onUpdateBadgeAction = std::move(onUpdateBadgeAction);
  _valid = true;
}

// The digests are taken by value, because the task can outlive the event that brought them.
Task DynDataManager::Sync(std::vector<DynDataDigest> digests) {
  std::vector<DynDataId> downloads;
  for (const DynDataDigest& digest : digests) {
    const auto loaded = _loadedDatas.find(digest.DataId);
    // A set applied with hash 5 is left alone when 5 is announced again; when 7 is announced, the
    // file is tried and then the download.
    const bool isCurrent = loaded != _loadedDatas.end() && loaded->second == digest.Hash;
    if (!isCurrent && !TryStoredData(digest)) downloads.push_back(digest.DataId);
  }
  // Each download runs on the application, so that it ends whole even when whoever waits for it is stopped.
  for (const DynDataId id : downloads) co_await G::AppTasks().Start(Update(id));
}

Task DynDataManager::Update(DynDataId id) {
  const CallPtr call = G::ChannelSend(PqGetDynData{.DataId = id});
  co_await call;
  // A refusal is passed on as null, so that it fails in the same way as a damaged reply. Success
  // does not set the flag again; only Start does.
  if (!TakeDownload(id, IsRefused(*call) ? nullptr : call->As<PrGetDynData>())) _valid = false;
}

std::filesystem::path DynDataManager::PathOf(DynDataId id) const {
  return _rootPath / fmt::format("DynData_{}", EnumName(id));
}

bool DynDataManager::TryStoredData(const DynDataDigest& digest) try {
  const std::optional<Bytes> stored = ReadFileBytes(PathOf(digest.DataId));
  // The hash is computed from the bytes themselves, so a cut or outdated file counts as missing.
  if (!stored || Djb2Hash::GetPositiveHash(*stored) != digest.Hash) return false;
  SetData(digest.DataId, digest.Hash, *stored);
  return true;
} catch (const std::exception& error) {
  kLog.Warn("The stored {} cannot be used: {}", EnumName(digest.DataId), error.what());
  return false;
}

bool DynDataManager::TakeDownload(DynDataId id, const PrGetDynData* reply) {
  if (!reply) {
    kLog.Warn("PqGetDynData got error reply. Id={0}", EnumName(id));
    return false;
  }
  // Checked before writing, so that a damaged reply does not replace the stored file.
  if (Djb2Hash::GetPositiveHash(reply->Data) != reply->Hash) {
    kLog.Warn("PqGetDynData got has mismatch. Id={0}", EnumName(id));
    return false;
  }
  try {
    WriteFileAtomically(PathOf(id), reply->Data);
  } catch (const std::exception& error) {
    // The set is still applied from memory; only the saved copy is lost.
    kLog.Write(LogLevel::Warn, "Exception in writing DynData. ", error);
  }
  // A set that came whole but cannot be applied fails the login like one that could not be had. Its file stays: the
  // next login finds it unreadable and downloads it again.
  return RunGuarded("Applying DynData", [&] { SetData(id, reply->Hash, reply->Data); });
}

void DynDataManager::SetData(DynDataId id, int hash, const Bytes& bytes) {
  // Decoding comes first: if it throws, the hash is not recorded and the set is not taken for
  // current.
  const Json tree = DynDataLoader::Decode(bytes);
  _loadedDatas[id] = hash;
  if (_dataReady) _dataReady(id, tree);
  if (_onUpdateBadgeAction) _onUpdateBadgeAction();
}

}  // namespace velmor

// The data that the server may change at any time: patches to the tables, festivals and their news. Each set is kept in
// a file exactly as it came, and is downloaded again only when the server announces another hash.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "core/records/json.h"
#include "core/service.h"
#include "core/tasks/task.h"
#include "protocol/messages/dyn_data.h"

namespace velmor {

class DynDataManager : public Referable {
 public:
  using DataReady = std::function<void(DynDataId, const Json&)>;

  // It synchronises by itself when a session has been bound again.
  explicit DynDataManager(std::filesystem::path folder);

  // At each login, when the tables are fresh: forgets what was applied, and any earlier failure. The second callback
  // runs after each set that was applied.
  void Start(DataReady dataReady, std::function<void()> onUpdateBadgeAction);
  // Applies the stored sets that are current and downloads the others, one after another.
  Task Sync(std::vector<DynDataDigest> digests);
  Task Update(DynDataId id);

  // False once a set could not be had.
  bool Valid() const { return _valid; }

 private:
  std::filesystem::path PathOf(DynDataId id) const;
  bool TryStoredData(const DynDataDigest& digest);
  bool TakeDownload(DynDataId id, const PrGetDynData* reply);
  // Throws when the bytes cannot be decoded or applied.
  void SetData(DynDataId id, int hash, const Bytes& bytes);

  std::filesystem::path _rootPath;
  std::map<DynDataId, int> _loadedDatas;
  DataReady _dataReady;
  std::function<void()> _onUpdateBadgeAction;
  bool _valid = true;
};

namespace G {
inline DynDataManager& DynData() { return Installed<DynDataManager>::Get(); }
}  // namespace G

}  // namespace velmor

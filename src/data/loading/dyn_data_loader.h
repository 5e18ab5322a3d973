#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/records/json.h"
#include "core/service.h"
#include "data/enums/server_data.h"

namespace velmor {

// Takes the data that the server pushes while the game runs and hands it to whom it concerns: `Game` patches the rules
// and tables, the other two replace the festivals or the news. Faulty data throws. The launcher holds the one that the
// game uses, `G::DynDataLoader()`.
class DynDataLoader {
 public:
  // A payload is one BSON document, compressed with zlib.
  static Json Decode(std::span<const uint8_t> payload);

  void OnDataReady(DynDataId id, const Bytes& payload) const { OnDataReady(id, Decode(payload)); }
  void OnDataReady(DynDataId id, const Json& tree) const;

  // Called once the data has been applied.
  std::function<void(DynDataId, const Json&)> OnDataReadyCallback;
};

namespace G {
inline velmor::DynDataLoader& DynDataLoader() { return Installed<velmor::DynDataLoader>::Get(); }
}  // namespace G

}  // namespace velmor

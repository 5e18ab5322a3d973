#pragma once

#include "core/records/record.h"
#include "data/enums/server_data.h"

// Data that the server changes while the game runs: patches, festivals and news.
namespace velmor {

struct DynDataDigest {
  DynDataId DataId{};
  // The positive djb2 hash of the data.
  int Hash = 0;
  VELMOR_RECORD(DynDataDigest);
};

struct PrGetDynData {
  DynDataId DataId{};
  int Hash = 0;
  Bytes Data;
  VELMOR_RECORD(PrGetDynData);
};

struct PqGetDynData {
  using Reply = PrGetDynData;
  DynDataId DataId{};
  VELMOR_RECORD(PqGetDynData);
};

struct PcNoticeDynDataUpdate {
  DynDataId DataId{};
  VELMOR_RECORD(PcNoticeDynDataUpdate);
};

}  // namespace velmor

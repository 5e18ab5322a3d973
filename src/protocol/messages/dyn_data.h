#pragma once

#include "data/enums/server_data.h"
#include "protocol/message_base.h"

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
  VELMOR_MESSAGE(PrGetDynData);
};

struct PqGetDynData {
  using Reply = PrGetDynData;
  DynDataId DataId{};
  VELMOR_MESSAGE(PqGetDynData);
};

struct PcNoticeDynDataUpdate {
  DynDataId DataId{};
  VELMOR_MESSAGE(PcNoticeDynDataUpdate);
};

}  // namespace velmor

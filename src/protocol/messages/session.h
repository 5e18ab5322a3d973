#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "data/enums/result_code.h"
#include "protocol/message_base.h"
#include "protocol/messages/dyn_data.h"

// What opens a connection, keeps it alive, resumes it and ends it.
namespace velmor {

VELMOR_ENUM(KickedReason, int, DoubleLogin = 1, ServiceStop, ServerException, SerializeException, UserKick, UserBan,
            CloseByTimeout, HackingAttemptDetected);

// The server's first message on every connection.
struct PcFirst {
  // Unscrambles what the server sends.
  int WrapKey1 = 0;
  // Scrambles what the client sends.
  int WrapKey2 = 0;
  Clock::SyncData ClockSyncData;
  int AppCode = 0;
  int SzId = 0;
  int CountryCode = 0;
  // Zero or less means no bound.
  int16_t RequiredAppVersionMin = 0;
  int16_t RequiredAppVersionMax = 0;
  VELMOR_MESSAGE(PcFirst);
};

// Travels as a simple packet and is answered by `PcBindSession`.
struct PqBindSession {
  int64_t SessionToken = 0;
  int64_t RoomToken = 0;
  VELMOR_MESSAGE(PqBindSession);
};

struct PcBindSession {
  // Only a negative code is a refusal.
  velmor::ResultCode ResultCode{};
  std::vector<DynDataDigest> DynDataDigests;
  VELMOR_MESSAGE(PcBindSession);
};

// Goes both ways. A positive value asks to be sent back negated.
struct PcIdleEcho {
  int Data = 0;
  VELMOR_MESSAGE(PcIdleEcho);
};

struct PcKickClient {
  KickedReason Reason{};
  VELMOR_MESSAGE(PcKickClient);
};

struct PcLogout {
  VELMOR_MESSAGE(PcLogout);
};

struct PrPing {
  VELMOR_MESSAGE(PrPing);
};

struct PqPing {
  using Reply = PrPing;
  VELMOR_MESSAGE(PqPing);
};

struct PcNoticePatchAssetBundle {
  int AssetBundleListVersionAndroid = 0;
  int AssetBundleListVersioniOS = 0;
  int AssetBundleListVersionWindows = 0;
  VELMOR_MESSAGE(PcNoticePatchAssetBundle);
};

struct PcNoticeUpdateMaintenanceInfo {
  bool IsProgress = false;
  // In minutes.
  int RemainTime = 0;
  // Both links are in Base64.
  std::optional<std::string> BaseLink;
  std::optional<std::string> Link;
  VELMOR_MESSAGE(PcNoticeUpdateMaintenanceInfo);
};

}  // namespace velmor

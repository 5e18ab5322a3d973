/*
 * Declares the messages for logging in, reporting the device, and linking, checking or looking up
 * platform accounts. Most requests carry an `AuthType` with a token, which together identify the
 * platform account. A request with a `Reply` alias is answered with that body; one without it is
 * answered without a body.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/language_code.h"
#include "core/records/ordered_map.h"
#include "data/enums/account.h"
#include "data/enums/server_data.h"
#include "protocol/message_base.h"
#include "protocol/messages/dyn_data.h"

// Logging in, and linking the accounts of social platforms.
namespace velmor {

// Optional members distinguish a value that was not sent from an empty one, so check them before
// use. The contexts are raw bytes here and have to be decoded by whoever takes the reply.
struct PrLogin {
  int64_t SessionToken = 0;
  std::optional<std::string> AuthId;
  std::optional<std::string> AuthLoginId;
  std::optional<std::string> AuthName;
  int Uid = 0;
  std::optional<Bytes> UserContext;
  std::optional<Bytes> GuildContext;
  int DeviceDataHash = 0;
  bool IsDayChanged = false;
  // JSON, sent with the code `UserBanned`.
  std::optional<std::string> BanInfo;
  std::vector<DynDataDigest> DynDataDigests;
  int AssetBundleListVersion = 0;
  bool IsCreated = false;
  // Applies only to an account that this login created.
  std::optional<Bytes> UserContextChange;
  ResourceAnalyticsType AnalyticsType{};
  VELMOR_MESSAGE(PrLogin);
};

struct PqLogin {
  using Reply = PrLogin;
  // The type is qualified because the member has the same name, which would otherwise hide it
  // inside the struct.
  velmor::AuthType AuthType{};
  std::optional<std::string> AuthToken;
  std::optional<std::string> DeviceModel;
  OsType DeviceOs{};
  MarketType Market{};
  std::optional<std::string> Country;
  velmor::LanguageCode LanguageCode{};
  std::optional<std::string> PhoneNumber;
  int ClientAppVersion = 0;
  int ClientBuildNumber = 0;
  int ClientAssetBundleVersion = 0;
  VELMOR_MESSAGE(PqLogin);
};

// Has no `Reply`, so the sender learns no more than whether it succeeded.
struct PqReportDevice {
  int DataHash = 0;
  OsType Os{};
  std::optional<std::string> PushToken;
  std::optional<std::string> DeviceId;
  std::optional<std::string> PhoneNumber;
  std::optional<std::string> Model;
  std::optional<std::string> SysOs;
  std::optional<std::string> SysProcessor;
  std::optional<std::string> SysGraphic;
  std::optional<std::string> Country;
  // Signed, for zones west of UTC: nine hours ahead is 540, five hours behind is -300.
  int16_t UtcOffsetMinute = 0;
  std::optional<std::string> AdvertisingId;
  VELMOR_MESSAGE(PqReportDevice);
};

struct PrGetLinkedGuestToken {
  std::optional<std::string> LinkedGuestAuthToken;
  VELMOR_MESSAGE(PrGetLinkedGuestToken);
};

struct PqGetLinkedGuestToken {
  using Reply = PrGetLinkedGuestToken;
  velmor::AuthType AuthType{};
  std::optional<std::string> AuthToken;
  VELMOR_MESSAGE(PqGetLinkedGuestToken);
};

// Also comes with the code `AuthAlreadyBind`, and then describes the other account.
struct PrRegisterAuth {
  int CurrentUid = 0;
  velmor::AuthType AuthType{};
  std::optional<std::string> LinkedGuestAuthToken;
  VELMOR_MESSAGE(PrRegisterAuth);
};

struct PqRegisterAuth {
  using Reply = PrRegisterAuth;
  velmor::AuthType AuthType{};
  std::optional<std::string> AuthToken;
  VELMOR_MESSAGE(PqRegisterAuth);
};

struct PqUnregisterAuth {
  velmor::AuthType AuthType{};
  std::optional<std::string> AuthToken;
  VELMOR_MESSAGE(PqUnregisterAuth);
};

// Names no `Reply`: the result code is the whole answer.
struct PqVerifyAuth {
  velmor::AuthType AuthType{};
  std::optional<std::string> AuthToken;
  VELMOR_MESSAGE(PqVerifyAuth);
};

struct PrGetUidsByAuthIds {
  // From the platform's id to the uid in the game. Look an id up by its key and allow for its
  // absence, rather than matching by position with the request.
  OrderedMap<std::string, int> AuthIdMap;
  VELMOR_MESSAGE(PrGetUidsByAuthIds);
};

struct PqGetUidsByAuthIds {
  using Reply = PrGetUidsByAuthIds;
  // One type for the whole list, so ids of different platforms need separate requests.
  velmor::AuthType AuthType{};
  std::vector<std::string> AuthIds;
  VELMOR_MESSAGE(PqGetUidsByAuthIds);
};

}  // namespace velmor

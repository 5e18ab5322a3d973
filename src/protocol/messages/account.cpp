/*
 * Lists the members of the login and account messages for the record system, one list for each
 * `VELMOR_MESSAGE` in the header. The names stand in the order in which the structs declare them,
 * and a member added to a struct has to be added here as well.
 */
#include "protocol/messages/account.h"

namespace velmor {

VELMOR_FIELDS(PrLogin, SessionToken, AuthId, AuthLoginId, AuthName, Uid, UserContext, GuildContext, DeviceDataHash,
              IsDayChanged, BanInfo, DynDataDigests, AssetBundleListVersion, IsCreated, UserContextChange,
              AnalyticsType);
VELMOR_FIELDS(PqLogin, AuthType, AuthToken, DeviceModel, DeviceOs, Market, Country, LanguageCode, PhoneNumber,
              ClientAppVersion, ClientBuildNumber, ClientAssetBundleVersion);
VELMOR_FIELDS(PqReportDevice, DataHash, Os, PushToken, DeviceId, PhoneNumber, Model, SysOs, SysProcessor, SysGraphic,
              Country, UtcOffsetMinute, AdvertisingId);
VELMOR_FIELDS(PrGetLinkedGuestToken, LinkedGuestAuthToken);
VELMOR_FIELDS(PqGetLinkedGuestToken, AuthType, AuthToken);
VELMOR_FIELDS(PrRegisterAuth, CurrentUid, AuthType, LinkedGuestAuthToken);
VELMOR_FIELDS(PqRegisterAuth, AuthType, AuthToken);
VELMOR_FIELDS(PqUnregisterAuth, AuthType, AuthToken);
VELMOR_FIELDS(PqVerifyAuth, AuthType, AuthToken);
VELMOR_FIELDS(PrGetUidsByAuthIds, AuthIdMap);
VELMOR_FIELDS(PqGetUidsByAuthIds, AuthType, AuthIds);

}  // namespace velmor

#include "protocol/messages/session.h"

namespace velmor {

VELMOR_FIELDS(PcFirst, WrapKey1, WrapKey2, ClockSyncData, AppCode, SzId, CountryCode, RequiredAppVersionMin,
              RequiredAppVersionMax);
VELMOR_FIELDS(PqBindSession, SessionToken, RoomToken);
VELMOR_FIELDS(PcBindSession, ResultCode, DynDataDigests);
VELMOR_FIELDS(PcIdleEcho, Data);
VELMOR_FIELDS(PcKickClient, Reason);
VELMOR_FIELDS(PcLogout);
VELMOR_FIELDS(PrPing);
VELMOR_FIELDS(PqPing);
VELMOR_FIELDS(PcNoticePatchAssetBundle, AssetBundleListVersionAndroid, AssetBundleListVersioniOS,
              AssetBundleListVersionWindows);
VELMOR_FIELDS(PcNoticeUpdateMaintenanceInfo, IsProgress, RemainTime, BaseLink, Link);

}  // namespace velmor

/*
 * Gathers the device's particulars into a request, hashes their JSON form and sends the request
 * only if the hash differs from the one that came with the login reply.
 */
#include "app/login/device_report.h"

#include "core/records/json_helper.h"
#include "core/text/djb2_hash.h"
#include "engine/system/device.h"
#include "engine/system/system_utility.h"
#include "net/config/build_setting.h"
#include "net/requests/request_channel.h"

namespace velmor::LoginTaskProcessor {

PqReportDevice MakeDeviceReport() {
  const DeviceInfo& device = G::Device().Info;
  // The server has stored hashes of exactly this form, the fixed device id included.
  PqReportDevice report{.Os = CommonConst::OsType,
                        .PushToken = DeviceUtility::GetPushToken(),
                        .DeviceId = "Android",
                        .PhoneNumber = DeviceUtility::GetPhoneNumber(),
                        .Model = device.Model,
                        .SysOs = device.OperatingSystem,
                        .SysProcessor = device.Processor,
                        .SysGraphic = device.Graphics,
                        .Country = SystemUtility::GetCountry(),
                        .UtcOffsetMinute = SystemUtility::GetUtcOffsetMinute(),
                        .AdvertisingId = DeviceUtility::GetAdvertisingId()};
  // The hash is taken while DataHash still has its default value, and filled in afterwards.
  // Compact layout, written defaults and numeric enums all shape the hashed text: changing one of
  // them changes the hash of an unchanged device, which would then report again.
  report.DataHash = Djb2Hash::GetPositiveHash(
      JsonHelper::SerializeObject(report, JsonFormat::Compact, {.WriteDefaults = true, .EnumsAsNumbers = true}));
  return report;
}

Task ProcessReportIfChanged(int serverDeviceDataHash) {
  const PqReportDevice report = MakeDeviceReport();
  if (report.DataHash != serverDeviceDataHash) co_await G::ChannelSend(report);
}

}  // namespace velmor::LoginTaskProcessor

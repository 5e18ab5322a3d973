/*
 * Words the maintenance notice and puts together the link to its details. Faulty link data ends in
 * a log line and an empty link, so the message can still be shown without it.
 */
#include "net/config/maintenance.h"

#include "core/io/bytes.h"
#include "core/io/untrusted.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/math/numeric.h"
#include "data/rows/localization_info.h"

namespace velmor::VelmorUtility {
namespace {

constexpr Logger kLog("Maintenance");
constexpr int kMinutesPerHour = 60;

std::string DescribeRemainTime(int minutes) {
  // Above 60 minutes the figure is rounded to whole hours: 100 minutes are 1.67 hours and read as
  // 2.
  if (minutes > kMinutesPerHour) return Nls::Format("약 {0}시간", RoundToInt(double(minutes) / kMinutesPerHour));
  // 29 minutes, and also 0 or less, read as under 30 minutes; 30 to 60 read as under an hour.
  return minutes < kMinutesPerHour / 2 ? Nls::Str("30분 미만") : Nls::Str("1시간 미만");
}

}  // namespace

std::string MakeMaintenanceMessage(std::string_view message, int remainTime, bool isDelayed) {
  return fmt::format("{0}\n{1} {2} {3}", message, Nls::Str("점검 종료까지 남은 시간 :"), DescribeRemainTime(remainTime),
                     isDelayed ? Nls::Str("(연장됨)") : "");
}

std::string MakeMaintenanceDetailLinkUrl(std::string_view baseLink, std::string_view link, LanguageCode language) {
  if (baseLink.empty() || link.empty()) return {};
  try {
    std::string url = fmt::format("{0}/{1}/{2}", AsText(FromBase64(baseLink)), LocalizationInfo::GetKeyCode(language),
                                  AsText(FromBase64(link)));
    // Checked after joining, since the scheme can be seen only once the base is decoded.
    if (IsWebLink(url)) return url;
    kLog.Warn("The maintenance link is not a web address.");
  } catch (const SerializationError& error) {
    kLog.Warn("The maintenance link cannot be read: {}", error.what());
  }
  return {};
}

}  // namespace velmor::VelmorUtility

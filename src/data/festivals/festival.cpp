/*
 * Reads events from JSON, tells when they are open, and checks what an operator entered. Loading
 * looks up the record type from the "Type" text and fills a new object of that class, which is
 * then shared as const. The time queries all rest on `GetOpenWeekTime`, so being open and the time
 * left cannot disagree. Validation does not run during loading; a caller has to ask for it, and
 * the kinds add their own checks to the ones here.
 */
#include "data/festivals/festival.h"

#include <algorithm>

#include "core/collections/algorithms.h"
#include "core/records/json_helper.h"
#include "core/records/reflection.h"
#include "core/text/strings.h"
#include "data/festivals/festival_kinds.h"

namespace velmor {
namespace {

using WeekTime = Festival::WeekTime;

// Used for the event's own dates and for its weekly windows. Both checks also reject a start equal
// to the end.
constexpr char kStartAfterEnd[] = "시작시간은 종료시간 보다 이전이어야 합니다.";

// Names that would make the name of one of our classes, though not of an event.
constexpr std::string_view kNotEvents[] = {"Manager",
                                           "DailyRewardContext",
                                           "NewsContext",
                                           "ShopPackageContext",
                                           "ShopProductContext",
                                           "+WeekTime",
                                           "+ValidationResult",
                                           "DailyReward+EventTitle",
                                           "News+NewsMessage",
                                           "News+NewsType",
                                           "Notification+Message",
                                           "ShopPackage+EventTitle",
                                           "ShopPackage+EventProduct"};

// The prefix turns a kind such as "News" into the class name "FestivalNews". The result is null
// when no such subtype is found, and both callers test for that.
const RecordType* GetFestivalType(const std::string& kindName) {
  return Festival::kRecordType.FindSubtype("Festival" + kindName);
}

// `kind` decides which class is created behind the base pointer, before the JSON fills it.
// Ownership then passes from the unique pointer to a shared one through which the event can no
// longer be changed.
std::shared_ptr<const Festival> Read(const RecordType& kind, const Json& json) {
  std::unique_ptr<Festival> festival;
  JsonHelper::ReadValue(json, EmplaceRecord(ValueOf(festival), kind));
  return festival;
}

// The loader is a parameter so that typed and plain lists share the same element check. One bad
// element throws and the whole list is lost.
Festival::List ReadList(const Json& json, std::shared_ptr<const Festival> (*load)(const Json&)) {
  Festival::List list;
  for (const Json& element : json.AsArray()) {
    if (!element.IsObject()) throw SerializationError("JObject required.");
    list.push_back(load(element));
  }
  return list;
}

// The start is inclusive and the end exclusive. A window from 10:00 to 12:00 holds 10:00 but not
// 12:00, so one that starts at 12:00 takes over without a gap or a double match.
bool Holds(const WeekTime& window, DateTime time) {
  return (!window.Day || *window.Day == time.DayOfWeek()) &&
         (!window.StartTime || time.TimeOfDay() >= *window.StartTime) &&
         (!window.EndTime || time.TimeOfDay() < *window.EndTime);
}

// With the same window twice this finds one that is back to front.
bool StartsAfterEndOf(const WeekTime& a, const WeekTime& b) {
  // Equality counts as after, in keeping with the exclusive end: 12:00–14:00 does not collide with
  // 10:00–12:00. A missing bound gives false, since an open side cannot lie after anything.
  return a.StartTime && b.EndTime && *a.StartTime >= *b.EndTime;
}

// Each pair is compared once. Days separate two windows only when both name one: Monday
// 10:00–12:00 and a window of 11:00–13:00 without a day overlap, because the latter also applies
// on Mondays.
bool HasOverlap(std::span<const WeekTime> windows) {
  for (size_t i = 0; i < windows.size(); ++i) {
    const WeekTime& a = windows[i];
    for (const WeekTime& b : windows.subspan(i + 1)) {
      const bool onDifferentDays = a.Day && b.Day && *a.Day != *b.Day;
      if (!onDifferentDays && !StartsAfterEndOf(a, b) && !StartsAfterEndOf(b, a)) return true;
    }
  }
  return false;
}

}  // namespace

VELMOR_FIELDS(Festival::WeekTime, Day, StartTime, EndTime);
VELMOR_FIELDS(Festival, Id, Name, Type, StartTime, EndTime, RegisterTime, WeekTimes, Countries);
VELMOR_SUBTYPES(Festival, FestivalDailyReward, FestivalNews, FestivalNotification, FestivalShopPackage,
                FestivalShopProduct);

// A missing "Type" and a null one differ: the first throws at once, the second is looked up as an
// empty name. A failed lookup only chooses the wording of the error; either way it throws.
std::shared_ptr<const Festival> Festival::Load(const Json& json) {
  const Json* type = json.Find("Type");
  if (!type) throw SerializationError("Type required.");
  const std::string kindName = type->IsNull() ? "" : type->AsString();
  if (const RecordType* kind = GetFestivalType(kindName)) return Read(*kind, json);

  const bool isOtherClass = ContainsItem(kNotEvents, kindName);
  throw SerializationError((isOtherClass ? "Non-Festival type: " : "Unknown type: ") + kindName);
}

Festival::List Festival::LoadList(const Json& json) { return ReadList(json, &Load); }

// Passing the base record type skips the lookup, so an unknown "Type" does not make this fail.
std::shared_ptr<const Festival> Festival::LoadNotification(const Json& json) { return Read(kRecordType, json); }

Festival::List Festival::LoadNotificationList(const Json& json) { return ReadList(json, &LoadNotification); }

std::optional<WeekTime> Festival::GetOpenWeekTime(DateTime time) const {
  // The event's own period comes first, so a weekly window cannot open an event outside its dates.
  // With an empty window list the loop below finds nothing and the event stays closed.
  if (time < StartTime || time >= EndTime) return std::nullopt;
  if (!WeekTimes) return s_wholeTime;
  for (const WeekTime& window : *WeekTimes) {
    if (Holds(window, time)) return window;
  }
  return std::nullopt;
}

std::optional<TimeSpan> Festival::GetLeftTimeUntilClose(DateTime time) const {
  const std::optional<WeekTime> window = GetOpenWeekTime(time);
  if (!window) return std::nullopt;
  if (!WeekTimes) return EndTime - time;
  // A window without an end runs to midnight, hence the one day. At 18:30 with a window to 20:00
  // the window leaves 1:30; if the event itself ends at 19:00, the result is 0:30.
  return std::min(EndTime - time, window->EndTime.value_or(TimeSpan::FromDays(1)) - time.TimeOfDay());
}

bool Festival::IsCountryOpen(std::string_view country) const { return ContainsItem(Countries, country); }

// Collects every fault rather than stopping at the first, so the operator sees them together.
Festival::ValidationResults Festival::Validate() const {
  ValidationResults results;
  if (Id <= 0) results.push_back(ValidateSingle("ID는 0보다 큰 정수입니다.", {"Id"}));
  if (Trim(Name).empty()) results.push_back(ValidateSingle("이름을 입력해 주세요.", {"Name"}));
  if (Type.empty() || !GetFestivalType(Type))
    results.push_back(ValidateSingle("존재하지 않는 이벤트 종류입니다.", {"Type"}));
  if (StartTime >= EndTime) results.push_back(ValidateSingle(kStartAfterEnd, {"StartTime", "EndTime"}));
  if (!WeekTimes) return results;

  // Order within each window is checked before overlaps, because `HasOverlap` takes a reversed
  // window for one that lies apart from others. At most one of the two messages appears.
  if (std::ranges::any_of(*WeekTimes, [](const WeekTime& window) { return StartsAfterEndOf(window, window); })) {
    results.push_back(ValidateSingle(kStartAfterEnd, {"WeekTimes"}));
  } else if (HasOverlap(*WeekTimes)) {
    results.push_back(ValidateSingle("중복되는 구간이 있습니다.", {"WeekTimes"}));
  }
  return results;
}

Festival::ValidationResult Festival::ValidateSingle(std::string errorMessage, std::vector<std::string> propertyNames) {
  return {std::move(errorMessage), std::move(propertyNames)};
}

}  // namespace velmor

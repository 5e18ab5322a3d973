#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/data_namespace.h"

namespace velmor {

// A time-limited event that the server announces: a daily reward, a news item, a notice or an offer in the shop. It is
// open from `StartTime` up to `EndTime`, within its weekly windows, in the countries it lists. All times are UTC.
struct Festival {
  VELMOR_POLYMORPHIC_RECORD(Festival);
  // Its kinds' too.
  static constexpr RecordNamespace kRecordNamespace = kDataNamespace;

  // An absent part does not restrict. A window cannot span midnight.
  struct WeekTime {
    VELMOR_RECORD(WeekTime);

    std::optional<DayOfWeek> Day;
    std::optional<TimeSpan> StartTime;
    std::optional<TimeSpan> EndTime;
  };

  // Addressed to the operator who enters an event.
  struct ValidationResult {
    std::string ErrorMessage;
    std::vector<std::string> PropertyNames;

    bool operator==(const ValidationResult&) const = default;
  };
  using ValidationResults = std::vector<ValidationResult>;
  using List = std::vector<std::shared_ptr<const Festival>>;

  // The window of an event that has none: open all day, every day.
  inline static const WeekTime s_wholeTime{};

  virtual ~Festival() = default;

  // The event is of the kind that its "Type" names. Both throw SerializationError.
  static std::shared_ptr<const Festival> Load(const Json& json);
  static List LoadList(const Json& json);
  // The same without looking at "Type": plain events.
  static std::shared_ptr<const Festival> LoadNotification(const Json& json);
  static List LoadNotificationList(const Json& json);

  bool IsOpen(DateTime time) const { return GetOpenWeekTime(time).has_value(); }
  // The first window that holds `time`; `s_wholeTime` for an event without windows.
  std::optional<WeekTime> GetOpenWeekTime(DateTime time) const;
  // Until the window or the event ends, whichever comes first. Nothing while it is closed.
  std::optional<TimeSpan> GetLeftTimeUntilClose(DateTime time) const;
  // "All" is a key like any other here.
  bool IsCountryOpen(std::string_view country) const;

  virtual ValidationResults Validate() const;
  static ValidationResult ValidateSingle(std::string errorMessage, std::vector<std::string> propertyNames);

  int Id = 0;
  std::string Name;
  std::string Type;  // The class's name without "Festival".
  DateTime StartTime;
  DateTime EndTime;
  DateTime RegisterTime;                           // Later than the player's last look makes it new.
  std::optional<std::vector<WeekTime>> WeekTimes;  // Absent is always open, empty never.
  std::vector<std::string> Countries;
};

}  // namespace velmor

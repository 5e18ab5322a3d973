#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/record.h"

namespace velmor {

// Measures how long pages and dialogs stay open, and reports each one's average once there are a hundred samples.
// Until then the averages are kept in the preferences, and the next start sends what this run could not.
class TimeOnPageCollector {
 public:
  struct BackupMeasureTimeOnPage {
    std::string Type;
    int Count = 0;
    double AvgTime = 0;
    VELMOR_RECORD(BackupMeasureTimeOnPage);
  };

  TimeOnPageCollector();

  // `type` is the name of the page's class.
  void CollectTimeOnPage(std::string_view type, double seconds);

 private:
  struct MeasureTimeOnPage {
    std::string Type;
    double Time = 0;
  };

  std::vector<BackupMeasureTimeOnPage> Averages() const;

  std::vector<MeasureTimeOnPage> _timeOnPageList;
};

}  // namespace velmor

#include "data/rows/booster.h"

namespace velmor {

VELMOR_FIELDS(BoosterSpec, Category, StatusTypes, TargetFlag, ApplyRespawnUnit, Values, IsRateStatus, BoosterType,
              DurationSeconds);

VELMOR_FIELDS(Booster, Id, Name, Description, IsRecommended, IsShow, RequiredUserLevel, BoosterSpec);

Json Converter<std::deque<bool>>::ToJson(const std::deque<bool>& list) { return Json::Array(list.begin(), list.end()); }

std::deque<bool> Converter<std::deque<bool>>::FromJson(const Json& json) {
  std::deque<bool> list;
  if (json.IsNull()) return list;
  for (const Json& item : json.AsArray()) list.push_back(item.AsBool());
  return list;
}

}  // namespace velmor

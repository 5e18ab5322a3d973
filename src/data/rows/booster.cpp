/*
 * Lists the record fields of a booster and its spec, converts lists of flags between JSON and
 * std::deque<bool>, and puts a booster's first value into its description.
 */
#include "data/rows/booster.h"

#include "core/text/format.h"
#include "data/entity_id.h"

namespace velmor {

VELMOR_FIELDS(BoosterSpec, Category, StatusTypes, TargetFlag, ApplyRespawnUnit, Values, IsRateStatus, BoosterType,
              DurationSeconds);

VELMOR_FIELDS(Booster, (Id, EidCategory{EidHelper::Category::Booster}), Name, Description, IsRecommended, IsShow,
              RequiredUserLevel, BoosterSpec);

Json Converter<std::deque<bool>>::ToJson(const std::deque<bool>& list) { return Json::Array(list.begin(), list.end()); }

std::deque<bool> Converter<std::deque<bool>>::FromJson(const Json& json) {
  std::deque<bool> list;
  // Null reads as an empty list, the same result as an empty array.
  if (json.IsNull()) return list;
  for (const Json& item : json.AsArray()) list.push_back(item.AsBool());
  return list;
}

std::string Booster::GetDescription() const {
  const std::vector<float>& values = BoosterSpec.Values;
  // front() needs at least one element, so a booster without values is formatted with no argument.
  // Later values never reach the text: {3, 5} passes on 3 alone.
  return values.empty() ? Format(Description) : Format(Description, values.front());
}

std::string_view GetBoosterNoticeSfxSound(BoosterCategory) { return "SFX_NoticeGeneral"; }

}  // namespace velmor

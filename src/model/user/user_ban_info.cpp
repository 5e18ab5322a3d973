/*
 * Lists the ban notice's fields for its record and turns the notice into JSON text.
 */
#include "model/user/user_ban_info.h"

#include "core/records/json_helper.h"

namespace velmor {

VELMOR_FIELDS(UserBanInfo, StartTime, EndTime, Subject, Reason);

std::string UserBanInfo::SaveToJson() const { return JsonHelper::SerializeObject(*this); }

}  // namespace velmor

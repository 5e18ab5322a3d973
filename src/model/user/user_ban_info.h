// The notice that comes, as JSON text, with a login that is refused because the account is banned.
#pragma once

#include <optional>
#include <string>

#include "core/records/record.h"

namespace velmor {

VELMOR_ENUM(UserBanCode, uint8_t, Normal);

struct UserBanInfo {
  VELMOR_RECORD(UserBanInfo);

  std::string SaveToJson() const;

  DateTime StartTime;
  DateTime EndTime;
  std::optional<std::string> Subject;
  std::optional<std::string> Reason;
};

}  // namespace velmor

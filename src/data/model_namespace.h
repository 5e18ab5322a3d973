#pragma once

#include "core/records/record.h"

namespace velmor {

// The namespace of the model's plain records: decks, owned cards, chests, posts, achievements, quests, daily rewards,
// special products, and the guild's members and requests. A change set prints such a value by its full name,
// "GameCommon.Model.UserTeam". Builds before wrote "velmor" in its place.
inline constexpr RecordNamespace kModelNamespace{"GameCommon.Model", kDefaultRecordNamespace};

}  // namespace velmor

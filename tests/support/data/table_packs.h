#pragma once

#include "core/records/json.h"

// Table packs made in a test, well formed or not.
namespace velmor {

void AppendInt(Bytes& bytes, int number);
// The header, then the index and the records as they are given.
Bytes Pack(int count, const Bytes& index, const Bytes& records);
// A good pack of the records of a JSON array, each under its "Id".
Bytes PackOf(const Json& rows);

}  // namespace velmor

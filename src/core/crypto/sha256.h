#pragma once

#include <string>

#include "core/io/bytes.h"

namespace velmor {

// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(ByteView data);

}  // namespace velmor

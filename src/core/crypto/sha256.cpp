/*
 * Hashes the whole input in one OpenSSL call and throws if that fails, rather than returning an
 * unfilled digest.
 */
#include "core/crypto/sha256.h"

#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace velmor {

std::string Sha256Hex(ByteView data) {
  std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
  if (!SHA256(data.data(), data.size(), digest.data())) throw std::runtime_error("SHA-256 is not available.");
  return ToHex(digest);
}

}  // namespace velmor

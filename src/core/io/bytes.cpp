/*
 * Writes bytes as hexadecimal or Base64 and reads Base64 back. OpenSSL converts into buffers that
 * are sized here beforehand. Decoding first strips white space and checks the text, so the decoder
 * sees only complete, well-formed groups.
 */
#include "core/io/bytes.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;
constexpr size_t kMaxPadding = 2;

bool IsBase64Digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's decoder accepts padding anywhere and does not say where it failed, so the text is checked first.
std::string CheckedBase64(std::string_view text) {
  std::string compact;
  size_t padding = 0;
  for (size_t offset = 0; offset < text.size(); ++offset) {
    const char c = text[offset];
    if (kWhiteSpace.find(c) != kWhiteSpace.npos) continue;
    // Once a '=' was seen, only one more may follow: "QQ==" passes, while "QQ=A" and "Q===" both
    // fail at offset 3. Offsets count the skipped white space.
    const bool allowed = c == '=' ? ++padding <= kMaxPadding : IsBase64Digit(c) && padding == 0;
    if (!allowed) throw SerializationError(fmt::format("Invalid Base64 character at offset {}.", offset));
    compact += c;
  }
  if (compact.size() % kGroupCharacters != 0) {
    throw SerializationError(fmt::format("The Base64 text is cut short at offset {}.", text.size()));
  }
  return compact;
}

}  // namespace

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// The length rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
std::string ToBase64(ByteView bytes) {
  // The encoder also writes a terminating zero, for which a string always has room.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  const std::string compact = CheckedBase64(text);
  if (compact.empty()) return {};
  Bytes bytes(compact.size() / kGroupCharacters * kGroupBytes);
  EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size()));
  // The decoder turns padding into zero bytes, which are cut off here: "QQ==" decodes to 3 bytes
  // and keeps 1, the letter A.
  const size_t padding = compact.size() - 1 - compact.find_last_not_of('=');
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace velmor

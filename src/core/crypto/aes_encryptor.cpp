/*
 * Turns text into Base64 of AES-CBC cipher text and back. Both directions share `Transform`, which
 * derives key and IV from the passphrase and makes one OpenSSL pass over the whole input. The
 * throwing form of decryption holds the real checks and the optional form wraps it. Nothing is
 * kept between calls, so each one repeats the key derivation.
 */
#include "core/crypto/aes_encryptor.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "core/io/bytes.h"
#include "core/text/utf.h"

namespace velmor::AesEncryptor {
namespace {

constexpr size_t kBlockSize = 16;
constexpr int kIterations = 1000;

enum class Direction { Decrypt = 0, Encrypt = 1 };

// The salt is the passphrase itself, one byte for each UTF-16 unit and '?' for a unit outside
// ASCII, so "aé" gives "a?". Any change here changes the derived keys, and existing files no
// longer decrypt.
Bytes AsciiSalt(std::string_view passphrase) {
  Bytes salt;
  for (char16_t unit : ToUtf16(passphrase)) salt.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : '?');
  return salt;
}

std::optional<Bytes> Transform(ByteView input, std::string_view passphrase, AesKeySize keySize, Direction direction) {
  const EVP_CIPHER* cipher = keySize == AesKeySize::KeySize256 ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
  const size_t keyLength = EVP_CIPHER_get_key_length(cipher);
  const Bytes salt = AsciiSalt(passphrase);
  // One derivation yields both. A 128-bit key takes bytes 0 to 15 of 32 and the IV the rest; a
  // 256-bit key takes 32 of 48.
  Bytes keyAndIv(keyLength + kBlockSize);
  // Padding adds 1 to 16 bytes: 16 bytes of input become 32.
  Bytes output(input.size() + kBlockSize);
  int bodyLength = 0;
  int tailLength = 0;

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const bool succeeded =
      context &&
      PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()), salt.data(),
                             static_cast<int>(salt.size()), kIterations, static_cast<int>(keyAndIv.size()),
                             keyAndIv.data()) &&
      EVP_CipherInit(context.get(), cipher, keyAndIv.data(), &keyAndIv[keyLength], static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), output.data(), &bodyLength, input.data(), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), output.data() + bodyLength, &tailLength);
  if (!succeeded) {
    // OpenSSL's error queue is shared with the TLS of our HTTP requests.
    ERR_clear_error();
    return std::nullopt;
  }
  output.resize(bodyLength + tailLength);
  return output;
}

}  // namespace

std::optional<std::string> AesEncrypt(std::string_view input, std::string_view key, AesKeySize keySize) {
  if (input.empty()) return "";
  const auto cipherText = Transform(AsBytes(input), key, keySize, Direction::Encrypt);
  return cipherText ? std::optional(ToBase64(*cipherText)) : std::nullopt;
}

// Only a `SerializationError` becomes none; other exceptions, such as `std::bad_alloc`, still
// reach the caller.
std::optional<std::string> AesDecrypt(std::string_view input, std::string_view key, AesKeySize keySize) {
  try {
    return AesDecryptOrThrow(input, key, keySize);
  } catch (const SerializationError&) {
    return std::nullopt;
  }
}

std::string AesDecryptOrThrow(std::string_view input, std::string_view key, AesKeySize keySize) {
  if (input.empty()) return "";
  const Bytes cipherText = FromBase64(input);
  // CBC works in whole blocks, so 20 bytes are refused before the costly derivation. Input of
  // nothing but white space decodes to no bytes and is refused too.
  if (cipherText.empty() || cipherText.size() % kBlockSize != 0) {
    throw SerializationError(fmt::format("The cipher text ends inside a block, at byte {}.", cipherText.size()));
  }
  const auto plain = Transform(cipherText, key, keySize, Direction::Decrypt);
  if (!plain) {
    throw SerializationError(
        fmt::format("Bad padding in the block at byte {}: wrong passphrase or damaged cipher text.",
                    cipherText.size() - kBlockSize));
  }
  return ToValidUtf8(AsText(*plain));
}

}  // namespace velmor::AesEncryptor

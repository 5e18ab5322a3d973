#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher of the data tables, the server's configuration and the list of past battles: Base64 of AES-CBC, with key
// and IV derived from a passphrase (core/crypto/passphrases.h). The same text always gives the same cipher text and
// nothing is authenticated. That is the format of those files; it is not meant to protect anything new.
namespace velmor::AesEncryptor {

enum class AesKeySize { KeySize128 = 128, KeySize256 = 256 };

// Both return an empty text as it is, and none on any failure. A wrong passphrase now and then gives nonsense instead.
std::optional<std::string> AesEncrypt(std::string_view input, std::string_view key,
                                      AesKeySize keySize = AesKeySize::KeySize128);
std::optional<std::string> AesDecrypt(std::string_view input, std::string_view key,
                                      AesKeySize keySize = AesKeySize::KeySize128);

// For a caller that reports why: throws SerializationError.
std::string AesDecryptOrThrow(std::string_view input, std::string_view key,
                              AesKeySize keySize = AesKeySize::KeySize128);

}  // namespace velmor::AesEncryptor

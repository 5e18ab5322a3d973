/*
 * Checks the encryption, the passphrases and the hash against results from outside this code.
 * Fixed cipher texts pin the format without needing any tool, while a second test runs the openssl
 * program and compares in both directions, so a mistake made alike in encrypting and decrypting
 * would still show. The remaining tests cover input with line breaks, input that cannot be
 * decrypted, and where a passphrase comes from.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/crypto/sha256.h"
#include "core/io/bytes.h"
#include "core/io/file.h"
#include "support/core/command.h"
#include "support/core/temp_folder.h"

namespace velmor {
namespace {

using namespace AesEncryptor;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kKey = "quiet.harbour.1234";

// The cipher texts were made by `openssl enc -aes-<bits>-cbc -base64`, with -K and -iv from PBKDF2.
TEST(AesEncryptor, AgreesWithOpenSslBothWays) {
  struct Case {
    std::string_view Key;
    AesKeySize Size;
    std::string Plain, Cipher;
  };
  // The 16-byte text fills its block exactly, so padding adds a whole second one and the cipher
  // text holds 32 bytes. The 5-byte text fits in one block of 16. Empty text is a case of its own:
  // it stays empty both ways, with no block of padding.
  const Case cases[] = {
      {kKey, AesKeySize::KeySize128, R"({"Name":"별의 마법사"})", "tXDxwLEJiASzZzpxslJqsZHv3DatXg7DgpOEeupCBIj="},
      {kKey, AesKeySize::KeySize256, R"({"Name":"별의 마법사"})", "R/I+5IBdtvS669phIwBNDppUhjiSRNWkD/P/b8qZfd3="},
      {kKey, AesKeySize::KeySize128, "sixteen bytes...", "MYFkLubd5b5+iiXXCFoyRaBnRBMb+rKV3x+haF7vtoD="},
      {"clé.secrète", AesKeySize::KeySize128, "plain", "b1tj8+HGVVqP+JNEoXCFCg=="},
      {kKey, AesKeySize::KeySize128, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AesEncrypt(c.Plain, c.Key, c.Size), c.Cipher);
    EXPECT_EQ(AesDecrypt(c.Cipher, c.Key, c.Size), c.Plain);
  }
}

// The same, against the openssl program itself: its PBKDF2 gives the key and the IV, and `enc` encrypts with them and
// decrypts what we wrote.
TEST(AesEncryptor, AgreesWithTheOpenSslProgram) {
  const TempFolder folder;
  const std::string plain = R"({"Name":"별의 마법사","Log":"첫 전투에서 이겼다"})";
  // Passed as hex so that no character of the passphrase needs quoting on the command line.
  const std::string passphrase = ToHex(AsBytes(kKey));
  for (const AesKeySize size : {AesKeySize::KeySize128, AesKeySize::KeySize256}) {
    // The enum's value is the key size in bits. For 128 the program derives 16 + 16 = 32 bytes,
    // which is 64 hex digits: the first 32 are the key and the last 32 the IV.
    const int keyLength = static_cast<int>(size) / 8;
    std::string derived = RunCommand(fmt::format(
        "openssl kdf -keylen {} -kdfopt digest:SHA1 -kdfopt hexpass:{} -kdfopt hexsalt:{} -kdfopt iter:1000 PBKDF2",
        keyLength + 16, passphrase, passphrase));
    // The program prints the bytes as pairs of digits with colons between them and a newline at
    // the end; enc wants bare digits.
    std::erase_if(derived, [](char c) { return c == ':' || c == '\n'; });
    ASSERT_EQ(derived.size(), 2u * (keyLength + 16));
    // -A keeps the base64 on one line. The 62 bytes of text pad to 64, which is 88 characters, and
    // enc would otherwise wrap them after 64.
    const std::string enc =
        fmt::format("openssl enc -aes-{}-cbc -base64 -A -K {} -iv {}", static_cast<int>(size),
                    derived.substr(0, size_t{2} * keyLength), derived.substr(size_t{2} * keyLength));

    WriteFileAtomically(folder / "plain", plain);
    EXPECT_EQ(RunCommand(fmt::format("{} -in {}", enc, (folder / "plain").string())), AesEncrypt(plain, kKey, size));
    WriteFileAtomically(folder / "cipher", *AesEncrypt(plain, kKey, size));
    EXPECT_EQ(RunCommand(fmt::format("{} -d -in {}", enc, (folder / "cipher").string())), plain);
  }
}

TEST(AesEncryptor, ReadsWrappedText) {
  std::string cipher = *AesEncrypt("a text of more than one block", kKey);
  cipher.insert(10, "\r\n\t ");
  EXPECT_EQ(AesDecrypt(cipher + "\n", kKey), "a text of more than one block");
}

TEST(AesEncryptor, BadInputGivesNothingOrSaysWhy) {
  // Each case fails at a later stage: a character outside the alphabet, then 8 characters that
  // decode to 6 bytes and so fill no 16-byte block, then whole blocks encrypted under another key.
  const std::pair<std::string, std::string> cases[] = {
      {"not*base64", "character at offset 3"},
      {"AAAAAAAA", "inside a block, at byte 6"},
      {*AesEncrypt("secret", "another.key"), "wrong passphrase"},
  };
  for (const auto& [cipher, problem] : cases) {
    EXPECT_EQ(AesDecrypt(cipher, kKey), std::nullopt);
    EXPECT_THAT([&] { AesDecryptOrThrow(cipher, kKey); }, ThrowsMessage<SerializationError>(HasSubstr(problem)));
  }
}

TEST(Passphrases, TheEnvironmentOverridesTheBuild) {
  const Passphrases built;
  // The order matters: built is made before the variable is set, and overridden while it is set.
  // The value read then stays in the object after unsetenv, which keeps the variable from reaching
  // later tests.
  setenv("VELMOR_TEMP_GAME_DATA_AES_KEY", "from.the.environment", 1);
  const Passphrases overridden;
  unsetenv("VELMOR_TEMP_GAME_DATA_AES_KEY");

  EXPECT_EQ(overridden.TempGameDataAesKey, "from.the.environment");
  EXPECT_EQ(overridden.TableDataAesKey, built.TableDataAesKey);
  EXPECT_NE(built.TableDataAesKey, "");
}

TEST(Sha256, MatchesThePublishedVector) {
  EXPECT_EQ(Sha256Hex(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace velmor

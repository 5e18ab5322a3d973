/*
 * Checks file access on a real temporary folder, then the rules for names and links that come from
 * outside. A write must either replace the whole file or leave the old one as it was; the tests
 * show this by reading the file back and by counting folder entries, which would reveal a
 * temporary file left behind.
 */
#include "core/io/file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/guard.h"
#include "core/io/untrusted.h"
#include "support/core/temp_folder.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Counts direct entries only; a subfolder is one entry, whatever it holds.
auto CountEntries(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

TEST(File, WritesPrivatelyAndReplacesWhole) {
  const TempFolder folder;
  const fs::path path = folder / "saves/slot/deck.json";
  EXPECT_EQ(ReadFileText(path), std::nullopt);

  WriteFileAtomically(path, std::string(200'000, 'x'));
  EXPECT_EQ(ReadFileBytes(path), Bytes(200'000, 'x'));
  // Much shorter than the 200,000 bytes before it, so any tail of the old content would show.
  WriteFileAtomically(path, "short");

  EXPECT_EQ(ReadFileText(path), "short");
  EXPECT_EQ(CountEntries(path.parent_path()), 1);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(folder / "saves").permissions(), fs::perms::owner_all);
}

TEST(File, AFailureThrowsAndLeavesNothingBehind) {
  const TempFolder folder;
  WriteFileAtomically(folder / "taken/file", "kept");

  EXPECT_THROW(WriteFileAtomically(folder / "taken", "over a folder"), std::system_error);
  EXPECT_THROW(WriteFileAtomically(folder / "taken/file/below", "under a file"), std::system_error);
  // Only a missing file reads as nullopt; a folder in its place is an error.
  EXPECT_THROW(ReadFileText(folder / "taken"), std::system_error);

  EXPECT_EQ(CountEntries(folder.Path()), 1);
  EXPECT_EQ(ReadFileText(folder / "taken/file"), "kept");
}

TEST(File, KeepsThePreviousVersionWhenAsked) {
  const TempFolder folder;
  const fs::path path = folder / "save";
  for (const char* text : {"first", "second", "third"}) {
    WriteFileAtomically(path, text, FileAccess::Private, FileHistory::KeepPrevious);
  }
  // One earlier version is kept, so "first" is gone after three writes.
  EXPECT_EQ(ReadFileText(path), "third");
  EXPECT_EQ(ReadFileText(PreviousVersionOf(path)), "second");
  EXPECT_EQ(CountEntries(folder.Path()), 2);

  WriteFileAtomically(path, "fourth");
  // The plain write replaced "third" without saving it, so the previous version is still the one
  // from before.
  EXPECT_EQ(ReadFileText(PreviousVersionOf(path)), "second") << "only when asked";
}

TEST(File, ASimulatedFullOrReadOnlyDiskFailsEveryWriteAndKeepsTheOldFile) {
  const TempFolder folder;
  const fs::path path = folder / "save";
  WriteFileAtomically(path, "kept", FileAccess::Private, FileHistory::KeepPrevious);
  // The simulated failure outlives a call, so it is switched off on every way out of this test;
  // otherwise later tests would fail to write.
  const ScopeExit mend([] { SimulateWriteFailure(0); });
  for (const int error : {ENOSPC, EROFS}) {
    SimulateWriteFailure(error);
    try {
      WriteFileAtomically(path, "lost", FileAccess::Private, FileHistory::KeepPrevious);
      ADD_FAILURE() << "the write went through";
    } catch (const std::system_error& failure) {
      EXPECT_EQ(failure.code().value(), error);
    }
  }
  SimulateWriteFailure(0);
  EXPECT_EQ(ReadFileText(path), "kept");
  // A single entry means that the failed writes left no temporary file and did not move the old
  // file aside as a previous version.
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

TEST(Untrusted, ANameCannotLeaveItsFolder) {
  // Dots inside a name are allowed; it is ".." as a whole path component that is refused.
  EXPECT_EQ(SafeChildPath("/data", "ui/카드..1.zip"), "/data/ui/카드..1.zip");
  // Besides paths that climb or start at the root, this covers empty components, a backslash,
  // control characters and a 256-character name. The last name needs its length of 3, or it would
  // end at the zero byte.
  const std::string names[] = {"",     ".",  "..",   "../x", "a/../../x",           "/etc/passwd",
                               "a//b", "a/", "a\\b", "a\nb", std::string(256, 'a'), std::string("a\0b", 3)};
  for (const std::string& name : names) EXPECT_THROW(SafeChildPath("/data", name), std::invalid_argument) << name;
  EXPECT_FALSE(IsSafeFileName("a/b"));
}

TEST(Untrusted, OnlyWebAddressesAreLinks) {
  for (const char* link : {"http://example.com", "HTTPS://example.com:8080/a?b=c#d"}) {
    EXPECT_TRUE(IsWebLink(link)) << link;
  }
  for (const char* link : {"", "example.com", "file:///etc/passwd", "javascript://x", "http:", "http://", "http:///x",
                           "http:example.com", " http://a", "http://a b", "http://a\n", "-http://a"}) {
    EXPECT_FALSE(IsWebLink(link)) << link;
  }
}

}  // namespace
}  // namespace velmor

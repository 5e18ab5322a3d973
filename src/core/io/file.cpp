/*
 * Reads whole files, appends to them and replaces them through POSIX calls. A replacement is
 * written to a temporary file beside the target, finished according to its access, and only then
 * renamed over it; the old version can be kept under a second name just before. Failed calls are
 * reported through `Fail`, which reads `errno`, so nothing that may change `errno` can come
 * between the two.
 */
#include "core/io/file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFile = 0600, kPublicFile = 0644;
constexpr mode_t kPrivateFolder = 0700, kPublicFolder = 0755;
constexpr size_t kChunkSize = size_t{64} * 1024;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  // Saved first, because building the message may change `errno`.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

constinit int simulatedWriteFailure = 0;

void FailIfSimulated(const fs::path& path) {
  if (simulatedWriteFailure == 0) return;
  errno = simulatedWriteFailure;
  Fail("write", path);
}

// Once renamed, the new name has to reach the disk too, or a power cut could bring back the old file.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already succeeded by now, so a failure to sync is not reported.
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// A second name for the file that is about to be replaced, made under a temporary name first so that a crash never
// leaves the old copy half given up.
void KeepPreviousVersion(const fs::path& path) {
  const fs::path previous = PreviousVersionOf(path);
  std::string temporary = path.parent_path() / ".keeping-XXXXXX";
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) Fail("keep the previous version of", path);
  close(descriptor);
  // The file served only to find an unused name. It has to go, because `link` refuses a name that
  // exists.
  unlink(temporary.c_str());
  if (link(path.c_str(), temporary.c_str()) != 0) {
    // There is no old file on a first write, and so nothing to keep.
    if (errno == ENOENT) return;
    Fail("keep the previous version of", path);
  }
  // Replaces an older previous version in one step, while `path` itself still names the current
  // file.
  if (rename(temporary.c_str(), previous.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    Fail("keep the previous version of", path);
  }
}

// Takes over a descriptor, which may be the -1 of a failed open.
class OpenFile {
 public:
  OpenFile(int descriptor, const fs::path& path) : _descriptor(descriptor), _path(path) {
    // A constructor that throws runs no destructor, so the -1 is never closed.
    if (descriptor < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  template <class Content>
  Content ReadAll() const {
    Content content;
    std::array<typename Content::value_type, kChunkSize> chunk;
    // Zero means the end of the file and stops the loop. An interrupted read gives -1, which is
    // not zero, and is tried again.
    while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
      if (count < 0 && errno != EINTR) Fail("read", _path);
      if (count > 0) content.insert(content.end(), chunk.data(), chunk.data() + count);
    }
    return content;
  }

  void Write(ByteView content) const {
    while (!content.empty()) {
      const ssize_t count = write(_descriptor, content.data(), content.size());
      if (count < 0 && errno != EINTR) Fail("write", _path);
      // `write` may take only part of the content; the loop goes on with the rest.
      if (count > 0) content = content.subspan(count);
    }
  }

  // `mkostemp` creates files with mode 0600. A private file keeps that and is flushed to the disk;
  // a public one is opened up to 0644 and not flushed.
  void Finish(FileAccess access) const {
    const int status = access == FileAccess::Private ? fdatasync(_descriptor) : fchmod(_descriptor, kPublicFile);
    if (status != 0) Fail("write", _path);
  }

 private:
  int _descriptor;
  // Borrowed, so the path must outlive this object.
  const fs::path& _path;
};

template <class Content>
std::optional<Content> ReadFile(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // `ENOTDIR` means that a file stands where the path needs a folder, so the wanted file cannot
  // exist either. Other errors go on to the `OpenFile` constructor, which throws.
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  return OpenFile(descriptor, path).ReadAll<Content>();
}

}  // namespace

std::optional<std::string> ReadFileText(const fs::path& path) { return ReadFile<std::string>(path); }

std::optional<Bytes> ReadFileBytes(const fs::path& path) { return ReadFile<Bytes>(path); }

void WriteFileAtomically(const fs::path& path, ByteView content, FileAccess access, FileHistory history) {
  FailIfSimulated(path);
  CreateFolder(path.parent_path(), access);
  // In the target's own folder, because `rename` cannot move a file across file systems.
  std::string temporary = path.parent_path() / ".writing-XXXXXX";
  const OpenFile file(mkostemp(temporary.data(), O_CLOEXEC), path);
  try {
    file.Write(content);
    file.Finish(access);
    // Comes after the new content is complete and before the rename, while `path` still names the
    // old file.
    if (history == FileHistory::KeepPrevious) KeepPreviousVersion(path);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  if (access == FileAccess::Private) SyncFolder(path.parent_path());
}

fs::path PreviousVersionOf(const fs::path& path) { return fs::path(path) += ".previous"; }

void SimulateWriteFailure(int error) { simulatedWriteFailure = error; }

// The mode applies only when the file is created. Unlike `WriteFileAtomically`, this expects the
// folder to exist.
void AppendToFile(const fs::path& path, std::string_view text) {
  OpenFile(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kPrivateFile), path).Write(AsBytes(text));
}

// Works upwards until it meets an existing folder or an empty path, then creates on the way back:
// with only "a" present, "a/b/c" makes "a/b" first. New parents get the same access.
void CreateFolder(const fs::path& path, FileAccess access) {
  if (path.empty() || fs::is_directory(path)) return;
  CreateFolder(path.parent_path(), access);
  if (mkdir(path.c_str(), access == FileAccess::Private ? kPrivateFolder : kPublicFolder) == 0) return;
  // Another process may have been quicker.
  if (errno != EEXIST || !fs::is_directory(path)) Fail("create the folder", path);
}

fs::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is ignored and `HOME` decides.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "velmor";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("There is no data folder: neither XDG_DATA_HOME nor HOME is set.");
  return fs::path(home) / ".local/share/velmor";
}

}  // namespace velmor

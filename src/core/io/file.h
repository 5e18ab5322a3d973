#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/bytes.h"

// Whole files in and out. A write goes to a temporary name and is renamed, so a crash or a full disk leaves the old
// file or the new one and never half of either. Failures throw std::system_error, naming the path.
namespace velmor {

// None when there is no such file.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

enum class FileAccess {
  // The player's data: for its owner's eyes only, and on the disk before the old file is given up.
  Private,
  // Build products and screenshots, which can be made again.
  Public,
};

enum class FileHistory {
  None,
  // The file that is replaced stays as `PreviousVersionOf(path)`, for a reader that cannot make sense of the new one.
  KeepPrevious,
};

// Both create the folders that are missing.
void WriteFileAtomically(const std::filesystem::path& path, ByteView content, FileAccess access = FileAccess::Private,
                         FileHistory history = FileHistory::None);
inline void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                FileAccess access = FileAccess::Private, FileHistory history = FileHistory::None) {
  WriteFileAtomically(path, AsBytes(content), access, history);
}
std::filesystem::path PreviousVersionOf(const std::filesystem::path& path);

// Makes every `WriteFileAtomically` fail with this error number before it touches the disk, as a full (ENOSPC) or
// read-only (EROFS) disk would; 0 ends that. Tests use it where they cannot fill or lock a real disk.
void SimulateWriteFailure(int error);

// Creates a private file when there is none.
void AppendToFile(const std::filesystem::path& path, std::string_view text);

// Creates the folder and its missing parents; those that exist keep their permissions.
void CreateFolder(const std::filesystem::path& path, FileAccess access = FileAccess::Private);

// $XDG_DATA_HOME/velmor, or ~/.local/share/velmor. It is not created here.
std::filesystem::path DefaultDataFolder();

}  // namespace velmor

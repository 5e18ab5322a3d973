#pragma once

#include <filesystem>
#include <string_view>

// The two gates for names that come from outside: from the server, a bundle list or another player's replay. Such a
// name becomes a path only through `SafeChildPath`, and is opened as a link only when `IsWebLink` says so.
namespace velmor {

// Whether the name stays inside whatever folder it is joined to: one or more plain names between single slashes, none
// of them "." or "..", with no backslash or control character.
bool IsSafeRelativePath(std::string_view name);
// The same for a single name, without slashes.
bool IsSafeFileName(std::string_view name);

// `folder / name`. Throws std::invalid_argument unless the name is a safe relative path.
std::filesystem::path SafeChildPath(const std::filesystem::path& folder, std::string_view name);

// Whether this is an http or https address with a host, and free of spaces and control characters.
bool IsWebLink(std::string_view link);

}  // namespace velmor

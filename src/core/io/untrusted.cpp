#include "core/io/untrusted.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr size_t kMaxFileNameLength = 255;

bool IsForbidden(unsigned char c) { return c < ' ' || c == 0x7F || c == '\\'; }

}  // namespace

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxFileNameLength || name == "." || name == "..") return false;
  return !Contains(name, "/") && std::ranges::none_of(name, IsForbidden);
}

bool IsSafeRelativePath(std::string_view name) { return std::ranges::all_of(Split(name, '/'), IsSafeFileName); }

std::filesystem::path SafeChildPath(const std::filesystem::path& folder, std::string_view name) {
  if (!IsSafeRelativePath(name)) throw std::invalid_argument(fmt::format("{:?} cannot be used as a file name.", name));
  return folder / name;
}

bool IsWebLink(std::string_view link) {
  const auto [scheme, rest] = SplitOnce(link, ':');
  if (!EqualsIgnoreCase(scheme, "http") && !EqualsIgnoreCase(scheme, "https")) return false;
  const bool hasHost = rest.size() > 2 && rest.starts_with("//") && !Contains("/?#:@", rest.substr(2, 1));
  return hasHost && !Contains(link, " ") && std::ranges::none_of(link, IsForbidden);
}

}  // namespace velmor

// An XML file as a plain tree that remembers where each piece was written, so that a mistake found much later can
// still be reported with its file and line. Templates, theme sheets and clips are all read through it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

struct Origin {
  std::shared_ptr<const std::string> File;
  int Line = 0;

  // Throws `ContentError` with "file:line: message".
  [[noreturn]] void Fail(std::string_view message) const;
};

struct Setting {
  std::string Name;
  std::string Value;
  Origin Where;
};

struct Markup {
  std::string Name;
  std::vector<Setting> Attributes;
  std::vector<Markup> Children;
  Origin Where;

  // The root element. Throws `ContentError` for broken XML, a repeated attribute or stray text.
  static Markup Parse(std::string file, std::string_view xml);

  std::optional<std::string_view> Find(std::string_view attribute) const;
  std::string_view Require(std::string_view attribute) const;
};

}  // namespace velmor

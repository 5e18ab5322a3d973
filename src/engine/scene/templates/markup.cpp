/*
 * Turns XML text into a `Markup` tree that no longer needs the parser's document. `Markup::Parse`
 * has pugixml check the text, then `MarkupReader` copies it element by element, turning byte
 * offsets into line numbers. The pieces of one file share a single copy of its name. Mistakes
 * leave as a `ContentError` thrown by `Origin::Fail`.
 */
#include "engine/scene/templates/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/scene/asset_source.h"

namespace velmor {
namespace {

constexpr int kMaxDepth = 64;

class MarkupReader {
 public:
  MarkupReader(std::string file, std::string_view xml) : _file(std::make_shared<const std::string>(std::move(file))) {
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
      _lineEnds.push_back(static_cast<ptrdiff_t>(at));
  }

  Origin At(ptrdiff_t offset) const {
    return {_file, 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin())};
  }

  Markup Read(pugi::xml_node element, int depth) const {
    Markup markup{.Name = element.name(), .Where = At(element.offset_debug())};
    // `parse_default` drops comments and blank text, so what is caught here is real text or CDATA.
    if (element.type() != pugi::node_element) markup.Where.Fail("text belongs in an attribute");
    // The root has depth 0, so 65 levels pass. The limit bounds the recursion and with it the
    // stack.
    if (depth > kMaxDepth) markup.Where.Fail("the elements are nested too deeply");
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (markup.Find(attribute.name())) markup.Where.Fail(fmt::format("{} is given twice", attribute.name()));
      // The document is parsed in place, so the distance between two names is their distance in the file.
      const Origin where = At(element.offset_debug() + (attribute.name() - element.name()));
      markup.Attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : element.children()) markup.Children.push_back(Read(child, depth + 1));
    return markup;
  }

 private:
  std::shared_ptr<const std::string> _file;
  std::vector<ptrdiff_t> _lineEnds;
};

}  // namespace

void Origin::Fail(std::string_view message) const {
  throw ContentError(fmt::format("{}:{}: {}", *File, Line, message));
}

Markup Markup::Parse(std::string file, std::string_view xml) {
  const MarkupReader reader(std::move(file), xml);
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  // pugixml also reports a file without any element as an error, so `root` is not null below.
  if (!result) reader.At(result.offset).Fail(result.description());
  const pugi::xml_node root = document.document_element();
  if (root.next_sibling()) reader.At(root.next_sibling().offset_debug()).Fail("a file has one root element");
  return reader.Read(root, 0);
}

std::optional<std::string_view> Markup::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(Attributes, attribute, &Setting::Name);
  if (found == Attributes.end()) return std::nullopt;
  return found->Value;
}

std::string_view Markup::Require(std::string_view attribute) const {
  const auto value = Find(attribute);
  if (!value) Where.Fail(fmt::format("<{}> needs the attribute {}", Name, attribute));
  return *value;
}

}  // namespace velmor

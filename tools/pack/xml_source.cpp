/*
 * Parses XML from memory into a document that the caller owns, and prints nodes back as text. The
 * nodes are mere handles, so the document must outlive them.
 */
#include "pack/xml_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace velmor::pack {

pugi::xml_node ParseXml(const SourceFile& file, pugi::xml_document& document) {
  const auto result = document.load_buffer(file.Bytes.data(), file.Bytes.size());
  if (!result) {
    const auto line = std::ranges::count(file.Bytes.substr(0, result.offset), '\n') + 1;
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  return document.document_element();
}

std::string ToText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace velmor::pack

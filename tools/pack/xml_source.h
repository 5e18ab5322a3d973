#pragma once

#include <pugixml.hpp>
#include <string>

#include "pack/sources.h"

namespace velmor::pack {

// Gives the root element. Throws, naming the line, when the file is not well formed.
pugi::xml_node ParseXml(const SourceFile& file, pugi::xml_document& document);

std::string ToText(pugi::xml_node node);

}  // namespace velmor::pack

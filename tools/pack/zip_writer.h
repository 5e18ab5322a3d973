#pragma once

#include <map>
#include <string>

namespace velmor::pack {

// A ZIP archive of the files (name to bytes) that depends on nothing else, not even the time.
std::string WriteZip(const std::map<std::string, std::string>& files);

}  // namespace velmor::pack

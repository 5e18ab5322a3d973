// Joins each language's text files into the assets that the game loads, and fills what a language lacks from English.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "pack/package.h"
#include "pack/sources.h"

namespace velmor::pack {

// Key to text, both as they are written in the files.
using Texts = std::map<std::string, std::string>;

// The UI strings in a language's folder. A key may stand in several files only with the same text.
Texts ReadUiTexts(const std::filesystem::path& languageFolder);

// One table's translations, under keys such as "110001.Name".
Texts ReadRowTexts(const SourceFile& file);

bool HasHangul(std::string_view text);

void PackTexts(const std::filesystem::path& localizationFolder, const Json& localizationInfos, Package& package);

}  // namespace velmor::pack

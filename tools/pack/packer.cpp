#include "pack/packer.h"

#include <fmt/format.h>

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/records/json.h"
#include "pack/asset_builder.h"
#include "pack/package.h"
#include "pack/pictures.h"
#include "pack/sounds.h"
#include "pack/sources.h"
#include "pack/texts.h"

namespace velmor::pack {

namespace fs = std::filesystem;

namespace {

Json ParseJson(const SourceFile& file) {
  return file.Blamed([&] { return Json::Parse(file.Bytes); });
}

// The text goes in as it was written, so that the game's error messages give the line in the source.
std::string Encrypted(const SourceFile& file) {
  ParseJson(file);
  std::optional<std::string> encrypted = AesEncryptor::AesEncrypt(file.Bytes, G::Passphrases().TableDataAesKey);
  if (!encrypted) throw std::runtime_error(file.Path.string() + ": could not be encrypted");
  return *std::move(encrypted);
}

void PackEncrypted(const fs::path& folder, const std::string& bundle, Package& package) {
  for (const SourceFile& file : ReadTree(folder)) package.AddToBundle(bundle, file.Path.filename(), Encrypted(file));
}

// The tables go into their bundle, and also lie as files of their own, "tables/ChestTable.json.txt", from which a
// server can load or patch.
void PackTables(const fs::path& folder, Package& package) {
  for (const SourceFile& file : ReadTree(folder)) {
    std::string text = Encrypted(file);
    package.AddLoose(fmt::format("tables/{}.json.txt", file.Path.stem().string()), text);
    package.AddToBundle("tables", file.Path.filename(), std::move(text));
  }
}

void PackTemplates(const fs::path& folder, Package& package) {
  for (const std::string& group : SubFolders(folder)) {
    for (SourceFile& file : ReadTree(folder / group))
      package.AddAsset(group, file.Path.filename(), std::move(file.Bytes));
  }
}

}  // namespace

void PackContent(const Folders& folders) {
  const fs::path tables = folders.Source / "tables";
  Package package(ParseJson(SourceFile::Read(tables / "ResourceCategoryTable.json")));

  PackTables(tables, package);
  PackEncrypted(folders.Source / "skills", "skilldescs", package);

  // The language table is needed before there is any bundle.
  const SourceFile languages = SourceFile::Read(tables / "LocalizationInfoTable.json");
  package.AddBuiltIn("Tables/LocalizationInfoTable.json", Encrypted(languages));
  PackTexts(folders.Source / "localization", ParseJson(languages), package);

  PackTemplates(folders.Source / "templates", package);
  BuildAssets(PictureRecipes(folders.Source / "art"), folders.Cache, package);
  BuildAssets(FlagRecipes(), folders.Cache, package);
  BuildAssets(SoundRecipes(folders.Source / "sounds"), folders.Cache, package);
  package.Write(folders.Output);
}

}  // namespace velmor::pack

/*
 * Packs a small source tree in a temporary folder and compares the resulting files as a map from
 * relative path to bytes. The constructor writes a valid tree, and each test packs it as it is or
 * after an edit. Output and cache are both named by the argument of `Pack`, so the same name again
 * means an incremental run and a new name a fresh one.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "core/io/file.h"
#include "data/loading/data_loader.h"
#include "pack/package.h"
#include "pack/sources.h"
#include "support/core/content_folders.h"
#include "support/core/temp_folder.h"

namespace velmor::pack {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class PackerTest : public testing::Test {
 protected:
  PackerTest() {
    for (const char* table : {"tables/ResourceCategoryTable.json", "tables/LocalizationInfoTable.json"}) {
      // These two tables are copied from the project's own content, while the rest of the tree is
      // made up.
      Write(table, *ReadFileText(SourceFolder() / "content" / table));
    }
    // The rune below draws this dot by its id from another file, so the icon depends on two
    // sources.
    Write("art/kit/shapes.svg", R"(<svg><defs><circle id="dot" r="4"/></defs></svg>)");
    Write("art/IconRune/runes.svg", R"(<svg><svg id="1" width="8" height="8"><use href="#dot"/></svg></svg>)");
    Write("templates/Character/knights/200001.xml", "<Node/>");
    Write("templates/Scenes/Login.xml", "<Node/>");
    Write("localization/en/menu.txt", "확인\tOK\n@Grade.Epic\tEpic\n");
  }

  void Write(const std::string& file, const std::string& text) {
    WriteFileAtomically(Folder / "source" / file, text, FileAccess::Public);
  }

  Package::Files Pack(const std::string& output) {
    // The cache sits beside the output folder, not in it, so its files do not show up in the
    // result.
    PackContent({Folder / "source", Folder / output, Folder / (output + "-cache")});
    Package::Files files;
    for (const SourceFile& file : ReadTree(Folder / output))
      files[file.Path.lexically_relative(Folder / output)] = file.Bytes;
    return files;
  }

  TempFolder Folder;
};

TEST_F(PackerTest, PlacesAssetsByCategoryAndGivesTheSameBytesEveryTime) {
  const Package::Files first = Pack("first");
  EXPECT_TRUE(first.contains("builtin/Scenes/Login.xml"));
  EXPECT_TRUE(first.contains("bundles/windows/models/200001"));
  EXPECT_THAT(first.at("bundles/windows/icon_rune"), HasSubstr("PNG"));
  EXPECT_THAT(first.at("builtin/Tables/LocalizationInfoTable.json"), Not(HasSubstr("English")));
  EXPECT_EQ(DataLoader::LoadEncrpytedJsonFile(Folder / "first/tables", "LocalizationInfoTable"),
            ReadFileText(Folder / "source/tables/LocalizationInfoTable.json"));
  // A new name has neither output nor cache to reuse, so equal maps mean that two full runs agree.
  EXPECT_EQ(Pack("second"), first);
}

TEST_F(PackerTest, FollowsEditsAndDeletions) {
  const Package::Files before = Pack("out");
  // Only the shared shape changes, not `runes.svg`, so the icon differs only if the packer follows
  // the reference.
  Write("art/kit/shapes.svg", R"(<svg><defs><circle id="dot" r="6"/></defs></svg>)");
  std::filesystem::remove(Folder / "source/templates/Scenes/Login.xml");
  const Package::Files after = Pack("out");
  EXPECT_NE(after.at("bundles/windows/icon_rune"), before.at("bundles/windows/icon_rune"));
  EXPECT_EQ(after.at("bundles/windows/tables"), before.at("bundles/windows/tables"));
  EXPECT_FALSE(after.contains("builtin/Scenes/Login.xml"));
}

TEST_F(PackerTest, FillsMissingTextsFromEnglishButLeavesKoreanKeysToKorean) {
  const Package::Files files = Pack("out");
  // German has no source file here, so both lines come from English, sorted by key and not in the
  // order of `menu.txt`.
  EXPECT_EQ(files.at("builtin/Localization/NlsString@de.txt"), "@Grade.Epic\tEpic\n확인\tOK\n");
  // Korean gets the English text for `@Grade.Epic` only. The other key is itself Korean text and
  // is left out.
  EXPECT_EQ(files.at("builtin/Localization/NlsString@ko.txt"), "@Grade.Epic\tEpic\n");
}

TEST_F(PackerTest, NamesTheFileAtFault) {
  // In turn: JSON that breaks off, a key that `menu.txt` already gives another text, and a
  // reference to an id that is not defined.
  const std::pair<std::string, std::string> faults[] = {
      {"tables/Broken.json", "[{"},
      {"localization/en/other.txt", "확인\tYes\n"},
      {"art/IconRune/lost.svg", R"(<svg width="8" height="8"><use href="#nothing"/></svg>)"},
  };
  for (const auto& [file, text] : faults) {
    Write(file, text);
    EXPECT_THAT([&] { Pack("out"); }, ThrowsMessage<std::exception>(HasSubstr(file)));
    // Takes the fault away again, so that the next round has just its own file to blame.
    std::filesystem::remove(Folder / "source" / file);
  }
}

}  // namespace
}  // namespace velmor::pack

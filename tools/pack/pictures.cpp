/*
 * Prepares recipes that turn SVG into PNG. PictureRecipes first gathers the kit's styles and
 * shapes, then makes each picture of the other folders into a self-contained SVG text, which
 * serves as the recipe's input and so decides whether it is built again. The conversion itself
 * happens later, when a worker calls Rasterise or the flags' lambda, and both go through Convert.
 * FlagRecipes takes its SVG files from the system as they are.
 */
#include "pack/pictures.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "core/guard.h"
#include "core/locale/locale_code.h"
#include "core/text/strings.h"
#include "pack/xml_source.h"

namespace velmor::pack {
namespace {

constexpr std::string_view kKitFolder = "kit";
constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";
constexpr std::string_view kTwiceItsSize = "--zoom 2";
constexpr std::string_view kFlagSize = "--width 96 --height 72";

// The style sheets and the named shapes that a picture may refer to.
struct Definitions {
  // pugi nodes are only handles, so the documents they come from must outlive these definitions.
  std::vector<pugi::xml_node> Styles;
  std::map<std::string, pugi::xml_node> Shapes;

  void AddFrom(pugi::xml_node root) {
    for (const auto style : root.children("style")) Styles.push_back(style);
    for (const auto defs : root.children("defs")) {
      for (const auto shape : defs.children()) {
        const std::string id = shape.attribute("id").value();
        if (!Shapes.emplace(id, shape).second) throw std::runtime_error(fmt::format("#{} is defined twice", id));
      }
    }
  }
};

// Gathers the ids that a subtree defines and those it refers to, through "href" or "xlink:href"
// and through values such as "url(#glow)". There the name starts at 5 and the bracket is at 9,
// which gives the four letters "glow".
void CollectIds(pugi::xml_node node, std::set<std::string>& defined, std::vector<std::string>& wanted) {
  for (const auto attribute : node.attributes()) {
    const std::string_view name = attribute.name(), value = attribute.value();
    if (name == "id") defined.emplace(value);
    if (name.ends_with("href") && value.starts_with('#')) wanted.emplace_back(value.substr(1));
    if (value.starts_with("url(#")) wanted.emplace_back(value.substr(5, value.find(')') - 5));
  }
  for (const auto child : node.children()) CollectIds(child, defined, wanted);
}

// Takes along only the shapes that the picture uses, so that editing the kit rebuilds only what it changes.
std::string Standalone(pugi::xml_node picture, const Definitions& definitions) {
  pugi::xml_document document;
  auto root = document.append_child("svg");
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  for (const auto attribute : picture.attributes()) {
    const std::string_view name = attribute.name();
    // The namespace has been written above and must not appear twice. The id and the position only
    // matter within a sheet.
    if (name != "xmlns" && name != "id" && name != "x" && name != "y") root.append_copy(attribute);
  }
  for (const auto style : definitions.Styles) root.append_copy(style);
  for (const auto child : picture.children()) root.append_copy(child);

  std::set<std::string> defined;
  std::vector<std::string> wanted;
  CollectIds(root, defined, wanted);
  auto defs = root.prepend_child("defs");
  // `wanted` grows during the loop, as a copied shape may itself refer to others, so it is walked
  // by index. Copying a shape also records its ids in `defined`, so none is copied twice and
  // shapes that refer to each other do not loop for ever.
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (defined.contains(wanted[i])) continue;
    const auto shape = definitions.Shapes.find(wanted[i]);
    if (shape == definitions.Shapes.end()) throw std::runtime_error(fmt::format("there is no #{}", wanted[i]));
    CollectIds(defs.append_copy(shape->second), defined, wanted);
  }
  return ToText(root);
}

// A file is one picture, or a sheet whose root holds an <svg id="Name"> for each.
void AddPictures(const std::string& group, const SourceFile& file, Definitions definitions,
                 std::vector<AssetRecipe>& recipes) {
  const auto add = [&](const std::string& name, pugi::xml_node picture) {
    recipes.push_back({group, name + ".png", Standalone(picture, definitions), Rasterise});
  };
  pugi::xml_document document;
  const auto root = ParseXml(file, document);
  // The first nested <svg> decides: without an id on it, the whole file is one picture named after
  // the file.
  if (!root.child("svg").attribute("id")) return add(file.Path.stem(), root);

  // `definitions` is this call's own copy, so a sheet's shapes serve its own pictures and do not
  // leak into other files. The lambda refers to that copy and sees what is added here.
  definitions.AddFrom(root);
  for (const auto picture : root.children("svg")) add(picture.attribute("id").value(), picture);
}

std::string Convert(const std::string& svg, std::string_view sizeOptions) {
  // The converter inherits this in-memory file, so no name from the content reaches the command line.
  const int input = memfd_create("picture", 0);
  const ScopeExit closeInput([input] { close(input); });
  // Opening /dev/fd anew lets the converter read from the start, although the write has moved this
  // descriptor to the end. The "e" keeps our end of the pipe out of converters that other workers
  // start at the same time.
  FILE* output = write(input, svg.data(), svg.size()) == std::ssize(svg)
                     ? popen(fmt::format("rsvg-convert {} </dev/fd/{}", sizeOptions, input).c_str(), "re")
                     : nullptr;
  // A failed memfd_create ends up here too, since writing to -1 fails.
  if (!output) throw std::runtime_error("rsvg-convert could not be started");

  std::string png;
  char block[1 << 14];
  while (const size_t count = std::fread(block, 1, sizeof block, output)) png.append(block, count);
  // The exit status is known only now. Throwing on failure keeps partial output from being
  // returned and cached.
  if (pclose(output) != 0) throw std::runtime_error("rsvg-convert failed");
  return png;
}

}  // namespace

std::vector<AssetRecipe> PictureRecipes(const std::filesystem::path& artFolder) {
  // A deque leaves the earlier documents in place as it grows, so the nodes held in `kit` stay
  // valid. The recipes hold plain text and no longer need the documents after the return.
  std::deque<pugi::xml_document> kitDocuments;
  Definitions kit;
  for (const SourceFile& file : ReadTree(artFolder / kKitFolder)) {
    file.Blamed([&] { kit.AddFrom(ParseXml(file, kitDocuments.emplace_back())); });
  }

  std::vector<AssetRecipe> recipes;
  for (const std::string& group : SubFolders(artFolder)) {
    if (group == kKitFolder) continue;
    for (const SourceFile& file : ReadTree(artFolder / group)) {
      file.Blamed([&] { AddPictures(group, file, kit, recipes); });
    }
  }
  return recipes;
}

std::vector<AssetRecipe> FlagRecipes() {
  std::vector<AssetRecipe> recipes;
  for (const LocaleCode locale : EnumValues<LocaleCode>()) {
    // These two values stand for no single country and have no flag.
    if (locale == LocaleCode::None || locale == LocaleCode::Global) continue;
    const auto path = std::filesystem::path(kFlagFolder) / (ToLowerAscii(EnumName(locale)) + ".svg");
    // The file is read here and not on a worker, so a missing flag stops the run before any flag
    // is built.
    recipes.push_back({"IconNationalFlag", fmt::format("{}.png", GuildLocaleCodeHelper::ToLocaleName(locale)),
                       SourceFile::Read(path).Bytes, [](const std::string& svg) { return Convert(svg, kFlagSize); }});
  }
  return recipes;
}

// A picture of 40 by 30 pixels comes out as 80 by 60.
std::string Rasterise(const std::string& svg) { return Convert(svg, kTwiceItsSize); }

}  // namespace velmor::pack

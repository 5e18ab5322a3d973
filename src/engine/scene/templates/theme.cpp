/*
 * Collects colours, styles and widgets from XML sheets and looks them up by name. `AddSheet`
 * passes each definition to `Define`, which stores it or follows an import. Lookups go through
 * `Find`, which first reads the content's sheet if that has not been tried yet. A sheet added
 * after the first lookup therefore replaces the content's definitions of the same name.
 */
#include "engine/scene/templates/theme.h"

#include <utility>

#include "core/guard.h"
#include "engine/scene/attribute.h"

namespace velmor {
namespace {

constexpr std::string_view kContentSheet = "Theme/Theme.xml";
constexpr std::string_view kReading = "Reading the theme";

}  // namespace

void Theme::AddSheet(std::string file, std::string_view xml) {
  RunGuarded(kReading, [&] {
    Markup sheet = Markup::Parse(std::move(file), xml);
    // The inner guard confines a failure to one definition; the outer one covers a sheet that
    // cannot be parsed.
    for (Markup& definition : sheet.Children) RunGuarded(kReading, [&] { Define(std::move(definition)); });
  });
}

void Theme::Define(Markup definition) {
  if (definition.Name == "Import") {
    const std::string file = std::string(definition.Require("sheet")) + ".xml";
    const auto xml = _assets.Read(file);
    if (!xml) definition.Where.Fail("there is no sheet " + file);
    // Recorded before it is read, so sheets that import each other come to an end.
    if (_imported.insert(file).second) AddSheet(file, *xml);
    return;
  }

  // A copy, since the next line erases the attribute it comes from.
  const std::string name(definition.Require("name"));
  std::erase_if(definition.Attributes, [](const Setting& setting) { return setting.Name == "name"; });
  if (definition.Name == "Color") {
    try {
      _colors[name] = ParseAttribute<Color>(definition.Require("value"));
    } catch (const std::invalid_argument& error) {
      definition.Where.Fail(error.what());
    }
  } else if (definition.Name == "Style") {
    _styles[name] = std::move(definition);
  } else if (definition.Name == "Widget") {
    _widgets[name] = std::move(definition);
  } else {
    definition.Where.Fail("a sheet holds only <Import>, <Color>, <Style> and <Widget>");
  }
}

template <class T>
const T* Theme::Find(const ByName<T>& definitions, std::string_view name) {
  // The flag is set before the sheet is read, so a lookup made meanwhile does not start reading it
  // again.
  if (!std::exchange(_isContentRead, true)) {
    if (const auto xml = _assets.Read(kContentSheet)) AddSheet(std::string(kContentSheet), *xml);
  }
  const auto found = definitions.find(name);
  return found == definitions.end() ? nullptr : &found->second;
}

std::optional<Color> Theme::FindColor(std::string_view name) {
  const Color* color = Find(_colors, name);
  return color ? std::optional(*color) : std::nullopt;
}

Color Theme::GetColor(std::string_view name) {
  const auto color = FindColor(name);
  if (!color) throw ContentError("The theme has no colour " + std::string(name));
  return *color;
}

const Markup* Theme::FindStyle(std::string_view name) { return Find(_styles, name); }

const Markup* Theme::FindWidget(std::string_view name) { return Find(_widgets, name); }

}  // namespace velmor

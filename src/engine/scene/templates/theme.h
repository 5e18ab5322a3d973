// What all templates share: named colours, styles (bundles of attributes) and widgets (elements that stand for a small
// tree of nodes). The content's "Theme/Theme.xml" is read at first use and may import further sheets. A later
// definition replaces an earlier one, so the content can restyle the engine's own widgets.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/math/color.h"
#include "core/service.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/templates/markup.h"

namespace velmor {

class Theme {
 public:
  explicit Theme(AssetSource& assets) : _assets(assets) {}

  // A broken definition is logged and left out; the others still count.
  void AddSheet(std::string file, std::string_view xml);

  std::optional<Color> FindColor(std::string_view name);
  // For the few colours that code has to choose at run time. Throws for an unknown name.
  Color GetColor(std::string_view name);
  const Markup* FindStyle(std::string_view name);
  const Markup* FindWidget(std::string_view name);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  template <class T>
  const T* Find(const ByName<T>& definitions, std::string_view name);
  void Define(Markup definition);

  AssetSource& _assets;
  bool _isContentRead = false;
  std::set<std::string> _imported;
  ByName<Color> _colors;
  ByName<Markup> _styles;
  ByName<Markup> _widgets;
};

namespace G {
inline velmor::Theme& Theme() { return Installed<velmor::Theme>::Get(); }
}  // namespace G

}  // namespace velmor

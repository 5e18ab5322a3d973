// Switches the language of the interface, of the tables' texts and of the font that every text is drawn in. Every
// start-up does it twice: first with the strings that are built in, and again from the bundles once the tables are
// there. A language's font is the family its row names; the engine's other families fill in for what that one lacks.
#pragma once

#include <optional>
#include <string>

#include "core/events/signal.h"
#include "core/locale/language_code.h"
#include "core/service.h"
#include "engine/scene/component.h"

namespace velmor {

class LocalizationManager : public Referable {
 public:
  Signal<> OnLanguageChanged;

  LocalizationManager();

  // `None` until the first switch.
  LanguageCode CurrentLanguageCode() const { return _language; }

  // The built-in strings alone. Does nothing for the current language.
  void SetLanguageForNlsString(LanguageCode code);
  // The bundle's strings, and the texts of every loaded table.
  void SetLanguage(LanguageCode code, bool forceReloadNls);
  // Draws every text in the font of the language's row. A language without a row, or a row that names a font there is
  // none of, leaves the font as it is.
  void ReloadLocalizationFonts(LanguageCode code);
  // The family of the last font that was loaded; none before the first.
  const std::optional<std::string>& GetFont() const { return _font; }

 private:
  void TranslateTables() const;
  void Activate() const;

  LanguageCode _language = LanguageCode::None;
  std::optional<std::string> _font;
};

// For a label that stays on the screen while the language changes. It takes the label's text as the key, so write
// `<Label with="Localization" rawText="Key"/>`.
class Localization : public Component {
 public:
  VELMOR_COMPONENT(Localization, Component, ChangeToUpperCase)

  bool ChangeToUpperCase = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh() const;

  std::string _key;
};

namespace G {
inline LocalizationManager& Localization() { return Installed<LocalizationManager>::Get(); }
}  // namespace G

}  // namespace velmor

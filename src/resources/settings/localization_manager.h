// Switches the language of the interface and of the tables' texts. Every start-up does it twice: first with the strings
// that are built in, and again from the bundles once the tables are there. One font serves all languages.
#pragma once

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

 private:
  void TranslateTables() const;
  void Activate() const;

  LanguageCode _language = LanguageCode::None;
};

// For a label that stays on the screen while the language changes. It takes the label's text as the key, so write
// `<Label with="Localization" rawText="Key"/>`.
class Localization : public Component {
 public:
  VELMOR_COMPONENT(Localization, Component, ChangeToUpperCase)

  bool ChangeToUpperCase = false;

 private:
  void OnCreate() override;
  void Refresh() const;

  std::string _key;
};

namespace G {
inline LocalizationManager& Localization() { return Installed<LocalizationManager>::Get(); }
}  // namespace G

}  // namespace velmor

/*
 * Loads the texts of a language and tells the labels to read them again. A switch stores the
 * language first, because the table pass and the final announcement both read it from the manager;
 * strings and font follow, and the signal comes last, so a listener that looks up a key finds the
 * new strings. Tables that are patched later are translated through the game data's signal. Each
 * `Localization` label keeps its first text as the key and looks it up again at every signal.
 */
#include "resources/settings/localization_manager.h"

#include "core/locale/nls.h"
#include "core/log.h"
#include "core/records/reflection.h"
#include "core/text/strings.h"
#include "core/text/utf.h"
#include "data/game_data.h"
#include "data/rows/localization_info.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/label.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/constants.h"
#include "resources/data_files.h"

namespace velmor {
namespace {

constexpr Logger kLog("LocalizationManager");
constexpr std::string_view kUiStrings = "NlsString";

std::string FileName(std::string_view subject, LanguageCode language) {
  return fmt::format("{}@{}.txt", subject, LocalizationInfo::GetKeyCode(language));
}

std::optional<std::string> ReadBundled(const std::string& file) {
  return G::AssetBundleManager().TryLoadAsset(Constant::Asset::BundleName::Localization, file);
}

// "<table>.<id>.<field>", the source text and the translation, with tabs between them.
void TranslateRow(std::string_view line, const ITessary<int>& table, std::string_view tableName,
                  std::string_view file) {
  // The line `Unit.12.Name`, `old`, `new` puts `new` into the field `Name` of row 12. The table is
  // the one that the caller passes; the first part of the path is not compared with it.
  const auto columns = Split(line, '\t');
  // An empty translation leaves the field as it is. Blank lines end here too, having too few
  // columns.
  if (columns.size() < 3 || columns[2].empty()) return;

  const auto path = Split(columns[0], '.');
  const std::optional<int> id = path.size() >= 3 ? ParseNumber<int>(path[1]) : std::nullopt;
  // `TranslateTables` catches this for each line, so a bad line is logged and the next ones are
  // still read.
  if (!id) throw std::invalid_argument("The path does not name a row and a field.");

  const ValueRef row = table.TryGetValue(*id);
  if (!row) return kLog.Warn("{0}: {1} is not exist in dataTable {2}.", file, *id, tableName);
  SetFromText(GetField(row, path[2]), TranslationTable::UnescapeString(columns[2]));
}

}  // namespace

LocalizationManager::LocalizationManager() {
  G::GameData().TablesPatched.Add(this, &LocalizationManager::TranslateTables);
}

void LocalizationManager::SetLanguageForNlsString(LanguageCode code) {
  if (std::exchange(_language, code) == code) return;
  if (!Nls::ContainsLanguage(code)) {
    const std::string file = Constant::Asset::ResourcesLocalizationPath + FileName(kUiStrings, code);
    if (const auto text = DataFiles::LoadFileFromResources(file)) Nls::LoadTableFromText(code, *text, true);
  }
  ReloadLocalizationFonts(code);
  Activate();
}

void LocalizationManager::SetLanguage(LanguageCode code, bool forceReloadNls) {
  // The exchange stores the code and compares the old one. If `SetLanguageForNlsString` has
  // already chosen this language, only `forceReloadNls` gets past here.
  if (std::exchange(_language, code) == code && !forceReloadNls) return;
  TranslateTables();
  if (forceReloadNls || !Nls::ContainsLanguage(code)) {
    if (const auto text = ReadBundled(FileName(kUiStrings, code))) Nls::LoadTableFromText(code, *text, forceReloadNls);
  }
  ReloadLocalizationFonts(code);
  Activate();
}

void LocalizationManager::ReloadLocalizationFonts(LanguageCode code) {
  const LocalizationInfo* row = LocalizationInfo::GetLocalizationInfo(code);
  auto* canvases = Installed<CanvasSystem>::Find();
  if (!row || !canvases) return;
  if (!canvases->Fonts.SetFamily(row->Font)) {
    return kLog.Error("There is no font {0} for {1}; the texts keep theirs.", row->Font, EnumName(code));
  }
  _font = row->Font;
}

void LocalizationManager::TranslateTables() const {
  for (const auto& [name, table] : G::GameData().DataTables()) {
    const std::string file = FileName(name, _language);
    // A table without a file gives an empty text and keeps its own texts.
    const std::string text = ReadBundled(file).value_or("");
    for (const std::string_view line : SplitAny(WithoutByteOrderMark(text), "\r\n")) {
      try {
        TranslateRow(line, *table, name, file);
      } catch (const std::exception& error) {
        kLog.Error("Language text parsing Exception : {0}\n{1}", line, error.what());
      }
    }
  }
}

void LocalizationManager::Activate() const {
  // This comes before the signal because `Refresh` looks its key up in `Nls`.
  Nls::SetLanguage(_language);
  OnLanguageChanged();
}

// The key must be taken before the first `Refresh`, which overwrites the label's text.
void Localization::OnCreate() { _key = GetNode().Require<Label>().Text; }

// A label that is switched off hears nothing, and catches up when it comes back.
void Localization::OnEnable() {
  if (auto* manager = Installed<LocalizationManager>::Find())
    manager->OnLanguageChanged.Add(this, &Localization::Refresh);
  Refresh();
}

void Localization::OnDisable() {
  if (auto* manager = Installed<LocalizationManager>::Find()) manager->OnLanguageChanged.Remove(this);
}

void Localization::Refresh() const {
  const std::string text = Nls::Str(_key);
  GetNode().Require<Label>().Text = ChangeToUpperCase ? ToUpper(text) : text;
}

}  // namespace velmor

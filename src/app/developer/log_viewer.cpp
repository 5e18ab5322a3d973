/*
 * On each frame that brings log entries, turns every entry into one short line and rewrites the
 * label from the last ten.
 */
#include "app/developer/log_viewer.h"

#include <fmt/format.h>

#include "core/logging/log_memory_storage.h"
#include "core/text/strings.h"
#include "core/text/utf.h"
#include "engine/canvas/graphics/label.h"
#include "net/config/build_setting.h"
#include "resources/settings/application_config.h"

namespace velmor {
namespace {

constexpr size_t kLineCount = 10;
constexpr int kLineLength = 130;

}  // namespace

bool LogViewer::IsInBuild() { return BuildSetting::IsDevTarget(); }

void LogViewer::OnCreate() {
  GetNode().KeepAcrossScenes();
  G::Config().LogViewerApplied.Add(this, &LogViewer::SetActive);
}

void LogViewer::OnFrame() {
  const auto logs = LogMemoryStorage::Instance().GetLogs(_lastLogId);
  if (logs.empty()) return;
  for (const auto& log : logs) {
    // Tags are stripped before the cut, so they use up none of the 130 units. Newlines become
    // spaces, so that one entry stays one line.
    _recent.emplace_back(Utf16Prefix(ReplaceAll(Console::StripTags(log.Condition), "\n", " "), kLineLength));
    if (_recent.size() > kLineCount) _recent.pop_front();
  }
  Lines->Text = fmt::to_string(fmt::join(_recent, "\n"));
}

}  // namespace velmor

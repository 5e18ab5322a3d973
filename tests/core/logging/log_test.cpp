/*
 * Checks the path of a log line from the logger to listeners, to the history in memory and to a
 * file. The history is read through a position that the caller keeps, so several readers can each
 * follow it at their own pace.
 */
#include "core/log.h"

#include <gmock/gmock.h>

#include "core/logging/debug.h"
#include "core/logging/file_logger.h"
#include "core/logging/log_memory_storage.h"
#include "support/core/log_capture.h"
#include "support/core/temp_folder.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr Logger kLog("G");

// GetLogs moves baseLogId past what it returned, so calling again with the same variable gives
// only newer lines.
std::vector<std::string> ReadOn(const LogMemoryStorage& history, int& baseLogId) {
  std::vector<std::string> lines;
  for (const auto& entry : history.GetLogs(baseLogId)) lines.push_back(entry.Condition);
  return lines;
}

TEST(Logger, WritesTaggedLinesFromInfoUp) {
  ExpectError("[G] (Error) [Game][Load() : ]");
  ExpectError("[Game][Load() : missing] id 7");
  LogMemoryStorage history;
  history.Install();

  kLog.Debug("dropped");
  Debug::Log("dropped");
  kLog.Info("{} cards", 3);
  kLog.Write(LogLevel::Warn, "retrying", std::runtime_error("timed out"));
  kLog.GameError("Load", "");
  kLog.GameErrorFormat("Load", "missing", "id {}", 7);
  Debug::LogFormat("dropped {}", 1);
  Debug::LogWarningFormat("{} retries left", 2);

  int base = 0;
  // Lines at debug level, through kLog and through Debug, are missing. An exception's message goes
  // on a line of its own, and Debug's warnings carry no tag.
  EXPECT_THAT(ReadOn(history, base),
              ElementsAre("[<b>G</b>] <color=white>(Info)</color> 3 cards",
                          "[<b>G</b>] <color=orange>(Warn)</color> retrying\ntimed out",
                          "[<b>G</b>] <color=red>(Error)</color> [Game][Load() : ]",
                          "[<b>G</b>] <color=red>(Error)</color> [Game][Load() : missing] id 7", "2 retries left"));
}

TEST(LogListener, MayLogAndRemoveListenersFromInside) {
  const LogCapture log;
  // An optional lets the first listener destroy the second from inside its own call. The first is
  // registered earlier, so the second is gone before its turn comes.
  std::optional<LogListener> second;
  const LogListener first([&](const LogMessage&) {
    second.reset();
    kLog.Info("echo");
  });
  second.emplace([](const LogMessage&) { ADD_FAILURE() << "A removed listener was called."; });

  kLog.Info("once");
  // The line logged inside the listener is not handed to that listener again, or the echo would
  // repeat without end.
  EXPECT_EQ(log.Count("echo"), 1);
}

TEST(LogMemoryStorage, HandsOutEachKeptLineOnce) {
  LogMemoryStorage history(2);
  Debug::LogWarning("before");
  history.Install();
  // Installing twice must not store lines twice; otherwise the two places would not hold "4" and
  // "5".
  history.Install();
  for (const char* line : {"1", "2", "3", "4", "5"}) Debug::LogWarning(line);

  int base = 0;
  EXPECT_THAT(ReadOn(history, base), ElementsAre("4", "5"));
  // The position counts all lines since the installation, not just the two that are kept.
  EXPECT_EQ(base, 5);
  EXPECT_THAT(ReadOn(history, base), ElementsAre());

  // A lower limit trims with the next line.
  history.SetMaxLogCount(1);
  EXPECT_EQ(history.MaxLogCount(), 1);
  Debug::LogWarning("6");
  history.Uninstall();
  Debug::LogWarning("after");
  int fromStart = 0;
  // A reader starting at 0 gets what is left and no error for the lines already dropped.
  EXPECT_THAT(ReadOn(history, fromStart), ElementsAre("6"));
  EXPECT_THAT(ReadOn(history, base), ElementsAre("6"));
  EXPECT_GT(LogMemoryStorage::Instance().MaxLogCount(), 0);
}

TEST(FileLogger, CreatesThenAppends) {
  const TempFolder folder;
  FileLogger(folder / "logs", "load.csv").WriteLine("a,1");
  // Each logger is a temporary that is gone at the end of its statement, so the second one has to
  // open the existing file and add to it.
  FileLogger(folder / "logs", "load.csv").WriteLine("b,2");
  EXPECT_EQ(ReadFileText(folder / "logs/load.csv"), "a,1\nb,2\n");
}

}  // namespace
}  // namespace velmor

/*
 * Follows an error line from Report() to the posted form: the line is cleaned and typed, and
 * context and recent log lines are added. Without ServeReports() the posts find no answer, and the
 * reports are then kept in the preferences under the keys that SavedCount() looks for.
 * ReportSaved() and ReportCrash() send what an earlier run left behind.
 */
#include <gmock/gmock.h>

#include "core/guard.h"
#include "core/log.h"
#include "core/logging/log_memory_storage.h"
#include "engine/system/preferences.h"
#include "platform/reports/client_error_reporter.h"
#include "support/core/log_capture.h"
#include "support/platform/platform_test.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using testing::Not;

class ErrorReportTest : public PlatformTest {
 protected:
  static ClientErrorReporter& Reporter() { return G::ClientErrorReporter(); }
  void ServeReports() { Web.Serve(std::string(kReportUrl) + "/clienterror", "ok"); }
  static int SavedCount() {
    return static_cast<int>(std::ranges::count_if(std::array{"Error_1", "Error_2", "Error_3", "Error_4", "Error_5"},
                                                  [](const char* key) { return G::Preferences().HasKey(key); }));
  }
};

TEST_F(ErrorReportTest, PostsTheCleanedLineWithTheNewestWholeLinesOfTheLog) {
  LogMemoryStorage::Instance().Install();
  // The log storage is shared by the whole process, so it is uninstalled even when the test ends
  // early.
  const ScopeExit uninstall([] { LogMemoryStorage::Instance().Uninstall(); });
  for (const char letter : {'a', 'b', 'c'}) Logger("Test").Info("{}", std::string(1500, letter));
  ServeReports();
  Reporter().SetContext("Shop");
  Reporter().Report("[Game]one[Game]two", "stack");
  Step(3);

  const std::string& form = Web.Requests.at(0).Body;
  EXPECT_THAT(form, testing::StartsWith("Uid=0&"));
  EXPECT_THAT(form, HasSubstr("&ErrorType=Game&Log=onetwo&Stack=stack&Context=Shop&LogHistory="));
  // Three lines of 1500 letters are too much for the history. The oldest is left out whole, not
  // cut, and the other two keep their order.
  EXPECT_THAT(form, Not(HasSubstr("aaa")));
  EXPECT_LT(form.find(std::string(1500, 'b')), form.find(std::string(1500, 'c')));
  EXPECT_EQ(SavedCount(), 0);
}

TEST_F(ErrorReportTest, OnlyTheGamesOwnLinesLoseTheirMark) {
  ServeReports();
  // The mark counts only at the start of the line. In the second case it stands at the end, so the
  // text stays complete and the type is System. An empty line is still posted, with the type None.
  const std::pair<std::string, std::string> kCases[] = {
      {"[Game][<b>G</b>] <color=red>(Error)</color> lost", "ErrorType=Game&Log=lost&"},
      {"Engine saw [Game]", "ErrorType=System&Log=Engine%20saw%20%5BGame%5D&"},
      {"", "ErrorType=None&Log=&"}};
  for (const auto& [line, _] : kCases) Reporter().Report(line, "");
  Step(3);
  ASSERT_EQ(Web.Requests.size(), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i) EXPECT_THAT(Web.Requests[i].Body, HasSubstr(kCases[i].second));
}

TEST_F(ErrorReportTest, KeepsFourUnsentReportsForLaterAndDropsADamagedOne) {
  for (int i = 0; i < 5; ++i) Reporter().Report("line" + std::to_string(i), "");
  Step(3);
  // Five reports fail to go out, but only four are kept.
  EXPECT_EQ(SavedCount(), 4);

  G::Preferences().SetString("Error_2", "{");
  ExpectError("ClientErrorReporter.ReportSaved got exception.");
  Phone.Crashes.Reports = {"segfault"};
  Web.Requests.clear();
  ServeReports();
  Reporter().ReportSaved();
  Reporter().ReportCrash();
  Step(3);
  // Four were saved and one is damaged, which leaves three, and the crash makes four. That line2
  // is the second to go shows that the damaged report was skipped without stopping the rest.
  ASSERT_EQ(Web.Requests.size(), 4u);
  EXPECT_THAT(Web.Requests[1].Body, HasSubstr("ErrorType=System&Log=line2&"));
  EXPECT_THAT(Web.Requests[3].Body, HasSubstr("LogHistory=segfault&"));
  EXPECT_EQ(SavedCount(), 0);
}

}  // namespace
}  // namespace velmor

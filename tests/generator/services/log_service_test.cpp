/*
 * Tests LogService, which writes time-stamped rows to a log file in a folder, shows lines to the
 * host as status text and yields to the host for each line shown. A fixed clock makes the file
 * name and the stamps the same on every run, and a recording host keeps the statuses and counts
 * the yields. A parameter table maps the detail, logging and per-line flags to whether a line
 * reaches the file and the status. Other tests show that opening empties an earlier file of the
 * same name, that the file exists even with logging off, and that an unwritable folder leaves the
 * log closed.
 */
#include "log_service.h"

#include <gtest/gtest.h>

#include "fixed_clock.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace vendrel {
namespace {

class LogServiceTest : public ::testing::Test {
 protected:
  // Reads the file the service is expected to open under the fixed clock.
  std::string LogText() { return testing::ReadFile(folder / "quillalog 6-5-7.log"); }

  testing::TempFolder folder;
  testing::RecordingHost host;
  testing::FixedClock clock;
  // Declared after host, clock and folder, because members are built in declaration order and the
  // service takes all three when it is built.
  LogService log{host, clock, folder.Path()};
};

TEST_F(LogServiceTest, FirstLineOpensTheNamedFile) {
  log.Log("Ready...");
  EXPECT_EQ(log.FilePath(), folder / "quillalog 6-5-7.log");
  // The first logged line is preceded by the file's header row, and both carry the same stamp.
  EXPECT_EQ(LogText(), "[05:07:09] Vendrel Log File\r\n[05:07:09] Ready...\r\n");
  EXPECT_EQ(host.statuses, std::vector<std::string>{"Ready..."});
  // One shown line gives one status and one yield.
  EXPECT_EQ(host.yields, 1);
}

// The first five flags are inputs, and inFile and shown are the expected results.
struct LogRuleCase {
  const char* name;
  bool detailed, logEnabled, slow, onlyLogFile, notCompiling;
  bool inFile, shown;
};

class LogRules : public LogServiceTest, public ::testing::WithParamInterface<LogRuleCase> {};

TEST_P(LogRules, DecideWhereALineGoes) {
  const LogRuleCase& rule = GetParam();
  log.SetDetailedStatus(rule.detailed);
  log.SetLogEnabled(rule.logEnabled);
  log.Log("line", rule.slow, rule.onlyLogFile, rule.notCompiling);
  // Searches for the row after a stamp, so the header row alone does not count.
  EXPECT_EQ(LogText().find("] line\r\n") != std::string::npos, rule.inFile);
  EXPECT_EQ(!host.statuses.empty(), rule.shown);
  EXPECT_EQ(host.yields, rule.shown ? 1 : 0);
}

// From the table: a slow line needs detailed status, notCompiling writes to the file even with
// logging off, and onlyLogFile keeps the line out of the status. Each case's name field becomes
// its test name.
INSTANTIATE_TEST_SUITE_P(
    Flags, LogRules,
    ::testing::Values(
        LogRuleCase{"Plain", false, true, false, false, false, true, true},
        LogRuleCase{"SlowWithoutDetailDropped", false, true, true, false, false, false, false},
        LogRuleCase{"SlowWithDetail", true, true, true, false, false, true, true},
        LogRuleCase{"LogFileUnticked", false, false, false, false, false, false, true},
        LogRuleCase{"NotCompilingOverridesUnticked", false, false, false, false, true, true, true},
        LogRuleCase{"OnlyLogFileNotShown", false, true, false, true, false, true, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LogServiceTest, ALaterLogOfTheSameMinuteLeavesNothingOfTheEarlierOne) {
  // The earlier content is far longer than the new rows, so the file must have been truncated, not
  // written over from its start.
  testing::WriteFile(folder / "quillalog 6-5-7.log", std::string(5000, 'x') + "\r\n");
  log.Log("Ready...");
  log.Close();
  EXPECT_EQ(LogText(), "[05:07:09] Vendrel Log File\r\n[05:07:09] Ready...\r\n");

  // With logging off nothing is written, and the earlier log still goes.
  testing::WriteFile(folder / "quillalog 6-5-7.log", "an earlier log\r\n");
  {
    // Closes when the inner scope ends, so the file is read only after this service has finished
    // with it.
    LogService quiet{host, clock, folder.Path()};
    quiet.SetLogEnabled(false);
    quiet.Log("hidden");
  }
  // With logging off, opening still emptied the earlier log.
  EXPECT_EQ(LogText(), "");
}

TEST_F(LogServiceTest, FileIsCreatedEvenWhenLoggingIsOff) {
  log.SetLogEnabled(false);
  log.Log("hidden");
  EXPECT_TRUE(std::filesystem::exists(folder / "quillalog 6-5-7.log"));
  EXPECT_EQ(LogText(), "") << "even its first line follows the box";
}

TEST(LogService, UnwritableFolderMakesLogQuiet) {
  testing::RecordingHost host;
  testing::FixedClock clock;
  // The folder cannot exist, so opening the file fails.
  LogService log(host, clock, "/nonexistent/folder");
  log.Log("text");
  EXPECT_FALSE(log.IsOpen());
  EXPECT_TRUE(host.statuses.empty());
  // Nothing is shown, yet the line still counts one yield.
  EXPECT_EQ(host.yields, 1);
}

}  // namespace
}  // namespace vendrel

// Only the command a command line names is set up whole: each must still show its own
// options when named, and the list of commands must still show every one.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"

namespace vendrel {
namespace {

struct CommandOption {
  std::string command, option;
};

TEST(CommandHelp, EachNamedCommandShowsItsOptionsAndTheListShowsEveryCommand) {
  const std::string cli = std::string("'") + VENDREL_CLI + "'";
  const testing::CommandRun list = testing::RunCommand(cli + " --help");
  ASSERT_EQ(list.status, 0);
  for (const CommandOption& c : {CommandOption{"check", "LEVEL"}, CommandOption{"compile", "--launch"},
                                 CommandOption{"deploy", "--comment"}, CommandOption{"generate", "--seed"},
                                 CommandOption{"batch", "--count"}, CommandOption{"mazes", "--end-kind"},
                                 CommandOption{"preview", "PICTURE"}, CommandOption{"rooms", "--genre"}}) {
    EXPECT_NE(list.output.find("\n  " + c.command + " "), std::string::npos) << c.command;
    const testing::CommandRun help = testing::RunCommand(cli + " " + c.command + " --help");
    EXPECT_EQ(help.status, 0) << c.command;
    EXPECT_NE(help.output.find(c.option), std::string::npos) << c.command << ":\n" << help.output;
  }
}

}  // namespace
}  // namespace vendrel

#pragma once

#include <CLI/CLI.hpp>
#include <string_view>

namespace vendrel::cli {

// Registers every subcommand; a subcommand that runs stores its exit status. `named` is
// the command the command line names (its first argument): only that one is set up with
// its options and its work, the others are listed for the help, since setting them all up
// cost a generation a few percent of its time.
void AddCommands(CLI::App& app, int& exitStatus, std::string_view named);

// Whether `command` is the one named, and so to be set up whole.
bool IsNamedCommand(const CLI::App& command, std::string_view named);

}  // namespace vendrel::cli

#pragma once

#include <CLI/CLI.hpp>
#include <string_view>

namespace vendrel::cli {

// `mazes`: Make100Maps on the command line.
void AddMazesCommand(CLI::App& app, int& exitStatus, std::string_view named);

}  // namespace vendrel::cli

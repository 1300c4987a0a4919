#pragma once

#include <CLI/CLI.hpp>
#include <string_view>

namespace vendrel::cli {

// "compile": the map compile tools on a level file, the level moved into the game, and on
// request the game started on it.
void AddCompileCommand(CLI::App& app, int& exitStatus, std::string_view named);

}  // namespace vendrel::cli

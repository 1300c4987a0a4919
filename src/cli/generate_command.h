#pragma once

#include <CLI/CLI.hpp>
#include <string_view>

namespace vendrel::cli {

// "generate": one generation run from the room library to the level file, every
// setting of the windows a flag.
void AddGenerateCommand(CLI::App& app, int& exitStatus, std::string_view named);

}  // namespace vendrel::cli

#pragma once

#include <CLI/CLI.hpp>
#include <string_view>

namespace vendrel::cli {

// "preview": a picture of a level file or of one room.
void AddPreviewCommand(CLI::App& app, int& exitStatus, std::string_view named);

}  // namespace vendrel::cli

#pragma once

#include <CLI/CLI.hpp>
#include <string_view>

namespace vendrel::cli {

// "batch": many generations in one go, with every flag of generate, and a report of how
// the generator behaved over them.
void AddBatchCommand(CLI::App& app, int& exitStatus, std::string_view named);

}  // namespace vendrel::cli

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "categorize.h"
#include "clock.h"
#include "compile_main.h"
#include "log_service.h"
#include "quiet_host.h"

namespace vendrel {

// A fresh program folder in the temporary folder, with the bundled rooms and the spawn data.
inline std::filesystem::path BundledBenchFolder(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::copy(VENDREL_BUNDLED_ROOMS, RoomsFolder(folder));
  for (const char* data : {"itemdata.ini", "gundata.ini", "npcdata.ini"}) {
    std::filesystem::copy_file(std::filesystem::path(VENDREL_SPAWN_DATA) / data, folder / data);
  }
  return folder;
}

// What the command line sets up for its runs in `folder`. The command makes one run; the
// window and `batch` make many with the same objects, and a later run finds what an
// earlier one kept.
class BundledProgram {
 public:
  explicit BundledProgram(const std::filesystem::path& folder)
      : folder_(folder), log_(host_, clock_, folder), engine_{host_, clock_, random_, log_, folder} {}

  // One generation run, restarts included.
  RunOutcome Run(int size, long long seed, int& restarts) {
    RunOptions options;
    options.mapSize = size;
    options.seedMode = SeedMode::Custom;
    options.customSeedText = std::to_string(seed);
    ApplySeed(options, random_);
    // The window scans the library when it starts and when asked to, `batch` once for all
    // its levels: later runs use the table the first one scanned.
    if (!rooms_) rooms_ = Categorize(engine_, RoomsFolder(folder_));
    RunOutcome outcome;
    do {
      outcome = run_.CompileMain({options, *rooms_, folder_, DefaultLevelPaths(folder_)});
    } while (outcome.end == RunEnd::RestartRequested && ++restarts < 100);
    return outcome;
  }

 private:
  std::filesystem::path folder_;
  QuietHost host_;
  SystemClock clock_;
  RandomSource random_{clock_};
  LogService log_;
  const Engine engine_;
  GenerationRun run_{engine_};
  std::optional<RoomTable> rooms_;
};

// One generation run in `folder` as the command line does it, restarts included.
inline RunOutcome RunBundled(const std::filesystem::path& folder, int size, long long seed, int& restarts) {
  return BundledProgram(folder).Run(size, seed, restarts);
}

}  // namespace vendrel

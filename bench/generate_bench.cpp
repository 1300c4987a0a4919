// The whole generation run (the room library scan, where the program makes one, to
// level1.vmf written) on the bundled room library at sizes 5, 20 and 35, beside its floor
// (level_floor.h).
#include "bench_timing.h"
#include "bundled_run.h"
#include "large_heap_pages.h"
#include "level_floor.h"
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vendrel;

struct RunFigures {
  double seconds = 0, cpuSeconds = 0;
  double floorSeconds = 0, floorCpuSeconds = 0;
  std::uintmax_t levelBytes = 0;
  int restarts = 0;
};

// One run in `program`, restarts included, then its floor.
RunFigures OneRun(const std::filesystem::path& folder, BundledProgram& program, int size,
                  long long seed) {
  RunFigures figures;
  const BenchWatch runWatch;
  const RunOutcome outcome = program.Run(size, seed, figures.restarts);
  figures.seconds = runWatch.Wall();
  figures.cpuSeconds = runWatch.Cpu();
  figures.levelBytes = std::filesystem::file_size(outcome.levelFile);

  const BenchWatch::Times floor =
      LevelFloor(outcome.rooms, figures.levelBytes, folder / "floor.vmf");
  figures.floorSeconds = floor.wall;
  figures.floorCpuSeconds = floor.cpu;
  return figures;
}

constexpr int kRuns = 30;

// Medians of kRuns runs of each size: each in a program of its own as the command line
// makes it, or all in one program as the window and `batch` make them.
void PrintTable(const std::filesystem::path& folder, bool oneProgram) {
  std::printf("%s\n", oneProgram ? "all runs of a size in one program, as in the window and batch"
                                  : "each run in a program of its own, as the command line runs it");
  std::printf("size  run wall  run cpu  worst wall  floor wall  floor cpu  wall ratio  cpu ratio"
              "  level KB  restarts\n");
  for (const int size : {5, 20, 35}) {
    std::vector<double> wall, cpu, floorWall, floorCpu;
    std::uintmax_t bytes = 0;
    int restarts = 0;
    std::optional<BundledProgram> program;
    for (int i = 0; i < kRuns; ++i) {
      if (!oneProgram || !program) program.emplace(folder);
      const RunFigures figures = OneRun(folder, *program, size, 1000 + i);
      wall.push_back(figures.seconds);
      cpu.push_back(figures.cpuSeconds);
      floorWall.push_back(figures.floorSeconds);
      floorCpu.push_back(figures.floorCpuSeconds);
      bytes += figures.levelBytes;
      restarts += figures.restarts;
    }
    std::printf("%4d  %8.2f  %7.2f  %10.2f  %10.2f  %9.2f  %10.1f  %9.1f  %8ju  %8d\n", size,
                Median(wall) * 1e3, Median(cpu) * 1e3,
                *std::max_element(wall.begin(), wall.end()) * 1e3, Median(floorWall) * 1e3,
                Median(floorCpu) * 1e3, Median(wall) / Median(floorWall),
                Median(cpu) / Median(floorCpu), bytes / kRuns / 1024, restarts);
  }
}

}  // namespace

int main() {
  // The heap as both programs keep it.
  UseLargeHeapPages();
  const auto folder = BundledBenchFolder("vendrel-generate-bench");

  std::printf("medians of %d runs a size, milliseconds; cpu = processor time of the process\n",
              kRuns);
  PrintTable(folder, false);
  PrintTable(folder, true);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory (maxrss): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  std::filesystem::remove_all(folder);
  return 0;
}

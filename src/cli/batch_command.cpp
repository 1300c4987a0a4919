/*
 * Adds the batch subcommand and runs it: options are checked, the room library is scanned once,
 * and count generations with consecutive seeds run across jobs threads, each writing its own slot
 * of a records vector. The records are summarized into a text report on stdout and, when asked, a
 * JSON file. Threads take indexes from one atomic counter, so slot i always holds seed firstSeed +
 * i whatever the number of jobs. Bad options or a too-long last seed exit 2; a failed generation,
 * write or exception exits 1.
 */
#include "batch_command.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "batch_generation.h"
#include "batch_report.h"
#include "categorize.h"
#include "cli_commands.h"
#include "clock.h"
#include "coverage_warnings.h"
#include "generate_flags.h"
#include "left_out_warnings.h"
#include "log_service.h"
#include "map_error.h"
#include "random_source.h"
#include "terminal_host.h"
#include "writing_folder.h"

namespace vendrel::cli {
namespace {

// Generate's flags plus count, jobs, the keep folder and the JSON path; the defaults of 10 and 1
// hold when those flags are absent.
struct BatchRequest : GenerateRequest {
  int count = 10;
  int jobs = 1;
  std::string keep;
  std::string json;
};

// The first seed when --seed is not given.
constexpr long long kDefaultFirstSeed = 1;

// The bar on stderr, redrawn as generations finish, only where someone watches.
class ProgressBar {
 public:
  // The bar is drawn only when stderr is a terminal; done_ is still counted otherwise.
  explicit ProgressBar(int total) : total_(total), shown_(isatty(STDERR_FILENO) != 0) {}
  void Finished() {
    // Every job thread calls Finished, so the count and the redraw share one lock.
    const std::lock_guard lock(mutex_);
    ++done_;
    if (!shown_) return;
    constexpr int kWidth = 40;
    // With 7 of 10 done, 7 * 40 / 10 gives 28 marks and 12 spaces; the newline comes only with the
    // last.
    const int filled = done_ * kWidth / total_;
    std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << done_ << "/"
              << total_ << (done_ == total_ ? "\n" : "") << std::flush;
  }

 private:
  std::mutex mutex_;
  int total_;
  int done_ = 0;
  bool shown_;
};

// A folder of its own for each job's level files, removed when the batch keeps none.
std::filesystem::path JobFolder(int job) {
  // The process id and job number in the name keep concurrent batches and their jobs out of each
  // other's folders.
  return std::filesystem::temp_directory_path() /
         ("vendrel-batch-" + std::to_string(getpid()) + "-" + std::to_string(job));
}

std::vector<GenerationRecord> RunAll(const BatchSetup& setup, const BatchRequest& request,
                                     long long firstSeed) {
  // Sized up front so each thread writes only the slot of its own index and needs no lock for the
  // records.
  std::vector<GenerationRecord> records(static_cast<std::size_t>(request.count));
  std::atomic<int> next{0};
  ProgressBar bar(request.count);
  auto work = [&](int job) {
    const std::filesystem::path folder = JobFolder(job);
    // A folder that cannot be made fails each generation through the run's own error.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    RoomFileCache roomFiles;
    // next++ is atomic, so each index goes to exactly one job; a job stops once its index reaches
    // count.
    for (int i = next++; i < request.count; i = next++) {
      const long long seed = firstSeed + i;
      const std::filesystem::path level =
          request.keep.empty() ? folder / "level.vmf"
                               : std::filesystem::path(request.keep) / ("level-" + std::to_string(seed) + ".vmf");
      records[static_cast<std::size_t>(i)] = RunGeneration(setup, seed, level, roomFiles);
      bar.Finished();
    }
    // Kept levels live outside the job folder, so removing it loses none of them.
    std::filesystem::remove_all(folder, ignored);
  };
  std::vector<std::thread> threads;
  // Starts jobs - 1 threads and uses the calling thread as job 0, joining the others after it
  // finishes.
  for (int job = 1; job < request.jobs; ++job) threads.emplace_back(work, job);
  work(0);
  for (std::thread& thread : threads) thread.join();
  return records;
}

int Batch(BatchRequest& request) {
  if (request.seed.empty()) request.seed = std::to_string(kDefaultFirstSeed);
  if (const std::string problems = PrepareOptions(request); !problems.empty()) {
    std::cerr << "vendrel-cli batch: " << problems;
    return 2;
  }
  const long long firstSeed = std::stoll(request.seed);
  // The last seed must fit in 10 characters: a first seed of 9999999990 with count 20 ends at
  // 10000000009, 11 characters, and is refused.
  if (const std::string lastSeed = std::to_string(firstSeed + request.count - 1); lastSeed.size() > 10) {
    std::cerr << "vendrel-cli batch: the last seed " << lastSeed << " is longer than 10 characters.\n";
    return 2;
  }
  const std::optional<std::filesystem::path> writingFolder = WritingFolder();
  if (!writingFolder) return 1;
  const std::filesystem::path& programFolder = *writingFolder;
  TerminalHost host(true, true);
  SystemClock clock;
  RandomSource random(clock);
  LogService log(host, clock, programFolder);
  log.SetLogEnabled(request.options.writeLog);
  const Engine engine{host, clock, random, log, programFolder};
  try {
    if (!request.keep.empty()) std::filesystem::create_directories(request.keep);
    // Scanned once before any thread starts; every job reads this table through the setup.
    const RoomTable rooms = Categorize(engine, RoomsFolderOf(request, programFolder));
    PrintLeftOutRooms(rooms);
    WarnOfCoverageHoles(engine, rooms, request.options.genre);
    const BatchSetup setup{request.options, rooms, programFolder, DataFolderOf(request, programFolder),
                           request.maxRestarts};
    const BatchReport report = Summarize(RunAll(setup, request, firstSeed));
    std::printf("%s", ReportText(report).c_str());
    if (!request.json.empty()) {
      std::ofstream json(request.json, std::ios::binary);
      json << ReportJson(report);
      if (!json.flush()) {
        std::cerr << "vendrel-cli batch: could not write " << request.json << "\n";
        return 1;
      }
    }
    // Exits 1 when any generation failed, even though the report was printed.
    return report.succeeded == report.count ? 0 : 1;
  } catch (const MapErrorExit& error) {
    std::cerr << "vendrel-cli batch: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "vendrel-cli batch: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace

void AddBatchCommand(CLI::App& app, int& exitStatus, std::string_view named) {
  auto* command = app.add_subcommand(
      "batch",
      "Generate many levels in one go, seeds counting up from --seed (default 1), and report "
      "how the generator behaved over them; no level file is kept unless --keep asks. Exits 1 "
      "when any generation failed.");
  // No options or callback are added unless IsNamedCommand holds for this command.
  if (!IsNamedCommand(*command, named)) return;
  // Shared so the callback, which outlives this function, keeps the request the options write
  // into.
  auto request = std::make_shared<BatchRequest>();
  AddGenerateFlags(*command, request);
  command->add_option("--count", request->count, "how many levels to generate")
      ->check(CLI::Range(1, 1000000))
      ->capture_default_str();
  command->add_option("--jobs", request->jobs,
                      "generations at once, each on a processor core of its own; the report is "
                      "the same for any number")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  command->add_option("--keep", request->keep, "keep every level as DIR/level-SEED.vmf");
  command->add_option("--json", request->json, "also write the report as JSON into this file");
  command->callback([request, &exitStatus] { exitStatus = Batch(*request); });
}

}  // namespace vendrel::cli

// A room file is prepared for a level or refused through MapError; a prepared room prints
// rows whose blocks balance.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "fuzz_seams.h"
#include "level_shape.h"
#include "log_service.h"
#include "map_error.h"
#include "room_preparation.h"

namespace {

std::vector<std::string> Rows(const std::filesystem::path& file) {
  std::vector<std::string> rows;
  std::ifstream in(file, std::ios::binary);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vendrel;
  // The folder is made once per process, and every input rewrites the same room file in it.
  static const auto folder = fuzz::FuzzFolder("room_preparation");
  const auto roomFile = folder / "room.rgr";
  const auto workingFile = folder / "temp.dta";
  fuzz::WriteInput(roomFile, data, size);
  // The working file from the previous input is removed so its rows cannot mix with this run's
  // rows.
  std::filesystem::remove(workingFile);

  fuzz::FuzzSeams seams;
  LogService log(seams.host, seams.clock, folder);
  log.SetLogEnabled(false);
  const Engine engine{seams.host, seams.clock, seams.random, log, folder};

  PackedItems entityLines;
  LevelWriter writer(workingFile);
  RoomFileCache roomFiles;
  RoomAssembly assembly(
      writer, entityLines, roomFiles, [](Items&, Items&, double, std::string_view, std::size_t) {}, 10, false);
  long long nextId = 2;
  ConnectorPositions connectors{};
  // The input's size picks from zero to three rotations.
  const int rotations = static_cast<int>(size % 4);
  const bool abortRequested = false;
  try {
    GetReady(engine, assembly, roomFile, Vec3{256, -512, 64}, 1.5, nextId, rotations, connectors,
             abortRequested);
  } catch (const MapErrorExit&) {
    return 0;
  }
  // The writer is closed before its file is read back.
  writer.Close();
  // The written world rows and the gathered entity rows are each checked for balanced blocks, and
  // any fault becomes a finding.
  if (const auto fault = fuzz::LevelRowsFault(Rows(workingFile)); !fault.empty()) {
    fuzz::Finding("the room's world rows: " + fault);
  }
  if (const auto fault = fuzz::LevelRowsFault(Items(entityLines.begin(), entityLines.end())); !fault.empty()) {
    fuzz::Finding("the room's entity rows: " + fault);
  }
  return 0;
}

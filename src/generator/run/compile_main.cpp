/*
 * Drives one generation run. Run checks the output paths, chooses the maze and rooms, then writes
 * the header, the rooms and the entities into a working file that replaces the level file only at
 * the end. CompileMain wraps Run in WithinMapError and clears the abort flag on every way out.
 * State stays in state_ between calls, so a restart armed after an out-of-bounds placement makes
 * the next Run skip engine_.random.StartRun.
 */
#include "compile_main.h"

#include "entity_census.h"
#include "failure_boundary.h"
#include "level_output.h"
#include "map_error.h"
#include "maze_room_choice.h"
#include "progress.h"
#include "spawn_rands.h"
#include "sun_position.h"

namespace vendrel {

LevelPaths DefaultLevelPaths(const std::filesystem::path& programFolder) {
  return {programFolder / "temp.dta", programFolder / "level1.vmf"};
}

// ownRoomFiles_ is declared before roomFiles_, so it is built first and the reference returned by
// emplace is what roomFiles_ binds to.
GenerationRun::GenerationRun(const Engine& engine)
    : engine_(engine), roomFiles_(ownRoomFiles_.emplace()) {}

GenerationRun::GenerationRun(const Engine& engine, RoomFileCache& roomFiles)
    : engine_(engine), roomFiles_(roomFiles) {}

RunOutcome GenerationRun::CompileMain(const RunInputs& inputs) {
  // The destructor runs after WithinMapError returns or throws, so the abort flag is cleared on
  // every exit.
  struct ClearAbortOnReturn {
    RunState& state;
    ~ClearAbortOnReturn() { state.abortRequested = false; }
  } clearAbort{state_};
  return WithinMapError(engine_, "Compile Main", [&] { return Run(inputs); });
}

RunOutcome GenerationRun::Run(const RunInputs& inputs) {
  // A refused path is reported through MapError before WorkingLevelFile exists, so nothing has
  // been opened for writing yet.
  if (const std::string refused = RefuseLevelOutput(inputs.paths); !refused.empty()) {
    MapError(engine_, refused, false);
  }
  // After a restart the random sequence is not started again, so the new run goes on drawing from
  // where the last one stopped.
  if (!state_.restartPending) engine_.random.StartRun();
  state_.restartPending = false;
  state_.skyName.clear();
  state_.mazeAttempts = 0;
  RunOutcome outcome;

  const SunValues sun = CalcSunAngle(inputs.options);
  const LevelPlan level =
      ChooseMazeAndRooms(engine_, inputs.options, sun, inputs.rooms, surface_, state_);
  outcome.mazeLine = level.mazeLine;
  outcome.mazeAttempts = state_.mazeAttempts;
  outcome.plan = level.cells;
  // An abort during the maze choice returns before any file is created.
  if (state_.abortRequested) {
    outcome.end = RunEnd::Aborted;
    return outcome;
  }
  outcome.roomsDrawn = level.roomsDrawn;
  outcome.cells = level.CellCount();
  outcome.skyName = state_.skyName;
  const int totalRooms = level.roomsDrawn;

  engine_.log.Log("Starting creation of level 1 of " + std::to_string(state_.levelCount), false, true);
  // From here, an early return or exception destroys working, which removes the working file
  // unless MoveIntoPlace has succeeded.
  WorkingLevelFile working(inputs.paths);
  LevelWriter& writer = working.Writer();
  PackedItems entityLines;
  SpawnContext spawn{engine_, inputs.options, inputs.dataFolder, sun, {}, {}};
  RoomAssembly assembly(
      writer, entityLines, roomFiles_,
      [&spawn](Items& room, Items& worldInserts, float depth, std::string_view spawnKind,
               std::size_t firstEntity) {
        SpawnRands(spawn, room, worldInserts, depth, spawnKind, firstEntity);
      },
      inputs.options.enemyMix, inputs.options.skipLights);
  // Before the header: the first room files are read while it is written.
  PrepareRoomsAhead(inputs.rooms, level, assembly);
  WriteLevelHeader(writer, state_.skyName);
  // identifiers is reported as nextId - 1, so with rooms given ids 2 to 39 (nextId 40) it is 39.
  state_.nextId = 2;

  PlacementResult placed = PlaceRooms(engine_, inputs.rooms, level, totalRooms, assembly, state_);
  outcome.rooms = std::move(placed.rooms);
  if (placed.end == PlacementEnd::RestartRequested) {
    // The countdown and restartPending tell the front end to run again, and they make the next Run
    // keep the random sequence.
    state_.restartCountdown = 2;
    state_.restartPending = true;
    outcome.end = RunEnd::RestartRequested;
    return outcome;
  }
  if (placed.end == PlacementEnd::Aborted) {
    outcome.end = RunEnd::Aborted;
    return outcome;
  }

  const std::string cells = std::to_string(state_.roomsPerLevel);
  // roomsPerLevel + 1 shows the entity step as one past the rooms: with ten rooms this reads
  // 11/10.
  engine_.log.Log("Adding map entitys... (1/" + std::to_string(state_.levelCount) + " " +
                  std::to_string(state_.roomsPerLevel + 1) + "/" + cells + ")");
  engine_.host.Yield();
  EntityCensus census = placed.census.Finish(entityLines);
  outcome.entitiesByClass = std::move(census.byClass);
  outcome.entitiesByRoom = std::move(census.byRoom);
  WriteEntites(writer, entityLines);
  // This happens only after every write. If closing throws, moved_ stays false and the destructor
  // removes the working file.
  working.MoveIntoPlace();

  outcome.levelFile = inputs.paths.levelFile;
  outcome.identifiers = state_.nextId - 1;
  engine_.host.SetStatus("Done!");
  MrProg(engine_.host, 100);
  return outcome;
}

}  // namespace vendrel

#include "room_placement.h"

#include <string>

#include "connector_table.h"
#include "path_depth.h"
#include "progress.h"
#include "room_rotation.h"

namespace vendrel {
namespace {

struct TurnedConnectors {
  Vec3 offset;
  std::array<RoomConnector, 4> turned;
};

// Where the cell's room goes, from the connectors of the cells placed before it, and its
// own connectors turned with it.
TurnedConnectors CellOffset(const ConnectorTable& connectors, const RoomRow& room, const PlannedCell& cell) {
  auto turned = room.Connectors();
  RotateConnections(turned, cell.turns);
  return {PlacementOffset(connectors, cell.from, cell.direction, turned), turned};
}

// The cells' files, turns and offsets as the placement will find them, for the work
// ahead. Connectors that cannot be read end the list there: the placement meets that
// error in its turn.
std::vector<RoomPlacement> PlannedPlacements(const RoomTable& table, const LevelPlan& level) {
  std::vector<RoomPlacement> placements;
  ConnectorTable connectors;
  try {
    for (int k = 1; k <= level.CellCount(); ++k) {
      const PlannedCell& cell = level.Cell(k);
      const RoomRow& room = table.rows[cell.room];
      const auto [offset, turned] = CellOffset(connectors, room, cell);
      ShiftConnectors(connectors.Record(k, turned), offset);
      placements.push_back({room.File(), cell.turns, offset});
    }
  } catch (const std::exception&) {
  }
  return placements;
}

}  // namespace

void PrepareRoomsAhead(const RoomTable& table, const LevelPlan& level, RoomAssembly& assembly) {
  assembly.roomFiles.PrepareAhead(PlannedPlacements(table, level));
}

PlacementResult PlaceRooms(const Engine& engine, const RoomTable& table, const LevelPlan& level,
                           int totalRooms, RoomAssembly& assembly, RunState& state) {
  PlacementResult result;
  const int cells = level.CellCount();
  state.roomsPerLevel = cells;
  ConnectorTable connectors;
  const std::vector<float> depths = PathDepths(level, totalRooms);

  for (int k = 1; k <= cells; ++k) {
    MrProg(engine.host, static_cast<double>(k) * 100 / cells);
    engine.log.Log("Generating room " + std::to_string(k) + " of " + std::to_string(cells) +
                   " (Level:1/" + std::to_string(state.levelCount) + ")");
    engine.host.Yield();

    const PlannedCell& cell = level.Cell(k);
    const RoomRow& room = table.rows[cell.room];
    const auto [offset, turned] = CellOffset(connectors, room, cell);
    ConnectorPositions& placed = connectors.Record(k, turned);

    PlacedRoom& record = result.rooms.emplace_back();
    record = {k, room.File(), cell.turns, offset, depths[static_cast<std::size_t>(k - 1)],
              state.nextId, state.nextId};
    engine.log.Log("Calling GetReady with parameters: " + record.file.string() + " " +
                       engine.log.Number(offset.x) + " " + engine.log.Number(offset.y) + " " +
                       engine.log.Number(offset.z) + " " + engine.log.SingleNumber(record.depth) + " " +
                       std::to_string(state.nextId) + " " + std::to_string(cell.turns),
                   false, true);
    const GetReadyResult prepared =
        GetReady(engine, assembly, record.file, offset, record.depth, state.nextId, cell.turns,
                 placed, state.abortRequested);
    record.endId = state.nextId;
    // Counted while the rooms are placed: at the end the run has only the level to write.
    result.census.CountRoom(assembly.entityLines, assembly.entityLines.size());
    if (prepared.aborted) {
      result.rooms.pop_back();
      result.end = PlacementEnd::Aborted;
      return result;
    }
    if (prepared.restartRequested) {
      result.end = PlacementEnd::RestartRequested;
      return result;
    }
    if (state.abortRequested) {
      result.end = PlacementEnd::Aborted;
      return result;
    }
  }
  // Every room printed: what they took is freed on the reader's thread while the run writes
  // the level's end; the room files read stay for the next run.
  assembly.roomFiles.EndRun(std::move(assembly.roomText));
  return result;
}

}  // namespace vendrel

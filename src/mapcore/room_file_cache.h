#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "room_body.h"
#include "room_read_ahead.h"
#include "room_text.h"
#include "room_translation.h"

namespace vendrel {

// The room bodies of the runs of one program: each file is read and checked once however
// many cells and runs use it, and read again only when its size or modification time
// changes, so a room saved during or between runs is still read afresh. A run's end
// keeps the bodies it used for the next run, and of the others as many as their files fit
// in `otherFileBytes`, those read most lately first: a small library stays whole, and what
// a large one holds stays within a run's files and that much beside.
class RoomFileCache {
 public:
  // About the bundled library: a level draws from most of it, and a program that makes
  // many levels need not read any of it twice.
  static constexpr std::uintmax_t kOtherFileBytes = std::uintmax_t{2} << 20;

  explicit RoomFileCache(std::uintmax_t otherFileBytes = kOtherFileBytes)
      : otherFileBytes_(otherFileBytes) {}

  // Reads the cells' files not yet held on a thread of its own while the run goes on, for
  // Read to take, and that thread also turns and moves the rooms of the cells a few ahead
  // of the one being prepared, those of files held from earlier runs too; TurnAndMove
  // takes them in cell order.
  void PrepareAhead(std::vector<RoomPlacement> cells);
  // As ReadRoomBody(file); throws what it throws, and keeps nothing of the file then.
  const RoomBody& Read(const std::filesystem::path& file);
  // `body`, as Read gave it for `placement.file`, copied into `room`, turned and moved as
  // TransformRoom does: taken from the thread ahead when it did so for the next cell.
  TranslationResult TurnAndMove(const RoomBody& body, const RoomPlacement& placement, Items& room);
  // The run is done with its rooms: `lastRoom` and the bodies let go are freed beside it,
  // on the thread ahead; the bodies it read are kept for the next run, and others as the
  // budget allows.
  void EndRun(Items lastRoom);

 private:
  struct Entry {
    std::shared_ptr<const StampedRoomBody> body;
    std::uint64_t run = 0;  // the last run that read it
  };
  // Keyed by the path's text: comparing paths part by part costs more than reading a cell.
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t run_ = 0;
  std::uintmax_t otherFileBytes_;
  RoomBody uncached_;  // the last body read from a file whose identity could not be seen
  RoomReadAhead readAhead_;  // last, so it stops before the rest goes
};

}  // namespace vendrel

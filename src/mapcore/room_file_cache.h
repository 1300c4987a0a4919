#pragma once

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

// The room bodies of one run: each file is read and checked once however many cells use
// it, and read again only when its size or modification time changes, so a room saved
// during the run is still read afresh.
class RoomFileCache {
 public:
  // Reads the files not yet held on a thread of its own while the run goes on; Read
  // takes what it read.
  void ReadAhead(std::vector<std::filesystem::path> files);
  // The same for the cells' files, and that thread also turns and moves the rooms of the
  // cells a few ahead of the one being prepared; TurnAndMove takes them in cell order.
  void PrepareAhead(std::vector<RoomPlacement> cells);
  // As ReadRoomBody(file); throws what it throws, and keeps nothing of the file then.
  const RoomBody& Read(const std::filesystem::path& file);
  // `body`, as Read gave it for `placement.file`, copied into `room`, turned and moved as
  // TransformRoom does: taken from the thread ahead when it did so for the next cell.
  TranslationResult TurnAndMove(const RoomBody& body, const RoomPlacement& placement, Items& room);
  // The run is done with its rooms: the bodies read and `lastRoom` are freed beside it, on
  // the thread ahead. A file read after this is read afresh.
  void FreeBeside(Items lastRoom);

 private:
  // Keyed by the path's text: comparing paths part by part costs more than reading a cell.
  std::unordered_map<std::string, std::shared_ptr<const StampedRoomBody>> entries_;
  RoomBody uncached_;  // the last body read from a file whose identity could not be seen
  RoomReadAhead readAhead_;  // last, so it stops before the rest goes
};

}  // namespace vendrel

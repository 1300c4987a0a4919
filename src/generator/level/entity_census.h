#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "packed_items.h"

namespace vendrel {

using ClassCounts = std::map<std::string, int>;

// How many entities of each class the level's entity rows hold, in the whole level and in
// each room.
struct EntityCensus {
  ClassCounts byClass;
  std::vector<ClassCounts> byRoom;
};

// Takes the census room by room as the placement appends each room's entity rows, so the
// end of the run only counts what follows the last room.
class EntityCensusWalk {
 public:
  // The rows from the end of the last room counted (or the first row) to before `end` are
  // the next room's.
  void CountRoom(const PackedItems& entityRows, std::size_t end);
  // Counts the rows after the last room, which belong to the level alone.
  EntityCensus Finish(const PackedItems& entityRows);

 private:
  void Count(const PackedItems& entityRows, ClassCounts* room, std::size_t end);

  EntityCensus census_;
  ClassCounts levelOnly_;
  int levelDepth_ = 0;
  std::size_t row_ = 0;
};

}  // namespace vendrel

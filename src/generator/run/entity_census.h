#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "packed_items.h"

namespace vendrel {

using ClassCounts = std::map<std::string, int>;

// How many entities of each class the level's entity rows hold, in the whole level and in
// each room; room k's rows run from the end of room k-1's (or the first row) to before
// roomEnds[k].
struct EntityCensus {
  ClassCounts byClass;
  std::vector<ClassCounts> byRoom;
};
EntityCensus TakeEntityCensus(const PackedItems& entityRows, const std::vector<std::size_t>& roomEnds);

}  // namespace vendrel

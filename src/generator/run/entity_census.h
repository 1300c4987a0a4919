#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "packed_items.h"

namespace vendrel {

// How many entities of each class the level's entity rows from `begin` to before `end`
// hold; the rows of one room or of the whole level.
std::map<std::string, int> CountEntityClasses(const PackedItems& entityRows, std::size_t begin,
                                              std::size_t end);

}  // namespace vendrel

#include "item_copy.h"

namespace vendrel {

// A file of its own: in a small unit the compiler inlines the string copy into this loop,
// where in a large one it calls it for every item.
void CopyPackedItems(const PackedItems& from, std::size_t begin, std::size_t end, Items& to) {
  for (std::size_t i = begin; i < end; ++i) to[i].assign(from[i]);
}

}  // namespace vendrel

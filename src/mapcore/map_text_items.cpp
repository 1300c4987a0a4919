/*
 * Keeps each item with its line until some line reaches three items; from then on, only that
 * line's first item with a byte problem is still kept.
 */
#include "map_text_items.h"

#include "control_bytes.h"

namespace vendrel {

template <class List>
void MapTextItems<List>::Add(std::string_view item, std::size_t line) {
  if (overfull_) {
    if (line != rowLine_ || badByteKept_) return;
    if (ItemByteProblem(item).empty()) return;
    badByteKept_ = true;
  } else {
    rowItems_ = line == rowLine_ ? rowItems_ + 1 : 1;
    rowLine_ = line;
    overfull_ = rowItems_ == 3;
  }
  items_.emplace_back(item);
  lines_.push_back(line);
}

template class MapTextItems<Items>;
template class MapTextItems<PackedItems>;

}  // namespace vendrel

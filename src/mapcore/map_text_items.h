#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "control_bytes.h"
#include "packed_items.h"
#include "room_text.h"

namespace vendrel {

// Gathers a map text's items and their lines for FindMapTextFault. A line that holds a
// third item is a fault whatever follows, so from there on nothing more is kept: a single
// long line of commas costs no more memory than its bytes. The check still reports the
// same fault, because the first item of that line with a bad byte is kept too.
template <class List>
class MapTextItems {
 public:
  MapTextItems(List& items, std::vector<std::size_t>& lines) : items_(items), lines_(lines) {}

  // In the header, so the reading loop that calls it for every item of a room inlines it.
  void Add(std::string_view item, std::size_t line) {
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

 private:
  List& items_;
  std::vector<std::size_t>& lines_;
  std::size_t rowLine_ = 0;
  std::size_t rowItems_ = 0;
  bool overfull_ = false;
  bool badByteKept_ = false;
};

}  // namespace vendrel

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "room_text.h"

namespace vendrel {

// Room items, as strings or packed, read as the printer reads them: an empty item, a brace
// and the world's end stand alone, an item before "{" names a block, and any other item is
// a key whose value is the item after it. So a value that happens to spell a key ("id",
// "origin") is never taken for one. Item i (not the last) stands alone when it is no key.
// Inlined by force: its callers walk every item, and as a call it costs as much again.
template <class List>
[[gnu::always_inline]] inline bool StandsAlone(const List& items, std::size_t i) {
  // Lengths first: nearly every item is asked, and few are a single letter.
  const auto isBrace = [](const auto& item, char brace) {
    return item.size() == 1 && item[0] == brace;
  };
  const auto& item = items[i];
  return item.empty() || isBrace(item, '{') || isBrace(item, '}') ||
         (item.size() == kWorldEndMarker.size() && item == kWorldEndMarker) ||
         isBrace(items[i + 1], '{');
}

// Visits the position of every key; `visit(i)` returns false to stop.
template <class List, typename Visit>
void ForEachKey(const List& items, Visit visit) {
  std::size_t i = 0;
  while (i + 1 < items.size()) {
    if (StandsAlone(items, i)) {
      ++i;
      continue;
    }
    if (!visit(i)) return;
    i += 2;
  }
}

}  // namespace vendrel

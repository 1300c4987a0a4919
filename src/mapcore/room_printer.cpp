/*
 * Prints the world inserts and then one room as rows, tracking brace depth: items before the world
 * end marker go to the level writer, those after it become entity rows, and the marker itself is
 * never printed.
 */
#include "room_printer.h"

#include <string>

namespace vendrel {

void PrintRoom(const Items& worldInserts, const Items& room, LevelWriter& writer,
               PackedItems& entityLines) {
  const std::size_t insertCount = worldInserts.size();
  const std::size_t total = insertCount + room.size();
  auto at = [&](std::size_t i) -> const std::string& {
    return i < insertCount ? worldInserts[i] : room[i - insertCount];
  };
  static const std::string kNone;

  int depth = 2;
  bool openPending = false;
  bool entityMode = false;
  // World rows go straight into the writer; entity rows wait for the world's end.
  auto row = [&](std::string_view text) {
    if (entityMode) {
      entityLines.emplace_back(text);
    } else {
      writer.PrintFinishedRow(text, depth);
    }
  };
  for (std::size_t i = 0; i < total; ++i) {
    // Depth rises only on the item after a "{", so the brace row prints at the outer depth: at
    // depth 2, "{" prints at 2 and its contents at 3.
    if (openPending) {
      openPending = false;
      ++depth;
    }
    // As views, which compare lengths before letters.
    const std::string_view item = at(i);
    // Cleared items are skipped.
    if (item.empty()) continue;
    if (item == "}") {
      --depth;
      row(item);
    } else if (item == "{") {
      openPending = true;
      row(item);
    } else if (item == kWorldEndMarker) {
      entityMode = true;
    } else {
      const std::string_view next = i + 1 < total ? at(i + 1) : kNone;
      if (next == "{") {
        row(item);
      } else {
        if (entityMode) {
          entityLines.AddBuilt([&](std::string& out) { AppendKeyValueRow(out, item, next); });
        } else {
          writer.PrintKeyValueRow(item, next, depth);
        }
        // The value is consumed with its key.
        ++i;
      }
    }
  }
}

}  // namespace vendrel

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_stamp.h"
#include "packed_items.h"
#include "room_text.h"

namespace vendrel {

// A room file's body items, packed, and the file line of each.
class RoomBody {
 public:
  RoomBody() = default;
  RoomBody(PackedItems items, const std::vector<std::size_t>& lines);

  // The items, written over `items` so its strings' buffers are reused.
  void CopyItemsTo(Items& items) const;
  Items ItemsCopy() const;
  const std::vector<std::uint32_t>& Lines() const { return lines_; }

 private:
  PackedItems items_;
  // Four bytes a line: a room file is far shorter than four billion lines.
  std::vector<std::uint32_t> lines_;
};

// A body with the size and modification time its file had just before it was read.
struct StampedRoomBody {
  FileStamp stamp;
  RoomBody body;
};

// The body of a room file, packed; throws what ReadRoomBody throws.
RoomBody ReadPackedRoomBody(const std::filesystem::path& file);

// The file's size and time, then its body; nothing when either cannot be had.
std::optional<StampedRoomBody> ReadStampedRoomBody(const std::filesystem::path& file);

}  // namespace vendrel

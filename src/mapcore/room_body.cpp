#include "room_body.h"

#include <utility>

#include "room_file.h"

namespace vendrel {

RoomBody::RoomBody(PackedItems items, const std::vector<std::size_t>& lines)
    : items_(std::move(items)), lines_(lines.begin(), lines.end()) {}

void RoomBody::CopyItemsTo(Items& items) const {
  items.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) items[i].assign(items_[i]);
}

Items RoomBody::ItemsCopy() const {
  Items items;
  CopyItemsTo(items);
  return items;
}

RoomBody ReadPackedRoomBody(const std::filesystem::path& file) {
  std::vector<std::size_t> lines;
  PackedItems items = ReadPackedRoomItems(file, lines);
  return RoomBody(std::move(items), lines);
}

std::optional<StampedRoomBody> ReadStampedRoomBody(const std::filesystem::path& file) {
  const std::optional<FileStamp> stamp = StampOf(file);
  if (!stamp) return std::nullopt;
  try {
    return StampedRoomBody{*stamp, ReadPackedRoomBody(file)};
  } catch (...) {
    // Whoever needs the file reads it again and says what is wrong with it.
    return std::nullopt;
  }
}

}  // namespace vendrel

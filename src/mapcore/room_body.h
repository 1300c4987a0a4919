#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_stamp.h"
#include "name_fixing.h"
#include "packed_items.h"
#include "plain_values.h"
#include "room_text.h"
#include "room_transform.h"
#include "room_translation.h"

namespace vendrel {

// A room file's body items, packed, the file line of each, and its values read in plain
// whole numbers.
class RoomBody {
 public:
  RoomBody() = default;
  RoomBody(PackedItems items, const std::vector<std::size_t>& lines, PlainValues plainValues = {});

  // The items, written over `items` so its strings' buffers are reused.
  void CopyItemsTo(Items& items) const;
  Items ItemsCopy() const;
  // The items written over `room`, turned and moved as TransformRoom does.
  TranslationResult TransformInto(Items& room, int turns, const std::optional<Vec3>& offset) const;
  // The file line of each item; worked out afresh, for the rare message that names one.
  std::vector<std::size_t> Lines() const;
  // The first item that reads "entity", or the item count when none does. Turning and
  // moving writes numbers where numbers stood, and the spawn only appends, so the items
  // before it hold no entity in a room prepared from this body either.
  std::size_t FirstEntityItem() const { return firstEntity_; }
  // Where NameFixer acts in a room prepared from this body.
  const NameSites& NameKeySites() const { return nameSites_; }

 private:
  PackedItems items_;
  PlainValues plainValues_;
  std::vector<TransformSite> sites_;
  std::size_t firstEntity_ = 0;
  NameSites nameSites_;
  // Each item's line as the step from the item before, a byte each: items follow their
  // lines, most a step of 0 or 1. A step too large for a byte is kept whole beside.
  std::vector<std::uint8_t> lineSteps_;
  std::vector<std::size_t> longSteps_;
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

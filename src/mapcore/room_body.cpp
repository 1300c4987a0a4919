/*
 * Holds one room file's body as packed items and gives it back as string items, copied or turned
 * and moved. The constructor finds the transform sites, name sites and first entity item once, and
 * stores each item's file line as a one-byte step from the line before, which Lines() adds back
 * up. ReadPackedRoomBody feeds ReadPackedRoomItems into that constructor; the stamped reader takes
 * the file stamp first.
 */
#include "room_body.h"

#include <utility>

#include "item_copy.h"
#include "room_file.h"
#include "room_transform.h"

namespace vendrel {

namespace {

constexpr std::uint8_t kLongStep = 255;

}  // namespace

// Members are built in declaration order, so items_ already holds the moved items when the sites
// are found from it.
RoomBody::RoomBody(PackedItems items, const std::vector<std::size_t>& lines, PlainValues plainValues)
    : items_(std::move(items)),
      plainValues_(std::move(plainValues)),
      sites_(FindTransformSites(items_)),
      nameSites_(FindNameSites(items_)) {
  while (firstEntity_ < items_.size() && items_[firstEntity_] != "entity") ++firstEntity_;
  lineSteps_.reserve(lines.size());
  std::size_t previous = 0;
  for (const std::size_t line : lines) {
    const std::size_t step = line - previous;
    if (step < kLongStep) {
      lineSteps_.push_back(static_cast<std::uint8_t>(step));
    } else {
      lineSteps_.push_back(kLongStep);
      longSteps_.push_back(step);
    }
    previous = line;
  }
}

std::vector<std::size_t> RoomBody::Lines() const {
  std::vector<std::size_t> lines;
  lines.reserve(lineSteps_.size());
  std::size_t line = 0;
  std::size_t nextLong = 0;
  for (const std::uint8_t step : lineSteps_) {
    line += step == kLongStep ? longSteps_[nextLong++] : step;
    lines.push_back(line);
  }
  return lines;
}

void RoomBody::CopyItemsTo(Items& items) const {
  items.resize(items_.size());
  CopyPackedItems(items_, 0, items_.size(), items);
}

TranslationResult RoomBody::TransformInto(Items& room, int turns,
                                          const std::optional<Vec3>& offset) const {
  return TransformRoomInto(items_, sites_, room, turns, offset, &plainValues_);
}

Items RoomBody::ItemsCopy() const {
  Items items;
  CopyItemsTo(items);
  return items;
}

RoomBody ReadPackedRoomBody(const std::filesystem::path& file) {
  std::vector<std::size_t> lines;
  PlainValues plainValues;
  PackedItems items = ReadPackedRoomItems(file, lines, plainValues);
  return RoomBody(std::move(items), lines, std::move(plainValues));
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

#include "plain_values.h"

namespace vendrel {
namespace {

// Moves `next` on to the first entry at or past `item`; that entry when it is the item's.
template <class Entry>
const Entry* EntryOf(const std::vector<Entry>& entries, std::size_t& next, std::size_t item) {
  while (next < entries.size() && entries[next].item < item) ++next;
  return next < entries.size() && entries[next].item == item ? &entries[next] : nullptr;
}

}  // namespace

std::array<long long, 9> WholeNumbersOf(const PlainPlaneFields& plane) {
  std::array<long long, 9> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<long long>(plane.numbers[i]);
  return numbers;
}

void PlainValues::AddPlane(std::size_t item, const PlainPlaneFields& plane) {
  planes_.push_back({item, WholeNumbersOf(plane)});
}

void PlainValues::AddAxis(std::size_t item, const PlainTextureAxisValue& axis) {
  Axis& added = axes_.emplace_back(Axis{item, axis.numbers, {}, axis.scale});
  // A plain whole number's text is at most a sign or two and 15 digits.
  for (std::size_t i = 0; i < axis.texts.size(); ++i) {
    added.lengths[i] = static_cast<std::uint8_t>(axis.texts[i].size());
  }
}

const std::array<long long, 9>* PlainValueCursor::Plane(std::size_t item) {
  if (values_ == nullptr) return nullptr;
  const PlainValues::Plane* plane = EntryOf(values_->Planes(), nextPlane_, item);
  return plane == nullptr ? nullptr : &plane->numbers;
}

std::optional<PlainTextureAxisValue> PlainValueCursor::Axis(std::size_t item, std::string_view text) {
  if (values_ == nullptr) return std::nullopt;
  const PlainValues::Axis* axis = EntryOf(values_->Axes(), nextAxis_, item);
  if (axis == nullptr) return std::nullopt;
  // "[x y z shift] scale": the fields follow the bracket one blank apart.
  PlainTextureAxisValue read{axis->numbers, {}, {}, axis->scale};
  std::size_t at = 1;
  for (std::size_t i = 0; i < read.texts.size(); ++i) {
    read.texts[i] = text.substr(at, axis->lengths[i]);
    at += axis->lengths[i] + 1;
  }
  read.scaleText = text.substr(at + 1);
  return read;
}

}  // namespace vendrel

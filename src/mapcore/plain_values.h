#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "number_text.h"

namespace vendrel {

// A plain whole plane's numbers as whole numbers, which they are exactly.
std::array<long long, 9> WholeNumbersOf(const PlainPlaneFields& plane);

// The planes and texture axes of a room body spelled in plain whole numbers, as the
// check read them when the file was read: each cell's turn and move computes with these
// numbers rather than reading the text again. Entries stand in item order.
class PlainValues {
 public:
  struct Plane {
    std::size_t item;
    std::array<long long, 9> numbers;
  };
  struct Axis {
    std::size_t item;
    std::array<double, 4> numbers;        // x, y, z, shift
    std::array<std::uint8_t, 4> lengths;  // of their texts, which the item holds
    double scale;
  };

  // `item` is the value's index in the body; items are added in rising order.
  void AddPlane(std::size_t item, const PlainPlaneFields& plane);
  void AddAxis(std::size_t item, const PlainTextureAxisValue& axis);

  const std::vector<Plane>& Planes() const { return planes_; }
  const std::vector<Axis>& Axes() const { return axes_; }

 private:
  std::vector<Plane> planes_;
  std::vector<Axis> axes_;
};

// Finds the entries of items met in rising order, as a walk over the room meets them.
class PlainValueCursor {
 public:
  explicit PlainValueCursor(const PlainValues* values) : values_(values) {}

  // The plane's nine numbers when the item was read as a plain whole plane.
  const std::array<long long, 9>* Plane(std::size_t item);
  // What PlainTextureAxis(text) gives, when `text`, the item as read, was read as one.
  std::optional<PlainTextureAxisValue> Axis(std::size_t item, std::string_view text);

 private:
  const PlainValues* values_;
  std::size_t nextPlane_ = 0;
  std::size_t nextAxis_ = 0;
};

}  // namespace vendrel

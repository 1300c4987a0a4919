/*
 * Turns map values by quarter turns in the x-y plane and moves them by an offset in one step. This
 * is done only when the coordinates that a turn swaps and negates are whole numbers, so the result
 * matches turning the text and then moving it. Turned carries each swapped field's original text
 * with a count of negations, so a field that was never negated, or a zero, keeps its exact text.
 * Planes and texture axes first try fast paths over plain whole numbers, with integer arithmetic
 * for planes, and then fall back to paths that parse each field. Each Build leaves its text in
 * out_ or returns false for the text walks.
 */
#include "whole_number_transform.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "bracketed_value.h"
#include "number_text.h"
#include "plain_values.h"
#include "world_bounds.h"

namespace vendrel {
namespace {

// A whole number prints by the number rule and reads back as the same double.
std::optional<double> WholeNumber(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  // Refuses a value with a fraction or a magnitude of 1e15 or more: 2.5 and 1e15 give nullopt,
  // while -7 passes.
  if (!value || *value != std::trunc(*value) || std::fabs(*value) >= 1e15) return std::nullopt;
  return value;
}

// One of the two fields a quarter turn swaps: its text, its number, and how often the
// turns negated it.
struct TurnedField {
  // Empty when the field was built from numbers read earlier; only Number() is used then.
  std::string_view text;
  double value;
  int negations;

  // A negated zero keeps its text, so it also keeps its number.
  double Number() const { return value != 0 && negations % 2 == 1 ? -value : value; }

  void AppendText(std::string& out) const {
    // The text is reused when the field was never negated or is zero. Otherwise Number() is
    // reprinted by the number rule: text "16" negated once prints as the number -16, and negated
    // twice prints 16 by the rule rather than from its text.
    if (negations == 0 || value == 0) {
      out += text;
    } else {
      AppendNumber(out, Number());
    }
  }
};

// The two turned fields of a point or an axis, then the third as it stands.
void AppendTurnedFields(std::string& out, const TurnedField& first, const TurnedField& second,
                        std::string_view third) {
  first.AppendText(out);
  out += ' ';
  second.AppendText(out);
  out += ' ';
  out += third;
}

// A texture axis turned and moved: "[x y z shift] scale".
void AppendMovedAxis(std::string& out, const TurnedField& first, const TurnedField& second,
                     std::string_view z, double movedShift, std::string_view scale) {
  out += '[';
  first.AppendText(out);
  out += ' ';
  second.AppendText(out);
  AppendTextureAxisRest(out, z, movedShift, scale);
}

// A quarter turn takes (x, y) to (y, -x).
std::array<TurnedField, 2> Turned(TurnedField x, TurnedField y, int turns) {
  std::array<TurnedField, 2> fields{x, y};
  for (int turn = 0; turn < turns; ++turn) {
    // Each pass swaps the pair and counts one more negation on the field moved to second place.
    // Two turns take (x, y) to (y, -x) and then to (-x, -y), each field negated once. A turns
    // value of zero or less leaves the pair as it is.
    fields = {fields[1], TurnedField{fields[0].text, fields[0].value, fields[0].negations + 1}};
  }
  return fields;
}

struct Point {
  double x, y, z;
};

std::optional<Point> TurnedPoint(std::string_view xyz, int turns) {
  // When PlainWholePoint reads the point, its numbers are turned directly and no field text is
  // kept.
  if (const auto plain = PlainWholePoint(xyz)) {
    const auto [first, second] = Turned({{}, (*plain)[0], 0}, {{}, (*plain)[1], 0}, turns);
    return Point{first.Number(), second.Number(), (*plain)[2]};
  }
  const FiveFieldViews f = SSplitViews(xyz);
  const std::optional<double> x = WholeNumber(f.f1);
  const std::optional<double> y = WholeNumber(f.f2);
  // z is never swapped or negated, so any number is accepted there, fractions included.
  const std::optional<double> z = ParseNumber(f.f3);
  if (!x || !y || !z) return std::nullopt;
  const auto [first, second] = Turned({f.f1, *x, 0}, {f.f2, *y, 0}, turns);
  return Point{first.Number(), second.Number(), *z};
}

// Whole numbers below this print as their digits, as the number rule prints them.
constexpr long long kPlainWholeLimit = 1'000'000'000'000'000;

bool IsWholeAndSmall(double value) {
  return value == std::trunc(value) && std::fabs(value) < static_cast<double>(kPlainWholeLimit);
}

}  // namespace

WholeNumberTransform::WholeNumberTransform(int turns, const Vec3& offset)
    : turns_(turns), offset_(offset) {
  // The offset is used in integer arithmetic only when all three components are whole and below
  // 10^18 in magnitude, which also keeps the casts below within long long.
  wholeOffset_ = IsWholeAndSmall(offset.x) && IsWholeAndSmall(offset.y) && IsWholeAndSmall(offset.z);
  if (wholeOffset_) {
    offsetX_ = static_cast<long long>(offset.x);
    offsetY_ = static_cast<long long>(offset.y);
    offsetZ_ = static_cast<long long>(offset.z);
  }
}

bool WholeNumberTransform::Build(MoveKey key, std::string_view value) {
  out_.clear();
  switch (key) {
    case MoveKey::Point:
      return BuildPoint(value);
    case MoveKey::StartPosition:
      // A start position without brackets returns false.
      if (!IsBracketedVector(value)) return false;
      UnbracketInto(unbracketed_, value);
      out_ += '[';
      if (!BuildPoint(unbracketed_)) return false;
      out_ += ']';
      return true;
    case MoveKey::Plane:
      // The integer path is tried first. The general path parses the plane again when it is not
      // plain whole numbers, when the offset is not whole, or when the integer path declines.
      return BuildIntegerPlane(value) || BuildGeneralPlane(value);
    case MoveKey::TextureAxis:
      return BuildPlainTextureAxis(value) || BuildGeneralTextureAxis(value);
    case MoveKey::None:
      break;
  }
  return false;
}

// read holds nine whole numbers: x, y and z of each of the three points in turn.
bool WholeNumberTransform::BuildPlane(const std::array<long long, 9>& read, std::string_view value) {
  out_.clear();
  return BuildIntegerPlane(read) || BuildGeneralPlane(value);
}

bool WholeNumberTransform::BuildTextureAxis(const PlainTextureAxisValue& read, std::string_view value) {
  out_.clear();
  return BuildPlainTextureAxis(read) || BuildGeneralTextureAxis(value);
}

bool WholeNumberTransform::BuildPoint(std::string_view xyz) {
  const std::optional<Point> p = TurnedPoint(xyz, turns_);
  if (!p) return false;
  // Only the turned x and y must be whole; z and the offset may be any numbers and are added in
  // doubles.
  AppendPoint(out_, p->x + offset_.x, p->y + offset_.y, p->z + offset_.z);
  return true;
}

bool WholeNumberTransform::BuildGeneralPlane(std::string_view plane) {
  out_.clear();
  const ThreePartViews parts = CSplitViews(plane);
  std::array<Point, 3> points{};
  std::size_t n = 0;
  for (const std::string_view part : {parts.first, parts.second, parts.third}) {
    const std::optional<Point> p = TurnedPoint(part, turns_);
    if (!p) return false;
    points[n++] = {p->x + offset_.x, p->y + offset_.y, p->z + offset_.z};
  }
  // The text walk records the first point that leaves the world, as it read before.
  if (BadPos(points[0].x, points[0].y, points[0].z)) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    out_ += i == 0 ? "(" : ") (";
    AppendPoint(out_, points[i].x, points[i].y, points[i].z);
  }
  out_ += ')';
  return true;
}

bool WholeNumberTransform::BuildGeneralTextureAxis(std::string_view axis) {
  out_.clear();
  UnbracketInto(unbracketed_, axis);
  const FiveFieldViews f = SSplitViews(unbracketed_);
  const std::optional<double> ux = WholeNumber(f.f1);
  const std::optional<double> uy = WholeNumber(f.f2);
  const std::optional<double> uz = ParseNumber(f.f3);
  const std::optional<double> shift = ParseNumber(f.f4);
  const std::optional<double> scale = ParseNumber(f.f5);
  if (!ux || !uy || !uz || !shift || !scale || *scale == 0) return false;
  const auto [first, second] = Turned({f.f1, *ux, 0}, {f.f2, *uy, 0}, turns_);
  // The shift is moved against the turned axis, because after the turn the axis points along the
  // turned face.
  const double moved =
      MovedTextureShift(*shift, {first.Number(), second.Number(), *uz}, *scale, offset_);
  AppendMovedAxis(out_, first, second, f.f3, moved, f.f5);
  return true;
}

bool WholeNumberTransform::BuildIntegerPlane(std::string_view plane) {
  if (!wholeOffset_) return false;
  const std::optional<PlainPlaneFields> read = PlainWholePlane(plane);
  return read && BuildIntegerPlane(WholeNumbersOf(*read));
}

bool WholeNumberTransform::BuildIntegerPlane(const std::array<long long, 9>& read) {
  if (!wholeOffset_) return false;
  std::array<long long, 9> values = read;
  for (std::size_t point = 0; point < 3; ++point) {
    // xyz points at one point's three values in the copy, which is turned and moved in place.
    long long* const xyz = &values[3 * point];
    // A quarter turn takes (x, y) to (y, -x).
    for (int turn = 0; turn < turns_; ++turn) xyz[1] = -std::exchange(xyz[0], xyz[1]);
    // The offset is added after the turn, matching the turn-then-move order of the text walks.
    xyz[0] += offsetX_;
    xyz[1] += offsetY_;
    xyz[2] += offsetZ_;
  }
  // A plane whose first point leaves the world is left to the text walk, which records it.
  const auto limit = static_cast<long long>(kWorldLimit);
  // Only the first point is checked against kWorldLimit; the other two points may lie beyond it.
  if (values[0] > limit || values[0] < -limit || values[1] > limit || values[1] < -limit ||
      values[2] > limit || values[2] < -limit) {
    return false;
  }
  char text[9 * 17 + 12];
  char* at = text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A value of 10^18 or more in magnitude returns false, so the general path prints the plane by
    // the number rule.
    if (values[i] >= kPlainWholeLimit || values[i] <= -kPlainWholeLimit) return false;
    // Each x opens a point, with a space before every point but the first, and each z closes it:
    // (1 2 3) (4 5 6) (7 8 9).
    if (i % 3 == 0) {
      if (i > 0) *at++ = ' ';
      *at++ = '(';
    } else {
      *at++ = ' ';
    }
    at = std::to_chars(at, text + sizeof text, values[i]).ptr;
    if (i % 3 == 2) *at++ = ')';
  }
  // out_ is replaced only here, so a false return leaves it as it was.
  out_.assign(text, at);
  return true;
}

bool WholeNumberTransform::BuildPlainTextureAxis(std::string_view value) {
  const std::optional<PlainTextureAxisValue> axis = PlainTextureAxis(value);
  return axis && BuildPlainTextureAxis(*axis);
}

bool WholeNumberTransform::BuildPlainTextureAxis(const PlainTextureAxisValue& read) {
  // A zero scale is declined, and BuildGeneralTextureAxis then declines it too.
  if (read.scale == 0) return false;
  const auto& [x, y, z, shift] = read.numbers;
  const auto [first, second] = Turned({read.texts[0], x, 0}, {read.texts[1], y, 0}, turns_);
  // The z and scale texts are copied unchanged; only the turned x and y and the moved shift can
  // differ from the input.
  const double moved = MovedTextureShift(shift, {first.Number(), second.Number(), z}, read.scale, offset_);
  AppendMovedAxis(out_, first, second, read.texts[2], moved, read.scaleText);
  return true;
}

bool WholeNumberTransform::BuildTurns(TurnKey key, std::string_view value) {
  out_.clear();
  // With no move, only planes and texture axes are built, and any other key returns false. The
  // negated fields are the only ones reprinted; z and the shift keep their text.
  if (key == TurnKey::Plane) {
    const std::optional<PlainPlaneFields> plane = PlainWholePlane(value);
    if (!plane) return false;
    for (std::size_t point = 0; point < 3; ++point) {
      const std::size_t x = 3 * point;
      const auto [first, second] = Turned({plane->texts[x], plane->numbers[x], 0},
                                          {plane->texts[x + 1], plane->numbers[x + 1], 0}, turns_);
      out_ += point == 0 ? "(" : ") (";
      AppendTurnedFields(out_, first, second, plane->texts[x + 2]);
    }
    out_ += ')';
    return true;
  }
  if (key == TurnKey::TextureAxis) {
    const std::optional<PlainTextureAxisValue> axis = PlainTextureAxis(value);
    if (!axis) return false;
    const auto [first, second] =
        Turned({axis->texts[0], axis->numbers[0], 0}, {axis->texts[1], axis->numbers[1], 0}, turns_);
    out_ += '[';
    AppendTurnedFields(out_, first, second, axis->texts[2]);
    out_ += ' ';
    // The shift text is copied as it stands, since nothing moves.
    out_ += axis->texts[3];
    out_ += "] ";
    out_ += axis->scaleText;
    return true;
  }
  return false;
}

}  // namespace vendrel

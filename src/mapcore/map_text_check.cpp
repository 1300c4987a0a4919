/*
 * Checks a room's or map's items, grouped into rows by their line numbers, against the layout that
 * the printer and the room's turn and move rely on, and returns the first fault with its line. Run
 * walks row by row: a byte check unless the packed text is known plain, then a one-item row
 * (brace, block name, marker) or a key and its value, where number keys have their values parsed.
 * A stack of open blocks, each with the line of its "{", and flags for the world end and the first
 * brush carry state between rows. At the end, an unclosed block or a missing world end is
 * reported. Plain planes and texture axes found along the way are handed to plainValues when one
 * is given.
 */
#include "map_text_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

#include "bracketed_value.h"
#include "control_bytes.h"
#include "number_text.h"
#include "quoted_excerpt.h"
#include "text_case.h"
#include "world_bounds.h"

namespace vendrel {
namespace {

// The keys whose values the room's turn and move compute with.
enum class NumberKey { None, Plane, Point, StartPosition, TextureAxis, Angles };

NumberKey NumberKeyOf(std::string_view key) {
  // Most keys are none of these; their length tells without comparing letters.
  if (key.size() != 5 && key.size() != 6 && key.size() != 11 && key.size() != 13) {
    return NumberKey::None;
  }
  // Only lengths 5 (plane, uaxis, vaxis), 6 (origin, point0, point1, angles), 11 (attachpoint) and
  // 13 (startposition) reach these comparisons.
  if (EqualsIgnoringCase(key, "plane")) return NumberKey::Plane;
  if (EqualsIgnoringCase(key, "origin") || EqualsIgnoringCase(key, "point0") ||
      EqualsIgnoringCase(key, "point1") || EqualsIgnoringCase(key, "attachpoint")) {
    return NumberKey::Point;
  }
  if (EqualsIgnoringCase(key, "startposition")) return NumberKey::StartPosition;
  if (EqualsIgnoringCase(key, "uaxis") || EqualsIgnoringCase(key, "vaxis")) {
    return NumberKey::TextureAxis;
  }
  if (EqualsIgnoringCase(key, "angles")) return NumberKey::Angles;
  return NumberKey::None;
}

// A room is cut from a map starting at this item.
constexpr std::string_view kFirstBrushItem = "solid";

bool IsMarker(std::string_view item) { return item == kWorldEndMarker || item == kEndOfRoomMarker; }

bool IsBraceOrMarker(std::string_view item) { return item == "{" || item == "}" || IsMarker(item); }

// Spelled as a number, but too large or not a number at all ("inf", "nan").
bool ReadsAsNonFinite(std::string_view text) {
  double value = 0;
  const char* last = text.data() + text.size();
  // from_chars accepts "inf" and "nan" and reports result_out_of_range for "1e999"; ptr == last
  // requires the whole field to be consumed.
  const auto [ptr, ec] = std::from_chars(text.data(), last, value);
  return ptr == last &&
         (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(value)));
}

std::string FieldProblem(std::string_view field, bool position) {
  const auto value = ParseNumber(field);
  // Any field must parse as a number; a position must also lie within kFarOutsideWorld of the
  // middle.
  if (value && (!position || std::fabs(*value) <= kFarOutsideWorld)) return {};
  const std::string holds = "holds " + QuotedExcerpt(field);
  if (value) {
    return holds + ", far outside the world (beyond " + FormatNumber(kFarOutsideWorld) +
           " from its middle)";
  }
  return ReadsAsNonFinite(field) ? holds + ", which is not a finite number"
                                 : holds + " where a number is needed";
}

std::string PointProblem(std::string_view xyz) {
  // When the point parses the quick way and every coordinate is in range, no field is looked at
  // alone; otherwise its fields are split to name the first bad one.
  if (const auto plain = PlainWholePoint(xyz)) {
    if (std::all_of(plain->begin(), plain->end(),
                    [](double v) { return std::fabs(v) <= kFarOutsideWorld; })) {
      return {};
    }
  }
  const FiveFieldViews f = SSplitViews(xyz);
  for (const std::string_view field : {f.f1, f.f2, f.f3}) {
    if (std::string problem = FieldProblem(field, true); !problem.empty()) return problem;
  }
  return {};
}

// One look at a packed list's whole text spares looking at each item.
bool AllItemsPlain(const PackedItems& items) { return IsPlainText(items.Text()); }
// A list of strings has no one shared text, so each of its items gets its own byte check.
bool AllItemsPlain(const Items&) { return false; }

template <class List>
class MapTextCheck {
 public:
  MapTextCheck(const List& items, const std::vector<std::size_t>& lines, MapTextLayout layout,
               PlainValues* plainValues)
      : items_(items), lines_(lines), layout_(layout), plainValues_(plainValues) {}

  std::optional<MapTextFault> Run(std::size_t endLine) {
    const bool plainBytes = AllItemsPlain(items_);
    std::size_t i = 0;
    while (i < items_.size()) {
      const std::size_t line = lines_[i];
      std::size_t rowEnd = i + 1;
      while (rowEnd < items_.size() && lines_[rowEnd] == line) ++rowEnd;
      std::string problem;
      for (std::size_t k = i; k < rowEnd && problem.empty() && !plainBytes; ++k) {
        problem = ItemByteProblem(items_[k]);
      }
      if (problem.empty()) {
        // A row holds either one item or a key with its value; a third item on the line is named
        // as the fault.
        switch (rowEnd - i) {
          case 1: problem = SingleItemRow(i); break;
          case 2: problem = KeyValueRow(i); break;
          default:
            problem = "the item " + QuotedExcerpt(items_[i + 2]) + " follows the key " +
                      QuotedExcerpt(items_[i]) + " and its value on their line";
        }
      }
      if (!problem.empty()) return MapTextFault{line, std::move(problem)};
      i = rowEnd;
    }
    // Only the innermost unclosed block is named.
    if (!open_.empty()) {
      const auto& [name, line] = open_.back();
      return MapTextFault{endLine, "the block \"" + std::string(name) + "\" opened at line " +
                                       std::to_string(line) + " is never closed"};
    }
    // A room body holding any row must close its world with the marker; a body of empty lines
    // needs none.
    if (layout_ == MapTextLayout::RoomBody && sawRow_ && !worldEnded_) {
      return MapTextFault{endLine,
                          "the world end line " + std::string(kWorldEndMarker) + " is missing"};
    }
    return std::nullopt;
  }

 private:
  std::string SingleItemRow(std::size_t i) {
    const std::string_view item = items_[i];
    // Every row clears the flag, so an empty line between a name and its "{" makes the "{" a
    // fault.
    const bool afterName = std::exchange(afterBlockName_, false);
    if (item.empty()) return {};
    sawRow_ = true;
    if (item == "{") {
      if (!afterName) return "a { that follows no block name";
      // The block name is the previous item, the row that set afterBlockName_.
      open_.emplace_back(items_[i - 1], lines_[i]);
      return {};
    }
    if (item == "}") {
      if (open_.empty()) return "a } that closes no block";
      open_.pop_back();
      return {};
    }
    // In the Map layout, the world end marker falls through to the marker rejection below.
    if (item == kWorldEndMarker && layout_ == MapTextLayout::RoomBody) {
      if (worldEnded_) return "a second world end line";
      if (!open_.empty()) {
        return "the world end line stands inside the block \"" + std::string(open_.back().first) +
               "\" opened at line " + std::to_string(open_.back().second);
      }
      worldEnded_ = true;
      return {};
    }
    if (IsMarker(item)) return "the line " + std::string(item) + " has no place here";
    // A word counts as a block name only when the very next item is "{".
    if (i + 1 < items_.size() && items_[i + 1] == "{") {
      afterBlockName_ = true;
      return item == kFirstBrushItem ? FirstBrushProblem() : std::string();
    }
    return "the word " + QuotedExcerpt(item) +
           " is neither a key with its value on its line nor a block name followed by {";
  }

  // A room keeps a map from its first "solid" item on, taking the world's closing brace
  // for the world's end: that item must open a brush directly in the world.
  std::string FirstBrushProblem() {
    // Only the first "solid" of a Map is checked; later ones, and every one in a room body, pass.
    if (layout_ != MapTextLayout::Map || std::exchange(firstBrushSeen_, true)) return {};
    if (open_.size() == 1 && open_.front().first == "world") return {};
    if (open_.empty()) return "the first brush stands outside the world block";
    return "the first brush stands inside the block \"" + std::string(open_.back().first) +
           "\" opened at line " + std::to_string(open_.back().second) +
           ", not directly in the world block";
  }

  std::string KeyValueRow(std::size_t i) {
    afterBlockName_ = false;
    sawRow_ = true;
    const std::string_view key = items_[i];
    const std::string_view value = items_[i + 1];
    if (IsBraceOrMarker(key) || IsBraceOrMarker(value)) {
      return QuotedExcerpt(key) + " and " + QuotedExcerpt(value) +
             " stand on one line, but a brace or a marker line holds nothing else";
    }
    if (key.empty()) return "the value " + QuotedExcerpt(value) + " has no key";
    // Before the first brush, "solid" as a key or value would be taken as the point the room is
    // cut from.
    if (layout_ == MapTextLayout::Map && !firstBrushSeen_ &&
        (key == kFirstBrushItem || value == kFirstBrushItem)) {
      return QuotedExcerpt(key) + " " + QuotedExcerpt(value) +
             " stands before the first brush, and the room would be cut from that word on";
    }
    // In a Map every key must stand in a block; a room body allows keys outside blocks only until
    // its world end.
    if (open_.empty() && (layout_ == MapTextLayout::Map || worldEnded_)) {
      return "the key " + QuotedExcerpt(key) + " stands outside every block";
    }
    // The value's item position (i + 1) is what plainValues records against.
    const std::string problem = ValueProblem(NumberKeyOf(key), value, i + 1);
    if (problem.empty()) return {};
    return "the value " + QuotedExcerpt(value) + " of " + QuotedExcerpt(key) + " " + problem;
  }

  std::string ValueProblem(NumberKey key, std::string_view value, std::size_t valueItem) {
    switch (key) {
      case NumberKey::Plane: {
        // A plane that parses the quick way, with every number in range, is recorded and passes;
        // otherwise its three points are split out and checked in turn.
        if (const auto plain = PlainWholePlane(value);
            plain && std::all_of(plain->numbers.begin(), plain->numbers.end(),
                                 [](double v) { return std::fabs(v) <= kFarOutsideWorld; })) {
          if (plainValues_ != nullptr) plainValues_->AddPlane(valueItem, *plain);
          return {};
        }
        const ThreePartViews points = CSplitViews(value);
        for (const std::string_view point : {points.first, points.second, points.third}) {
          if (std::string problem = PointProblem(point); !problem.empty()) return problem;
        }
        return {};
      }
      case NumberKey::Point: return PointProblem(value);
      case NumberKey::StartPosition:
        // A func_movelinear keeps a plain fraction under the same key.
        if (!IsBracketedVector(value)) return {};
        UnbracketInto(unbracketed_, value);
        return PointProblem(unbracketed_);
      case NumberKey::TextureAxis: {
        // A plainly parsed axis is recorded and passes; otherwise each of its five unbracketed
        // fields need only be a finite number, with no bound on its size.
        if (const auto plain = PlainTextureAxis(value)) {
          if (plainValues_ != nullptr) plainValues_->AddAxis(valueItem, *plain);
          return {};
        }
        UnbracketInto(unbracketed_, value);
        const FiveFieldViews f = SSplitViews(unbracketed_);
        for (const std::string_view field : {f.f1, f.f2, f.f3, f.f4, f.f5}) {
          if (std::string problem = FieldProblem(field, false); !problem.empty()) return problem;
        }
        return {};
      }
      case NumberKey::Angles: {
        // An empty angle is left as it is by the turn.
        const FiveFieldViews f = SSplitViews(value);
        for (const std::string_view field : {f.f1, f.f2, f.f3}) {
          if (field.empty()) continue;
          if (std::string problem = FieldProblem(field, false); !problem.empty()) return problem;
        }
        return {};
      }
      case NumberKey::None: break;
    }
    return {};
  }

  const List& items_;
  const std::vector<std::size_t>& lines_;
  MapTextLayout layout_;
  PlainValues* plainValues_;
  std::vector<std::pair<std::string_view, std::size_t>> open_;  // block name, line of its {
  // Reused for every bracketed value, so its buffer is allocated once per check.
  std::string unbracketed_;
  bool afterBlockName_ = false;
  bool worldEnded_ = false;
  bool sawRow_ = false;
  bool firstBrushSeen_ = false;
};

}  // namespace

std::optional<MapTextFault> FindMapTextFault(const Items& items,
                                             const std::vector<std::size_t>& lines,
                                             MapTextLayout layout, std::size_t endLine,
                                             PlainValues* plainValues) {
  // The same check for a list of strings: every item gets its own byte check.
  return MapTextCheck<Items>(items, lines, layout, plainValues).Run(endLine);
}

std::optional<MapTextFault> FindMapTextFault(const PackedItems& items,
                                             const std::vector<std::size_t>& lines,
                                             MapTextLayout layout, std::size_t endLine,
                                             PlainValues* plainValues) {
  // For a packed list, one look at its whole text can spare the byte check of each item.
  return MapTextCheck<PackedItems>(items, lines, layout, plainValues).Run(endLine);
}

}  // namespace vendrel

/*
 * Checks item text for bytes that would break a printed level: control bytes and double quotes.
 * IsPlainText tests eight bytes per step with word arithmetic and finishes the last few bytes one
 * at a time. ItemByteProblem calls it first, and only when it fails looks again to name the
 * problem, a control byte before a quote.
 */
#include "control_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vendrel {
namespace {

bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// Repeats a byte in all eight lanes: kEveryByte(1) is 0x0101010101010101 and kEveryByte(0x80) sets
// each lane's high bit.
constexpr std::uint64_t kEveryByte(std::uint8_t byte) { return 0x0101010101010101ULL * byte; }

// Whether any of eight bytes is below 32, is 127 or is a double quote: map text is read
// once per byte here, so eight bytes go at a time.
bool HasControlByteOrQuote(std::uint64_t bytes) {
  constexpr std::uint64_t kHigh = kEveryByte(0x80);
  const auto hasZero = [](std::uint64_t x) { return (x - kEveryByte(1)) & ~x & kHigh; };
  // A lane's high bit survives only when subtracting 32 borrowed and the byte had no high bit of
  // its own, so the result is nonzero exactly when some byte is below 32; XOR with 127 or '"'
  // turns a matching byte into zero for hasZero.
  const std::uint64_t below32 = (bytes - kEveryByte(32)) & ~bytes & kHigh;
  return (below32 | hasZero(bytes ^ kEveryByte(127)) | hasZero(bytes ^ kEveryByte('"'))) != 0;
}

}  // namespace

bool IsPlainText(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t bytes = 0;
    // memcpy reads eight unaligned bytes at once; byte order does not matter, since the test asks
    // only whether any lane matches.
    std::memcpy(&bytes, text.data() + i, 8);
    if (HasControlByteOrQuote(bytes)) return false;
  }
  // The tail of fewer than eight bytes is checked byte by byte.
  return std::none_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                      [](char c) { return IsControlByte(c) || c == '"'; });
}

std::string ControlByteProblem(std::string_view item) {
  const auto found = std::find_if(item.begin(), item.end(), IsControlByte);
  if (found == item.end()) return {};
  // Names the code of the first control byte, e.g. 9 for a tab.
  return "an item holds the control byte " + std::to_string(static_cast<unsigned char>(*found)) +
         " (a binary file, or line ends other than CR LF)";
}

std::string DoubleQuoteProblem(std::string_view item) {
  if (item.find('"') == std::string_view::npos) return {};
  return "an item holds a double quote, which would end its quoting in a level";
}

std::string ItemByteProblem(std::string_view item) {
  if (IsPlainText(item)) return {};
  std::string problem = ControlByteProblem(item);
  return problem.empty() ? DoubleQuoteProblem(item) : problem;
}

}  // namespace vendrel

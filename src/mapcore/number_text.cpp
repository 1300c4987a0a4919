/*
 * Reads and writes the numbers of map text. ParseNumber takes an exact shortcut for short plain
 * decimals and otherwise defers to from_chars. AppendNumber prints whole numbers directly and the
 * rest at 15 significant digits, in plain or E form. The Plain* readers accept only whole numbers
 * of up to 15 digits in a fixed layout of brackets and single spaces, and fail rather than fall
 * back. The view splitters return views into the given text.
 */
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "quoted_excerpt.h"

namespace vendrel {

NumberTextError::NumberTextError(std::string_view text)
    : std::runtime_error(QuotedExcerpt(text) + " is not a number"), text_(text) {}

// Empty text, a lone "+", trailing letters and the infinities or NaN that from_chars reads but
// isfinite rejects all give nullopt.
std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes no leading plus, so it is skipped here for both paths.
  if (*first == '+') ++first;
  if (first == last) return std::nullopt;
  // Up to 15 digits with or without a point, most of map text: the digits are exact as a
  // double and so is the power of ten, and one correctly rounded division gives what the
  // general parser gives.
  const bool negative = *first == '-';
  const char* digits = first + (negative ? 1 : 0);
  // Sixteen characters allow fifteen digits and a point; longer text goes straight to from_chars.
  if (digits != last && last - digits <= 16) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    long long whole = 0;
    const char* d = digits;
    for (; d != last && *d >= '0' && *d <= '9'; ++d) whole = whole * 10 + (*d - '0');
    const char* point = d;
    // A point counts only after a digit, so ".5" or "-.5" leaves the shortcut.
    if (d != last && *d == '.' && d != digits) {
      for (++d; d != last && *d >= '0' && *d <= '9'; ++d) whole = whole * 10 + (*d - '0');
    }
    const auto decimals = d == point ? 0 : d - point - 1;
    // A bare trailing point as in "12.", or any other letter such as an exponent, also leaves the
    // shortcut.
    const bool plain = d == last && (d == point || decimals > 0);
    if (plain && (last - digits) - (d == point ? 0 : 1) <= 15) {
      // For "-12.50": whole is 1250 and decimals 2, so 1250 / 1e2 gives 12.5, negated to -12.5.
      const double magnitude = static_cast<double>(whole) / kPowersOfTen[decimals];
      return negative ? -magnitude : magnitude;
    }
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

double NumberOrThrow(std::string_view text) {
  const auto value = ParseNumber(text);
  if (!value) throw NumberTextError(text);
  return *value;
}

std::string FormatNumber(double value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

// The float is printed at 7 significant digits and read back as a double, so 0.1f,
// 0.100000001490116 as a double, comes out as 0.1.
std::string FormatSingle(float value) {
  char shown[32];
  const auto printed = std::to_chars(shown, shown + sizeof shown - 1, value, std::chars_format::general, 7);
  *printed.ptr = '\0';
  return FormatNumber(std::strtod(shown, nullptr));
}

// Fourteen decimals in scientific form give 15 significant digits of the magnitude, kept without
// the point: 123.456 gives 123456000000000 with exponent 2.
FifteenDigits SignificantDigits(double value) {
  char scientific[40];
  const auto printed = std::to_chars(scientific, scientific + sizeof scientific - 1,
                                     std::fabs(value), std::chars_format::scientific, 14);
  *printed.ptr = '\0';
  FifteenDigits rounded{};
  std::size_t count = 0;
  const char* p = scientific;
  for (; *p != 'e'; ++p) {
    if (*p != '.') rounded.digits[count++] = *p;
  }
  rounded.exponent = std::atoi(p + 1);
  return rounded;
}

void AppendNumber(std::string& out, double value) {
  // Zero of either sign and NaN both print as a single 0.
  if (value == 0 || std::isnan(value)) {
    out += '0';
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "1E+308" : "-1E+308";
    return;
  }
  // Whole numbers, most of what map text holds, need no rounding to 15 digits.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    char whole[24];
    const auto printed = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value));
    out.append(whole, printed.ptr);
    return;
  }

  // 15 significant digits, then laid out by hand.
  const FifteenDigits rounded = SignificantDigits(value);
  const int exponent = rounded.exponent;
  // Trailing zeros are trimmed, but at least one digit always stays.
  std::size_t digitCount = sizeof rounded.digits;
  while (digitCount > 1 && rounded.digits[digitCount - 1] == '0') --digitCount;
  const std::string_view digits(rounded.digits, digitCount);

  if (value < 0) out += '-';
  // Exponents from -5 to 15 print without E: 123.456 (exponent 2) splits after three digits, and
  // 0.00123 (exponent -3) becomes "0." with two zeros and then 123.
  if (exponent >= -5 && exponent <= 15) {
    if (exponent >= 0) {
      const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
      // Fewer digits than whole places pad with zeros: 1.5e15, whole but not below 1e15, prints as
      // 1500000000000000.
      if (digits.size() <= wholeDigits) {
        out += digits;
        out.append(wholeDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, wholeDigits);
        out += '.';
        out += digits.substr(wholeDigits);
      }
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return;
  }
  // Otherwise one digit, the rest after a point, and an exponent of at least two digits: 1.5e-7
  // prints as 1.5E-07.
  out += digits.substr(0, 1);
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  out += exponentText;
}

ThreePartViews CSplitViews(std::string_view text) {
  // The insides run from after the 1st, 3rd and 5th parenthesis to the next one, or to the
  // text's end when none follows.
  std::string_view parts[3];
  int counter = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both parenthesis kinds count alike, so "(1 2 3) (4 5 6) (7 8 9)" gives "1 2 3", "4 5 6" and
    // "7 8 9". Parts never reached stay empty.
    if (c != '(' && c != ')') continue;
    ++counter;
    if (counter % 2 == 1) {
      start = i + 1;
    } else {
      parts[counter / 2 - 1] = text.substr(start, i - start);
      if (counter == 6) break;
    }
  }
  if (counter % 2 == 1) parts[counter / 2] = text.substr(start);
  return {parts[0], parts[1], parts[2]};
}

FiveFields SSplit(std::string_view text) {
  const FiveFieldViews views = SSplitViews(text);
  return {std::string(views.f1), std::string(views.f2), std::string(views.f3),
          std::string(views.f4), std::string(views.f5)};
}

// Two spaces in a row give an empty field, and text after the fifth field's space is dropped: "a b
// c" gives a, b, an empty field, c and an empty fifth field.
FiveFieldViews SSplitViews(std::string_view text) {
  FiveFieldViews fields;
  std::string_view* slots[] = {&fields.f1, &fields.f2, &fields.f3, &fields.f4, &fields.f5};
  std::size_t index = 0;
  std::size_t start = 0;
  while (index < 5) {
    const std::size_t blank = text.find(' ', start);
    const std::size_t stop = blank == std::string_view::npos ? text.size() : blank;
    *slots[index] = text.substr(start, stop - start);
    if (blank == std::string_view::npos) break;
    start = blank + 1;
    ++index;
  }
  return fields;
}

namespace {

// Characters below '0' wrap to large unsigned values, so one comparison checks both ends.
bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// [+][-]digits, up to the 15 digits a double holds exactly; `p` then stands after them.
// Inlined: planes and axes are read a dozen numbers at a time.
[[gnu::always_inline]] inline bool ReadPlainWholeNumber(const char*& p, const char* end,
                                                        double& value) {
  if (p != end && *p == '+') ++p;
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* digits = p;
  // A sixteenth digit fails the read, while any other letter is left for the caller to judge.
  const char* const fifteenth = end - digits > 15 ? digits + 15 : end;
  long long whole = 0;
  for (; p != fifteenth && IsDigit(*p); ++p) whole = whole * 10 + (*p - '0');
  // For "12.5" the read succeeds with 12 and stops at the point, which each caller then rejects as
  // no separator.
  if (p == digits || (p != end && IsDigit(*p))) return false;
  const auto magnitude = static_cast<double>(whole);
  value = negative ? -magnitude : magnitude;
  return true;
}

bool Skip(const char*& p, const char* end, char c) {
  if (p == end || *p != c) return false;
  ++p;
  return true;
}

}  // namespace

std::optional<std::array<double, 3>> PlainWholePoint(std::string_view xyz) {
  std::array<double, 3> point{};
  const char* p = xyz.data();
  const char* end = p + xyz.size();
  for (std::size_t i = 0; i < point.size(); ++i) {
    if (i > 0) {
      if (p == end || *p != ' ') return std::nullopt;
      ++p;
    }
    if (!ReadPlainWholeNumber(p, end, point[i])) return std::nullopt;
  }
  // Fields after the third are no part of a point.
  if (p != end && *p != ' ') return std::nullopt;
  return point;
}

// Each point becomes the whole decimal symbol, which may be longer than one character.
std::string PointToLocale(std::string_view text, std::string_view decimalSymbol) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '.') {
      out += decimalSymbol;
    } else {
      out += c;
    }
  }
  return out;
}

// A value that is not negative keeps its own text; only a negative one is reformatted, and text
// that is no number throws NumberTextError. Neg mirrors this.
std::string Pos(std::string_view value) {
  const double number = NumberOrThrow(value);
  return number < 0 ? FormatNumber(-number) : std::string(value);
}

std::string Neg(std::string_view value) {
  const double number = NumberOrThrow(value);
  return number > 0 ? FormatNumber(-number) : std::string(value);
}

std::optional<PlainTextureAxisValue> PlainTextureAxis(std::string_view value) {
  PlainTextureAxisValue axis{};
  const char* p = value.data();
  const char* const end = p + value.size();
  // The layout is "[" then numbers with single spaces, then "] " and a scale; each number's text
  // is kept beside its value.
  if (!Skip(p, end, '[')) return std::nullopt;
  for (std::size_t i = 0; i < axis.numbers.size(); ++i) {
    if (i > 0 && !Skip(p, end, ' ')) return std::nullopt;
    const char* const start = p;
    if (!ReadPlainWholeNumber(p, end, axis.numbers[i])) return std::nullopt;
    axis.texts[i] = std::string_view(start, static_cast<std::size_t>(p - start));
  }
  if (!Skip(p, end, ']') || !Skip(p, end, ' ')) return std::nullopt;
  axis.scaleText = std::string_view(p, static_cast<std::size_t>(end - p));
  // One look at each letter: find_first_of asks the library once a letter.
  if (std::any_of(axis.scaleText.begin(), axis.scaleText.end(),
                  [](char c) { return c == ' ' || c == '[' || c == ']'; })) {
    return std::nullopt;
  }
  // The scale may be any finite number, decimals included.
  const std::optional<double> scale = ParseNumber(axis.scaleText);
  if (!scale) return std::nullopt;
  axis.scale = *scale;
  return axis;
}

std::optional<PlainPlaneFields> PlainWholePlane(std::string_view plane) {
  PlainPlaneFields fields{};
  const char* p = plane.data();
  const char* const end = p + plane.size();
  for (std::size_t i = 0; i < fields.numbers.size(); ++i) {
    const bool pointStarts = i % 3 == 0;
    // Points are joined by ") (", and the text must end right at the last ")".
    if (pointStarts && i > 0 && (!Skip(p, end, ')') || !Skip(p, end, ' '))) return std::nullopt;
    if (!Skip(p, end, pointStarts ? '(' : ' ')) return std::nullopt;
    const char* const start = p;
    if (!ReadPlainWholeNumber(p, end, fields.numbers[i])) return std::nullopt;
    fields.texts[i] = std::string_view(start, static_cast<std::size_t>(p - start));
  }
  if (!Skip(p, end, ')') || p != end) return std::nullopt;
  return fields;
}

}  // namespace vendrel

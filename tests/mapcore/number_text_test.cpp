/*
 * Checks how map numbers are written and read. FormatNumber prints doubles in point form,
 * switching to exponent form only outside a middle range, and FormatSingle prints floats.
 * ParseNumber accepts whole decimal strings and must match std::from_chars bit for bit. The
 * plain-whole readers for planes, texture axes and points are held to strict layouts and must
 * agree with that general reader. Splitters, locale point swapping and the Pos/Neg sign helpers
 * are checked on edge inputs.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include <clocale>
#include <string>

#include "param_name.h"

namespace vendrel {
namespace {

// One table row: the double given to FormatNumber and the exact text it must return.
struct FormatCase {
  double value;
  const char* text;
};

class FormatNumberCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberCases, PrintsShortestPointForm) {
  EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

// -0.0 prints as 0. 0.1+0.2 prints 0.3 and 1/3 keeps fifteen significant digits, so rounding noise
// past the fifteenth digit is cut. 1e-5 and 1e15 stay in point form, while 1e-6 and 2.5e16 switch
// to an exponent with a sign and two digits.
INSTANTIATE_TEST_SUITE_P(
    NumberRule, FormatNumberCases,
    ::testing::Values(FormatCase{128, "128"}, FormatCase{-64, "-64"}, FormatCase{0, "0"},
                      FormatCase{-0.0, "0"}, FormatCase{0.25, "0.25"}, FormatCase{-0.5, "-0.5"},
                      FormatCase{0.1 + 0.2, "0.3"}, FormatCase{1.0 / 3.0, "0.333333333333333"},
                      FormatCase{123456789.125, "123456789.125"},
                      FormatCase{1e-5, "0.00001"}, FormatCase{-1.5e-5, "-0.000015"},
                      FormatCase{1e15, "1000000000000000"},
                      FormatCase{999999999999999.0, "999999999999999"},
                      FormatCase{1e-6, "1E-06"}, FormatCase{2.5e16, "2.5E+16"},
                      FormatCase{16384.000000000002, "16384"}),
    [](const ::testing::TestParamInfo<FormatCase>& testCase) {
      // The row index keeps test names unique even when two expected texts would give the same
      // name.
      return "As" + testing::NameFromText(testCase.param.text) + "_" + std::to_string(testCase.index);
    });

// 0.99999994 rounded to seven significant digits is 0.9999999, because the eighth digit is 4. The
// other rows show trailing zeros dropped and zero written as 0.
TEST(NumberText, SinglesShowSevenSignificantDigits) {
  EXPECT_EQ(FormatSingle(0.1F), "0.1");
  EXPECT_EQ(FormatSingle(0.9999999403953552F), "0.9999999");
  EXPECT_EQ(FormatSingle(1.0F / 3.0F), "0.3333333");
  EXPECT_EQ(FormatSingle(0.25F), "0.25");
  EXPECT_EQ(FormatSingle(0.0F), "0");
}

TEST(NumberText, ParsesOnlyWholeNumberText) {
  EXPECT_EQ(ParseNumber("-128"), -128);
  EXPECT_EQ(ParseNumber("0.25"), 0.25);
  EXPECT_EQ(ParseNumber("064"), 64);
  // A leading plus is accepted, and leading zeros read as decimal, so 064 is 64.
  EXPECT_EQ(ParseNumber("+3"), 3);
  // Every entry must be refused as a whole, including text whose start is a number ("12a") and the
  // inf and nan words.
  for (const char* bad : {"", "-", "abc", "1,5", "1 2", "12a", "inf", "nan"}) {
    EXPECT_FALSE(ParseNumber(bad)) << bad;
  }
  EXPECT_THROW(NumberOrThrow("wall"), NumberTextError);
}

TEST(NumberText, DecimalsReadAsTheStandardReaderReadsThem) {
  // Short decimals take a quicker way than the standard reader; they must come out the
  // same to the last bit, signed zeros included.
  std::mt19937_64 draws(20261211);
  // Each pass builds 1 to 17 digits with an optional minus. A point goes before digit pointAt
  // unless pointAt is 0 or equals digits, so whole numbers are drawn too. For example, 4 digits
  // with pointAt 2 gives text shaped like 12.34.
  for (int n = 0; n < 200000; ++n) {
    const int digits = static_cast<int>(draws() % 17) + 1;
    std::string text = draws() % 2 ? "-" : "";
    const int pointAt = static_cast<int>(draws() % static_cast<unsigned>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == pointAt && d > 0) text += '.';
      text += static_cast<char>('0' + draws() % 10);
    }
    double expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    // std::from_chars is the reference, and this confirms the generator only made text it reads to
    // the end.
    ASSERT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    const std::optional<double> parsed = ParseNumber(text);
    ASSERT_TRUE(parsed) << text;
    // Comparing bit patterns rather than values makes -0 differ from 0, so text such as -0.00 must
    // give negative zero.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(expected)) << text;
  }
  // These shapes are outside the generator. ParseNumber must accept exactly what from_chars reads
  // to the end and then give the same value; "1.2.3" stops early at the second point, so it must
  // be refused.
  for (const char* other : {"1.", ".5", "-.5", "1.2.3", "1e5", "0.1e-3"}) {
    double expected = 0;
    const char* last = other + std::strlen(other);
    const auto [end, error] = std::from_chars(other, last, expected);
    const bool standard = error == std::errc() && end == last;
    EXPECT_EQ(ParseNumber(other).has_value(), standard) << other;
    if (standard) {
      EXPECT_EQ(*ParseNumber(other), expected) << other;
    }
  }
}

TEST(NumberText, APlainWholePlaneIsThreePlainWholePointsInParentheses) {
  // Each field keeps its source text beside its value, so "+8", "007" and "-0" stay as written
  // while the numbers hold 8, 7 and negative zero.
  const auto plane = PlainWholePlane("(0 -64 +8) (007 -0 1) (999999999999999 2 -3)");
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->numbers, (std::array<double, 9>{0, -64, 8, 7, -0.0, 1, 999999999999999, 2, -3}));
  EXPECT_TRUE(std::signbit(plane->numbers[4])) << "a negative zero, as the general reader gives it";
  EXPECT_EQ(plane->texts, (std::array<std::string_view, 9>{"0", "-64", "+8", "007", "-0", "1",
                                                            "999999999999999", "2", "-3"}));
  // Rejected here: too few points, trailing or doubled spaces, four numbers in a point, a
  // fraction, an exponent, a lone sign, 16 digits, missing parentheses and empty text. Fifteen
  // digits pass, as the accepted case shows.
  for (const char* other : {"(0 0 0) (1 1 1)", "(0 0 0) (1 1 1) (2 2 2) ", "(0 0 0)  (1 1 1) (2 2 2)",
                            "(0 0 0 0) (1 1 1) (2 2 2)", "(0 0 0.5) (1 1 1) (2 2 2)",
                            "(1e3 0 0) (1 1 1) (2 2 2)", "(- 0 0) (1 1 1) (2 2 2)",
                            "(1234567890123456 0 0) (1 1 1) (2 2 2)", "0 0 0 1 1 1 2 2 2", ""}) {
    EXPECT_FALSE(PlainWholePlane(other)) << other;
  }
}

TEST(NumberText, APlainTextureAxisIsFourPlainWholeNumbersAndAScale) {
  const auto axis = PlainTextureAxis("[+1 -0 007 -16] 0.25");
  ASSERT_TRUE(axis);
  EXPECT_EQ(axis->numbers, (std::array<double, 4>{1, -0.0, 7, -16}));
  EXPECT_TRUE(std::signbit(axis->numbers[1])) << "a negative zero, as the general reader gives it";
  EXPECT_EQ(axis->texts, (std::array<std::string_view, 4>{"+1", "-0", "007", "-16"}));
  EXPECT_EQ(axis->scaleText, "0.25");
  EXPECT_EQ(axis->scale, 0.25);
  // Rejected: a doubled space, trailing text, a fraction or only three numbers inside the
  // brackets, missing brackets, a missing or non-number scale, a stray bracket and 16 digits.
  for (const char* other : {"[1 0 0 0]  0.25", "[1 0 0 0] 0.25 x", "[1 0 0 0.5] 0.25", "[1 0 0] 0.25",
                            "1 0 0 0 0.25", "[1 0 0 0] ", "[1 0 0 0] word", "[1 0 0 0] 0.25]",
                            "[1 0 0 1234567890123456] 1", ""}) {
    EXPECT_FALSE(PlainTextureAxis(other)) << other;
  }
}

TEST(NumberText, APlainWholePointReadsAsTheGeneralReaderReadsIt) {
  // "+-5" is accepted, so each field must read exactly as ParseNumber reads the field SSplitViews
  // cuts out, sign of zero included.
  for (const char* plain : {"1 2 3", "+5 -0 -7 9", "064 -128 16384", "+-5 0 0",
                            "999999999999999 0 -999999999999999"}) {
    const auto point = PlainWholePoint(plain);
    ASSERT_TRUE(point) << plain;
    const FiveFieldViews f = SSplitViews(plain);
    EXPECT_EQ(*point, (std::array<double, 3>{*ParseNumber(f.f1), *ParseNumber(f.f2),
                                             *ParseNumber(f.f3)}))
        << plain;
    EXPECT_EQ(std::signbit((*point)[1]), std::signbit(*ParseNumber(f.f2))) << plain;
  }
  for (const char* other : {"", "1 2", "1.5 2 3", "1  2 3", "1 2 3x", "1e3 0 0", "- 0 0",
                            "1234567890123456 0 0", " 1 2 3",
                            "9999999999999999999999999 0 0"}) {
    EXPECT_FALSE(PlainWholePoint(other)) << other;
  }
}

// Map text keeps its point whatever the user's decimal symbol is.
TEST(NumberText, CommaLocaleLeavesMapTextAlone) {
  // The name is copied before switching, because the string setlocale returns may be overwritten
  // by the next setlocale call.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/setup makes this locale";
  ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
  const double moved = NumberOrThrow("12.5") + 1;
  const std::string text = FormatNumber(moved);
  const std::string small = FormatNumber(-0.000125);
  const std::string large = FormatNumber(2.5e16);
  // Results are captured first and the locale is restored before any expectation runs.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "13.5");
  EXPECT_EQ(small, "-0.000125");
  EXPECT_EQ(large, "2.5E+16");
}

TEST(NumberText, SplittersFollowTheirFieldRules) {
  // CSplitViews takes the insides of the first three parenthesised groups, spaced or not, ignores
  // what follows, and leaves missing groups empty.
  const ThreePartViews plane = CSplitViews("(0 0 0) (0 64 0) (64 64 0)");
  EXPECT_EQ(plane.first, "0 0 0");
  EXPECT_EQ(plane.second, "0 64 0");
  EXPECT_EQ(plane.third, "64 64 0");
  const ThreePartViews tight = CSplitViews("(1 2 3)(4 5 6)(7 8 9) (junk)");
  EXPECT_EQ(tight.third, "7 8 9");
  const ThreePartViews partial = CSplitViews("(1 2 3)");
  EXPECT_EQ(partial.first, "1 2 3");
  EXPECT_EQ(partial.second, "");
  EXPECT_EQ(partial.third, "");

  // SSplit cuts on single spaces only: a doubled or leading space gives an empty field, a tab
  // stays inside a field, and f5 holds just the fifth word.
  const FiveFields doubled = SSplit("1  2");
  EXPECT_EQ(doubled.f1, "1");
  EXPECT_EQ(doubled.f2, "");
  EXPECT_EQ(doubled.f3, "2");
  const FiveFields many = SSplit("a b c d e f g");
  EXPECT_EQ(many.f5, "e");
  const FiveFields leading = SSplit(" x\ty");
  EXPECT_EQ(leading.f1, "");
  EXPECT_EQ(leading.f2, "x\ty");

  EXPECT_EQ(PointToLocale("-1.5", ","), "-1,5");
  EXPECT_EQ(PointToLocale("2.5E+16", "\xd9\xab"), "2\xd9\xab" "5E+16") << "a symbol of two bytes";
}

TEST(NumberText, PosAndNegKeepUntouchedText) {
  // Pos drops a minus and Neg adds one, otherwise leaving text as written. Zero gets no sign,
  // already negative text is kept, and "064" becomes "-64" only when a sign is added. Empty text
  // throws.
  EXPECT_EQ(Pos("-12.5"), "12.5");
  EXPECT_EQ(Neg("12.5"), "-12.5");
  EXPECT_EQ(Neg("0"), "0");
  EXPECT_EQ(Pos("3"), "3");
  EXPECT_EQ(Pos("1.50"), "1.50");
  EXPECT_EQ(Neg("-064"), "-064");
  EXPECT_EQ(Neg("064"), "-64");
  EXPECT_THROW(Pos(""), NumberTextError);
}

}  // namespace
}  // namespace vendrel

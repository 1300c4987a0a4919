// The check reads each plane and texture axis of plain whole numbers once; the cursor
// must give back, at the right items, what reading the text again would give.
#include "plain_values.h"

#include <gtest/gtest.h>

#include "map_text_check.h"

namespace vendrel {
namespace {

// Items are indexed from 0, so a key sits at an odd index and its value follows it.
TEST(PlainValues, TheCheckKeepsWhatItReadAtEachValuesItem) {
  const Items map = {"world",  "{",
                     "plane",  "(0 0 0) (0 64 0) (64 -64 0)",
                     "plane",  "(1.5 0 0) (0 0 0) (0 0 0)",
                     "uaxis",  "[+1 -0 007 16] 0.25",
                     "vaxis",  "[0.5 0 0 0] 1",
                     "origin", "1 2 3",
                     "PLANE",  "(-0 +5 7) (1 2 3) (4 5 6)",
                     "vaxis",  "[0 -1 0 -999999999999999] 1e-3",
                     "}"};
  std::vector<std::size_t> lines = {1, 2};
  for (std::size_t line = 3; lines.size() + 1 < map.size(); ++line) lines.insert(lines.end(), {line, line});
  lines.push_back(lines.back() + 1);
  PlainValues values;
  ASSERT_FALSE(FindMapTextFault(map, lines, MapTextLayout::Map, lines.back() + 1, &values));

  PlainValueCursor cursor(&values);
  using Plane = std::array<long long, 9>;
  ASSERT_NE(cursor.Plane(3), nullptr);
  EXPECT_EQ(*cursor.Plane(3), (Plane{0, 0, 0, 0, 64, 0, 64, -64, 0}));
  // Items 5 and 11 give nothing: one is a fraction and the other belongs to an origin key. The
  // upper-case PLANE at item 12 still counts, with -0 and +5 kept as 0 and 5.
  EXPECT_EQ(cursor.Plane(5), nullptr) << "a fraction is left to the text";
  EXPECT_EQ(cursor.Plane(11), nullptr) << "an origin is no plane";
  ASSERT_NE(cursor.Plane(13), nullptr);
  EXPECT_EQ(*cursor.Plane(13), (Plane{0, 5, 7, 1, 2, 3, 4, 5, 6}));

  // Kept axes must match a fresh PlainTextureAxis read field for field, including a scale written
  // with an exponent.
  for (const std::size_t item : {7u, 15u}) {
    const std::optional<PlainTextureAxisValue> kept = cursor.Axis(item, map[item]);
    const std::optional<PlainTextureAxisValue> read = PlainTextureAxis(map[item]);
    ASSERT_TRUE(kept && read) << map[item];
    EXPECT_EQ(kept->numbers, read->numbers) << map[item];
    EXPECT_EQ(kept->texts, read->texts) << map[item];
    EXPECT_EQ(kept->scaleText, read->scaleText) << map[item];
    EXPECT_EQ(kept->scale, read->scale) << map[item];
  }
  EXPECT_FALSE(PlainValueCursor(&values).Axis(9, map[9])) << "a fraction is left to the text";
  // A cursor made with no values gives nothing.
  EXPECT_FALSE(PlainValueCursor(nullptr).Plane(3));
}

}  // namespace
}  // namespace vendrel

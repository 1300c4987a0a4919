#include "room_body.h"

#include <gtest/gtest.h>

#include <vector>

namespace vendrel {
namespace {

// Lines are kept as steps a byte each; steps too large for a byte must come back whole.
TEST(RoomBody, GivesBackEveryItemsLine) {
  const std::vector<std::size_t> lines = {22, 22, 23, 277, 278, 278, 1000000, 1000255, 1000256};
  PackedItems items;
  for (std::size_t i = 0; i < lines.size(); ++i) items.emplace_back(i % 2 == 0 ? "key" : "");
  const RoomBody body(items, lines);
  EXPECT_EQ(body.Lines(), lines);
  Items copied = {"old", "text"};
  body.CopyItemsTo(copied);
  EXPECT_EQ(copied, (Items{"key", "", "key", "", "key", "", "key", "", "key"}));
}

}  // namespace
}  // namespace vendrel

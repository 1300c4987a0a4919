#include "room_body.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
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

// The spawn and the clearing skip what lies before the first "entity" item, a value that
// reads "entity" included; a body without one has them skip it all.
TEST(RoomBody, KnowsItsFirstEntityItem) {
  const auto firstEntity = [](std::initializer_list<std::string_view> items) {
    const PackedItems packed(items);
    return RoomBody(packed, std::vector<std::size_t>(packed.size(), 1)).FirstEntityItem();
  };
  EXPECT_EQ(firstEntity({"solid", "{", "id", "1", "}", "entity", "{", "}"}), 5u);
  EXPECT_EQ(firstEntity({"solid", "{", "targetname", "entity", "}", "entity", "{", "}"}), 3u);
  EXPECT_EQ(firstEntity({"solid", "{", "id", "1", "}", "Entity"}), 6u);
}

}  // namespace
}  // namespace vendrel

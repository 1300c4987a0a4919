/*
 * Checks that PackedItems, read back as string_views, keeps each item's bounds, empty items
 * included. Items may come from emplace_back, an initializer list or AddBuilt, and all must
 * compare equal.
 */
#include "packed_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vendrel {
namespace {

// Empty items and items that run into each other must keep their own bounds.
TEST(PackedItems, KeepsEachItemsBoundsWhateverItHolds) {
  const std::vector<std::string> items = {"", "solid", "", "", "{", "\"id\" \"1\"", "}", ""};
  PackedItems packed;
  for (const std::string& item : items) packed.emplace_back(item);
  ASSERT_EQ(packed.size(), items.size());
  std::vector<std::string> read;
  for (const std::string_view item : packed) read.emplace_back(item);
  EXPECT_EQ(read, items);
  EXPECT_EQ(packed[5], "\"id\" \"1\"");

  PackedItems built = {"", "solid", "", ""};
  for (const char* item : {"{", "\"id\" \"1\"", "}", ""}) {
    // The callback appends the item's text to the string it is given, building the same items as
    // emplace_back.
    built.AddBuilt([item](std::string& out) { out += item; });
  }
  EXPECT_EQ(built, packed);
  EXPECT_NE(built, (PackedItems{"", "solid", "", "", "{", "\"id\" \"1\"", "}"}))
      << "a last empty item counts";
  built.clear();
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(built.begin(), built.end());
}

}  // namespace
}  // namespace vendrel

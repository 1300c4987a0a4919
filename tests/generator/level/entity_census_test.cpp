#include "entity_census.h"

#include <gtest/gtest.h>

namespace vendrel {
namespace {

// Room 1: a light, and a trigger holding a nested block whose class row is no entity.
// Room 2: an npc, then a block it never closes, so its second npc stands at depth 2.
// Room 3: a light; the level still counts it at depth 2, inside room 2's open block.
// After the last room: one more light, at the level's depth 2 as well.
TEST(EntityCensus, CountsEachRoomAndTheLevelOnTheirOwnDepths) {
  const PackedItems rows{
      "{", "\"classname\" \"light\"", "}",
      "{", "\"classname\" \"trigger_once\"", "solid", "{", "\"classname\" \"side\"", "}", "}",
      "{", "\"classname\" \"npc_zombie\"", "}", "{", "{", "\"classname\" \"npc_zombie\"", "}",
      "{", "\"classname\" \"light\"", "}",
      "{", "\"classname\" \"light\"", "}", "\"classname\" \"", "\"classname\" \"stray\""};
  EntityCensusWalk walk;
  for (const std::size_t roomEnd : {10, 17, 20}) walk.CountRoom(rows, roomEnd);
  const EntityCensus census = walk.Finish(rows);

  ASSERT_EQ(census.byRoom.size(), 3u);
  EXPECT_EQ(census.byRoom[0], (ClassCounts{{"light", 1}, {"trigger_once", 1}}));
  EXPECT_EQ(census.byRoom[1], (ClassCounts{{"npc_zombie", 1}}));
  EXPECT_EQ(census.byRoom[2], (ClassCounts{{"light", 1}}));
  // The level: room 2's second npc is at depth 2 in both, room 3's light and the last light
  // stand at depth 2 of the level; the stray class row after them is at depth 1.
  EXPECT_EQ(census.byClass,
            (ClassCounts{{"light", 1}, {"npc_zombie", 1}, {"stray", 1}, {"trigger_once", 1}}));
}

TEST(EntityCensus, WithoutRoomsTheLevelHoldsEveryEntity) {
  const PackedItems rows{"{", "\"classname\" \"light\"", "}", "{", "\"classname\" \"light\"", "}"};
  const EntityCensus census = EntityCensusWalk().Finish(rows);
  EXPECT_TRUE(census.byRoom.empty());
  EXPECT_EQ(census.byClass, (ClassCounts{{"light", 2}}));
}

}  // namespace
}  // namespace vendrel

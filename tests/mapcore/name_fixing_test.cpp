/*
 * Tests the renaming of names in room items. IsNameKey decides which keys hold names. NameFixer
 * walks the items and replaces each name value and each connection target with a short letter name
 * taken from a counter, kept in a NameList so that names equal in any case get the same new name.
 * ClearNameList between rooms forgets the names but keeps the counter. Given an id counter,
 * NameFixer also numbers ids exactly as a later FixIDs would, and given sites from FindNameSites
 * it gives the same result as its full walk.
 */
#include "name_fixing.h"

#include <gtest/gtest.h>

#include "id_fixing.h"
#include "param_name.h"

#include <string>

namespace vendrel {
namespace {

struct KeyCase {
  const char* key;
  bool nameKey;
};

class NameKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NameKeys, AreKnownByPrefixOrList) {
  EXPECT_EQ(IsNameKey(GetParam().key), GetParam().nameKey);
}

// Per these cases, the "node" prefix matches only in lower case, while listed keys such as
// node_exit and m_iszEntity match in any case. "targetnames" fails, so listed keys must match
// whole.
INSTANTIATE_TEST_SUITE_P(
    Keys, NameKeys,
    ::testing::Values(KeyCase{"targetname", true}, KeyCase{"TargetName", true},
                      KeyCase{"node_exit", true}, KeyCase{"NODE_EXIT", true},
                      KeyCase{"nodefoo", true}, KeyCase{"Node", false}, KeyCase{"Nodefoo", false},
                      KeyCase{"nod", false}, KeyCase{"m_iszEntity", true},
                      KeyCase{"M_ISZENTITY", true}, KeyCase{"dropbombattargetalways", true},
                      KeyCase{"targetnames", false}, KeyCase{"origin", false}, KeyCase{"", false}),
    [](const ::testing::TestParamInfo<KeyCase>& testCase) { return testing::NameFromText(testCase.param.key); });

class NameFixerTest : public ::testing::Test {
 protected:
  void Fix(Items& items) {
    // Counts each yield the walk makes.
    NameFixer(items, names, counter, [this] { ++yields; });
  }

  NameList names;
  // The next new name is derived from this counter, which each new name advances.
  long long counter = 0;
  int yields = 0;
};

TEST_F(NameFixerTest, EqualNamesInAnyCaseShareOneNewName) {
  Items room = {"targetname", "door1", "target", "Door1", "parentname", "lift", "origin", "door1"};
  Fix(room);
  // Counter 0 gives "a" and 1 gives "b". origin is not a name key, so its "door1" stays.
  EXPECT_EQ(room, (Items{"targetname", "a", "target", "a", "parentname", "b", "origin", "door1"}));
  EXPECT_EQ(counter, 2);
}

TEST_F(NameFixerTest, TheNextRoomGivesTheSameNameANewOne) {
  Items first = {"targetname", "door1"};
  Fix(first);
  // The name list is emptied, but the counter runs on, so the same name gets "b".
  ClearNameList(names);
  EXPECT_TRUE(names.newNames.empty());
  Items second = {"targetname", "door1"};
  Fix(second);
  EXPECT_EQ(first[1], "a");
  EXPECT_EQ(second[1], "b");
}

TEST_F(NameFixerTest, ConnectionTargetsAreRenamedAndTheRestKept) {
  Items room = {"targetname", "door1", "connections", "{",    "OnTrigger", "door1,Open,,0,-1",
                "OnTrigger",  "lamp",  "OnUser1",     ",,,,", "}",         "target",
                "lamp"};
  Fix(room);
  // Only the target, up to the first comma, is replaced, and the rest of the output is kept.
  EXPECT_EQ(room[5], "a,Open,,0,-1");
  // An output with no comma is a bare target and is replaced whole.
  EXPECT_EQ(room[7], "b");
  EXPECT_EQ(room[9], "c,,,,");  // an empty target is a name like any other
  EXPECT_EQ(room[4], "OnTrigger");
  EXPECT_EQ(room[12], "b");
  EXPECT_EQ(yields, 5);  // the opening brace, three connections, the closing brace
}

TEST_F(NameFixerTest, AnEmptyLineInsideConnectionsIsNoOutput) {
  // The empty item is skipped. Taken as a key, it would make "OnTrigger" its value and leave
  // "door1" unrenamed.
  Items room = {"connections", "{", "", "OnTrigger", "door1,Open,,0,-1", "}", "}"};
  Fix(room);
  EXPECT_EQ(room, (Items{"connections", "{", "", "OnTrigger", "a,Open,,0,-1", "}", "}"}));
}

TEST_F(NameFixerTest, ABlockInsideConnectionsKeepsItsBrace) {
  // Taken for an output, the nested block's name would have its brace renamed.
  Items nested = {"connections", "{", "connections", "{", "OnUser1", "lamp", "}", "}"};
  Fix(nested);
  EXPECT_EQ(nested, (Items{"connections", "{", "connections", "{", "OnUser1", "a", "}", "}"}));
}

TEST_F(NameFixerTest, ConnectionsKeyInAnyCaseAndNestedOpenBraces) {
  // The second opening brace is nested inside the block and is left as it stands.
  Items room = {"CONNECTIONS", "{", "{", "OnOpen", "x,Kill,,0,-1", "}", "targetname", "x"};
  Fix(room);
  EXPECT_EQ(room,
            (Items{"CONNECTIONS", "{", "{", "OnOpen", "a,Kill,,0,-1", "}", "targetname", "a"}));
}

TEST_F(NameFixerTest, EmptyNamesShareOneNewName) {
  // Empty values count as one name and share "a".
  Items room = {"targetname", "", "target", "", "target", "x"};
  Fix(room);
  EXPECT_EQ(room, (Items{"targetname", "a", "target", "a", "target", "b"}));
}

TEST_F(NameFixerTest, TheGamesOwnTargetsAreLeftAlone) {
  // Targets starting with "!", in any case, are kept, so only "relay" advances the counter.
  Items room = {"target",      "!player", "targetname", "relay",
                "connections", "{",       "OnTrigger",  "!activator,Kill,,0,-1",
                "OnTrigger",   "!SELF",   "}"};
  Fix(room);
  EXPECT_EQ(room[1], "!player");
  EXPECT_EQ(room[3], "a");
  EXPECT_EQ(room[7], "!activator,Kill,,0,-1");
  EXPECT_EQ(room[9], "!SELF");
  EXPECT_EQ(counter, 1);
}

TEST_F(NameFixerTest, AValueThatSpellsANameKeyStaysAValue) {
  // Taken for a key, it would rename the item after it: here the brace of the next block.
  Items room = {"entity", "{", "message", "node_a", "}", "entity", "{", "targetname", "target",
                "target", "x", "}"};
  Fix(room);
  EXPECT_EQ(room, (Items{"entity", "{", "message", "node_a", "}", "entity", "{", "targetname", "a",
                         "target", "b", "}"}));
}

// The counter runs 0 to 25 as "a" to "z", so the 26th value, at item 51, is "z". The 27th, at item
// 53, is "aa".
TEST_F(NameFixerTest, NamesRunFromAToZAndOnToDoubleLetters) {
  Items room;
  for (int n = 1; n <= 28; ++n) {
    room.push_back("targetname");
    room.push_back("name" + std::to_string(n));
  }
  Fix(room);
  EXPECT_EQ(room[1], "a");
  EXPECT_EQ(room[51], "z");
  EXPECT_EQ(room[53], "aa");
  EXPECT_EQ(room[55], "ab");
}

TEST_F(NameFixerTest, CounterRunsPastTheSixteenBitRange) {
  counter = 32767;
  Items room = {"targetname", "x"};
  Fix(room);
  EXPECT_EQ(counter, 32768);
  // The counter plus one, 32768, is 1·26³ + 22·26² + 12·26 + 8, which gives the letters a, v, l,
  // h.
  EXPECT_EQ(room[1], "avlh");
}

TEST_F(NameFixerTest, UnfinishedBlocksAndKeysAtTheEndDoNotOverrun) {
  // The block never closes and ends on a key with no value. The walk stops at the end without
  // reading past it, and it leaves "a,b" as it was.
  Items room = {"connections", "{", "OnTrigger", "a,b", "OnUser1"};
  Fix(room);
  EXPECT_EQ(room[3], "a,b");
  Items lastKey = {"target"};
  Fix(lastKey);
  EXPECT_EQ(lastKey, Items{"target"});
}

TEST(CheckNameList, RegistersNewNamesOnceInLowerCase) {
  NameList names;
  long long counter = 5;
  // Counter 5 gives "f". The same name in another case returns the registered name without
  // advancing the counter, and the name is stored in lower case.
  EXPECT_EQ(CheckNameList(names, counter, "Door"), "f");
  EXPECT_EQ(CheckNameList(names, counter, "DOOR"), "f");
  EXPECT_EQ(counter, 6);
  ASSERT_EQ(names.newNames.size(), 1u);
  EXPECT_EQ(names.newNames.begin()->first, "door");
}

// Numbering in the names' walk leaves each room as the names' walk and then FixIDs do:
// ids inside connections, a name that reads "id", a value "id" after a key, a block named
// "id" and an id key in the last slot.
TEST(NameFixer, NumbersIdsAsFixIDsAfterItWould) {
  // Each room mixes "id" as a key, a value and a block name, so a walk that mistook one for
  // another would differ from the separate pass.
  const std::vector<Items> rooms = {
      {"solid", "{", "id", "7", "side", "{", "id", "8", "}", "}"},
      {"entity", "{", "id", "1", "targetname", "id", "connections", "{", "id", "door,Open",
       "OnTrigger", "id,Close", "}", "target", "id", "}"},
      {"name", "id", "id", "x", "id", "{", "id", "2", "}", "id"},
      {"connections", "{", "", "id", "a", "}", "}", "id", "z"},
  };
  for (const Items& room : rooms) {
    Items separate = room, together = room;
    NameList separateNames, togetherNames;
    long long separateCounter = 0, togetherCounter = 0, separateId = 5, togetherId = 5;
    NameFixer(separate, separateNames, separateCounter);
    FixIDs(separate, separateId);
    // No yield callback. Passing the id counter makes this walk number the ids itself.
    NameFixer(together, togetherNames, togetherCounter, {}, &togetherId);
    EXPECT_EQ(together, separate);
    EXPECT_EQ(togetherId, separateId);
    EXPECT_EQ(togetherCounter, separateCounter);
  }
}

// The sites found in a body give what the whole walk gives on a room prepared from it:
// entities blanked by the clearing, entities appended by the spawn, and bodies whose walk
// ends on a key or inside a connections block that the appended items go on.
TEST(NameFixer, SitesFoundInTheBodyGiveTheWholeWalk) {
  // Appended after each body, so that its id, its name and its output's target are renamed by the
  // walk too.
  const Items appended = {"entity", "{", "id", "0", "targetname", "Door", "connections", "{",
                          "OnOpen", "lamp,TurnOn", "}", "}"};
  struct Case {
    Items body;
    std::size_t blankFrom, blankTo;  // the clearing's blanks, none when equal
  };
  const std::vector<Case> cases = {
      {{"solid", "{", "id", "1", "}", "entity", "{", "id", "2", "targetname", "door", "}",
        "entity", "{", "id", "3", "target", "door", "connections", "{", "OnTrigger",
        "door,Open", "id", "x", "}", "}"},
       5, 11},
      {{"entity", "{", "targetname", "entity", "{", "id", "4", "}", "}"}, 3, 7},
      {{"entity", "{", "id", "5", "connections", "{", "OnTrigger", "door,Open"}, 0, 0},
      {{"entity", "{", "id", "6", "}", "target"}, 0, 0},
      {{"entity", "{", "id", "7", "}", "target", "door"}, 0, 0},
  };
  for (const Case& c : cases) {
    PackedItems body;
    for (const std::string& item : c.body) body.emplace_back(item);
    // The sites come from the body before the clearing and the append.
    const NameSites sites = FindNameSites(body);
    Items room = c.body;
    // Blanks the items between the bounds, as the clearing does.
    for (std::size_t i = c.blankFrom; i < c.blankTo; ++i) room[i].clear();
    room.insert(room.end(), appended.begin(), appended.end());

    Items walked = room, sited = room;
    NameList walkedNames, sitedNames;
    long long walkedCounter = 0, sitedCounter = 0, walkedId = 1, sitedId = 1;
    int walkedYields = 0, sitedYields = 0;
    NameFixer(walked, walkedNames, walkedCounter, [&] { ++walkedYields; }, &walkedId);
    NameFixer(sited, sitedNames, sitedCounter, [&] { ++sitedYields; }, &sitedId, &sites);
    // The site-driven walk must match the full walk in items, ids, names and yields.
    EXPECT_EQ(sited, walked) << c.body.size();
    EXPECT_EQ(sitedId, walkedId);
    EXPECT_EQ(sitedCounter, walkedCounter);
    EXPECT_EQ(sitedYields, walkedYields);
  }
}

}  // namespace
}  // namespace vendrel

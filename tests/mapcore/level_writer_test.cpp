/*
 * Tests LevelWriter together with the room_printer functions that feed it. The writer buffers rows
 * and writes them with one tab per depth level, single quotes turned into double quotes by
 * PrintToFile, and CRLF line ends. Rows reach the disk only on Close, which reports a write
 * failure as std::system_error. Printing after a close reopens the file and truncates it.
 * PrintRoom sends a room's world items to the writer and its entities to an entity list, and
 * WriteEntites closes the world block and prints that list.
 */
#include "level_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "room_printer.h"
#include "temp_folder.h"

namespace vendrel {
namespace {

class LevelWriterTest : public ::testing::Test {
 protected:
  // Closes first, because buffered rows are not in the file before Close.
  std::string Written() {
    writer.Close();
    return testing::ReadFile(folder / "temp.dta");
  }

  testing::TempFolder folder;
  LevelWriter writer{folder / "temp.dta"};
};

TEST_F(LevelWriterTest, RowsGetTabsQuotesAndCrLf) {
  // A negative depth gives no tabs.
  writer.PrintToFile("'mapversion' '8'", 1);
  writer.PrintToFile("solid", 0);
  writer.PrintToFile("{", -3);
  // A finished row is printed as it stands, so the apostrophe in "Don't" is not turned into a
  // quote.
  writer.PrintFinishedRow(KeyValueRow("message", "Don't move"), 2);
  EXPECT_EQ(Written(),
            "\t\"mapversion\" \"8\"\r\nsolid\r\n{\r\n\t\t\"message\" \"Don't move\"\r\n");
}

// Rows pass through a buffer of some kilobytes: many rows fill it again and again, and a
// row longer than it must still arrive whole and in its place.
TEST_F(LevelWriterTest, RowsLongerThanTheBufferAndManyRowsArriveInOrder) {
  std::string expected;
  const std::string longValue(200000, 'v');
  for (int i = 0; i < 5000; ++i) {
    const std::string key = "k" + std::to_string(i);
    // Depths cycle 0 to 3, and row 2500 carries a 200000-character value, far longer than the
    // buffer.
    writer.PrintKeyValueRow(key, i == 2500 ? longValue : "value", i % 4);
    expected += std::string(static_cast<std::size_t>(i % 4), '\t') + "\"" + key + "\" \"" +
                (i == 2500 ? longValue : "value") + "\"\r\n";
  }
  // A finished row longer than the buffer must also arrive whole after the rows before it.
  writer.PrintFinishedRow(longValue, 1);
  writer.PrintFinishedRow("}", 0);
  expected += "\t" + longValue + "\r\n}\r\n";
  EXPECT_EQ(Written(), expected);
}

TEST_F(LevelWriterTest, ReopeningTruncatesAndCloseTwiceDoesNothing) {
  writer.PrintToFile("first");
  writer.Close();
  writer.Close();
  EXPECT_FALSE(writer.IsOpen());
  // Printing after the close reopens the file, and the truncation drops "first".
  writer.PrintToFile("second");
  EXPECT_EQ(Written(), "second\r\n");
}

// The rows sit in the buffer until the close, where a full disk first shows.
TEST(LevelWriter, AFullDiskIsReportedWhenTheFileIsClosed) {
  // On Linux, /dev/full opens, but every write to it fails with ENOSPC.
  LevelWriter writer("/dev/full");
  writer.PrintToFile("'classname' 'worldspawn'", 1);
  try {
    writer.Close();
    FAIL() << "the lost rows went unnoticed";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_space_on_device);
    EXPECT_NE(std::string(error.what()).find("/dev/full"), std::string::npos) << error.what();
  }
  // The writer is closed even though closing failed.
  EXPECT_FALSE(writer.IsOpen());
}

TEST_F(LevelWriterTest, FixedRowsAroundTheRooms) {
  WriteLevelHeader(writer, "sky_day01_01");
  PackedItems entities;
  // With no entities, WriteEntites prints only the brace that closes the world block.
  WriteEntites(writer, entities);
  const std::string text = Written();
  const std::string expected =
      "versioninfo\r\n{\r\n\t\"mapversion\" \"8\"\r\n\t\"formatversion\" \"100\"\r\n"
      "\t\"prefab\" \"0\"\r\n}\r\nvisgroups\r\n{\r\n\tvisgroup\r\n\t{\r\n"
      "\t\t\"name\" \"Auto\"\r\n\t\t\"visgroupid\" \"1\"\r\n\t\t\"color\" \"0 255 255\"\r\n"
      "\t\tvisgroup\r\n\t\t{\r\n\t\t\t\"name\" \"Entities\"\r\n\t\t\t\"visgroupid\" \"3\"\r\n"
      "\t\t\t\"color\" \"255 255 0\"\r\n\t\t}\r\n\t\tvisgroup\r\n\t\t{\r\n"
      "\t\t\t\"name\" \"Brush Entities\"\r\n\t\t\t\"visgroupid\" \"4\"\r\n"
      "\t\t\t\"color\" \"0 255 0\"\r\n\t\t}\r\n\t\tvisgroup\r\n\t\t{\r\n"
      "\t\t\t\"name\" \"Detail Brushes\"\r\n\t\t\t\"visgroupid\" \"2\"\r\n"
      "\t\t\t\"color\" \"0 0 255\"\r\n\t\t}\r\n\t}\r\n}\r\nworld\r\n{\r\n\t\"id\" \"1\"\r\n"
      "\t\"mapversion\" \"8\"\r\n\t\"classname\" \"worldspawn\"\r\n"
      "\t\"skyname\" \"sky_day01_01\"\r\n\"maxpropscreenwidth\" \"-1\"\r\n}\r\n";
  EXPECT_EQ(text, expected);
}

TEST_F(LevelWriterTest, PrintRoomSplitsWorldAndEntitiesAndPairsItems) {
  // Inserts are printed first, at the room's depth of 2, before the room's own world items.
  const Items inserts = {"solid", "{", "id", "7", "}"};
  // The empty item before the marker prints nothing, and "last" at the very end has no value, so
  // it prints with an empty one.
  const Items room = {"solid", "{", "id", "1", "side", "{", "plane", "(0 0 0) (1 0 0) (1 1 0)",
                      "}", "}", "", std::string(kWorldEndMarker), "entity", "{", "classname",
                      "info_target", "targetname", "Bob's", "connections", "{", "OnTrigger",
                      "a,Kill,,0,-1", "}", "}", "last"};
  // Entities already in the list print before the room's entities, which PrintRoom appends after
  // them.
  PackedItems entities = {"entity", "{", "\"id\" \"2\"", "}"};
  PrintRoom(inserts, room, writer, entities);
  WriteEntites(writer, entities);
  // WriteEntites empties the list it prints.
  EXPECT_TRUE(entities.empty());
  EXPECT_EQ(Written(),
            "\t\tsolid\r\n\t\t{\r\n\t\t\t\"id\" \"7\"\r\n\t\t}\r\n"
            "\t\tsolid\r\n\t\t{\r\n\t\t\t\"id\" \"1\"\r\n\t\t\tside\r\n\t\t\t{\r\n"
            "\t\t\t\t\"plane\" \"(0 0 0) (1 0 0) (1 1 0)\"\r\n\t\t\t}\r\n\t\t}\r\n"
            "}\r\n"
            "entity\r\n{\r\n\t\"id\" \"2\"\r\n}\r\n"
            "entity\r\n{\r\n\t\"classname\" \"info_target\"\r\n\t\"targetname\" \"Bob's\"\r\n"
            "\tconnections\r\n\t{\r\n\t\t\"OnTrigger\" \"a,Kill,,0,-1\"\r\n\t}\r\n}\r\n"
            "\"last\" \"\"\r\n");
}

TEST_F(LevelWriterTest, KeyBeforeAnEmptyItemPairsWithIt) {
  // The empty item is the key's value, so "other" pairs with "value" and not with "key".
  const Items room = {"solid", "{", "key", "", "other", "value", "}"};
  PackedItems entities;
  PrintRoom({}, room, writer, entities);
  EXPECT_EQ(Written(), "\t\tsolid\r\n\t\t{\r\n\t\t\t\"key\" \"\"\r\n\t\t\t\"other\" \"value\"\r\n\t\t}\r\n");
}

TEST_F(LevelWriterTest, UnbalancedClosingBracesPrintUnindented) {
  // Room items start at depth 2: the first brace drops to 1 and prints one tab, the next drops to
  // 0, and the depth stays at 0 after that.
  const Items room = {"}", "}", "}", "}"};
  PackedItems entities;
  PrintRoom({}, room, writer, entities);
  EXPECT_EQ(Written(), "\t}\r\n}\r\n}\r\n}\r\n");
}

}  // namespace
}  // namespace vendrel

#include "room_file_cache.h"

#include <gtest/gtest.h>

#include "map_format_error.h"
#include "room_transform.h"
#include "room_value_error.h"
#include "temp_folder.h"

namespace vendrel {
namespace {

// A room file whose body is one brush with the given identifier text; the body starts
// on line 22.
std::string RoomWithId(const std::string& id) {
  std::string text = "Room\r\n 0 \r\n4\r\n";
  for (int i = 0; i < 16; ++i) text += "\r\n";
  return text + " c \r\n a \r\nsolid\r\n{\r\n\"id\" \"" + id +
         "\"\r\n}\r\n/\\/worldend\\/\\\r\n/\\/EOF\\/\\\r\n";
}

// Cells that each place one of `files` where it stands, turned `turns` times.
std::vector<RoomPlacement> CellsOf(const std::vector<std::filesystem::path>& files, int turns = 0) {
  std::vector<RoomPlacement> cells;
  for (const auto& file : files) cells.push_back({file, turns, {}});
  return cells;
}

struct CacheContext {
  explicit CacheContext(std::uintmax_t otherFileBytes = RoomFileCache::kOtherFileBytes)
      : cache(otherFileBytes) {}

  testing::TempFolder folder;
  std::filesystem::path file = folder / "room.rgr";
  RoomFileCache cache;

  // Rewrites the file and gives it back the modification time it had.
  void RewriteKeepingTime(const std::string& text) {
    const auto modified = std::filesystem::last_write_time(file);
    testing::WriteFile(file, text);
    std::filesystem::last_write_time(file, modified);
  }
  std::string Id() { return cache.Read(file).ItemsCopy().at(3); }
};

TEST(RoomFileCache, ReadsAFileOnceWhileItsSizeAndTimeStay) {
  CacheContext c;
  testing::WriteFile(c.file, RoomWithId("11"));
  const RoomBody& first = c.cache.Read(c.file);
  EXPECT_EQ(first.ItemsCopy(), (Items{"solid", "{", "id", "11", "}", "/\\/worldend\\/\\"}));
  EXPECT_EQ(first.Lines(), (std::vector<std::size_t>{22, 23, 24, 24, 25, 26}));

  c.RewriteKeepingTime(RoomWithId("22"));
  EXPECT_EQ(c.Id(), "11") << "same size and time: the body kept from the first read";

  c.RewriteKeepingTime(RoomWithId("333"));
  EXPECT_EQ(c.Id(), "333") << "another size";

  const auto modified = std::filesystem::last_write_time(c.file);
  testing::WriteFile(c.file, RoomWithId("444"));
  std::filesystem::last_write_time(c.file, modified + std::chrono::seconds(5));
  EXPECT_EQ(c.Id(), "444") << "another time";
}

// Runs of `cache` over `files`, one cell each, read here or ahead.
void RunCells(RoomFileCache& cache, const std::vector<std::filesystem::path>& files, bool readAhead) {
  const std::vector<RoomPlacement> cells = CellsOf(files, 1);
  if (readAhead) cache.PrepareAhead(cells);
  Items room;
  for (const RoomPlacement& cell : cells) cache.TurnAndMove(cache.Read(cell.file), cell, room);
  cache.EndRun(std::move(room));
}

// A run's end keeps the files it read for the next run, which reads one again only when it
// changed; a file it did not read stays only within the budget for others: with or
// without a reader at work.
TEST(RoomFileCache, TheNextRunKeepsTheFilesTheLastRunRead) {
  for (const bool readAhead : {false, true}) {
    for (const std::uintmax_t budget : {0, 1 << 10}) {
      CacheContext c(budget);
      const std::filesystem::path other = c.folder / "other.rgr";
      testing::WriteFile(c.file, RoomWithId("11"));
      testing::WriteFile(other, RoomWithId("77"));
      const std::string how =
          (readAhead ? "read ahead" : "read here") + std::string(budget == 0 ? ", no budget" : "");
      RunCells(c.cache, {c.file, other, c.file}, readAhead);
      c.RewriteKeepingTime(RoomWithId("22"));
      EXPECT_EQ(c.Id(), "11") << how << ": unchanged since the last run, not read again";

      RunCells(c.cache, {c.file}, readAhead);
      const auto modified = std::filesystem::last_write_time(other);
      testing::WriteFile(other, RoomWithId("88"));
      std::filesystem::last_write_time(other, modified);
      EXPECT_EQ(c.cache.Read(other).ItemsCopy().at(3), budget == 0 ? "88" : "77")
          << how << ": the last run did not read it";

      c.RewriteKeepingTime(RoomWithId("333"));
      EXPECT_EQ(c.Id(), "333") << how << ": changed size";
    }
  }
}

// Of the files the last run did not read, those read most lately stay while they fit.
TEST(RoomFileCache, TheBudgetKeepsTheFilesReadMostLately) {
  testing::TempFolder folder;
  std::vector<std::filesystem::path> files;
  for (const char* name : {"a", "b", "c", "d"}) {
    files.push_back(folder / (std::string(name) + ".rgr"));
    testing::WriteFile(files.back(), RoomWithId("1"));
  }
  const std::uintmax_t size = std::filesystem::file_size(files[0]);
  RoomFileCache cache(2 * size + size / 2);
  for (const auto& file : files) RunCells(cache, {file}, false);
  // Rewritten to the same size and time: a file still held reads as before.
  for (const auto& file : files) {
    const auto modified = std::filesystem::last_write_time(file);
    testing::WriteFile(file, RoomWithId("2"));
    std::filesystem::last_write_time(file, modified);
  }
  std::string ids;
  for (const auto& file : files) ids += cache.Read(file).ItemsCopy().at(3);
  EXPECT_EQ(ids, "2111") << "d was read by the last run, c and b fit beside it, a does not";
}

TEST(RoomFileCache, KeepsNothingOfAFileThatFailsToRead) {
  CacheContext c;
  testing::WriteFile(c.file, RoomWithId("1"));
  EXPECT_EQ(c.Id(), "1");
  std::string cut = RoomWithId("2");
  cut.resize(cut.find("/\\/EOF"));
  testing::WriteFile(c.file, cut);
  EXPECT_THROW(c.cache.Read(c.file), MapFormatError);
  c.RewriteKeepingTime(cut.substr(0, cut.size() - 1) + "X");
  EXPECT_THROW(c.cache.Read(c.file), MapFormatError) << "the failed read left nothing behind";
  testing::WriteFile(c.file, RoomWithId("3"));
  EXPECT_EQ(c.Id(), "3");
  std::filesystem::remove(c.file);
  EXPECT_THROW(c.cache.Read(c.file), MapFormatError);
}


// Reading ahead changes when a file is read, never what a Read gives or which error it
// throws.
TEST(RoomFileCache, ReadingAheadGivesWhatReadingGives) {
  testing::TempFolder folder;
  const std::vector<std::filesystem::path> files = {folder / "a.rgr", folder / "b.rgr",
                                                     folder / "broken.rgr", folder / "gone.rgr"};
  testing::WriteFile(files[0], RoomWithId("1"));
  testing::WriteFile(files[1], RoomWithId("22"));
  std::string cut = RoomWithId("3");
  testing::WriteFile(files[2], cut.substr(0, cut.find("/\\/EOF")));

  RoomFileCache ahead;
  ahead.PrepareAhead(CellsOf({files[1], files[0], files[2], files[1], files[3]}));
  for (const auto& file : files) {
    RoomFileCache plain;
    try {
      const Items expected = plain.Read(file).ItemsCopy();
      EXPECT_EQ(ahead.Read(file).ItemsCopy(), expected) << file;
      EXPECT_EQ(ahead.Read(file).Lines(), plain.Read(file).Lines()) << file;
    } catch (const MapFormatError& error) {
      try {
        ahead.Read(file);
        ADD_FAILURE() << file << " read ahead was accepted";
      } catch (const MapFormatError& aheadError) {
        EXPECT_STREQ(aheadError.what(), error.what());
      }
    }
  }
}

TEST(RoomFileCache, AFileChangedAfterReadingAheadIsReadAgain) {
  CacheContext c;
  testing::WriteFile(c.file, RoomWithId("1"));
  c.cache.PrepareAhead(CellsOf({c.file}));
  testing::WriteFile(c.file, RoomWithId("55"));
  EXPECT_EQ(c.Id(), "55");
}

TEST(RoomFileCache, AStartEndsTheReadingAheadBeforeIt) {
  testing::TempFolder folder;
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < 200; ++i) {
    files.push_back(folder / ("room" + std::to_string(i) + ".rgr"));
    testing::WriteFile(files.back(), RoomWithId(std::to_string(i)));
  }
  {
    RoomFileCache cache;
    cache.PrepareAhead(CellsOf(files));
    cache.PrepareAhead(CellsOf({files[7]}));  // a second start ends the first
    EXPECT_EQ(cache.Read(files[7]).ItemsCopy().at(3), "7");
    cache.PrepareAhead(CellsOf(files));  // and the cache goes while its reader is at work
  }
}


// A room file of one brush side with the given plane and texture scale.
std::string RoomWithPlane(const std::string& plane, const std::string& scale = "0.25") {
  std::string text = "Room\r\n 0 \r\n4\r\n";
  for (int i = 0; i < 16; ++i) text += "\r\n";
  return text + " c \r\n a \r\nsolid\r\n{\r\n\"id\" \"1\"\r\nside\r\n{\r\n\"id\" \"2\"\r\n\"plane\" \"" +
         plane + "\"\r\n\"uaxis\" \"[1 0 0 16] " + scale + "\"\r\n}\r\n}\r\n/\\/worldend\\/\\\r\n/\\/EOF\\/\\\r\n";
}

// What turning and moving here gives: the room, its boundary errors, or the error's text.
std::string TurnedHere(const RoomBody& body, const RoomPlacement& placement) {
  Items room;
  body.CopyItemsTo(room);
  try {
    const TranslationResult moved = TransformRoom(room, placement.turns, placement.offset);
    std::string text;
    for (const std::string& item : room) text += item + "|";
    for (const std::string& error : moved.boundaryErrors) text += "outside " + error + "|";
    return text;
  } catch (const RoomValueError& error) {
    return error.what();
  }
}

std::string TurnedByCache(RoomFileCache& cache, const RoomPlacement& placement, Items& room) {
  const RoomBody& body = cache.Read(placement.file);
  try {
    const TranslationResult moved = cache.TurnAndMove(body, placement, room);
    std::string text;
    for (const std::string& item : room) text += item + "|";
    for (const std::string& error : moved.boundaryErrors) text += "outside " + error + "|";
    EXPECT_EQ(text, TurnedHere(body, placement)) << placement.file;
    return text;
  } catch (const RoomValueError& error) {
    EXPECT_EQ(error.what(), TurnedHere(body, placement)) << placement.file;
    return error.what();
  }
}

// Whichever thread turns a cell, its room comes out as turning it here would: cells that
// share a file, a room that fails, a room that leaves the world, cells taken in another
// placement than the planned one and more cells than were planned.
TEST(RoomFileCache, RoomsTurnedAheadAreTheRoomsTurnedHere) {
  testing::TempFolder folder;
  const auto hall = folder / "hall.rgr", bad = folder / "bad.rgr";
  testing::WriteFile(hall, RoomWithPlane("(0 0 0) (64 0 0) (64 64 0)"));
  testing::WriteFile(bad, RoomWithPlane("(0 0 0) (64 0 0) (64 64 0)", "0"));
  std::vector<RoomPlacement> planned;
  for (int k = 0; k < 12; ++k) {
    planned.push_back({k % 5 == 3 ? bad : hall, k % 4, {128.0 * k, -64.0 * k, 0.5 * k}});
  }
  planned[9].offset.x = 1e9;  // leaves the world
  std::vector<RoomPlacement> taken = planned;
  taken[6].turns = 3;  // not as planned
  taken.push_back({hall, 1, {7, 7, 7}});

  RoomFileCache cache;
  cache.PrepareAhead(planned);
  Items room;
  std::size_t failures = 0;
  for (const RoomPlacement& placement : taken) {
    failures += TurnedByCache(cache, placement, room).find("texture scale of zero") != std::string::npos;
  }
  EXPECT_EQ(failures, 2u);
}

// A room turned ahead from a file that has changed since is not used.
TEST(RoomFileCache, ARoomTurnedAheadFromAnOldFileIsTurnedAgain) {
  testing::TempFolder folder;
  const auto hall = folder / "hall.rgr";
  testing::WriteFile(hall, RoomWithPlane("(0 0 0) (64 0 0) (64 64 0)"));
  const std::vector<RoomPlacement> cells(4, RoomPlacement{hall, 1, {32, 0, 0}});
  RoomFileCache cache;
  cache.PrepareAhead(cells);
  Items room;
  TurnedByCache(cache, cells[0], room);
  testing::WriteFile(hall, RoomWithPlane("(0 0 0) (128 0 0) (128 128 0)"));
  for (std::size_t k = 1; k < cells.size(); ++k) {
    EXPECT_NE(TurnedByCache(cache, cells[k], room).find("(32 -128 0)"), std::string::npos) << k;
  }
}

// Rooms of files held from the last run are turned ahead from those bodies, and a file
// changed between the runs is read and turned afresh.
TEST(RoomFileCache, RoomsOfFilesHeldFromTheLastRunAreTurnedAsHere) {
  testing::TempFolder folder;
  const auto hall = folder / "hall.rgr", yard = folder / "yard.rgr";
  testing::WriteFile(hall, RoomWithPlane("(0 0 0) (64 0 0) (64 64 0)"));
  testing::WriteFile(yard, RoomWithPlane("(0 0 0) (32 0 0) (32 32 0)"));
  std::vector<RoomPlacement> cells;
  for (int k = 0; k < 8; ++k) cells.push_back({k % 3 == 0 ? yard : hall, k % 4, {64.0 * k, 0, 0}});
  RoomFileCache cache;
  Items room;
  cache.PrepareAhead(cells);
  for (const RoomPlacement& cell : cells) TurnedByCache(cache, cell, room);
  cache.EndRun(std::move(room));

  testing::WriteFile(yard, RoomWithPlane("(0 0 0) (16 0 0) (16 16 0)"));
  cache.PrepareAhead(cells);
  for (const RoomPlacement& cell : cells) {
    const std::string turned = TurnedByCache(cache, cell, room);
    if (cell.file == yard) {
      EXPECT_NE(turned.find("16"), std::string::npos) << "the changed file: " << turned;
    }
  }
  cache.EndRun(std::move(room));
}

}  // namespace
}  // namespace vendrel

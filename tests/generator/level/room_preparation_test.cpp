/*
 * Tests GetReady, which reads one room file and prepares it. It turns the room by the given number
 * of steps and moves it by the offset, then expands spawns through the injected SpawnStep, removes
 * entities, renames targets and renumbers identifiers. It prints the brushes to the working file
 * and appends the entity rows to the shared row list. The GetReadyTest fixture wires a recording
 * host, a stepping clock, a seeded random source, the log and the engine; Prepare builds a fresh
 * writer, room cache and RoomAssembly for each call. Further tests cover aborts at each yield,
 * boundary errors that request a restart, benchmark log lines, broken room files, and how
 * ChooseSpawnKind follows the enemy mix.
 */
#include "room_preparation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixed_clock.h"
#include "map_error.h"
#include "param_name.h"
#include "recording_host.h"
#include "temp_folder.h"

namespace vendrel {
namespace {

// A clock that moves on by 1/64 s each time the time of day is read, so every timed step
// lasts exactly 15.625 ms.
class SteppingClock : public testing::FixedClock {
 public:
  // Each read returns the fixed time plus 0.015625 s times the reads made before it, so the third
  // read is 0.03125 s past the fixed time; any step timed by two reads therefore lasts 15.625 ms.
  double SecondsSinceMidnight() const override {
    return FixedClock::SecondsSinceMidnight() + 0.015625 * static_cast<double>(secondReads++);
  }
  // Mutable so the const override can count its reads.
  mutable int secondReads = 0;
};

std::string RoomFileText(const std::string& body) {
  std::string text = "Test Room\r\n 0 \r\n0\r\n";
  for (int i = 0; i < 16; ++i) text += "\r\n";
  text += " comment \r\n author \r\n";
  // The end line has to follow the body; the NoEndLine case shows a file without it is refused.
  return text + body + "/\\/EOF\\/\\\r\n";
}

// One solid with one side, the world end marker, then four entities. There is a door, and a relay
// whose output targets "door1" in another case than the door's "Door1". The other two are a
// quilla_weapon, which the prepared rows no longer hold, and a light.
const std::string kRoomBody =
    "solid\r\n{\r\n\"id\" \"5\"\r\nside\r\n{\r\n\"id\" \"6\"\r\n"
    "\"plane\" \"(0 0 0) (0 64 0) (64 64 0)\"\r\n"
    "\"uaxis\" \"[1 0 0 0] 0.25\"\r\n\"vaxis\" \"[0 -1 0 0] 0.25\"\r\n}\r\n}\r\n"
    "/\\/worldend\\/\\\r\n"
    "entity\r\n{\r\n\"id\" \"7\"\r\n\"classname\" \"func_door\"\r\n\"targetname\" \"Door1\"\r\n"
    "\"origin\" \"64 -32 8\"\r\n\"angles\" \"0 90 0\"\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"8\"\r\n\"classname\" \"logic_relay\"\r\n\"targetname\" \"relay\"\r\n"
    "connections\r\n{\r\n\"OnTrigger\" \"door1,Open,,0,-1\"\r\n}\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"9\"\r\n\"classname\" \"quilla_weapon\"\r\n\"origin\" \"0 0 "
    "0\"\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"10\"\r\n\"classname\" \"light\"\r\n\"origin\" \"0 0 64\"\r\n}\r\n";

// A host whose abort button is pressed during its yield number `abortAtYield` (from 1).
class AbortingHost : public testing::RecordingHost {
 public:
  // The recording base counts the yield first, so `yields` already holds this yield's number when
  // it is compared; an `abortAtYield` of 0 never matches.
  void Yield() override {
    RecordingHost::Yield();
    if (yields == abortAtYield) abortRequested = true;
  }
  int abortAtYield = 0;
  // Handed to GetReady as its abort flag, so setting it during a yield is how these tests press
  // abort.
  bool abortRequested = false;
};

// Defaults that no call leaves behind, so a test can tell whether the spawn step ran and what it
// received.
struct SpawnCall {
  float depth = -1;
  std::string spawnKind = "none";
  int calls = 0;
};

class GetReadyTest : public ::testing::Test {
 protected:
  GetReadyTest() {
    // A custom seed started afresh keeps every random draw the same from test to test.
    random.SetSeedMode(SeedMode::Custom, 77);
    random.StartRun();
  }

  std::filesystem::path Room(const std::string& body) {
    // Every call rewrites the same room.rgr, so a test that calls Room again replaces the earlier
    // room.
    const auto file = folder / "room.rgr";
    testing::WriteFile(file, RoomFileText(body));
    return file;
  }

  // Copies the room's first solid into the world and appends a copy of the door and a
  // generated weapon, as the spawn expansion does.
  SpawnStep RecordingSpawn() {
    // The world inserts are the room rows before the world end marker, which is the room's
    // brushes. The appended rows carry no origin, so their text shows no move, and "Insert ID
    // Here" gets a real identifier only from the renumbering after the spawn step.
    return [this](Items& room, Items& worldInserts, float depth, std::string_view kind,
                  std::size_t) {
      ++spawn.calls;
      spawn.depth = depth;
      spawn.spawnKind = kind;
      const auto worldEnd = std::find(room.begin(), room.end(), kWorldEndMarker);
      worldInserts.assign(room.begin(), worldEnd);
      room.insert(room.end(),
                  {"entity", "{", "id", "7", "classname", "func_door", "targetname", "DOOR1", "}"});
      room.insert(room.end(), {"entity", "{", "id", "Insert ID Here", "classname", "weapon_smg1",
                               "origin", "1 2 3", "}"});
    };
  }

  std::string Prepare(const std::filesystem::path& roomFile, int rotations,
                      GetReadyResult* result = nullptr) {
    // A fresh writer and room cache for each call, so each test sees only what this one GetReady
    // call printed.
    LevelWriter writer(folder / "temp.dta");
    RoomFileCache roomFiles;
    RoomAssembly assembly{writer, entityLines, roomFiles, RecordingSpawn(), enemyMix, skipLights};
    // The name counter is copied in and read back after the call, so a test can see how far
    // GetReady advanced it.
    assembly.nameCounter = nameCounter;
    const GetReadyResult got = GetReady(engine, assembly, roomFile, offset, 0.25F, nextId, rotations,
                                        connectors, host.abortRequested);
    nameCounter = assembly.nameCounter;
    // Records how many new names the assembly still holds after the call; the fixture starts this
    // at 99 so that 0 shows the list was emptied.
    names = assembly.names.newNames.size();
    if (result != nullptr) *result = got;
    // The writer is closed before the file is read. When GetReady leaves no working file, as the
    // abort and restart cases expect, the text "(no file)" comes back instead.
    writer.Close();
    return std::filesystem::exists(folder / "temp.dta") ? testing::ReadFile(folder / "temp.dta")
                                                        : std::string("(no file)");
  }

  std::string LogText() { return testing::ReadFile(log.FilePath()); }

  testing::TempFolder folder;
  AbortingHost host;
  SteppingClock clock;
  RandomSource random{clock};
  LogService log{host, clock, folder.Path()};
  Engine engine{host, clock, random, log, folder.Path()};

  // A row already in the list shows that GetReady appends. The abort, restart and broken-file
  // cases check that only this row is left.
  PackedItems entityLines = {"'kept' 'row'"};
  // Every moved coordinate shifts by 512 along x, for example the door's turned (-32 -64) becomes
  // (480 -64).
  Vec3 offset{512, 0, 0};
  ConnectorPositions connectors{};
  // The first identifier handed out; the tests count from it.
  long long nextId = 2;
  long long nameCounter = 0;
  std::size_t names = 99;
  int enemyMix = 10;
  bool skipLights = false;
  SpawnCall spawn;
};

TEST_F(GetReadyTest, TurnsMovesExpandsCleansRenamesRenumbersAndPrints) {
  // With the counter at 3 the two target names become "d" and "e", and the counter ends at 5; the
  // door copy's "DOOR1" matches the door's name too.
  nameCounter = 3;
  const std::string printed = Prepare(Room(kRoomBody), 1);

  // The copied brush prints first with fresh identifiers; the room's own follow.
  const std::string solid =
      "\t\tsolid\r\n\t\t{\r\n\t\t\t\"id\" \"@1\"\r\n\t\t\tside\r\n\t\t\t{\r\n"
      "\t\t\t\t\"id\" \"@2\"\r\n"
      "\t\t\t\t\"plane\" \"(512 0 0) (576 0 0) (576 -64 0)\"\r\n"
      "\t\t\t\t\"uaxis\" \"[0 -1 0 0] 0.25\"\r\n\t\t\t\t\"vaxis\" \"[-1 0 0 0] 0.25\"\r\n"
      "\t\t\t}\r\n\t\t}\r\n";
  // Fills the two identifier placeholders of the expected brush text.
  auto numbered = [&solid](const char* first, const char* second) {
    std::string text = solid;
    text.replace(text.find("@1"), 2, first);
    text.replace(text.find("@2"), 2, second);
    return text;
  };
  // The turn maps (x, y) to (y, -x). The plane point (0 64 0) becomes (64 0 0) and then, moved,
  // (576 0 0); uaxis [1 0 0 0] becomes [0 -1 0 0]. The copied brush already shows the moved
  // points, so the spawn step runs after the move.
  EXPECT_EQ(printed, numbered("2", "3") + numbered("4", "5"));

  EXPECT_EQ(entityLines, (PackedItems{"'kept' 'row'",
                                "entity",
                                "{",
                                "\"id\" \"6\"",
                                "\"classname\" \"func_door\"",
                                "\"targetname\" \"d\"",
                                "\"origin\" \"480 -64 8\"",
                                "\"angles\" \"0 90 0\"",
                                "}",
                                "entity",
                                "{",
                                "\"id\" \"7\"",
                                "\"classname\" \"logic_relay\"",
                                "\"targetname\" \"e\"",
                                "connections",
                                "{",
                                "\"OnTrigger\" \"d,Open,,0,-1\"",
                                "}",
                                "}",
                                "entity",
                                "{",
                                "\"id\" \"8\"",
                                "\"classname\" \"light\"",
                                "\"origin\" \"512 0 64\"",
                                "}",
                                "entity",
                                "{",
                                "\"id\" \"9\"",
                                "\"classname\" \"func_door\"",
                                "\"targetname\" \"d\"",
                                "}",
                                "entity",
                                "{",
                                "\"id\" \"10\"",
                                "\"classname\" \"weapon_smg1\"",
                                "\"origin\" \"1 2 3\"",
                                "}"}));
  // Identifiers 2 to 5 go to the two brushes and their sides, and 6 to 10 to the five entities.
  EXPECT_EQ(nextId, 11);
  EXPECT_EQ(nameCounter, 5);
  EXPECT_EQ(names, 0u);  // the name list is emptied for the next room
  EXPECT_EQ(spawn.calls, 1);
  EXPECT_DOUBLE_EQ(spawn.depth, 0.25);
  EXPECT_DOUBLE_EQ(connectors[3].x, 512);
}

// Without a turn, and with the light removed, only identifiers 2 to 9 are used.
TEST_F(GetReadyTest, SkippedLightsAreRemoved) {
  skipLights = true;
  Prepare(Room(kRoomBody), 0);
  for (const std::string_view row : entityLines) EXPECT_NE(row, "\"classname\" \"light\"");
  EXPECT_EQ(nextId, 10);
}

struct AbortCase {
  std::string name;
  int abortAtYield;  // 0: the abort came during a yield before the room
};

class AbortWhilePreparing : public GetReadyTest, public ::testing::WithParamInterface<AbortCase> {};

// The room's one connections block makes the name walk yield three times.
TEST_P(AbortWhilePreparing, LeavesTheRoomUnprinted) {
  host.abortAtYield = GetParam().abortAtYield;
  // A case with abortAtYield 0 sets the flag before GetReady starts.
  host.abortRequested = GetParam().abortAtYield == 0;
  GetReadyResult result;
  const std::string printed = Prepare(Room(kRoomBody), 1, &result);
  EXPECT_TRUE(result.aborted);
  EXPECT_FALSE(result.restartRequested);
  EXPECT_EQ(printed, "(no file)");
  EXPECT_EQ(entityLines, PackedItems{"'kept' 'row'"});
}

INSTANTIATE_TEST_SUITE_P(Yields, AbortWhilePreparing,
                         ::testing::Values(AbortCase{"BeforeTheRoom", 0},
                                           AbortCase{"FirstYieldOfTheNameWalk", 1},
                                           AbortCase{"LastYieldOfTheNameWalk", 3}),
                         testing::ParamName());

TEST_F(GetReadyTest, AnAbortAfterTheLastYieldComesTooLateForTheRoom) {
  // The room yields only three times, so an abort at a fourth yield never comes and the room
  // prints in full.
  host.abortAtYield = 4;
  GetReadyResult result;
  const std::string printed = Prepare(Room(kRoomBody), 1, &result);
  EXPECT_EQ(host.yields, 3);
  EXPECT_FALSE(result.aborted);
  EXPECT_NE(printed.find("solid"), std::string::npos);
}

// Each solid has one plane whose first point lies at x 16000. The point's second coordinate is the
// solid's number, so the first and the last boundary lines in the log can be told apart.
std::string OutOfBoundsRoom(int planes) {
  std::string body;
  for (int i = 0; i < planes; ++i) {
    body += "solid\r\n{\r\n\"id\" \"1\"\r\nside\r\n{\r\n\"plane\" \"(16000 " + std::to_string(i) +
            " 0) (0 0 0) (0 0 0)\"\r\n}\r\n}\r\n";
  }
  return body + "/\\/worldend\\/\\\r\n";
}

// The per-error log lines need the detailed status. After the tenth error nothing is printed, no
// identifier is used and the spawn step never runs.
TEST_F(GetReadyTest, TenBoundaryErrorsRequestARestartAndPrintNothing) {
  log.SetDetailedStatus(true);
  GetReadyResult result;
  const std::string printed = Prepare(Room(OutOfBoundsRoom(10)), 0, &result);
  EXPECT_TRUE(result.restartRequested);
  EXPECT_EQ(printed, "(no file)");
  EXPECT_EQ(entityLines, PackedItems{"'kept' 'row'"});
  EXPECT_EQ(nextId, 2);
  EXPECT_EQ(spawn.calls, 0);
  const std::string logged = LogText();
  // The log shows the unmoved point together with the offset applied to it.
  EXPECT_NE(logged.find("] Boundry Error! (16000 0 0) XYZdif: 512 0 0\r\n"), std::string::npos);
  EXPECT_NE(logged.find("] Boundry Error! (16000 9 0) XYZdif: 512 0 0\r\n"), std::string::npos);
  EXPECT_NE(logged.find("] BEL reached after 10 Boundry Errors!\r\n"), std::string::npos);
  ASSERT_FALSE(host.statuses.empty());
  EXPECT_EQ(host.statuses.back(), "Path out of bounds! Restart in 2...");
}

// Nine errors stay under the limit: the ninth plane prints moved to (16512 8 0).
TEST_F(GetReadyTest, NineBoundaryErrorsStillPrintTheRoom) {
  GetReadyResult result;
  const std::string printed = Prepare(Room(OutOfBoundsRoom(9)), 0, &result);
  EXPECT_FALSE(result.restartRequested);
  EXPECT_NE(printed.find("(16512 8 0)"), std::string::npos);
  EXPECT_EQ(LogText().find("Boundry Error!"), std::string::npos);  // detail lines only
}

// Every timed step reads the clock twice and lasts 15.625 ms. The total of 203 drops the fraction
// of 203.125, since "Others" is 203.125 minus the six 15.625 steps, 93.75.
TEST_F(GetReadyTest, BenchmarkLinesWithTheDetailedStatus) {
  log.SetDetailedStatus(true);
  Prepare(Room(kRoomBody), 1);
  const std::string logged = LogText();
  // The turn and the move are one walk, timed as the move; so are the names and the
  // identifiers, timed as the names.
  const std::string expected =
      "] Benchmark:\r\n"
      "[05:07:09]   -=ACTION=-     -=TIME(MS)=-\r\n"
      "[05:07:09] Total Time:     203\r\n"
      "[05:07:09] Read Room:      15.625\r\n"
      "[05:07:09] Rotate Room:    0\r\n"
      "[05:07:09] Move Room:      15.625\r\n"
      "[05:07:09] Spawn Entitys:  15.625\r\n"
      "[05:07:09] Remove Entitys: 15.625\r\n"
      "[05:07:09] Fix Names:      15.625\r\n"
      "[05:07:09] Fix Ids:        0\r\n"
      "[05:07:09] Print Room:     15.625\r\n"
      "[05:07:09] Others:         109.375\r\n"
      "[05:07:09] Done!\r\n";
  EXPECT_NE(logged.find(expected), std::string::npos) << logged;
  EXPECT_NE(logged.find("] Starting convertion of room " + (folder / "room.rgr").string()),
            std::string::npos);
  EXPECT_NE(logged.find("] Reading Room..." + (folder / "room.rgr").string()), std::string::npos);
  EXPECT_EQ(host.statuses.back(), "Done!");
}

// The log's reals use the chosen decimal symbol, while the printed texture scale still reads 0.25.
TEST_F(GetReadyTest, RealsInLogLinesTakeTheDecimalSymbolWhileMapTextKeepsItsPoint) {
  log.SetDetailedStatus(true);
  log.SetDecimalSymbol(",");
  const std::string printed = Prepare(Room(kRoomBody), 0);
  EXPECT_NE(LogText().find("] Read Room:      15,625\r\n"), std::string::npos) << LogText();
  EXPECT_NE(printed.find("\"vaxis\" \"[0 -1 0 0] 0.25\""), std::string::npos) << printed;
  EXPECT_EQ(printed.find("0,25"), std::string::npos);
}

// Without the detailed status there are no benchmark lines and no "Done!" status.
TEST_F(GetReadyTest, NoBenchmarkWithoutTheDetailedStatus) {
  Prepare(Room(kRoomBody), 1);
  EXPECT_EQ(LogText().find("Benchmark"), std::string::npos);
  EXPECT_EQ(LogText().find("Done!"), std::string::npos);
  for (const std::string& status : host.statuses) EXPECT_NE(status, "Done!");
}

struct BadRoomCase {
  const char* name;
  // For the empty case no file is written, so the room cannot be opened.
  std::string fileText;  // empty: no file at all
  std::string says;
};

class BadRoomFiles : public GetReadyTest, public ::testing::WithParamInterface<BadRoomCase> {};

TEST_P(BadRoomFiles, EndTheRunNamingTheFile) {
  const auto file = folder / "broken.rgr";
  if (!GetParam().fileText.empty()) testing::WriteFile(file, GetParam().fileText);
  // A broken room ends the run with MapErrorExit before the spawn step and before any row is
  // appended.
  EXPECT_THROW(Prepare(file, 1), MapErrorExit);
  ASSERT_FALSE(host.messages.empty());
  const std::string& shown = host.messages[0].text;
  EXPECT_NE(shown.find(file.string()), std::string::npos) << shown;
  EXPECT_NE(shown.find(GetParam().says), std::string::npos) << shown;
  EXPECT_EQ(spawn.calls, 0);
  EXPECT_EQ(entityLines, PackedItems{"'kept' 'row'"});
  EXPECT_FALSE(std::filesystem::exists(folder / "errorlog.txt"))
      << "a broken room file is the user's to mend, not a fault of the program";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, BadRoomFiles,
    ::testing::Values(
        BadRoomCase{"Missing", "", "cannot be opened"},
        BadRoomCase{"EndsEarly", "Test Room\r\n 0 \r\n0\r\nsolid\r\n{\r\n", "ends inside"},
        BadRoomCase{"NoEndLine",
                    "Test Room\r\n 0 \r\n0\r\n" + std::string(18, '\n') + "solid\r\n{\r\n",
                    "At line 24: the room file ends before its end line"},
        BadRoomCase{"WordWhereTheTurnNeedsANumber",
                    RoomFileText("entity\r\n{\r\n\"origin\" \"north 0 0\"\r\n}\r\n"),
                    "At line 24: the value \"north 0 0\" of \"origin\" holds \"north\""},
        BadRoomCase{"MissingFieldWhereTheMoveAdds",
                    RoomFileText("solid\r\n{\r\n\"plane\" \"(0 0 0) (1 1) (2 2 2)\"\r\n}\r\n"),
                    "At line 24: the value \"(0 0 0) (1 1) (2 2 2)\" of \"plane\" holds \"\""},
        BadRoomCase{
            "ZeroTextureScale",
            RoomFileText("solid\r\n{\r\n\"uaxis\" \"[1 0 0 0] 0\"\r\n}\r\n/\\/worldend\\/\\\r\n"),
            "At line 24: the value \"[0 -1 0 0] 0\" of \"uaxis\" has a texture scale of zero"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With 4000 draws, a mix of 10 gives "c" and "x" about half each and never the empty kind. A mix
// of 0 gives the empty kind about a tenth of the time and no "c"; a mix of 20 does the same with
// no "x".
TEST(ChooseSpawnKind, FollowsTheEnemyMix) {
  testing::FixedClock clock;
  RandomSource random(clock);
  random.SetSeedMode(SeedMode::Custom, 12345);
  random.StartRun();
  const int draws = 4000;
  for (const int mix : {0, 10, 20}) {
    std::map<std::string, int> kinds;
    for (int i = 0; i < draws; ++i) ++kinds[std::string(ChooseSpawnKind(random, mix))];
    if (mix == 10) {
      EXPECT_EQ(kinds[""], 0);
      EXPECT_NEAR(kinds["c"], draws / 2, draws / 20);
      EXPECT_NEAR(kinds["x"], draws / 2, draws / 20);
    } else {
      EXPECT_NEAR(kinds[""], draws / 10, draws / 40) << mix;
      EXPECT_EQ(kinds[mix == 0 ? "c" : "x"], 0) << mix;
    }
  }
}

}  // namespace
}  // namespace vendrel

// The placeholder expansion as the room preparation runs it, from room file to printed
// rows: what it copies is renamed and renumbered with the rest of its room.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "map_error.h"
#include "room_preparation.h"
#include "spawn_fixture.h"

namespace vendrel {
namespace {

// Runs a whole room preparation through GetReady on a room file written to a temporary folder,
// then checks the printed world rows and the collected entity lines. RoomFileText wraps a body in
// header rows and the end marker: three header rows, sixteen empty rows and two more rows come
// first. Prepare writes that file, hands GetReady a RoomAssembly whose spawn step forwards to
// SpawnRands, closes the writer and reads the rows back. The first test checks that the crate copy
// made by a controller is renumbered and renamed with the rest of its room. The second checks that
// a bad share is reported with the room file's path and line.
std::string RoomFileText(const std::string& body) {
  std::string text = "Spawn Room\r\n 0 \r\n0\r\n";
  for (int i = 0; i < 16; ++i) text += "\r\n";
  text += " comment \r\n author \r\n";
  return text + body + "/\\/EOF\\/\\\r\n";
}

// Body lines start at line 22 of the room file.
const std::string kBody =
    "solid\r\n{\r\n\"id\" \"5\"\r\nside\r\n{\r\n\"id\" \"6\"\r\n"
    "\"plane\" \"(0 0 0) (0 64 0) (64 64 0)\"\r\n}\r\n}\r\n"
    "/\\/worldend\\/\\\r\n"
    "entity\r\n{\r\n\"id\" \"7\"\r\n\"classname\" \"quilla_spawn_contoller\"\r\n"
    "\"origin\" \"0 0 0\"\r\n\"controll1\" \"Crate\"\r\n\"shares1\" \"1\"\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"8\"\r\n\"classname\" \"prop_physics\"\r\n\"targetname\" \"Crate\"\r\n"
    "\"origin\" \"0 0 0\"\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"9\"\r\n\"classname\" \"logic_relay\"\r\n\"targetname\" \"relay\"\r\n"
    "connections\r\n{\r\n\"OnTrigger\" \"crate,Break,,0,-1\"\r\n}\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"10\"\r\n\"classname\" \"func_quilla_spawngroup\"\r\n"
    "\"targetname\" \"group\"\r\nsolid\r\n{\r\n\"id\" \"11\"\r\nside\r\n{\r\n\"id\" \"12\"\r\n"
    "\"plane\" \"(0 0 64) (0 64 64) (64 64 64)\"\r\n}\r\n}\r\n}\r\n"
    "entity\r\n{\r\n\"id\" \"13\"\r\n\"classname\" \"quilla_spawn_contoller\"\r\n"
    "\"origin\" \"0 0 0\"\r\n\"controll1\" \"group\"\r\n\"shares1\" \"2\"\r\n}\r\n";

// Builds on SpawnFixture, which supplies random, context, engine, folder and host.
class SpawnInRoomTest : public testing::SpawnFixture {
 protected:
  SpawnInRoomTest() {
    // Each controller in kBody has one alternative and no no-spawn share, so its running share is
    // 1 and a draw of 0.5 picks that alternative. Sixteen draws leave more than enough for every
    // controller.
    random.draws = std::deque<double>(16, 0.5);
  }

  // Each call gets a fresh RoomFileCache, so the room file is always read from disk.
  void Prepare(const std::string& body) {
    const auto roomFile = folder / "room.rgr";
    testing::WriteFile(roomFile, RoomFileText(body));
    LevelWriter writer(folder / "temp.dta");
    // Every spawn call from the preparation goes to SpawnRands with the fixture's context, so the
    // draws come from the fixture's random.
    SpawnStep step = [this](Items& room, Items& inserts, double depth, std::string_view kind,
                            std::size_t firstEntity) {
      SpawnRands(context, room, inserts, depth, kind, firstEntity);
    };
    RoomFileCache roomFiles;
    RoomAssembly assembly{writer, entityLines, roomFiles, step, 10, false};
    ConnectorPositions connectors{};
    // nextId is passed by reference, and each id given to a room item is taken from it.
    GetReady(engine, assembly, roomFile, Vec3{}, 0.5F, nextId, 0, connectors, false);
    // The rows sit in the writer's buffer until Close, so the file holds nothing to read before
    // this.
    writer.Close();
    worldRows = testing::ReadFile(folder / "temp.dta");
  }

  // Entity rows are collected here, separately from the world rows written to temp.dta.
  PackedItems entityLines;
  // Starts at 2, and the test expects it to rise by exactly the number of ids printed.
  long long nextId = 2;
  std::string worldRows;
};

TEST_F(SpawnInRoomTest, CopiesGetFreshIdsAndTheRoomsNewNames) {
  Prepare(kBody);

  std::string allRows = worldRows;
  // Entity lines carry no line ends, so they are joined with CRLF to search one text.
  for (const std::string_view line : entityLines) allRows.append(line).append("\r\n");
  const std::regex idRow("\"id\" \"([^\"]*)\"");
  std::set<std::string> ids;
  int idCount = 0;
  for (auto it = std::sregex_iterator(allRows.begin(), allRows.end(), idRow);
       it != std::sregex_iterator(); ++it) {
    ids.insert((*it)[1]);
    ++idCount;
  }
  // Both controllers and the spawn group entity are gone and leave no id row.
  EXPECT_EQ(idCount, 7) << "two brushes with a side each, crate, relay, copy:\n" << allRows;
  EXPECT_EQ(static_cast<int>(ids.size()), idCount) << "no identifier twice:\n" << allRows;
  // Every printed id was taken from nextId, so the counter has moved once per id.
  EXPECT_EQ(nextId, 2 + idCount);

  EXPECT_NE(worldRows.find("\"plane\" \"(0 0 64) (0 64 64) (64 64 64)\""), std::string::npos)
      << "the drawn group's brush is a world brush";
  // "quilla" matches both the controller and the spawn group class names, so neither is printed.
  EXPECT_EQ(allRows.find("quilla"), std::string::npos) << "placeholders are removed";

  // The crate and its copy carry the name the relay's output now targets.
  std::string crateName;
  // The relay's output targets "crate" in lower case while the entity is named "Crate". Names
  // equal in any case share one new name, so the output's new target is the crate's new name.
  for (const std::string_view line : entityLines) {
    const std::string output = "\"OnTrigger\" \"";
    if (line.starts_with(output)) {
      // Takes the text from after the key's opening quote up to the first comma, which is the
      // output's target.
      crateName = std::string(line.substr(output.size(), line.find(',') - output.size()));
    }
  }
  ASSERT_FALSE(crateName.empty());
  int named = 0;
  for (const std::string_view line : entityLines) {
    // Counts exact targetname rows. The original crate and its appended copy make 2.
    named += line == "\"targetname\" \"" + crateName + "\"" ? 1 : 0;
  }
  EXPECT_EQ(named, 2) << allRows;
}

TEST_F(SpawnInRoomTest, ShareThatIsNotANumberNamesTheRoomFileAndLine) {
  const std::string body = "/\\/worldend\\/\\\r\n"
                           "entity\r\n{\r\n\"classname\" \"quilla_spawn_contoller\"\r\n"
                           "\"controll1\" \"group\"\r\n\"shares1\" \"often\"\r\n}\r\n";
  // The error has reached the host's messages before the throw.
  EXPECT_THROW(Prepare(body), MapErrorExit);
  ASSERT_FALSE(host.messages.empty());
  const std::string& shown = host.messages[0].text;
  EXPECT_NE(shown.find((folder / "room.rgr").string() + ": At line 27: the value \"often\" of "
                       "\"shares1\" is not a number"),
            std::string::npos)
      << shown;
}

}  // namespace
}  // namespace vendrel

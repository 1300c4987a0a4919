/*
 * Adds the "rooms" subcommand, which categorizes the room library and prints it as a fixed-width
 * table. A coverage table for each genre follows. ListRooms builds an Engine with logging off,
 * runs Categorize on the rooms folder, and prints the left-out rooms. It then prints the table
 * through PrintRooms and the coverage of each genre that CoveredGenres yields. --genre narrows
 * both the table and the coverage to one genre.
 */
#include "rooms_command.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "categorize.h"
#include "cli_commands.h"
#include "clock.h"
#include "engine.h"
#include "left_out_warnings.h"
#include "log_service.h"
#include "map_error.h"
#include "path_text.h"
#include "random_source.h"
#include "room_catalogue.h"
#include "room_coverage.h"
#include "terminal_host.h"
#include "writing_folder.h"

namespace vendrel::cli {
namespace {

// Indexed by connector side: side 0 is N and side 3 is W.
constexpr char kSideLetters[] = {'N', 'E', 'S', 'W'};

// A whole code with a name prints as code and name, and the blocked code gets its own text.
// Anything else prints as it was read.
std::string TypeText(const RoomCell& type) {
  const auto code = type.Whole();
  if (code && !RoomTypeName(*code).empty()) return std::to_string(*code) + " " + RoomTypeName(*code);
  if (code && *code == kBlockedTypeCode) return "29 blocked by room test";
  return type.text;
}

// Example: a north connector of size 2 and a west one of negative size give "N2 W?". No connector
// at all gives "-".
std::string ConnectorText(const RoomRow& room) {
  std::string text;
  const auto connectors = room.Connectors();
  for (std::size_t side = 0; side < 4; ++side) {
    if (!connectors[side].present) continue;
    if (!text.empty()) text += ' ';
    text += kSideLetters[side];
    text += connectors[side].size >= 0 ? std::to_string(connectors[side].size) : "?";
  }
  return text.empty() ? "-" : text;
}

// Uses the error_code overload, so a file that can't be sized shows "?" instead of ending the
// listing.
std::string FileSize(const RoomRow& room) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(room.File(), error);
  return error ? "?" : std::to_string(bytes);
}

// The genre asked for, or every genre the library's rooms name.
std::vector<long long> CoveredGenres(const RoomTable& table, std::optional<long long> genre) {
  // Rooms with unreadable entries are left out when gathering genres. The set keeps each genre
  // once, in rising order. If no room names a genre, genre 0 alone is covered.
  if (genre) return {*genre};
  std::set<long long> genres;
  for (const RoomRow& room : table.rows) {
    if (const auto found = room[kGenreColumn].Whole(); found && room.unreadable.empty()) genres.insert(*found);
  }
  if (genres.empty()) genres.insert(0);
  return {genres.begin(), genres.end()};
}

void PrintRooms(const RoomTable& table, const std::filesystem::path& roomsFolder,
                std::optional<long long> genre) {
  std::printf("%-28s %-28s %-16s %5s  %-14s %-16s %7s\n", "FILE", "NAME", "TYPE", "GENRE",
              "CONNECTORS", "AUTHOR", "BYTES");
  std::size_t listed = 0;
  for (const RoomRow& room : table.rows) {
    // A room whose genre cell is not a whole number never matches a given genre.
    if (genre && room[kGenreColumn].Whole() != genre) continue;
    ++listed;
    std::printf("%-28s %-28s %-16s %5s  %-14s %-16s %7s", ToRight(room[kPathColumn].text).text.c_str(),
                room[kNameColumn].text.c_str(), TypeText(room[kTypeColumn]).c_str(),
                room[kGenreColumn].text.c_str(), ConnectorText(room).c_str(),
                room[kAuthorColumn].text.c_str(), FileSize(room).c_str());
    // Unusable rooms are still listed and counted, with the reason after the row.
    if (const std::string why = RoomUnfitness(room); !why.empty()) {
      std::printf("  (unusable, never chosen: %s)", why.c_str());
    }
    std::printf("\n");
  }
  // The count is of rows listed, so with --genre it counts only that genre's rooms.
  std::printf("%zu rooms in %s\n", listed, roomsFolder.string().c_str());
}

int ListRooms(const std::string& roomsOption, std::optional<long long> genre) {
  TerminalHost host(true, true);
  SystemClock clock;
  RandomSource random(clock);
  const std::optional<std::filesystem::path> writingFolder = WritingFolder();
  if (!writingFolder) return 1;
  const std::filesystem::path& programFolder = *writingFolder;
  const std::filesystem::path roomsFolder =
      roomsOption.empty() ? RoomsFolder(programFolder) : std::filesystem::path(roomsOption);
  LogService log(host, clock, programFolder);
  // Logging is turned off for a listing.
  log.SetLogEnabled(false);
  const Engine engine{host, clock, random, log, programFolder};
  try {
    const RoomTable table = Categorize(engine, roomsFolder);
    PrintLeftOutRooms(table);
    PrintRooms(table, roomsFolder, genre);
    // Each coverage table follows a blank line.
    for (const long long covered : CoveredGenres(table, genre)) {
      std::printf("\n%s", CoverageTableText(CoverageOf(table, covered)).c_str());
    }
    return 0;
  } catch (const MapErrorExit& error) {
    std::cerr << "vendrel-cli rooms: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace

void AddRoomsCommand(CLI::App& app, int& exitStatus, std::string_view named) {
  auto* command = app.add_subcommand(
      "rooms",
      "List the room library (file, name, type, genre, connectors, author, size) and what each "
      "genre's runs can ask of it against the rooms that fit.");
  if (!IsNamedCommand(*command, named)) return;
  auto folder = std::make_shared<std::string>();
  // A shared optional keeps "no --genre" apart from an explicit genre 0.
  auto genre = std::make_shared<std::optional<long long>>();
  command->add_option("--rooms", *folder, "the room library folder (default: rooms beside the program)");
  command->add_option("--genre", *genre, "only this genre's rooms and coverage (default: every genre)");
  command->callback([folder, genre, &exitStatus] {
    exitStatus = ListRooms(*folder, *genre);
  });
}

}  // namespace vendrel::cli

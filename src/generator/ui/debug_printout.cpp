/*
 * Maps a Windows drive path onto its folder under a Wine prefix, and prints a list of room items
 * into a level file there for inspection. WineDrivePath turns "X:\dir\file" into the prefix's
 * drive_x folder. DEBUG_PrintOut_Roomlines creates that folder, prints the items through a
 * LevelWriter and closes it.
 */
#include "debug_printout.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

#include "level_writer.h"
#include "room_printer.h"

namespace vendrel::generator_ui {

std::filesystem::path WineDrivePath(std::string_view windowsPath) {
  // Anything not opening with a letter and a colon gives an empty path.
  if (windowsPath.size() < 2 || windowsPath[1] != ':' ||
      std::isalpha(static_cast<unsigned char>(windowsPath[0])) == 0) {
    return {};
  }
  std::filesystem::path prefix;
  if (const char* wine = std::getenv("WINEPREFIX"); wine != nullptr && *wine != '\0') {
    prefix = wine;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME unset too, the prefix becomes the relative ".wine".
    prefix = std::filesystem::path(home != nullptr ? home : "") / ".wine";
  }
  const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
  std::filesystem::path path = prefix / (std::string("drive_") + drive);
  std::string rest(windowsPath.substr(2));
  std::string part;
  // The added backslash flushes the last part, and empty parts from doubled or leading separators
  // are skipped: "C:\\Testa.vmf" becomes prefix/drive_c/Testa.vmf.
  for (const char c : rest + "\\") {
    if (c == '\\' || c == '/') {
      if (!part.empty()) path /= part;
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  return path;
}

std::filesystem::path DEBUG_PrintOut_Roomlines(const Items& roomLines) {
  const std::filesystem::path file = WineDrivePath("C:\\Testa.vmf");
  std::filesystem::create_directories(file.parent_path());
  PackedItems entityLines;
  LevelWriter writer(file);
  PrintRoom({}, roomLines, writer, entityLines);
  // Close throws when the rows did not reach the file, where the destructor would let that pass
  // unnoticed.
  writer.Close();
  return file;
}

}  // namespace vendrel::generator_ui

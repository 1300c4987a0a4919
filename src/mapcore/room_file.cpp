/*
 * Writes room files and reads them back. WriteRoomFile builds the whole text first, header lines
 * and then body rows, each ending in CR LF, and moves any file of the same name to a free backup
 * name before writing. ReadRoomHeader takes the first 21 items through ItemTokenizer.
 * ReadBodyItems skips those items and gathers the body items with their lines until the end
 * marker, as string items or packed items. It has FindMapTextFault check the body before returning
 * it.
 */
#include "room_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "control_bytes.h"
#include "item_tokenizer.h"
#include "level_writer.h"
#include "map_file_size.h"
#include "map_format_error.h"
#include "map_text_check.h"
#include "map_text_items.h"

namespace vendrel {
namespace {

constexpr std::string_view kRemovedFromFileNames = " /\\?*<>|\":";

std::filesystem::path BackupPath(const std::filesystem::path& file, int number) {
  std::filesystem::path backup = file;
  backup += ".BCKP" + std::to_string(number);
  return backup;
}

// Draws backup numbers 10 to 98 until one is free; when every drawn name stays taken,
// takes the first free number, going past 98 if it must.
std::filesystem::path FreeBackupPath(const std::filesystem::path& file,
                                     const std::function<double()>& draw) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    // With draw() below 1 this stays in 10 to 98: 0.999 × 89 + 10 gives 98.9, which is cut to 98.
    const int number = static_cast<int>(draw() * 89 + 10);
    const auto candidate = BackupPath(file, number);
    if (!std::filesystem::exists(candidate)) return candidate;
  }
  // After 500 taken draws, numbers are tried in rising order from 10, and the loop ends at the
  // first free name.
  for (int number = 10;; ++number) {
    const auto candidate = BackupPath(file, number);
    if (!std::filesystem::exists(candidate)) return candidate;
  }
}

// The room file body rows, from the list that starts at the world's first brush.
void AppendBody(const Items& body, std::string& out) {
  // The body starts inside the world, so depth 0 is the world's own level. The brace that takes it
  // to -1 closes the world and is written as the world end marker; after that, depth stays -1 and
  // braces are no longer counted.
  int depth = 0;
  auto row = [&out](std::string_view text) {
    out.append(text);
    out.append("\r\n");
  };
  // A static empty string gives `next` something to refer to past the last item, so a last lone
  // item becomes a row with an empty value.
  static const std::string kNone;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const std::string& item = body[i];
    const std::string& next = i + 1 < body.size() ? body[i + 1] : kNone;
    if (item.empty()) continue;
    if (item == "{") {
      if (depth != -1) ++depth;
      row(item);
    } else if (item == "}") {
      if (depth != -1 && --depth == -1) {
        row(kWorldEndMarker);
      } else {
        row(item);
      }
    } else if (next == "{") {
      row(item);
    } else {
      row(KeyValueRow(item, next));
      ++i;
    }
  }
  row(kEndOfRoomMarker);
}

}  // namespace

std::string CleanRoomFileName(std::string_view roomName) {
  std::string cleaned;
  cleaned.reserve(roomName.size());
  for (const char c : roomName) {
    if (kRemovedFromFileNames.find(c) == std::string_view::npos) cleaned.push_back(c);
  }
  return cleaned;
}

std::string HeaderText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ',') clean.push_back(';');
    else if (c == '"') clean.push_back('\'');
    else if (byte < 32) clean.push_back(' ');
    else clean.push_back(c);
  }
  // Blanks made from control bytes count as outer blanks: a tab followed by A,"b" comes out as
  // A;'b'. Text of only blanks comes out empty.
  const std::size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = clean.find_last_not_of(' ');
  return clean.substr(first, last - first + 1);
}

std::string HeaderTextLine(std::string_view text) { return " " + HeaderText(text) + " "; }

std::string HeaderNumberLine(long long value) {
  // The sign takes one place either way: -5 gives "-5 " and 7 gives " 7 ".
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

WrittenRoomFile WriteRoomFile(const std::filesystem::path& roomsFolder, std::string_view fileName,
                              const RoomHeader& header, const Items& body,
                              const std::function<double()>& draw) {
  std::string text;
  auto line = [&text](std::string_view content) {
    text.append(content);
    text.append("\r\n");
  };
  line(HeaderText(header.name));
  line(HeaderNumberLine(header.genre));
  line(HeaderText(header.type));
  // A connector that is not present still takes its four lines, left empty. So name, genre, type
  // and the four connectors always fill 19 lines before the two free texts.
  for (const RoomConnector& connector : header.connectors) {
    if (connector.present) {
      line(HeaderText(connector.x));
      line(HeaderText(connector.y));
      line(HeaderText(connector.z));
      line(HeaderNumberLine(connector.size));
    } else {
      for (int i = 0; i < 4; ++i) line("");
    }
  }
  line(HeaderTextLine(header.comment));
  line(HeaderTextLine(header.author));
  AppendBody(body, text);

  std::error_code error;
  std::filesystem::create_directories(roomsFolder, error);
  if (error) {
    throw std::system_error(error, "Cannot create the rooms folder " + roomsFolder.string());
  }
  WrittenRoomFile written;
  written.file = roomsFolder / (CleanRoomFileName(fileName) + ".rgr");
  if (std::filesystem::exists(written.file)) {
    written.backup = FreeBackupPath(written.file, draw);
    // The old file is moved, not copied, so when a later step fails its content is still found
    // under the backup name.
    std::filesystem::rename(written.file, *written.backup);
  }
  std::FILE* out = std::fopen(written.file.c_str(), "wb");
  if (out == nullptr) {
    throw std::system_error(errno, std::generic_category(),
                            "Cannot create the room file " + written.file.string());
  }
  // fclose runs even after a short write, so the handle is released. Either failure throws with
  // errno as it then stands.
  const bool wrote = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const bool closed = std::fclose(out) == 0;
  if (!wrote || !closed) {
    throw std::system_error(errno, std::generic_category(),
                            "Cannot write the room file " + written.file.string());
  }
  written.size = text.size();
  return written;
}

std::array<std::string, kRoomHeaderItems> ReadRoomHeader(const std::filesystem::path& file) {
  std::array<std::string, kRoomHeaderItems> header;
  // The header is a few hundred bytes: a library scan should not read whole rooms.
  ItemTokenizer items(file, 4096);
  std::string_view item;
  for (std::size_t i = 0; i < kRoomHeaderItems; ++i) {
    if (!items.Next(item)) {
      throw MapFormatError(file, "holds only " + std::to_string(i) + " of the " +
                                     std::to_string(kRoomHeaderItems) + " header items");
    }
    if (const std::string problem = ControlByteProblem(item); !problem.empty()) {
      throw MapFormatError(file, items.Line(), problem);
    }
    header[i] = item;
  }
  return header;
}

Items ReadRoomBody(const std::filesystem::path& file) {
  std::vector<std::size_t> itemLines;
  return ReadRoomBody(file, itemLines);
}

namespace {

// One item per 8 bytes overshoots the usual one in eleven: an 88,000-byte file reserves 11,000
// items where about 8,000 come.
constexpr std::uintmax_t kBytesPerItemAtLeast = 8;

void ReserveForFile(Items& body, std::uintmax_t bytes) {
  body.reserve(static_cast<std::size_t>(bytes / kBytesPerItemAtLeast));
}

void ReserveForFile(PackedItems& body, std::uintmax_t bytes) {
  // Quotes and line ends are dropped, so the items' text is shorter than the file.
  body.reserve(static_cast<std::size_t>(bytes / kBytesPerItemAtLeast), static_cast<std::size_t>(bytes));
}

// Fills either kind of list: the run keeps rooms packed, other readers want strings.
template <class List>
List ReadBodyItems(const std::filesystem::path& file, std::vector<std::size_t>& itemLines,
                   PlainValues* plainValues) {
  ItemTokenizer items(file);
  const std::uintmax_t bytes = items.FileBytes();
  RefuseOversizedRoomMap(file, bytes);
  std::string_view item;
  for (std::size_t i = 0; i < kRoomHeaderItems; ++i) {
    if (!items.Next(item)) {
      throw MapFormatError(file, "ends inside its header");
    }
  }
  List body;
  // itemLines is an out parameter, so anything left in it is dropped before this body's lines go
  // in.
  itemLines.clear();
  // Room files hold about one item in eleven bytes; growing the lists item by item costs
  // more than the reading itself, and room to spare is never touched.
  ReserveForFile(body, bytes);
  itemLines.reserve(static_cast<std::size_t>(bytes / kBytesPerItemAtLeast));
  MapTextItems<List> kept(body, itemLines);
  while (items.Next(item)) {
    if (item == kEndOfRoomMarker) {
      // The whole body is checked only once the end marker is seen. A null plainValues, which
      // ReadRoomBody passes, gathers no plain values. Items after the marker are never read.
      if (const auto fault =
              FindMapTextFault(body, itemLines, MapTextLayout::RoomBody, items.Line(), plainValues)) {
        throw MapFormatError(file, fault->line, fault->problem);
      }
      return body;
    }
    kept.Add(item, items.Line());
  }
  throw MapFormatError(file, items.Line() + 1, "the room file ends before its end line");
}

}  // namespace

Items ReadRoomBody(const std::filesystem::path& file, std::vector<std::size_t>& itemLines) {
  return ReadBodyItems<Items>(file, itemLines, nullptr);
}

PackedItems ReadPackedRoomItems(const std::filesystem::path& file,
                                std::vector<std::size_t>& itemLines, PlainValues& plainValues) {
  return ReadBodyItems<PackedItems>(file, itemLines, &plainValues);
}

}  // namespace vendrel

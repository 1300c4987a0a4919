#include "level_writer.h"

#include <cerrno>
#include <cstring>
#include <system_error>


namespace vendrel {
namespace {

// Small enough that the pending rows stay in pages already touched.
constexpr std::size_t kFlushAt = 64 << 10;

void CopyInto(char*& out, std::string_view text) {
  if (text.empty()) return;
  std::memcpy(out, text.data(), text.size());
  out += text.size();
}

// A row's indent: up to this many tabs are written in one fixed-size move, the rest of
// the row then written over what is past the indent.
constexpr std::size_t kTabsAtOnce = 8;

// The one place the row of a key and its value is spelled: "key" "value".
std::size_t KeyValueRowBytes(std::string_view key, std::string_view value) {
  return key.size() + value.size() + 5;
}

void WriteKeyValueRow(char* out, std::string_view key, std::string_view value) {
  *out++ = '"';
  CopyInto(out, key);
  CopyInto(out, "\" \"");
  CopyInto(out, value);
  *out = '"';
}

[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, const char* what) {
  throw std::system_error(errno, std::generic_category(),
                          std::string(what) + " " + path.string());
}

}  // namespace

void ReplaceX(std::string& text) {
  for (char& c : text) {
    if (c == '\'') c = '"';
  }
}

LevelWriter::LevelWriter(std::filesystem::path workingFile) : path_(std::move(workingFile)) {}

LevelWriter::~LevelWriter() {
  if (file_ != nullptr) {
    std::fwrite(pending_.get(), 1, pendingBytes_, file_);
    std::fclose(file_);
  }
}

void LevelWriter::Open() {
  file_ = std::fopen(path_.c_str(), "wb");
  if (file_ == nullptr) ThrowWriteError(path_, "Cannot create the working map file");
  pendingBytes_ = 0;
  if (!pending_) {
    pending_ = std::make_unique_for_overwrite<char[]>(kFlushAt + kTabsAtOnce);
    pendingCapacity_ = kFlushAt;
  }
}

void LevelWriter::Flush() {
  if (pendingBytes_ > 0 && std::fwrite(pending_.get(), 1, pendingBytes_, file_) != pendingBytes_) {
    ThrowWriteError(path_, "Cannot write the working map file");
  }
  pendingBytes_ = 0;
}

void LevelWriter::PrintToFile(std::string row, int tabBlanks) {
  ReplaceX(row);
  PrintFinishedRow(row, tabBlanks);
}

void LevelWriter::MakeRoomFor(std::size_t rowBytes) {
  if (file_ == nullptr) Open();
  if (pendingBytes_ + rowBytes <= pendingCapacity_) return;
  Flush();
  // A row longer than the buffer gets a buffer of its own size.
  if (rowBytes > pendingCapacity_) {
    pending_ = std::make_unique_for_overwrite<char[]>(rowBytes + kTabsAtOnce);
    pendingCapacity_ = rowBytes;
  }
}

// A level is some tens of thousands of rows: each is sized once and written in place,
// since appending it piece by piece cost more than the rest of the printing. Inlined into
// the two printers, the rare part kept apart, so a row costs no call of its own.
[[gnu::always_inline]] inline char* LevelWriter::OpenRow(int tabBlanks, std::size_t bytes) {
  const std::size_t tabs = tabBlanks > 0 ? static_cast<std::size_t>(tabBlanks) : 0;
  const std::size_t rowBytes = tabs + bytes + 2;
  if (file_ == nullptr || pendingBytes_ + rowBytes > pendingCapacity_) [[unlikely]] {
    MakeRoomFor(rowBytes);
  }
  char* const row = pending_.get() + pendingBytes_;
  pendingBytes_ += rowBytes;
  // The buffer holds kTabsAtOnce bytes beyond its capacity for this.
  if (tabs <= kTabsAtOnce) {
    std::memcpy(row, "\t\t\t\t\t\t\t\t", kTabsAtOnce);
  } else {
    std::memset(row, '\t', tabs);
  }
  row[tabs + bytes] = '\r';
  row[tabs + bytes + 1] = '\n';
  return row + tabs;
}

void LevelWriter::PrintFinishedRow(std::string_view row, int tabBlanks) {
  char* out = OpenRow(tabBlanks, row.size());
  CopyInto(out, row);
}

void LevelWriter::PrintKeyValueRow(std::string_view key, std::string_view value, int tabBlanks) {
  WriteKeyValueRow(OpenRow(tabBlanks, KeyValueRowBytes(key, value)), key, value);
}

void LevelWriter::Close() {
  if (file_ == nullptr) return;
  try {
    Flush();
  } catch (...) {
    Abandon();
    throw;
  }
  // A full disk often shows only when the buffered rest is written at the close.
  const bool failed = std::ferror(file_) != 0;
  const bool closeFailed = std::fclose(file_) != 0;
  file_ = nullptr;
  if (failed || closeFailed) ThrowWriteError(path_, "Cannot write the working map file");
}

void LevelWriter::Abandon() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  pendingBytes_ = 0;
}

std::string KeyValueRow(std::string_view key, std::string_view value) {
  std::string row;
  AppendKeyValueRow(row, key, value);
  return row;
}

void AppendKeyValueRow(std::string& out, std::string_view key, std::string_view value) {
  const std::size_t at = out.size();
  out.resize(at + KeyValueRowBytes(key, value));
  WriteKeyValueRow(out.data() + at, key, value);
}

void WriteLevelHeader(LevelWriter& writer, std::string_view skyName) {
  struct FixedRow {
    const char* text;
    int indent;
  };
  static constexpr FixedRow kHead[] = {
      {"versioninfo", 0}, {"{", 0}, {"'mapversion' '8'", 1}, {"'formatversion' '100'", 1},
      {"'prefab' '0'", 1}, {"}", 0}, {"visgroups", 0}, {"{", 0}, {"visgroup", 1}, {"{", 1},
      {"'name' 'Auto'", 2}, {"'visgroupid' '1'", 2}, {"'color' '0 255 255'", 2},
      {"visgroup", 2}, {"{", 2}, {"'name' 'Entities'", 3}, {"'visgroupid' '3'", 3},
      {"'color' '255 255 0'", 3}, {"}", 2}, {"visgroup", 2}, {"{", 2},
      {"'name' 'Brush Entities'", 3}, {"'visgroupid' '4'", 3}, {"'color' '0 255 0'", 3},
      {"}", 2}, {"visgroup", 2}, {"{", 2}, {"'name' 'Detail Brushes'", 3},
      {"'visgroupid' '2'", 3}, {"'color' '0 0 255'", 3}, {"}", 2}, {"}", 1}, {"}", 0},
      {"world", 0}, {"{", 0}, {"'id' '1'", 1}, {"'mapversion' '8'", 1},
      {"'classname' 'worldspawn'", 1}};
  for (const FixedRow& row : kHead) writer.PrintToFile(row.text, row.indent);
  // The sky name comes from the run, not from a hand-written row: keep it as it is.
  writer.PrintFinishedRow(KeyValueRow("skyname", skyName), 1);
  writer.PrintToFile("'maxpropscreenwidth' '-1'", 0);
}

void WriteEntites(LevelWriter& writer, PackedItems& entityLines) {
  writer.PrintToFile("}", 0);
  int depth = 0;
  bool openPending = false;
  for (const std::string_view line : entityLines) {
    if (openPending) {
      openPending = false;
      ++depth;
    }
    if (line == "{") openPending = true;
    if (line == "}") --depth;
    if (!line.empty()) writer.PrintFinishedRow(line, depth);
  }
  entityLines.clear();
}

}  // namespace vendrel

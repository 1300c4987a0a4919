#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vendrel {

// A file's size and modification time from one look at it: what a cache compares to see
// whether the file changed since it was read.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// Nothing when the path cannot be looked at or is not a regular file.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

}  // namespace vendrel

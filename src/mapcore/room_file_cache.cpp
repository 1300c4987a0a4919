#include "room_file_cache.h"

#include <utility>


namespace vendrel {

void RoomFileCache::ReadAhead(std::vector<std::filesystem::path> files) {
  std::erase_if(files, [this](const std::filesystem::path& file) {
    return entries_.contains(file.native());
  });
  readAhead_.Start(std::move(files));
}

const RoomBody& RoomFileCache::Read(const std::filesystem::path& file) {
  const std::string& key = file.native();
  if (std::optional<StampedRoomBody> ahead = readAhead_.Take(key)) {
    entries_.insert_or_assign(key, *std::move(ahead));
  }
  // Looked at before reading: a change while reading shows at the next cell.
  const std::optional<FileStamp> stamp = StampOf(file);
  if (const auto found = entries_.find(key);
      stamp && found != entries_.end() && found->second.stamp == *stamp) {
    return found->second.body;
  }
  entries_.erase(key);
  StampedRoomBody read{stamp.value_or(FileStamp{}), ReadPackedRoomBody(file)};
  // A file that cannot be looked at is read each time, so each time says why it fails.
  if (!stamp) {
    uncached_ = std::move(read.body);
    return uncached_;
  }
  return entries_.insert_or_assign(key, std::move(read)).first->second.body;
}

}  // namespace vendrel

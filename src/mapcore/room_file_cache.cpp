/*
 * Keeps packed room bodies keyed by the path's native string, each with the stamp it was read
 * under and the run that last used it. PrepareAhead hands work to readAhead_, and Read takes its
 * results and checks the stamp before returning a held body. EndRun trims earlier runs' entries to
 * a byte budget and gives what it drops, with the last room, to readAhead_.FreeBeside.
 */
#include "room_file_cache.h"

#include <algorithm>
#include <utility>

namespace vendrel {

void RoomFileCache::PrepareAhead(std::vector<RoomPlacement> cells) {
  std::vector<std::filesystem::path> files;
  std::vector<HeldRoomFile> held;
  // Bodies already held go along as shared pointers, so only files not held are read ahead.
  for (const RoomPlacement& cell : cells) {
    const auto found = entries_.find(cell.file.native());
    if (found == entries_.end()) {
      files.push_back(cell.file);
    } else {
      held.push_back({found->first, found->second.body});
    }
  }
  readAhead_.Start(std::move(files), std::move(cells), std::move(held));
}

const RoomBody& RoomFileCache::Read(const std::filesystem::path& file) {
  const std::string& key = file.native();
  // A body read ahead replaces any held entry and is then checked against the current stamp like
  // any other.
  if (std::shared_ptr<const StampedRoomBody> ahead = readAhead_.Take(key)) {
    entries_.insert_or_assign(key, Entry{std::move(ahead), run_});
  }
  // Looked at before reading: a change while reading shows at the next cell.
  const std::optional<FileStamp> stamp = StampOf(file);
  if (const auto found = entries_.find(key);
      stamp && found != entries_.end() && found->second.body->stamp == *stamp) {
    found->second.run = run_;
    return found->second.body->body;
  }
  entries_.erase(key);
  StampedRoomBody read{stamp.value_or(FileStamp{}), ReadPackedRoomBody(file)};
  // A file that cannot be looked at is read each time, so each time says why it fails.
  if (!stamp) {
    // uncached_ is overwritten by the next read of a file whose stamp cannot be had.
    uncached_ = std::move(read.body);
    return uncached_;
  }
  const auto kept = std::make_shared<const StampedRoomBody>(std::move(read));
  entries_.insert_or_assign(key, Entry{kept, run_});
  return kept->body;
}

void RoomFileCache::EndRun(Items lastRoom) {
  std::vector<decltype(entries_)::iterator> others;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.run != run_) others.push_back(entry);
  }
  // Most recent runs come first, so they win the budget, and entries used in this run are always
  // kept. A file that does not fit is dropped while smaller ones after it may still fit: with a
  // budget of 100, sizes 60, 50 and 30 keep 60 and 30.
  std::sort(others.begin(), others.end(),
            [](const auto& a, const auto& b) { return a->second.run > b->second.run; });
  std::vector<std::shared_ptr<const StampedRoomBody>> bodies;
  std::uintmax_t kept = 0;
  for (const auto& entry : others) {
    const std::uintmax_t bytes = entry->second.body->stamp.size;
    if (bytes <= otherFileBytes_ - kept) {
      kept += bytes;
      continue;
    }
    bodies.push_back(std::move(entry->second.body));
    entries_.erase(entry);
  }
  ++run_;
  std::vector<Items> rooms;
  rooms.push_back(std::move(lastRoom));
  readAhead_.FreeBeside(std::move(rooms), std::move(bodies));
}

TranslationResult RoomFileCache::TurnAndMove(const RoomBody& body, const RoomPlacement& placement,
                                             Items& room) {
  if (std::optional<TranslationResult> ahead = readAhead_.TakeCell(placement, body, room)) {
    return *std::move(ahead);
  }
  return body.TransformInto(room, placement.turns, placement.offset);
}

}  // namespace vendrel

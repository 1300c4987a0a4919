/*
 * Keeps the last parsed spawn data with the folder and the stamps of its three files. It parses
 * again whenever a stamp or the folder differs.
 */
#include "spawn_data_cache.h"

namespace vendrel {

std::optional<SpawnDataCache::Identities> SpawnDataCache::IdentitiesIn(
    const std::filesystem::path& folder) {
  Identities identities;
  const std::array<const char*, 3> names = {kItemDataFile, kGunDataFile, kNpcDataFile};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<FileStamp> stamp = StampOf(folder / names[i]);
    if (!stamp) return std::nullopt;
    identities[i] = *stamp;
  }
  return identities;
}

const SpawnData& SpawnDataCache::Read(const std::filesystem::path& folder) {
  // Looked at before reading: a change while reading shows at the next room.
  std::optional<Identities> identities = IdentitiesIn(folder);
  // If any stamp cannot be taken, identities is empty and never matches, so ReadSpawnData runs and
  // reports the fault.
  if (identities && read_ == identities && readFolder_.native() == folder.native()) return data_;
  // The reset comes first, so if ReadSpawnData throws, read_ stays empty and the next call reads
  // again.
  read_.reset();
  data_ = ReadSpawnData(folder);
  readFolder_ = folder;
  read_ = identities;
  return data_;
}

}  // namespace vendrel

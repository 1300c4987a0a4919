#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "room_placement.h"

namespace vendrel {

// What no run can go below: reading the room files it placed, each whole in one read, and
// writing a file of the level's size. The file is written afresh after the last one is
// removed, as the run does with its working file and old level: on ext4 writing over a
// file just written first waits on the old blocks, which took a millisecond or more and
// made the floor look higher than the run's own writing.
inline BenchWatch::Times LevelFloor(const std::vector<PlacedRoom>& rooms, std::uintmax_t levelBytes,
                                    const std::filesystem::path& floorFile) {
  const BenchWatch watch;
  std::string text;
  std::size_t bytesRead = 0;
  for (const PlacedRoom& room : rooms) {
    const int fd = open(room.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) {
      std::perror(room.file.c_str());
      std::exit(1);
    }
    text.resize(static_cast<std::size_t>(status.st_size));
    const ssize_t got = read(fd, text.data(), text.size());
    close(fd);
    if (got > 0) bytesRead += static_cast<std::size_t>(got);
  }
  const std::string level(levelBytes, bytesRead > 0 ? 'x' : 'y');
  std::filesystem::remove(floorFile);
  std::FILE* out = std::fopen(floorFile.c_str(), "wb");
  if (out == nullptr || std::fwrite(level.data(), 1, level.size(), out) != level.size() ||
      std::fclose(out) != 0) {
    std::perror(floorFile.c_str());
    std::exit(1);
  }
  return watch.Elapsed();
}

}  // namespace vendrel

#include "file_stamp.h"

#include <sys/stat.h>

namespace vendrel {

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  // One stat for both: the caches look before every cell.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(status.st_size), status.st_mtim.tv_sec,
                   status.st_mtim.tv_nsec};
}

}  // namespace vendrel

#include "item_tokenizer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "map_format_error.h"

namespace vendrel {
namespace {

constexpr std::size_t kSmallest = 4096;

}  // namespace

ItemTokenizer::ItemTokenizer(std::string_view text)
    : data_(text.data()), end_(text.size()), eof_(true) {}

ItemTokenizer::ItemTokenizer(const std::filesystem::path& file, std::size_t firstRead)
    : file_(file), eof_(false) {
  // One look at the open file for both: what it is and how large.
  descriptor_.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor_.fd < 0 || ::fstat(descriptor_.fd, &status) != 0) {
    throw MapFormatError(file, std::string("cannot be opened (") + std::strerror(errno) + ")");
  }
  if (S_ISDIR(status.st_mode)) throw MapFormatError(file, "is a folder, not a file");
  fileBytes_ = static_cast<std::uintmax_t>(status.st_size);
  // A small file gets a buffer of its own size: a room header or a data file read should
  // not cost clearing a whole chunk.
  const std::size_t largest = std::clamp(firstRead, kSmallest, kChunk);
  capacity_ = S_ISREG(status.st_mode)
                  ? static_cast<std::size_t>(std::clamp<std::uintmax_t>(fileBytes_ + 1, kSmallest, largest))
                  : largest;
  buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
  data_ = buffer_.get();
}

ItemTokenizer::Descriptor::~Descriptor() {
  if (fd >= 0) ::close(fd);
}

// Moves the unread rest to the front and reads more; grows the buffer for a line longer
// than it. False when nothing more could be read.
bool ItemTokenizer::Refill() {
  if (eof_) return false;
  if (pos_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  if (end_ == capacity_) {
    auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
    std::memcpy(larger.get(), buffer_.get(), end_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
  }
  data_ = buffer_.get();
  ssize_t got = 0;
  do {
    got = ::read(descriptor_.fd, buffer_.get() + end_, capacity_ - end_);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw MapFormatError(file_, line_, "read error");
  if (got == 0) {
    eof_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

// The line end lies past what the buffer holds: reads on until it is found or the input ends.
void ItemTokenizer::FindLineEndRefilling() {
  for (;;) {
    const std::size_t scanned = end_ - pos_;
    if (!Refill()) {
      lineEnd_ = end_;
      break;
    }
    const std::size_t searchFrom = pos_ + scanned;
    const void* nl = std::memchr(data_ + searchFrom, '\n', end_ - searchFrom);
    if (nl != nullptr) {
      lineEnd_ = static_cast<std::size_t>(static_cast<const char*>(nl) - data_);
      break;
    }
  }
  lineEndKnown_ = true;
}

}  // namespace vendrel

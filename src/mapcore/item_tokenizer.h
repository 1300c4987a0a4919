#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vendrel {

// Splits text into items the way every reader of this system does:
//  - blanks and tabs before an item are skipped; an empty line is one empty item;
//  - an item that opens with a double quote runs to the next double quote on its line
//    (the quotes are dropped); a blank or comma after it separates it from the next item;
//  - any other item runs to the next comma or the line end, trailing blanks dropped.
// Works on bytes and streams files in chunks, so a view handed out by Next() stays valid
// only until the following call.
class ItemTokenizer {
 public:
  // The most a first read takes: small files are read whole, larger ones in chunks.
  static constexpr std::size_t kChunk = std::size_t{1} << 20;

  // Tokenizes text held by the caller; the text must outlive the tokenizer.
  explicit ItemTokenizer(std::string_view text);
  // Streams a file; throws MapFormatError when it cannot be opened. The first read
  // takes the whole file up to a chunk; a caller after its first items only asks for
  // less, and the buffer grows as its lines need.
  explicit ItemTokenizer(const std::filesystem::path& file, std::size_t firstRead = kChunk);
  ItemTokenizer(const ItemTokenizer&) = delete;
  ItemTokenizer& operator=(const ItemTokenizer&) = delete;

  // The next item, or false at the end of the input.
  bool Next(std::string_view& item);
  // Line (from 1) of the item last returned.
  std::size_t Line() const { return itemLine_; }
  const std::filesystem::path& File() const { return file_; }
  // The size of the streamed file when it was opened.
  std::uintmax_t FileBytes() const { return fileBytes_; }

 private:
  void FindLineEnd();
  void FindLineEndRefilling();
  bool Refill();
  void ConsumeLineEnd();
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

  std::filesystem::path file_;
  // Closed with the tokenizer, and when setting it up fails half way.
  struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
  };
  Descriptor descriptor_;
  std::uintmax_t fileBytes_ = 0;
  // Left uninitialised: every byte is read into before it is looked at.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  const char* data_ = nullptr;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t lineEnd_ = 0;  // index of the '\n' ending the current line, or end_
  bool lineEndKnown_ = false;
  bool eof_ = true;
  std::size_t line_ = 1;
  std::size_t itemLine_ = 0;
};

// Inline: a room's reading calls these for every item and line.
inline void ItemTokenizer::FindLineEnd() {
  const void* nl = std::memchr(data_ + pos_, '\n', end_ - pos_);
  if (nl == nullptr) {
    FindLineEndRefilling();
    return;
  }
  lineEnd_ = static_cast<std::size_t>(static_cast<const char*>(nl) - data_);
  lineEndKnown_ = true;
}

inline void ItemTokenizer::ConsumeLineEnd() {
  pos_ = lineEnd_ < end_ ? lineEnd_ + 1 : end_;
  lineEndKnown_ = false;
  ++line_;
}

inline bool ItemTokenizer::Next(std::string_view& item) {
  if (pos_ == end_ && !Refill()) return false;
  if (!lineEndKnown_) FindLineEnd();

  std::size_t contentEnd = lineEnd_;
  if (contentEnd > pos_ && data_[contentEnd - 1] == '\r') --contentEnd;

  std::size_t p = pos_;
  while (p < contentEnd && IsBlank(data_[p])) ++p;
  itemLine_ = line_;

  if (p == contentEnd) {
    item = {};
    ConsumeLineEnd();
    return true;
  }

  if (data_[p] == '"') {
    const std::size_t open = p + 1;
    const void* close = std::memchr(data_ + open, '"', contentEnd - open);
    if (close == nullptr) {
      item = std::string_view(data_ + open, contentEnd - open);
      ConsumeLineEnd();
      return true;
    }
    const std::size_t closeAt = static_cast<std::size_t>(static_cast<const char*>(close) - data_);
    item = std::string_view(data_ + open, closeAt - open);
    std::size_t r = closeAt + 1;
    while (r < contentEnd && IsBlank(data_[r])) ++r;
    if (r == contentEnd) {
      ConsumeLineEnd();
    } else {
      pos_ = data_[r] == ',' ? r + 1 : r;
    }
    return true;
  }

  const void* comma = std::memchr(data_ + p, ',', contentEnd - p);
  const std::size_t stop =
      comma != nullptr ? static_cast<std::size_t>(static_cast<const char*>(comma) - data_) : contentEnd;
  std::size_t last = stop;
  while (last > p && IsBlank(data_[last - 1])) --last;
  item = std::string_view(data_ + p, last - p);
  if (comma != nullptr) {
    pos_ = stop + 1;
  } else {
    ConsumeLineEnd();
  }
  return true;
}

}  // namespace vendrel

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel {

// A list of items kept as one text and where each ends: a room read and held through a
// run costs about its file's bytes, not a string for every item.
class PackedItems {
 public:
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }

  void emplace_back(std::string_view item) {
    text_ += item;
    ends_.push_back(text_.size());
  }
  void reserve(std::size_t items, std::size_t bytes) {
    ends_.reserve(items);
    text_.reserve(bytes);
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

}  // namespace vendrel

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel {

// A list of items kept as one text and where each ends: a room read and held through a
// run, or a level's entity rows, cost about their bytes, not a string for every item.
class PackedItems {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(const PackedItems* items, std::size_t at) : items_(items), at_(at) {}
    std::string_view operator*() const { return (*items_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const PackedItems* items_ = nullptr;
    std::size_t at_ = 0;
  };

  PackedItems() = default;
  PackedItems(std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) emplace_back(item);
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    // Every end lies within the text, so no bounds to check.
    return {text_.data() + start, ends_[i] - start};
  }
  // Every item's text, one after the other.
  std::string_view Text() const { return text_; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  bool operator==(const PackedItems&) const = default;

  void emplace_back(std::string_view item) {
    text_ += item;
    EndItem();
  }
  // One item written by `build`, which appends its text to the string it is given.
  template <class Build>
  void AddBuilt(Build build) {
    build(text_);
    EndItem();
  }
  void reserve(std::size_t items, std::size_t bytes) {
    ends_.reserve(items);
    text_.reserve(bytes);
  }
  void clear() {
    text_.clear();
    ends_.clear();
  }

 private:
  void EndItem() {
    // Four bytes an end halve what the ends take; rooms are far smaller than this.
    if (text_.size() > std::numeric_limits<std::uint32_t>::max()) {
      text_.resize(empty() ? 0 : ends_.back());
      throw std::length_error("more item text than one list holds");
    }
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  }

  std::string text_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace vendrel

#include "entity_census.h"

#include <string_view>

namespace vendrel {

std::map<std::string, int> CountEntityClasses(const PackedItems& entityRows, std::size_t begin,
                                              std::size_t end) {
  constexpr std::string_view kClassRow = "\"classname\" \"";
  std::map<std::string, int> counts;
  int depth = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const std::string_view row = entityRows[i];
    if (row == "{") {
      ++depth;
    } else if (row == "}") {
      --depth;
    } else if (depth == 1 && row.starts_with(kClassRow) && row.size() > kClassRow.size()) {
      ++counts[std::string(row.substr(kClassRow.size(), row.size() - kClassRow.size() - 1))];
    }
  }
  return counts;
}

}  // namespace vendrel

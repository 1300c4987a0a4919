#include "entity_census.h"

#include <string_view>

namespace vendrel {

// An entity counts where it stands at depth 1: in the level, by the depth since the first
// row, and in its room, by the depth since the room's first row. The two agree while every
// room closes its blocks, so the level's counts are the rooms' summed, mended only by the
// entities whose depths differ.
void EntityCensusWalk::Count(const PackedItems& entityRows, ClassCounts* room, std::size_t end) {
  constexpr std::string_view kClassRow = "\"classname\" \"";
  int roomDepth = 0;
  for (; row_ < end; ++row_) {
    const std::string_view text = entityRows[row_];
    if (text == "{") {
      ++levelDepth_;
      ++roomDepth;
    } else if (text == "}") {
      --levelDepth_;
      --roomDepth;
    } else if (text.starts_with(kClassRow) && text.size() > kClassRow.size()) {
      const std::string_view name =
          text.substr(kClassRow.size(), text.size() - kClassRow.size() - 1);
      const bool inRoom = room != nullptr && roomDepth == 1;
      const bool inLevel = levelDepth_ == 1;
      if (inRoom) ++(*room)[std::string(name)];
      if (inRoom != inLevel) levelOnly_[std::string(name)] += inLevel ? 1 : -1;
    }
  }
}

void EntityCensusWalk::CountRoom(const PackedItems& entityRows, std::size_t end) {
  Count(entityRows, &census_.byRoom.emplace_back(), end);
}

EntityCensus EntityCensusWalk::Finish(const PackedItems& entityRows) {
  Count(entityRows, nullptr, entityRows.size());
  EntityCensus census = std::move(census_);
  for (const ClassCounts& room : census.byRoom) {
    for (const auto& [name, n] : room) census.byClass[name] += n;
  }
  for (const auto& [name, n] : levelOnly_) census.byClass[name] += n;
  std::erase_if(census.byClass, [](const auto& entry) { return entry.second == 0; });
  return census;
}

}  // namespace vendrel

#include "entity_census.h"

#include <string_view>

namespace vendrel {

// One walk for both counts. An entity counts where it stands at depth 1: in the level, by
// the depth since the first row, and in its room, by the depth since the room's first row.
// The two agree while every room closes its blocks, so the level's counts are the rooms'
// summed, mended only by the entities whose depths differ.
EntityCensus TakeEntityCensus(const PackedItems& entityRows, const std::vector<std::size_t>& roomEnds) {
  constexpr std::string_view kClassRow = "\"classname\" \"";
  EntityCensus census;
  census.byRoom.resize(roomEnds.size());
  ClassCounts levelOnly;
  int levelDepth = 0;
  std::size_t row = 0;
  auto count = [&](ClassCounts* room, std::size_t end) {
    int roomDepth = 0;
    for (; row < end; ++row) {
      const std::string_view text = entityRows[row];
      if (text == "{") {
        ++levelDepth;
        ++roomDepth;
      } else if (text == "}") {
        --levelDepth;
        --roomDepth;
      } else if (text.starts_with(kClassRow) && text.size() > kClassRow.size()) {
        const std::string_view name = text.substr(kClassRow.size(), text.size() - kClassRow.size() - 1);
        const bool inRoom = room != nullptr && roomDepth == 1;
        const bool inLevel = levelDepth == 1;
        if (inRoom) ++(*room)[std::string(name)];
        if (inRoom != inLevel) levelOnly[std::string(name)] += inLevel ? 1 : -1;
      }
    }
  };
  for (std::size_t k = 0; k < roomEnds.size(); ++k) count(&census.byRoom[k], roomEnds[k]);
  count(nullptr, entityRows.size());

  for (const ClassCounts& room : census.byRoom) {
    for (const auto& [name, n] : room) census.byClass[name] += n;
  }
  for (const auto& [name, n] : levelOnly) census.byClass[name] += n;
  std::erase_if(census.byClass, [](const auto& entry) { return entry.second == 0; });
  return census;
}

}  // namespace vendrel

/*
 * Trims placeholder entities, and lights on request, out of a room's items, and drops everything
 * before its first solid. ClearRands empties the items of a removed entity rather than erasing
 * them, so positions in the room keep their indices and the printer skips the blanks.
 */
#include "room_trimming.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vendrel {
namespace {

constexpr std::array<std::string_view, 8> kPlaceholderClasses = {
    "quilla_connector",       "quilla_info",  "quilla_weapon", "quilla_npc",
    "quilla_spawn_contoller", "quilla_spawn", "quilla_item",   "func_quilla_spawngroup"};
constexpr std::array<std::string_view, 2> kLightClasses = {"light", "light_dynamic"};

bool IsRemoved(std::string_view className, bool skipLights) {
  auto listed = [className](const auto& classes) {
    return std::find(classes.begin(), classes.end(), className) != classes.end();
  };
  return listed(kPlaceholderClasses) || (skipLights && listed(kLightClasses));
}

}  // namespace

void ClearRands(Items& room, bool skipLights, std::size_t firstEntity) {
  bool inEntity = false;
  std::size_t entityStart = 0;
  int depth = 0;
  std::string className;
  for (std::size_t i = firstEntity; i < room.size(); ++i) {
    // As views, which compare lengths before letters.
    const std::string_view item = room[i];
    // Only the block name starts an entity, not a value that happens to read "entity".
    if (item == "entity" && i + 1 < room.size() && std::string_view(room[i + 1]) == "{") {
      // Depth counts braces from here, so blocks nested in the entity do not end it.
      inEntity = true;
      entityStart = i;
      depth = 0;
      continue;
    }
    if (!inEntity) continue;
    if (item == "{") {
      ++depth;
    } else if (item == "}") {
      if (--depth != 0) continue;
      if (IsRemoved(className, skipLights)) {
        // From the "entity" word through its closing brace.
        std::for_each(room.begin() + static_cast<std::ptrdiff_t>(entityStart),
                      room.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      [](std::string& slot) { slot.clear(); });
      }
      inEntity = false;
    } else if (item == "classname" && i + 1 < room.size()) {
      // The value is stepped over, so it never counts as a brace.
      className = room[++i];
    }
  }
}

void RemoveNoNWorld(Items& items) {
  // With no solid at all, every item is erased.
  const auto firstSolid = std::find(items.begin(), items.end(), "solid");
  items.erase(items.begin(), firstSolid);
}

}  // namespace vendrel

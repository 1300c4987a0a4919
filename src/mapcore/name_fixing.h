#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "packed_items.h"
#include "room_text.h"

namespace vendrel {

// The names of the room being prepared: each authored name, in lower case, with the new
// name it was given. One list per room, so names of different rooms never meet.
struct NameList {
  std::unordered_map<std::string, std::string> newNames;
};

struct NameSites {
  std::vector<std::uint32_t> items;
  std::size_t end = 0;
};

// Keys whose values name entities: those beginning with "node" (exactly), and a fixed
// list compared in any case.
bool IsNameKey(std::string_view key);

// The new name for `theName` (compared in any case), registered under the next value of
// the level's name counter when it is new. Names beginning with "!" are the game's own
// targets (!activator, !self, ...): they come back as they are and are never registered.
std::string CheckNameList(NameList& names, long long& nameCounter, std::string_view theName);

// Empties the list; the name counter runs on.
void ClearNameList(NameList& names);

// Gives every name value, and the target field of every output connection, its new name.
// A value slot that spells a name key is itself taken as a key. `yield` runs at each step
// of a connections block so the front end stays responsive. With `nextId`, the same walk
// numbers the "id" values as FixIDs(items, *nextId) after it would: names change only
// values, never which items are keys, so the two walks meet the same keys.
void NameFixer(Items& items, NameList& names, long long& nameCounter,
               const std::function<void()>& yield = {}, long long* nextId = nullptr,
               const NameSites* sites = nullptr);

// Where NameFixer acts in a room body: the keys that are "id" or name keys and the
// connections blocks, in the order its walk meets them, and where that walk stops. A room
// prepared from the body holds the same keys there: its turn and move change values only,
// the spawn appends, and the clearing blanks whole entities, which a walk passes in step.
// With these, NameFixer visits only the sites and walks only what follows `end`.
NameSites FindNameSites(const PackedItems& body);

}  // namespace vendrel

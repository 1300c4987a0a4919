#include "name_fixing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "key_value_walk.h"
#include "name_letters.h"
#include "text_case.h"

namespace vendrel {
namespace {

constexpr std::array<std::string_view, 109> kNameKeys = {
    "subject", "measuretarget", "measurereference", "landmark", "toptrack", "bottomtrack",
    "train", "pointcamera", "lightingorigin", "targetname", "targetreference", "altpath",
    "newtarget", "lookatname", "constraintsystem", "entitytemplate", "target", "moveto",
    "nextkey", "position0", "position1", "position2", "position3", "position4", "position5",
    "position6", "position7", "mainsoundscapename", "lasertarget", "directionentityname",
    "targetentityname", "lightningend", "lightningstart", "sourceentityname", "destinationgroup",
    "templatename", "damagefilter", "parentname", "attach1", "attach2", "speakername",
    "filtername", "source", "template01", "template02", "template03", "template04", "template05",
    "template06", "template07", "template08", "template09", "template10", "template11",
    "template12", "template13", "template14", "template15", "template16", "emittername",
    "vehicle", "vortigaunt", "m_iszentity", "m_isznextscript", "throwgrenadeattarget",
    "pathcornername", "endtargetname", "magnetname", "node_exit", "rallypoint", "barrel_volume",
    "locationproxy", "firemissileat", "control_volume", "missilehint", "airboat_gun_model",
    "goalent", "actor", "target1", "target2", "target3", "target4", "target5", "target6",
    "target7", "target8", "laserentity", "npc_man_point", "assaultpoint", "landtarget",
    "waitpointname", "nextassaultpoint", "npctemplate", "npctemplate1", "npctemplate2",
    "npctemplate3", "npctemplate4", "npctemplate5", "npctemplate6", "dustoff1", "dustoff2",
    "dustoff3", "dustoff4", "dustoff5", "dustoff6", "apcvehiclename", "dropbombattarget",
    "dropbombattargetalways", "defaulttarget"};

constexpr std::size_t kLongestNameKey =
    std::max_element(kNameKeys.begin(), kNameKeys.end(),
                     [](auto a, auto b) { return a.size() < b.size(); })
        ->size();

// A key's letter as a bit: letters of either case, digits and the underscore, all a name
// key holds. Looked up, since nearly every key of a room asks for two.
constexpr std::array<std::uint64_t, 256> kLetterBits = [] {
  std::array<std::uint64_t, 256> bits{};
  for (int c = 'a'; c <= 'z'; ++c) {
    bits[static_cast<std::size_t>(c)] = std::uint64_t{1} << (c - 'a');
    bits[static_cast<std::size_t>(c - 'a' + 'A')] = bits[static_cast<std::size_t>(c)];
  }
  for (int c = '0'; c <= '9'; ++c) bits[static_cast<std::size_t>(c)] = std::uint64_t{1} << (26 + c - '0');
  bits['_'] = std::uint64_t{1} << 36;
  return bits;
}();

std::uint64_t LetterBit(char c) { return kLetterBits[static_cast<unsigned char>(c)]; }

// The keys of one length, and their first and last letters.
struct NameKeysOfLength {
  std::uint64_t firstLetters = 0, lastLetters = 0;
  std::vector<std::string_view> keys;
};

// The keys grouped by length: nearly every item of a room is asked, and most fail on
// their length, first or last letter without being compared.
const std::array<NameKeysOfLength, kLongestNameKey + 1>& NameKeysByLength() {
  static const auto byLength = [] {
    std::array<NameKeysOfLength, kLongestNameKey + 1> groups;
    for (const std::string_view key : kNameKeys) {
      NameKeysOfLength& group = groups[key.size()];
      group.firstLetters |= LetterBit(key.front());
      group.lastLetters |= LetterBit(key.back());
      group.keys.push_back(key);
    }
    return groups;
  }();
  return byLength;
}

// A connection value is "target,input,parameter,delay,times"; only the target is a name.
void RenameConnectionTarget(std::string& value, NameList& names, long long& nameCounter) {
  const std::size_t comma = value.find(',');
  const std::size_t targetEnd = comma == std::string::npos ? value.size() : comma;
  value.replace(0, targetEnd,
                CheckNameList(names, nameCounter, std::string_view(value).substr(0, targetEnd)));
}

// The value of key i, when it is "id": the next identifier.
void NumberId(Items& items, std::size_t key, long long* nextId) {
  if (nextId != nullptr && items[key] == "id") items[key + 1] = std::to_string((*nextId)++);
}

bool OpensConnections(std::string_view item, std::string_view next) {
  return next == "{" && EqualsIgnoringCase(item, "connections");
}

// The walk of a connections block from its name: `entry(i)` for each output's key, `step()`
// at each step. Returns the index of its closing brace, or the item count when it is not
// closed.
template <class List, class Entry, class Step>
std::size_t WalkConnections(const List& items, std::size_t block, Entry entry, Step step) {
  std::size_t i = block + 1;
  while (i < items.size()) {
    step();
    if (std::string_view(items[i]) == "}") return i;
    if (i + 1 >= items.size()) break;
    // Braces, empty lines and a block's name print no output row: they are no output.
    if (StandsAlone(items, i)) {
      ++i;
      continue;
    }
    entry(i);
    i += 2;
  }
  return items.size();
}

// The names' walk from item `from`: `key(i)` for each key, `connections(i)` for each
// connections block, which returns where the walk goes on. Returns where it stopped.
template <class List, class Key, class Connections>
std::size_t WalkNameKeys(const List& items, std::size_t from, Key key, Connections connections) {
  std::size_t i = from;
  while (i + 1 < items.size()) {
    if (!StandsAlone(items, i)) {
      key(i);
      i += 2;
    } else if (OpensConnections(items[i], items[i + 1])) {
      i = connections(i);
    } else {
      ++i;
    }
  }
  return i;
}

// Gives new names, and numbers, as the walk comes to them.
class NameWalk {
 public:
  NameWalk(Items& items, NameList& names, long long& nameCounter,
           const std::function<void()>& yield, long long* nextId)
      : items_(items), names_(names), nameCounter_(nameCounter), yield_(yield), nextId_(nextId) {}

  void Key(std::size_t i) {
    // Only a key names a name: a value that spells one stays a value.
    if (IsNameKey(items_[i])) {
      items_[i + 1] = CheckNameList(names_, nameCounter_, items_[i + 1]);
    } else {
      NumberId(items_, i, nextId_);
    }
  }

  std::size_t Connections(std::size_t block) {
    return WalkConnections(
        items_, block,
        [this](std::size_t i) {
          RenameConnectionTarget(items_[i + 1], names_, nameCounter_);
          NumberId(items_, i, nextId_);
        },
        [this] {
          if (yield_) yield_();
        });
  }

  std::size_t From(std::size_t from) {
    return WalkNameKeys(
        items_, from, [this](std::size_t i) { Key(i); },
        [this](std::size_t block) { return Connections(block); });
  }

  // The keys and blocks found in the room's body before, then the walk on from where the
  // body's walk stopped. A site whose key is blank now went with its entity.
  void AtSites(const NameSites& sites) {
    std::size_t resume = sites.end;
    for (const std::uint32_t site : sites.items) {
      if (items_[site].empty()) continue;
      if (OpensConnections(items_[site], items_[site + 1])) {
        resume = std::max(resume, Connections(site));
      } else {
        Key(site);
      }
    }
    From(resume);
  }

 private:
  Items& items_;
  NameList& names_;
  long long& nameCounter_;
  const std::function<void()>& yield_;
  long long* nextId_;
};

}  // namespace

bool IsNameKey(std::string_view key) {
  if (key.size() >= 4 && key[0] == 'n' && key[1] == 'o' && key[2] == 'd' && key[3] == 'e') return true;
  if (key.size() > kLongestNameKey || key.empty()) return false;
  const auto& [firstLetters, lastLetters, candidates] = NameKeysByLength()[key.size()];
  if ((firstLetters & LetterBit(key.front())) == 0 || (lastLetters & LetterBit(key.back())) == 0) {
    return false;
  }
  return std::any_of(candidates.begin(), candidates.end(),
                     [key](std::string_view name) { return EqualsIgnoringCase(key, name); });
}

std::string CheckNameList(NameList& names, long long& nameCounter, std::string_view theName) {
  if (theName.starts_with('!')) return std::string(theName);
  auto [entry, added] = names.newNames.try_emplace(ToLowerAscii(theName));
  if (added) entry->second = NtN(++nameCounter);
  return entry->second;
}

void ClearNameList(NameList& names) { names.newNames.clear(); }

void NameFixer(Items& items, NameList& names, long long& nameCounter,
               const std::function<void()>& yield, long long* nextId, const NameSites* sites) {
  NameWalk walk(items, names, nameCounter, yield, nextId);
  if (sites != nullptr) {
    walk.AtSites(*sites);
  } else {
    walk.From(0);
  }
}

NameSites FindNameSites(const PackedItems& body) {
  NameSites sites;
  // Sites are kept four bytes each; a body too long for that keeps none and is walked.
  if (body.size() >= std::numeric_limits<std::uint32_t>::max()) return sites;
  const auto add = [&sites](std::size_t i) {
    sites.items.push_back(static_cast<std::uint32_t>(i));
  };
  sites.end = WalkNameKeys(
      body, 0,
      [&](std::size_t i) {
        if (body[i] == "id" || IsNameKey(body[i])) add(i);
      },
      [&](std::size_t block) {
        add(block);
        return WalkConnections(body, block, [](std::size_t) {}, [] {});
      });
  return sites;
}

}  // namespace vendrel

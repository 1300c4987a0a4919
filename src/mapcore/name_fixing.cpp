#include "name_fixing.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// Walks the block after a "connections" key; returns the index of its closing brace, or
// the room's end when the block is not closed.
// The value of key i, when it is "id": the next identifier.
void NumberId(Items& items, std::size_t key, long long* nextId) {
  if (nextId != nullptr && items[key] == "id") items[key + 1] = std::to_string((*nextId)++);
}

std::size_t FixConnections(Items& items, std::size_t key, NameList& names, long long& nameCounter,
                           const std::function<void()>& yield, long long* nextId) {
  std::size_t i = key + 1;
  while (i < items.size()) {
    if (yield) yield();
    if (items[i] == "}") return i;
    if (i + 1 >= items.size()) break;
    // Braces, empty lines and a block's name print no output row: they are no output.
    if (StandsAlone(items, i)) {
      ++i;
      continue;
    }
    RenameConnectionTarget(items[i + 1], names, nameCounter);
    NumberId(items, i, nextId);
    i += 2;
  }
  return items.size();
}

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
               const std::function<void()>& yield, long long* nextId) {
  std::size_t i = 0;
  while (i + 1 < items.size()) {
    if (!StandsAlone(items, i)) {
      // Only a key names a name: a value that spells one stays a value.
      if (IsNameKey(items[i])) {
        items[i + 1] = CheckNameList(names, nameCounter, items[i + 1]);
      } else {
        NumberId(items, i, nextId);
      }
      i += 2;
    } else if (items[i + 1] == "{" && EqualsIgnoringCase(items[i], "connections")) {
      i = FixConnections(items, i, names, nameCounter, yield, nextId);
    } else {
      ++i;
    }
  }
}

}  // namespace vendrel

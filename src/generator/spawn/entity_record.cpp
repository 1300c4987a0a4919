#include "entity_record.h"

namespace vendrel {
namespace {

// The digit 1 to 6 after a prefix ("shares3"), as an index from 0; -1 otherwise.
int AlternativeIndex(std::string_view key, std::string_view prefix) {
  if (key.size() != prefix.size() + 1 || !key.starts_with(prefix)) return -1;
  const char digit = key.back();
  return digit >= '1' && digit <= '6' ? digit - '1' : -1;
}

}  // namespace

RecordValue* EntityRecord::FieldFor(std::string_view key) {
  // Called for every key of every entity walked: most keys are none of these, and their
  // length alone tells.
  switch (key.size()) {
    case 6:
      if (key == "angles") return &angles;
      if (key == "origin") return &origin;
      if (key == "chance") return &chance;
      return nullptr;
    case 7:
      if (const int k = AlternativeIndex(key, "shares"); k >= 0) return &shares[static_cast<std::size_t>(k)];
      return nullptr;
    case 9:
      if (key == "classname") return &classname;
      if (key == "spawnwhat") return &spawnwhat;
      if (const int k = AlternativeIndex(key, "controll"); k >= 0) return &controll[static_cast<std::size_t>(k)];
      return nullptr;
    case 10:
      return key == "targetname" ? &targetname : nullptr;
    case 13:
      return key == "nospawnshares" ? &nospawnshares : nullptr;
    default:
      return nullptr;
  }
}

void EntityRecord::ClearSpawnGroupFields() {
  shares = {};
  nospawnshares = {};
  targetname = {};
  controll = {};
}

}  // namespace vendrel

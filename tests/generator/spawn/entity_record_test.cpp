/*
 * Checks that EntityRecord::FieldFor maps each key it knows to the address of that key's own
 * field. It returns nullptr for every other key: a different case, one letter short or long, a
 * number outside 1 to 6, a non-digit suffix, an empty key or an unrelated key. The numbered keys
 * count from 1, so shares1 is shares[0] and shares6 is shares[5].
 */
#include "entity_record.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vendrel {
namespace {

// Every key the record holds finds its own field; near misses of each length find none.
TEST(EntityRecord, FieldForFindsExactlyItsKeys) {
  EntityRecord record;
  const struct {
    std::string_view key;
    const RecordValue* field;
  } cases[] = {
      {"classname", &record.classname},   {"angles", &record.angles},
      {"origin", &record.origin},         {"chance", &record.chance},
      {"spawnwhat", &record.spawnwhat},   {"nospawnshares", &record.nospawnshares},
      {"targetname", &record.targetname}, {"shares1", &record.shares[0]},
      {"shares6", &record.shares[5]},     {"controll1", &record.controll[0]},
      {"controll6", &record.controll[5]}, {"shares0", nullptr},
      {"shares7", nullptr},               {"controll7", nullptr},
      {"sharesx", nullptr},               {"Origin", nullptr},
      {"classnam", nullptr},              {"classnamex", nullptr},
      {"targetnamE", nullptr},            {"nospawnshare", nullptr},
      {"", nullptr},                      {"spawnflags", nullptr},
  };
  // Comparing addresses proves which field is returned, not only that some field is.
  for (const auto& [key, field] : cases) EXPECT_EQ(record.FieldFor(key), field) << key;
}

}  // namespace
}  // namespace vendrel

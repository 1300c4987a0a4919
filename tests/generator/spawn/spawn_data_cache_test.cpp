/*
 * Tests SpawnDataCache::Read, which parses the item, gun and NPC data files of a folder and
 * returns the result again until a file changes. The fixture writes three valid files. The tests
 * show that a change is seen from the modification time when the length stays the same, or from
 * the length alone, that the folder takes part in the match, and that a missing or broken file
 * throws on every read and leaves no earlier result to be returned.
 */
#include "spawn_data_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "map_format_error.h"
#include "spawn_fixture.h"
#include "temp_folder.h"

namespace vendrel::testing {
namespace {

class SpawnDataCacheTest : public ::testing::Test {
 protected:
  SpawnDataCacheTest() {
    WriteItems("item_healthkit");
    WriteFile(folder.Path() / kGunDataFile,
              DataLines({"1", "0", "weapon_crowbar", "-", "-", "-"}));
    WriteFile(folder.Path() / kNpcDataFile, DataLines({"1", "npc_zombie", "0", "x", "0"}));
  }

  // "item_healthkit" and "item_ammo_smg1" both have 14 characters, so rewriting with either keeps
  // the file's length.
  void WriteItems(const std::string& firstName) {
    WriteFile(folder.Path() / kItemDataFile,
              DataLines({"2", firstName, "2", "item_battery", "1"}));
  }

  TempFolder folder;
  SpawnDataCache cache;
};

TEST_F(SpawnDataCacheTest, ReadsWhatTheFilesHold) {
  // Read returns a reference to the data the cache holds.
  const SpawnData& data = cache.Read(folder.Path());
  ASSERT_EQ(data.items.size(), 2u);
  EXPECT_EQ(data.items[0].name, "item_healthkit");
  ASSERT_EQ(data.weapons.size(), 1u);
  EXPECT_EQ(data.weapons[0].className, "weapon_crowbar");
  ASSERT_EQ(data.monsters.size(), 1u);
  // A second read with nothing changed gives the same content.
  EXPECT_EQ(cache.Read(folder.Path()).items[0].name, "item_healthkit");
}

// Same length, so only the modification time tells the edit apart.
TEST_F(SpawnDataCacheTest, FileChangedDuringTheRunIsReadAgain) {
  ASSERT_EQ(cache.Read(folder.Path()).items[0].name, "item_healthkit");
  const auto file = folder.Path() / kItemDataFile;
  const auto before = std::filesystem::last_write_time(file);
  WriteItems("item_ammo_smg1");
  // A rewrite can land within the same clock tick, so the time is moved 2 seconds on to be sure it
  // differs.
  std::filesystem::last_write_time(file, before + std::chrono::seconds(2));
  EXPECT_EQ(cache.Read(folder.Path()).items[0].name, "item_ammo_smg1");
  // "item_suitcharger_big" has 20 characters against 14, so the length alone shows this change
  // even if the time does not move.
  WriteItems("item_suitcharger_big");
  EXPECT_EQ(cache.Read(folder.Path()).items[0].name, "item_suitcharger_big");
}

// The files' sizes and times alone can match in another folder: the folder counts too.
TEST_F(SpawnDataCacheTest, AnotherFolderWithLookAlikeFilesIsReadAfresh) {
  ASSERT_EQ(cache.Read(folder.Path()).items[0].name, "item_healthkit");
  const TempFolder other;
  // The copies keep the first folder's times, so every file in both folders matches in size and
  // time.
  for (const char* name : {kItemDataFile, kGunDataFile, kNpcDataFile}) {
    std::filesystem::copy_file(folder.Path() / name, other.Path() / name);
    std::filesystem::last_write_time(other.Path() / name,
                                     std::filesystem::last_write_time(folder.Path() / name));
  }
  // The new name has the same 14 characters, and the time is set back afterwards, so only the
  // folder tells the two apart.
  WriteFile(other.Path() / kItemDataFile, DataLines({"2", "item_ammo_smg1", "2", "item_battery", "1"}));
  std::filesystem::last_write_time(other.Path() / kItemDataFile,
                                   std::filesystem::last_write_time(folder.Path() / kItemDataFile));
  EXPECT_EQ(cache.Read(other.Path()).items[0].name, "item_ammo_smg1");
  // Going back to the first folder still gives its own content.
  EXPECT_EQ(cache.Read(folder.Path()).items[0].name, "item_healthkit");
}

TEST_F(SpawnDataCacheTest, FileGoneOrBrokenFailsEveryTimeAndKeepsNothing) {
  // This first read succeeds and fills the cache.
  cache.Read(folder.Path());
  std::filesystem::remove(folder.Path() / kGunDataFile);
  EXPECT_THROW(cache.Read(folder.Path()), MapFormatError);
  // Throwing again shows that the failed read left no old data to fall back on.
  EXPECT_THROW(cache.Read(folder.Path()), MapFormatError);
  WriteFile(folder.Path() / kGunDataFile, DataLines({"2", "0", "weapon_crowbar", "-", "-", "-"}));
  // The gun file's first value is "2" but it holds the fields of only one weapon, and the read
  // fails.
  EXPECT_THROW(cache.Read(folder.Path()), MapFormatError);
  WriteFile(folder.Path() / kGunDataFile,
            DataLines({"1", "0", "weapon_pistol", "item_ammo_pistol", "-", "-"}));
  // A valid file is read fresh once more, so nothing from before the failures is kept.
  EXPECT_EQ(cache.Read(folder.Path()).weapons[0].className, "weapon_pistol");
}

}  // namespace
}  // namespace vendrel::testing

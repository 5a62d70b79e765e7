/*
 * Checks how the game's data is written, read back and kept across launches. A saved record is a
 * list of names with pointers into a live object, so reading fills that object, and Lister walks
 * the same pointers to print it. Launch restarts the app and lets a DataManager load whatever the
 * storage holds. Tests that need a particular save put it in place between the restart and the
 * load.
 */
#include "shell/DataManager.h"

#include <fstream>
#include <iterator>

#include "platform/core/Format.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using namespace std::string_literals;

constexpr char SAVE_FILE[] = "com.brackwater.skyvault.gd";

/// Lists a record's values, a line each, as foreign_save.txt does.
struct Lister {
  // Dotted prefix of the value being listed, empty at the root: field b of record a prints as "a.b
  // = ...".
  std::string path;

  std::string Line(std::string_view value) const { return fmt::format("{} = {}\n", path, value); }

  std::string operator()(bool* value) const { return Line(BoolText(*value)); }
  // Takes the numeric pointers. The bool and string overloads win over this template because they
  // are exact non-template matches.
  std::string operator()(auto* number) const { return Line(fmt::to_string(*number)); }
  std::string operator()(std::string* text) const { return Line('"' + *text + '"'); }
  std::string operator()(const NrbfEnum& member) const {
    // The enum's address carries no type, so this cast holds only while each enum in a listed
    // record is a CurrencyType.
    return Line(EnumName(*static_cast<CurrencyType*>(member.value)));
  }
  std::string operator()(const NrbfRecord& record) const {
    std::string lines;
    for (const NrbfField& field : record.fields) {
      lines += std::visit(Lister{path + (path.empty() ? "" : ".") + std::string(field.name)}, field.target);
    }
    return lines;
  }
};

class BinarySave : public AppTest {
 protected:
  static std::string Fixture(std::string_view name) {
    std::ifstream file(TestData(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The temporary GameData lives until the whole expression ends, so the record's pointers stay
  // valid during the read.
  static void Read(std::string_view bytes) { ReadNrbf(bytes, GameData().SavedRecord()); }

  // The build number is set in the spawn callback, before the frames in which the load runs.
  // Stored files are kept, which lets a test launch several times on one save.
  DataManager& Launch(int build = 1) {
    Relaunch();
    auto& owner = Spawn<DataManager>([build](DataManager& spawned) { spawned.bundleVersion = build; });
    RunFrames();
    return owner;
  }

  const std::string foreign = Fixture("foreign_save.gd");
};

TEST_F(BinarySave, ReadsAnotherWritersSaveAndItsOwnCopyOfIt) {
  // The listing marks absent strings as null, but a std::string has no null state and prints as an
  // empty quoted text.
  const std::string expected = ReplaceAll(Fixture("foreign_save.txt"), "= null", "= \"\"");
  GameData data, copy;
  ReadNrbf(foreign, data.SavedRecord());
  EXPECT_EQ(Lister()(data.SavedRecord()), expected);
  ReadNrbf(WriteNrbf(data.SavedRecord()), copy.SavedRecord());
  EXPECT_EQ(Lister()(copy.SavedRecord()), expected);
}

TEST_F(BinarySave, WritesThePublishedLayout) {
  int32_t number = 7;
  std::string text = "hi";
  // The s suffix keeps the zero bytes, at which a plain literal would end. Octal escapes stand
  // before letters, as in \1C, because \x1C would be read as a single byte.
  const std::string expected =
      "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"  // header
      "\x0C\2\0\0\0\1L"                             // library 2
      "\5\1\0\0\0\1C\2\0\0\0\1n\1t"                 // object 1 and its members' names
      "\0\1\x08\2\0\0\0"                            // primitive and string, Int32, library 2
      "\7\0\0\0\6\3\0\0\0\2hi\x0B"s;
  EXPECT_EQ(WriteNrbf({"C", "L", {{"n", &number}, {"t", &text}}}), expected);
}

TEST_F(BinarySave, DamageIsRefusedOrHarmless) {
  // Stops one short of the full size, so each proper prefix, the empty one included, has to throw.
  for (size_t length = 0; length < foreign.size(); ++length) {
    EXPECT_THROW(Read(foreign.substr(0, length)), std::runtime_error) << length;
  }
  // Whatever is accepted must also survive our own next save.
  for (size_t i = 0; i < foreign.size(); ++i) {
    // Flips the lowest bit, the highest bit and then all bits: 0x05 becomes 0x04, 0x85 and 0xFA.
    for (const int mask : {0x01, 0x80, 0xFF}) {
      std::string damaged = foreign;
      damaged[i] = static_cast<char>(damaged[i] ^ mask);
      GameData data;
      try {
        ReadNrbf(damaged, data.SavedRecord());
      } catch (const std::runtime_error&) {
        // Refusal counts only as a std::runtime_error; another exception type would escape and
        // fail the test.
        continue;
      }
      EXPECT_NO_THROW(Read(WriteNrbf(data.SavedRecord()))) << i;
    }
  }
}

TEST_F(BinarySave, AnUnreadableSaveIsMovedAsideAndTheLoadCompletes) {
  GameData data;
  NrbfRecord withoutProfile = data.SavedRecord();
  withoutProfile.fields.pop_back();
  // Three ways to be unreadable: cut off after 900 bytes, well formed but lacking the last field,
  // and well formed but holding another class's record.
  for (const std::string& content :
       {foreign.substr(0, 900), WriteNrbf(withoutProfile), WriteNrbf(data.gameConfig->SavedRecord())}) {
    Relaunch();
    Files::Write(SAVE_FILE, content);
    Launch();
    EXPECT_TRUE(DataManager::IsLoaded());
    EXPECT_EQ(DataManager::UserData().name, "YOU");
    EXPECT_EQ(Files::Read(SAVE_FILE + ".unreadable"s), content);
  }
}

TEST_F(BinarySave, TellsAFirstLaunchFromALaterOneAndFromAnUpdate) {
  // The rows build on each other through the stored profile. A second launch of build 4 is no
  // longer the first but still new; moving to build 5 ends that.
  struct {
    int build;
    bool isFirstTime, isNew;
  } launches[] = {{4, true, true}, {4, false, true}, {5, false, false}};
  for (const auto [build, isFirstTime, isNew] : launches) {
    Launch(build);
    EXPECT_EQ(DataManager::UserData().isFirstTime, isFirstTime);
    EXPECT_EQ(DataManager::UserData().IsNew(), isNew);
    EXPECT_EQ(DataManager::UserData().VersionCurrent(), build);
  }
}

TEST_F(BinarySave, SavesOnlyOnceLoadedAndLoadsOnlyOnce) {
  // The first Save finds no manager and the second finds one that has not loaded. Each logs its
  // own reason, and neither creates a file.
  DataManager::Save();
  auto& owner = Spawn<DataManager>([](DataManager& spawned) { spawned.loadOnStart = false; });
  RunFrames();
  DataManager::Save();
  EXPECT_EQ(Logged("DataManager NULL"), 1);
  EXPECT_EQ(Logged("DataManager IsLoaded: False"), 1);
  EXPECT_FALSE(Files::Read(SAVE_FILE));

  int loads = 0;
  DataManager::OnLoaded->Subscribe(&owner, [&loads] { ++loads; });
  owner.StartRoutine(DataManager::DOLoad());
  DataManager::UserData().nitro = 99;
  // The second load raises OnLoaded again but must not replace the data, or the 99 set just before
  // would be lost.
  owner.StartRoutine(DataManager::DOLoad());
  EXPECT_EQ(loads, 2);
  app->SetPaused(true);
  EXPECT_EQ(DataManager::Load<GameData>()->userData->nitro, 99);

  SettingsStore::SetInt("key", 1);
  owner.ResetData();
  EXPECT_FALSE(Files::Read(SAVE_FILE));
  EXPECT_FALSE(SettingsStore::HasKey("key"));
}

TEST_F(BinarySave, AnswersTheVersionQuestions) {
  facts.version = "1.2";
  Launch(7);
  // Parts compare as numbers, so 1.10 is above 1.2, and missing parts count as zero, so 1.2.0
  // equals it. The last four entries are malformed; each is logged and forces nothing.
  const std::pair<const char*, bool> cases[] = {{"1.10", true}, {"1.2.0.1", true}, {"1.2.0", false}, {"0.9.9", false},
                                                {"", false},    {"2", false},      {"2.x", false},   {"2.-1", false}};
  for (const auto& [version, isForced] : cases) {
    DataManager::GameConfig().forceVersion = version;
    EXPECT_EQ(DataManager::IsForceUpdate(), isForced) << version;
  }
  EXPECT_EQ(Logged("is not a version"), 4);

  for (const int released : {6, 7}) {
    DataManager::GameConfig().bundleVersion = released;
    EXPECT_EQ(DataManager::InReview(), released == 6);
  }
}

TEST_F(BinarySave, AdRewardsGrowWithTheAdsSeenUpToACap) {
  Launch();
  // The rows fit 25 coins per ad on top of 500, reaching the cap of 2500 at 80 ads. At that rate
  // two billion ads would overflow a 32-bit int if multiplied before capping.
  for (const auto& [ads, coins] : {std::pair{0, 500}, {10, 750}, {80, 2500}, {2'000'000'000, 2500}}) {
    DataManager::UserData().SetAdRewarded(ads);
    EXPECT_EQ(DataManager::SoftCurrencyByReward(), coins) << ads;
  }
}

}  // namespace
}  // namespace sky

/*
 * Checks what reaches the disk, in which order, and what is left after a failure or a restart. The
 * tests write through SaveStore, SettingsStore or Files and then read the files themselves, often
 * with a Relaunch in between so that a value has to outlive the run. Failures are provoked for
 * real, by a directory in the way of a file or by a limit on file size, and are then looked for in
 * the log.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/storage/JsonEntry.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/SettingsStore.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Storage = AppTest;

/// While it lives, no file of this process can grow past `bytes`: a write that would pass them stops there, as
/// on a disk that has just filled up.
class FileSizeLimit {
 public:
  // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error instead.
  explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old);
    // Lowers the soft limit and keeps the hard one, because an ordinary process may not raise its
    // hard limit again.
    const rlimit limit{bytes, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would put the old limit back when it is destroyed, while the first object still lives.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes back before the handler, so that no write can meet the small limit with the
    // default handler in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
  }

 private:
  rlimit old{};
  void (*oldHandler)(int);
};

// Returns -1 when the callback never gets as far as assigning a number, so the tests use it for
// "nothing loaded".
int LoadInt(std::string_view key) {
  int value = -1;
  SaveStore::Load(key, [&value](const JsonEntry& entry) { value = entry.As<int>(); });
  return value;
}

TEST_F(Storage, NamesCannotLeaveTheDataFolder) {
  for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a//b", "a/", "."}) {
    EXPECT_THROW(Files::Write(name, "x"), std::invalid_argument) << name;
  }
  // The same kind of bad name given to the save store ends up in the log and not as an exception.
  SaveStore::Save("key", 1, "../outside");
  EXPECT_EQ(Logged("no name inside the data folder"), 1);
  // Two dots inside a longer part of the name are harmless; it is a part made of nothing but dots
  // that is refused.
  EXPECT_TRUE(Files::IsSafeName("Cars/3/front..bumper"));
}

TEST_F(Storage, AFailedSaveLeavesTheOldFileAndTheNextOneMakesUpForIt) {
  SaveStore::Save("a", 1);
  const auto old = Files::Read("save.json");
  // A directory under the temporary name keeps the save from opening its file there, so the write
  // fails before save.json is touched.
  std::filesystem::create_directory(Files::PathOf("save.json.tmp"));
  SaveStore::Save("a", 2);
  Files::Settle();
  EXPECT_EQ(Logged("Cannot write"), 1);
  EXPECT_EQ(Files::Read("save.json"), old);

  Files::Delete("save.json.tmp");
  // Saving another key writes the whole store, which still holds the 2 for "a" that did not reach
  // the disk before.
  SaveStore::Save("b", 3);
  Relaunch();
  EXPECT_EQ(LoadInt("a"), 2);
  EXPECT_EQ(LoadInt("b"), 3);
}

TEST_F(Storage, WritesInTheBackgroundComeInOrderBeforeAnyLaterCallAndOutliveTheRun) {
  for (int i = 0; i < 50; ++i) Files::WriteInBackground("a.json", std::to_string(i));
  EXPECT_EQ(Files::Read("a.json"), "49");
  Files::WriteInBackground("b.json", "gone");
  // If the delete overtook the queued write, the file would come back afterwards.
  Files::Delete("b.json");
  EXPECT_EQ(Files::Read("b.json"), std::nullopt);
  Files::WriteInBackground("c.json", "old");
  Files::Write("c.json", "new");
  Files::WriteInBackground("d.json", "last");
  Relaunch();
  EXPECT_EQ(Files::Read("c.json"), "new");
  EXPECT_EQ(Files::Read("d.json"), "last");
}

TEST_F(Storage, BytesAreKeptByKeyAndFile) {
  // A zero and values above 0x7F, which handling the bytes as text would cut short or change.
  const std::vector<uint8_t> bytes = {0, 1, 0x7F, 0x80, 0xFF};
  SaveStore::SaveBytes("mesh", bytes, "Cars/3/body");
  Relaunch();
  EXPECT_EQ(SaveStore::LoadBytes("mesh", "Cars/3/body"), bytes);
  EXPECT_TRUE(SaveStore::KeyExists("mesh", "Cars/3/body"));
  EXPECT_FALSE(SaveStore::KeyExists("mesh"));
  EXPECT_EQ(SaveStore::LoadBytes("other", "Cars/3/body"), std::nullopt);
}

TEST_F(Storage, AnUnreadableStoreIsMovedAside) {
  // Well-formed JSON, but nested so deeply that a reader calling itself for each level could run
  // out of stack.
  const std::string deep = R"({"key":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // In turn: nothing, a text that breaks off, an array where an object is needed, a number too
  // large for an int, and the deep nesting.
  for (const std::string& content : std::vector<std::string>{"", "{\"key\":", "[1]", R"({"key":9999999999})", deep}) {
    // Starts a new run for each content, so that the stores read the file again and do not answer
    // from memory.
    Relaunch();
    Files::Write("save.json", content);
    Files::Write("settings.json", content);
    EXPECT_EQ(LoadInt("key"), -1);
    EXPECT_FALSE(SettingsStore::HasKey("key"));
    EXPECT_EQ(Files::Read("save.json.unreadable"), content);
    EXPECT_EQ(Files::Read("settings.json.unreadable"), content);
  }
}

TEST_F(Storage, SettingsKeepTheirTypesAndAreWrittenOnPauseAndQuit) {
  SettingsStore::SetInt("count", 7);
  // Setting a value writes nothing by itself; the pause below does.
  EXPECT_EQ(Files::Read("settings.json"), std::nullopt);
  app->SetPaused(true);
  EXPECT_EQ(Files::Read("settings.json"), R"({"count":7})");

  SettingsStore::SetFloat("volume", 1);
  // JSON has no way to write NaN, so reading it back gives the caller's default.
  SettingsStore::SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
  SettingsStore::SetString("name", "Zoë");
  Relaunch();
  EXPECT_EQ(SettingsStore::GetInt("count"), 7);
  EXPECT_EQ(SettingsStore::GetFloat("volume"), 1);
  // A float does not pass for an int, even when its value is whole.
  EXPECT_EQ(SettingsStore::GetInt("volume", -1), -1);
  EXPECT_EQ(SettingsStore::GetFloat("broken", 2), 2);
  EXPECT_EQ(SettingsStore::GetString("name"), "Zoë");
}

TEST_F(Storage, AJournalStaysWithinItsSize) {
  // Each line takes 3 bytes, so 9 bytes hold three of them. The 13 moves 10 to 12 aside, and the
  // 16 moves 13 to 15 aside in their place.
  for (int i = 10; i < 17; ++i) Files::AppendJsonLine("log.jsonl", i, 9);
  EXPECT_EQ(Files::Read("log.jsonl"), "16\n");
  EXPECT_EQ(Files::Read("log.jsonl.old"), "13\n14\n15\n");
}

TEST_F(Storage, AJournalKeepsItsLinesWholeWhenAWriteBreaksOff) {
  Files::AppendJsonLine("log.jsonl", {{"name", "a"}});
  const std::string before = *Files::Read("log.jsonl");
  {
    // Leaves room for just 4 bytes of the next line, so the append breaks off in its middle and
    // has to be undone.
    const FileSizeLimit diskFull(before.size() + 4);
    Files::AppendJsonLine("log.jsonl", {{"name", "broken off"}});
  }
  EXPECT_EQ(Logged("Cannot write"), 1);
  EXPECT_EQ(Files::Read("log.jsonl"), before);
  Files::AppendJsonLine("log.jsonl", {{"name", "b"}});
  EXPECT_EQ(Files::Read("log.jsonl"), before + "{\"name\":\"b\"}\n");

  // What a crash in the middle of a line left behind.
  Files::Write("log.jsonl", "1\n{\"na");
  // The append first ends the broken line, so that the new entry does not become part of it.
  Files::AppendJsonLine("log.jsonl", 2);
  EXPECT_EQ(Files::Read("log.jsonl"), "1\n{\"na\n2\n");
}

TEST(JsonEntry, MistakesNameTheFileAndTheEntry) {
  const auto car = JsonEntry::Parse("a.json", R"({"cars": [0, {"at": [1, 2], "price": 1.5}]})")["cars"].Items()[1];
  EXPECT_EQ(car.Get<Vec2>("at"), Vec2(1, 2));
  // The default stands in for a missing member, but not for one of the wrong type, as the first
  // case below shows.
  EXPECT_EQ(car.Get("wheels", 4), 4);

  const std::pair<Action, const char*> cases[] = {
      {[&] { car.Get("price", 0); }, "a.json: cars[1].price: expected a whole number"},
      {[&] { car.Get<Vec3>("at"); }, "a.json: cars[1].at: expected 3 numbers"},
      {[&] { car["name"]; }, "a.json: cars[1]: \"name\" is missing"},
      {[&] { car.AllowOnly({"at"}); }, "a.json: cars[1]: unknown member \"price\""},
      {[] { JsonEntry::Parse("b.json", "{,"); }, "b.json: "},
  };
  for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

}  // namespace
}  // namespace sky

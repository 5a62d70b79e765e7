#include "startup/FirebaseManager.h"

#include <cmath>
#include <functional>

#include "content/LastingData.h"
#include "gameplay/Constant.h"
#include "platform/core/Random.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/storage/Files.h"
#include "shell/DataManager.h"
#include "shell/DebugMode.h"
#include "startup/FirebaseRemote.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using testing::HasSubstr;

// The order matters: Init takes the defaults from the loaded game data, and Get writes the fetched
// values into it.
Routine DOStartUp() {
  co_await DataManager::DOLoad();
  co_await FirebaseRemote::Init();
  co_await FirebaseRemote::Get();
}

class Firebase : public AppTest {
 protected:
  /// Runs the launch's analytics and remote-configuration steps to their end.
  void StartUp() {
    Instantiate({"DataManager", AddDataManager});
    const TaskHandle steps = Spawn<FirebaseManager>().StartRoutine(DOStartUp());
    // Start-up must end within 3 seconds even if a service never answers. A failed ASSERT returns
    // from this helper only, not from the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !steps.IsPending(); }, 3));
  }

  void RelaunchWithRemote(std::string_view json) {
    Relaunch();
    // The file has to be in place before StartUp, which does the fetching.
    Files::Write(LocalRemoteConfig::FILE_NAME, json);
    StartUp();
  }

  static LocalAnalytics& Sent() { return StandIn<LocalAnalytics>(); }
  static LocalRemoteConfig& Remote() { return StandIn<LocalRemoteConfig>(); }
};

TEST_F(Firebase, NormalisesNamesAndParameters) {
  StartUp();
  const std::string letters(31, 'a');
  // Names become lower case with dots as underscores, and are cut to 32 characters. The cut counts
  // characters, not bytes: 31 letters and one é take 33 bytes and still fit. The dotless ı becomes
  // a plain i.
  const std::pair<std::string, std::string> names[] = {{"Level.Start", "level_start"},
                                                       {"KıT", "kit"},
                                                       {letters + "BCD", letters + "b"},
                                                       {letters + "éé", letters + "é"}};
  for (const auto& [given, sent] : names) {
    FirebaseManager::LogEvent(given);
    EXPECT_EQ(Sent().Events().back().name, sent);
  }

  // Covers each kind of value. Camel case is split with underscores, while special_City, which
  // already has one, passes unchanged. Booleans and enums go out as their names, and the entries
  // with no value or no key are dropped.
  FirebaseManager::LogEvent("e", {{"Mode", "SpecialCity"},
                                  {"b", "special_City"},
                                  {"c", "ADMOB"},
                                  {"d", 5},
                                  {"e", 2.5f},
                                  {"f", true},
                                  {"g", FirebaseStatus::TimeOut},
                                  {"missing", {}},
                                  {"", 1}});
  EXPECT_THAT(*Files::Read("analytics.jsonl"),
              HasSubstr(R"({"name":"e","params":{"b":"special_City","c":"a_d_m_o_b","d":5,"e":2.5,"f":"True",)"
                        R"("g":"TimeOut","mode":"special_city"}})"));
}

TEST_F(Firebase, DebugModeSilencesEventsButNotTheStandardOnes) {
  StartUp();
  DebugMode::SetIsOn(true);
  FirebaseManager::LogEvent("hidden");
  FirebaseManager::LogTutorial(0, false, 4);
  // Debug mode holds back the plain event, while both events from LogTutorial still go out.
  EXPECT_EQ(Sent().Count("hidden"), 0);
  EXPECT_EQ(Sent().Count("tutorial_begin"), 1);
  EXPECT_EQ(Sent().Count("tutotial_0_4"), 1);
}

TEST_F(Firebase, DropsEventsWhenTheDependencyCheckFailsOrNeverAnswers) {
  // Never tests that start-up gives up waiting, Error that it handles a refusal; either way later
  // events are dropped.
  for (const Answer answer : {Answer::Never, Answer::Error}) {
    Relaunch();
    Sent().dependencyCheck.answer = answer;
    StartUp();
    FirebaseManager::LogEvent("lost");
    EXPECT_TRUE(Sent().Events().empty());
  }
  // The log is not cleared by Relaunch, so the count covers both rounds.
  EXPECT_EQ(Logged("Firebase AnalyticStatus: Initialing lost"), 2);
}

TEST_F(Firebase, AFetchThatFailsChangesNothingAndSaysWhy) {
  // Each row breaks one step of the fetch and names the status it must end in. A throttled fetch
  // fails like the row above it but is reported as TimeOut because of its reason.
  const struct {
    Action arrange;
    FirebaseStatus status;
  } cases[] = {
      {[] { Remote().setDefaults.answer = Answer::Error; }, FirebaseStatus::Faulted},
      {[this] { app->facts.isOnline = false; }, FirebaseStatus::NoInternet},
      {[] { Remote().fetch.answer = Answer::Never; }, FirebaseStatus::TimeOut},
      {[] { Remote().fetch.answer = Answer::Error; }, FirebaseStatus::UnkownError},
      {[] {
         Remote().fetch.answer = Answer::Error;
         Remote().failure.failureReason = FetchFailureReason::Throttled;
       },
       FirebaseStatus::TimeOut},
  };
  // The file offers 900, so finding 500 below proves that no fetched value slipped through.
  Files::Write(LocalRemoteConfig::FILE_NAME, R"({"rewardByAd": 900})");
  for (const auto& [arrange, status] : cases) {
    Relaunch();
    // Runs after Relaunch, so that the arranged failure applies to the launch about to start.
    arrange();
    StartUp();
    EXPECT_EQ(*FirebaseManager::RemoteStatus, status);
    EXPECT_EQ(DataManager::GameConfig().RewardByAd(), 500) << EnumName(status);
  }
  EXPECT_EQ(Logged("Fetch completed successfully!"), 0);

  Relaunch();
  // The answer comes after 4 seconds, beyond the 3 that StartUp allows. It is then logged as
  // completed but must change neither the status nor the values.
  Remote().fetch = {Answer::Late, 4};
  StartUp();
  RunFor(3);
  EXPECT_EQ(Logged("Fetch completed successfully!"), 1);
  EXPECT_EQ(*FirebaseManager::RemoteStatus, FirebaseStatus::TimeOut);
  // The result is the installed default of 500, not the fallback 0 passed here.
  EXPECT_EQ(FirebaseManager::RemoteGetValueInt("rewardByAd", 0), 500);
}

TEST_F(Firebase, InstallsWhatTheGameHoldsAsTheDefaults) {
  StartUp();
  DataManager::GameConfig().SetAdShowFromLevel(-3);
  DataManager::GameConfig().FTUE_Level = "two";
  DataManager::Save();
  // The second launch must build its defaults from the save, not from the values set in memory
  // above.
  Relaunch();
  StartUp();

  const RemoteValues& defaults = *FirebaseManager::DefaultRemoteConfig;
  std::vector<std::string> keys;
  for (const auto& [key, value] : defaults) keys.push_back(key);
  // The full set of 31 keys in any order. A setting added to or removed from the remote defaults
  // has to be changed here too, and in the count that the next test checks.
  const std::vector<std::string> remoteKeys = {"bundleVersion",
                                               "forceVersion",
                                               "inAppUpdate",
                                               "FTUE_Play",
                                               "FTUE_Character",
                                               "FTUE_CharacterSelect",
                                               "FTUE_Level",
                                               "FTUE_LevelVariant",
                                               "timePlayToShowAd",
                                               "timePlayToShowAdReduce",
                                               "timePlayToShowOpenAd",
                                               "timeToWaitOpenAd",
                                               "adShowInterFTUE",
                                               "adShowFromLevel",
                                               "adInterOnStart",
                                               "adInterOnComplete",
                                               "adUseBackup",
                                               "adUseBackupRewardInter",
                                               "adUseBackupBannerInter",
                                               "adUseOpenBackup",
                                               "adUseNative",
                                               "adUseNativeClickReLoad",
                                               "adUseNativeTimeReLoad",
                                               "adUseNativeBannerHeight",
                                               "adUseInPlay",
                                               "forceInterToReward",
                                               "rewardLevel",
                                               "rewardByAd",
                                               "rewardLevelScale",
                                               "timeWaitCompleteSPCity",
                                               "timeSessionSPCity"};
  EXPECT_THAT(keys, testing::UnorderedElementsAreArray(remoteKeys));
  // The -3 set above has been repaired to 0 before becoming a default.
  EXPECT_EQ(defaults.at("adShowFromLevel").text, "0");
  EXPECT_EQ(defaults.at("FTUE_Level").text, "two");
  // Floats are written in short form; the digits of the nearest binary value would not match.
  EXPECT_EQ(defaults.at("timeToWaitOpenAd").text, "8.6");
  EXPECT_EQ(defaults.at("timeSessionSPCity").text, "60");
}

TEST_F(Firebase, FetchedValuesReachTheGameAndAreTheNextLaunchsDefaults) {
  // Mixes good values with a zero reward level, a number given as text, and coinRepair, which is
  // not among the defaults.
  RelaunchWithRemote(R"({"rewardByAd": 900, "rewardLevel": 0, "adUseNative": true, "timeToWaitOpenAd": "1.5",
                         "FTUE_Level": "one", "timeSessionSPCity": 90, "coinRepair": 10})");
  // Still 31: fetching coinRepair does not add it to the defaults.
  EXPECT_EQ(FirebaseManager::DefaultRemoteConfig->size(), 31u);
  EXPECT_EQ(*Constant::SPCITY_PLAY_SESSION_TIME, 90);
  EXPECT_EQ(*Constant::COIN_REPAIR, 10);

  // With the file gone, the next launch can know the fetched values only from the save.
  Files::Delete(LocalRemoteConfig::FILE_NAME);
  Relaunch();
  StartUp();
  GameConfig& config = DataManager::GameConfig();
  // A missing file counts as a successful fetch that brings nothing, unlike an empty file, which
  // fails.
  EXPECT_EQ(*FirebaseManager::RemoteStatus, FirebaseStatus::Success);
  EXPECT_EQ(config.RewardByAd(), 900);
  // The fetched 0 was not taken over.
  EXPECT_EQ(config.RewardLevel(), 50);
  EXPECT_TRUE(config.adUseNative);
  EXPECT_EQ(config.timeToWaitOpenAd, 1.5f);
  EXPECT_EQ(config.FTUE_Level, "one");
  // Values held in Constant are not saved, so they return to 60 and 8000.
  EXPECT_EQ(*Constant::SPCITY_PLAY_SESSION_TIME, 60);
  EXPECT_EQ(*Constant::COIN_REPAIR, 8000);
}

TEST_F(Firebase, AValueOfTheWrongTypeCostsOnlyItself) {
  // Grows each round and is sent as rewardByAd, so the last check proves that this round's file
  // was applied despite the bad values beside it.
  int marker = 0;
  for (const char* value : {R"("many")", "null", "[1]", R"({"a": 1})", "1e300", R"("nan")", R"("")"}) {
    // The same bad value goes to an int, a bool and a float. Doubled braces are literal ones in a
    // format string.
    RelaunchWithRemote(fmt::format(R"({{"adShowInterFTUE": {0}, "adInterOnStart": {0}, "timePlayToShowAd": {0},
                                        "rewardByAd": {1}}})",
                                   value, ++marker));
    GameConfig& config = DataManager::GameConfig();
    EXPECT_EQ(config.adShowInterFTUE, 1) << value;
    EXPECT_TRUE(config.adInterOnStart) << value;
    EXPECT_EQ(config.timePlayToShowAd, 15) << value;
    EXPECT_EQ(config.RewardByAd(), marker) << value;
  }
}

TEST_F(Firebase, ANumberOutsideItsFieldsRangeKeepsTheOldValue) {
  const struct {
    const char* key;
    const char* fetched;
    // Returning double lets int and float settings share one column.
    std::function<double()> read;
    double kept;
  } cases[] = {
      {"coinRepair", "-8000", [] { return *Constant::COIN_REPAIR; }, 8000},
      {"coinRepair", "4294959296", [] { return *Constant::COIN_REPAIR; }, 8000},
      {"rewardByAd", "4294967396", [] { return DataManager::GameConfig().RewardByAd(); }, 500},
      {"bundleVersion", "4294967296", [] { return DataManager::GameConfig().bundleVersion; }, 999999999},
      {"adShowInterFTUE", "4294967296", [] { return DataManager::GameConfig().adShowInterFTUE; }, 1},
      {"adShowInterFTUE", "-1", [] { return DataManager::GameConfig().adShowInterFTUE; }, 1},
      {"timeSessionSPCity", "-60", [] { return *Constant::SPCITY_PLAY_SESSION_TIME; }, 60},
      {"timeWaitCompleteSPCity", "-3", [] { return *Constant::SPCTIY_TIME_WAIT_COMPLETE; }, 3},
      {"timePlayToShowAd", "-1000", [] { return DataManager::GameConfig().timePlayToShowAd; }, 15},
      {"adUseNativeTimeReLoad", "-0.5", [] { return DataManager::GameConfig().adUseNativeTimeReLoad; }, 15},
  };
  for (const auto& [key, fetched, read, kept] : cases) {
    const std::string line = fmt::format(R"("{}": {})", key, fetched);
    const std::string warning = std::string(fetched) + " is out of range";
    // Some rows share the same warning text and the log outlives a relaunch, so only an increase
    // shows that this row was reported.
    const int warned = Logged(warning);
    RelaunchWithRemote("{" + line + "}");
    // The fetch itself must succeed; otherwise the old value would be kept for the wrong reason.
    ASSERT_EQ(*FirebaseManager::RemoteStatus, FirebaseStatus::Success) << line;
    EXPECT_EQ(read(), kept) << line;
    EXPECT_GT(Logged(warning), warned) << line;
  }

  // Zero is the lowest accepted value for these four settings, so it must be applied, not refused
  // with the negatives.
  RelaunchWithRemote(R"({"coinRepair": 0, "adShowInterFTUE": 0, "timeToWaitOpenAd": 0, "timeWaitCompleteSPCity": 0})");
  EXPECT_EQ(*Constant::COIN_REPAIR, 0);
  EXPECT_EQ(DataManager::GameConfig().adShowInterFTUE, 0);
  EXPECT_EQ(DataManager::GameConfig().timeToWaitOpenAd, 0);
  EXPECT_EQ(*Constant::SPCTIY_TIME_WAIT_COMPLETE, 0);
}

TEST_F(Firebase, AMalformedFileIsAFailedFetch) {
  // Empty text, a root that is not an object, a missing brace, a byte that is not UTF-8, nesting
  // 60000 deep, and a well-formed object that is refused for its 100000-character string.
  for (const std::string& text :
       {std::string(), std::string("[1]"), std::string(R"({"rewardByAd": 9)"), std::string("{\"a\": \"\xFF\"}"),
        std::string(60000, '['), R"({"FTUE_Level": ")" + std::string(100000, 'x') + "\"}"}) {
    RelaunchWithRemote(text);
    EXPECT_EQ(*FirebaseManager::RemoteStatus, FirebaseStatus::UnkownError) << text.substr(0, 20);
  }
}

TEST_F(Firebase, NoChangeToTheFileBreaksTheStartUp) {
  const std::string sound = R"({"bundleVersion":12,"forceVersion":"1.2.3","inAppUpdate":0,"rewardLevelScale":1.5e1})";
  // The fixed seed makes each run try the same 60 changes.
  Random random(3);
  int accepted = 0;
  for (int round = 0; round < 60; ++round) {
    std::string text = sound;
    // Overwrites one character with a digit, a piece of JSON syntax or 0xC3, which on its own is
    // an incomplete UTF-8 sequence.
    text[random.Index(text.size())] = random.Pick("0189-e.\"{}[,:\\ \xC3");
    RelaunchWithRemote(text);
    accepted += *FirebaseManager::RemoteStatus == FirebaseStatus::Success;
    // Called for its parsing alone: a damaged forceVersion must not make it throw.
    DataManager::IsForceUpdate();
    EXPECT_TRUE(std::isfinite(DataManager::GameConfig().RewardLevelScale())) << text;
  }
  // Guards the test itself: some changed files must be accepted and at least one refused, or the
  // loop would exercise only one path.
  EXPECT_GT(accepted, 10);
  EXPECT_LT(accepted, 60);
}

}  // namespace
}  // namespace sky

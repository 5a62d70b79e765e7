/*
 * Keeps one live game record for the whole run, filled from the save file or from the defaults set
 * on the component. Loading passes through one routine, which reads the file at most once, marks
 * the record as loaded and then raises the events; saving is refused until that mark is set. The
 * remaining functions derive answers from the live record, such as whether an update is due and
 * how much an ad pays.
 */
#include "shell/DataManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "framework/Saturate.h"
#include "framework/Singleton.h"
#include "platform/core/App.h"
#include "platform/core/Format.h"

namespace sky {
namespace {

RunLocal<GameData> liveData;
RunLocal<bool> isLoaded;

/// Two to four numbers with dots between them; anything else throws.
std::vector<int64_t> ParseVersion(std::string_view text) {
  std::vector<int64_t> numbers;
  // With <=, an empty text or one that ends in a dot still yields a last, empty part instead of
  // silently dropping it.
  for (size_t start = 0; start <= text.size();) {
    const std::string_view part = text.substr(start, text.find('.', start) - start);
    numbers.push_back(ParseInteger(part).value_or(-1));
    start += part.size() + 1;
  }
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
  }
  // So that 1.0.0 is no later than 1.0.
  numbers.resize(4);
  // Lists of equal length compare number by number, so 1.10 is later than 1.9, which a comparison
  // of the texts would get wrong.
  return numbers;
}

}  // namespace

GameData& DataManager::GameData() { return *liveData; }
bool DataManager::IsLoaded() { return *isLoaded; }

void DataManager::Awake() {
  if (BecomeLastingInstance(instance, *this)) SAVEFILE = App::Current().facts.identifier;
}

void DataManager::Start() {
  if (loadOnStart && !IsLoaded()) StartRoutine(DOLoadData());
}

void DataManager::OnApplicationPause(bool isPaused) {
  if (isPaused && saveOnPause) Save();
}

void DataManager::OnApplicationQuit() {
  if (saveOnQuit) Save();
}

Routine DataManager::DOLoad() {
  if (instance) co_await instance->DOLoadData();
}

Routine DataManager::WaitDataLoaded() { co_await Until(IsLoaded); }

Routine DataManager::DOLoadData() {
  const bool wasLoaded = IsLoaded();
  // A repeated load must not read the file again, or it would replace the live record and lose the
  // changes made since the last save.
  if (!wasLoaded) ReadSave();
  OnLoaded->Raise();
  onLoadCompleted.Raise();
  if (!wasLoaded) co_await NextFrame();
}

void DataManager::ReadSave() {
  const auto saved = Load<sky::GameData>();
  liveData = saved ? *saved : gameData.Clone();

  sky::UserData& profile = UserData();
  if (saved) profile.isFirstTime = false;
  // Version 0 marks a profile that no build has stamped yet, so it counts as a first launch even
  // if it came from a file. This has to be asked before the stamp below overwrites the number.
  if (profile.VersionCurrent() == 0) {
    profile.isFirstTime = true;
    profile.SetIsNew(true);
  } else if (profile.VersionCurrent() != bundleVersion) {
    profile.SetIsNew(false);
  }
  profile.SetVersionCurrent(bundleVersion);
  isLoaded = true;
}

void DataManager::Save() {
  if (!instance) return Log::Error("DataManager NULL");
  if (!IsLoaded()) return Log::Error("DataManager IsLoaded: " + BoolText(false));
  DataManagerBase::Save(
      GameData(), [](const std::exception& error) { Log::Info(fmt::format("SAVE GAME ERROR {}", error.what())); });
}

int DataManager::BundleVersion() { return instance ? instance->bundleVersion : 0; }

bool DataManager::IsForceUpdate() {
  const std::string& forceVersion = GameConfig().forceVersion;
  if (!GameConfig().inAppUpdate && forceVersion.size() < 3) return false;
  try {
    const std::string& appVersion = App::Current().facts.version;
    // Equal versions do not force an update. A text that cannot be parsed throws, and the handler
    // below turns that into false.
    const bool isBehind = ParseVersion(forceVersion) > ParseVersion(appVersion);
    Log::Info(fmt::format("IsForceUpdate: {} --> {}", appVersion, forceVersion));
    return isBehind;
  } catch (const std::invalid_argument& error) {
    Log::Exception(error);
    return false;
  }
}

bool DataManager::InReview() {
  const int released = GameConfig().bundleVersion;
  if (released >= BundleVersion()) return false;
  Log::Error(fmt::format("!!! -------- GameConfig.bundleVersion: {} - {} !!!", released, BundleVersion()));
  return true;
}

int DataManager::SoftCurrencyByReward() {
  constexpr double MAX_FACTOR = 5;
  const int base = GameConfig().RewardByAd();
  const float factor = static_cast<float>(UserData().AdTotal()) * GameConfig().RewardLevelScale() + 1;
  // With a base of 20, 2 ads seen and a scale of 0.25, the factor is 2 * 0.25 + 1 = 1.5 and the
  // reward 30 coins. The clamp keeps it between 20 and 100.
  const int coins = SaturateToInt(std::floor(factor * static_cast<float>(base)));
  return std::clamp(coins, base, SaturateToInt(MAX_FACTOR * base));
}

void DataManager::ResetData() {
  Reset();
  Log::Info("ResetData DONE!");
}

}  // namespace sky

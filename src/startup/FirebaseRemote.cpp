#include "startup/FirebaseRemote.h"

#include "gameplay/Constant.h"
#include "shell/DataManager.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

constexpr float TIME_OUT = 2.5f;  // seconds, for each phase
constexpr int CACHE_HOURS = 0;

/// Replaces every value that has a remote default by `exchange(key, value)`.
template <class Exchange>
void ExchangeValues(GameConfig& config, Exchange exchange) {
  const auto tie = [&](const char* key, auto& value) { value = exchange(key, value); };
  tie("bundleVersion", config.bundleVersion);
  tie("forceVersion", config.forceVersion);
  tie("inAppUpdate", config.inAppUpdate);
  tie("FTUE_Play", config.FTUE_Play);
  tie("FTUE_Level", config.FTUE_Level);
  tie("FTUE_LevelVariant", config.FTUE_LevelVariant);
  tie("FTUE_Character", config.FTUE_Character);
  tie("FTUE_CharacterSelect", config.FTUE_CharacterSelect);
  tie("timePlayToShowAd", config.timePlayToShowAd);
  tie("timePlayToShowAdReduce", config.timePlayToShowAdReduce);
  tie("timePlayToShowOpenAd", config.timePlayToShowOpenAd);
  tie("timeToWaitOpenAd", config.timeToWaitOpenAd);
  tie("adShowInterFTUE", config.adShowInterFTUE);
  config.SetAdShowFromLevel(exchange("adShowFromLevel", config.AdShowFromLevel()));
  tie("adInterOnStart", config.adInterOnStart);
  tie("adInterOnComplete", config.adInterOnComplete);
  tie("adUseBackup", config.adUseBackup);
  tie("adUseBackupRewardInter", config.adUseBackupRewardInter);
  tie("adUseBackupBannerInter", config.adUseBackupBannerInter);
  tie("adUseOpenBackup", config.adUseOpenBackup);
  tie("adUseNative", config.adUseNative);
  tie("adUseNativeClickReLoad", config.adUseNativeClickReLoad);
  tie("adUseNativeTimeReLoad", config.adUseNativeTimeReLoad);
  tie("adUseNativeBannerHeight", config.adUseNativeBannerHeight);
  tie("adUseInPlay", config.adUseInPlay);
  tie("forceInterToReward", config.forceInterToReward);
  config.SetRewardLevel(exchange("rewardLevel", config.RewardLevel()));
  config.SetRewardLevelScale(exchange("rewardLevelScale", config.RewardLevelScale()));
  config.SetRewardByAd(exchange("rewardByAd", config.RewardByAd()));
  tie(Constant::REMOTE_TIME_WAIT_COMPLETE_SPCITY, *Constant::SPCTIY_TIME_WAIT_COMPLETE);
  tie(Constant::REMOTE_TIME_REMAIN_SPCITY, *Constant::SPCITY_PLAY_SESSION_TIME);
}

struct ReadRemote {
  int operator()(const char* key, int now) const { return FirebaseManager::RemoteGetValueInt(key, now); }
  bool operator()(const char* key, bool now) const { return FirebaseManager::RemoteGetValueBoolean(key, now); }
  float operator()(const char* key, float now) const { return FirebaseManager::RemoteGetValueFloat(key, now); }
  std::string operator()(const char* key, const std::string& now) const {
    return FirebaseManager::RemoteGetValueString(key, now);
  }
};

RemoteValues CurrentValues() {
  RemoteValues values;
  ExchangeValues(DataManager::GameConfig(), [&](const char* key, const auto& value) {
    values[key] = {EventValue(value).Text()};
    return value;
  });
  return values;
}

void Apply(FirebaseStatus status) {
  if (status != FirebaseStatus::Success) return;
  try {
    ExchangeValues(DataManager::GameConfig(), ReadRemote());
    Constant::COIN_REPAIR = FirebaseManager::RemoteGetValueInt(Constant::REMOTE_COIN_REPAIR, *Constant::COIN_REPAIR);
    DataManager::Save();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  FirebaseManager::LogStatus();
}

}  // namespace

GameConfig& FirebaseRemote::gameConfig() { return DataManager::GameConfig(); }

Routine FirebaseRemote::Init() { co_await FirebaseManager::DoCheckStatus(CurrentValues(), TIME_OUT); }

Routine FirebaseRemote::Get() { return FirebaseManager::DoFetchRemoteData(Apply, CACHE_HOURS, TIME_OUT); }

}  // namespace sky

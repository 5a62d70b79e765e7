#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Nrbf.h"

namespace sky {

/// The library that the save file names for the framework's own classes.
inline constexpr std::string_view FRAMEWORK_LIBRARY =
    "Framework, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class CurrencyType { Level = 0, Ad = 1, Soft = 2, Hard = 3, Other = 5 };

class GameConfigBase;

/// Whether remote configuration tunes a stored value, and which remote values it refuses. A refused value keeps the
/// one that the game holds.
enum class RemoteRange {
  NotRemote,
  Any,
  NotNegative,  ///< prices, rewards, counts and durations
};

/// One stored value of the config, as `GameConfigBase::ForEachField` gives it.
template <class T>
struct ConfigField {
  T& member;
  std::string_view savedName;  ///< in the save file
  RemoteRange range = RemoteRange::Any;
  /// When set, remote configuration reads the value through this guarded getter and writes it through the setter.
  T (GameConfigBase::*get)() = nullptr;
  void (GameConfigBase::*set)(T) = nullptr;

  /// The remote key is the saved name without its leading "_"; empty for a value that remote configuration leaves
  /// alone.
  std::string_view RemoteName() const {
    if (range == RemoteRange::NotRemote) return {};
    return savedName.starts_with('_') ? savedName.substr(1) : savedName;
  }
};

/// The values that remote configuration can tune. Times are in seconds.
/// A getter replaces a value that is out of range with a fall-back, so the next save holds the repair.
class GameConfigBase {
 public:
  int bundleVersion = 999999999;  ///< builds above this number are in review
  std::string forceVersion = "0.0.0";
  bool inAppUpdate = true;

  bool FTUE_Play = true;
  std::string FTUE_Character = "masarati";
  bool FTUE_CharacterSelect = false;
  std::string FTUE_Level;
  std::string FTUE_LevelVariant;

  float timePlayToShowAd = 15;
  float timePlayToShowAdReduce = 15;
  float timeToWaitOpenAd = 8.6f;
  float timePlayToShowOpenAd = 8.6f;
  bool adInterOnStart = true;
  bool adInterOnComplete = true;
  int adShowInterFTUE = 1;
  bool adUseBackup = false;
  bool adUseBackupRewardInter = false;
  bool adUseBackupBannerInter = false;
  bool adUseOpenBackup = false;
  bool adUseNative = false;
  bool adUseNativeClickReLoad = true;
  float adUseNativeTimeReLoad = 15;
  float adUseNativeBannerHeight = 140;
  bool adUseInPlay = false;
  bool forceInterToReward = false;

  int reviceFree = 1;
  CurrencyType reviceType = CurrencyType::Level;

  int AdShowFromLevel();
  void SetAdShowFromLevel(int value) { _adShowFromLevel = value; }

  // These three setters ignore a value that is not above 0.
  int RewardLevel();
  void SetRewardLevel(int value);
  int RewardByAd();
  void SetRewardByAd(int value);
  float RewardLevelScale();
  void SetRewardLevelScale(float value);

  int ReviceCountDown();
  void SetReviceCountDown(int value) { _reviceCountDown = value; }
  int ReviceCountMax();
  void SetReviceCountMax(int value) { _reviceCountMax = value; }
  int ReviceNoThankCountDown();
  void SetReviceNoThankCountDown(int value) { _reviceNoThankCountDown = value; }

  /// Calls `field(ConfigField<T>)` for every stored value, in the order of the save file.
  template <class Field>
  void ForEachField(Field field);

 protected:
  void AppendSavedFields(std::vector<NrbfField>& fields);

 private:
  int _adShowFromLevel = 0;
  int _rewardLevel = 50;
  int _rewardByAd = 500;
  float _rewardLevelScale = 0.05f;
  int _reviceCountDown = 5;
  int _reviceCountMax = 3;
  int _reviceNoThankCountDown = 2;
};

template <class Field>
void GameConfigBase::ForEachField(Field field) {
  using enum RemoteRange;
  using Self = GameConfigBase;
  const auto row = [&field]<class T>(T& member, std::string_view savedName, RemoteRange range = Any,
                                     T(Self::*get)() = nullptr, void(Self::*set)(T) = nullptr) {
    field(ConfigField<T>{member, savedName, range, get, set});
  };
  row(bundleVersion, "bundleVersion");
  row(forceVersion, "forceVersion");
  row(inAppUpdate, "inAppUpdate");
  row(FTUE_Play, "FTUE_Play");
  row(FTUE_Character, "_FTUE_Character");
  row(FTUE_CharacterSelect, "_FTUE_CharacterSelect");
  row(FTUE_Level, "_FTUE_Level");
  row(FTUE_LevelVariant, "_FTUE_LevelVariant");
  row(timePlayToShowAd, "_timePlayToShowAd", NotNegative);
  row(timePlayToShowAdReduce, "_timePlayToShowAdReduce", NotNegative);
  row(timeToWaitOpenAd, "_timeToWaitOpenAd", NotNegative);
  row(timePlayToShowOpenAd, "_timePlayToShowOpenAd", NotNegative);
  row(_adShowFromLevel, "_adShowFromLevel", Any, &Self::AdShowFromLevel, &Self::SetAdShowFromLevel);
  row(adInterOnStart, "_adInterOnStart");
  row(adInterOnComplete, "_adInterOnComplete");
  row(adShowInterFTUE, "adShowInterFTUE", NotNegative);
  row(adUseBackup, "adUseBackup");
  row(adUseBackupRewardInter, "adUseBackupRewardInter");
  row(adUseBackupBannerInter, "adUseBackupBannerInter");
  row(adUseOpenBackup, "adUseOpenBackup");
  row(adUseNative, "adUseNative");
  row(adUseNativeClickReLoad, "_adUseNativeClickReLoad");
  row(adUseNativeTimeReLoad, "_adUseNativeTimeReLoad", NotNegative);
  row(adUseNativeBannerHeight, "_adUseNativeBannerHeight");
  row(adUseInPlay, "adUseInPlay");
  row(forceInterToReward, "forceInterToReward");
  // The reward setters already ignore a value that is not above 0.
  row(_rewardLevel, "_rewardLevel", Any, &Self::RewardLevel, &Self::SetRewardLevel);
  row(_rewardByAd, "_rewardByAd", Any, &Self::RewardByAd, &Self::SetRewardByAd);
  row(_rewardLevelScale, "_rewardLevelScale", Any, &Self::RewardLevelScale, &Self::SetRewardLevelScale);
  row(_reviceCountDown, "_reviceCountDown", NotRemote);
  row(_reviceCountMax, "_reviceCountMax", NotRemote);
  row(_reviceNoThankCountDown, "_reviceNoThankCountDown", NotRemote);
  row(reviceFree, "_reviceFree", NotRemote);
  row(reviceType, "_reviceType", NotRemote);
}

}  // namespace sky

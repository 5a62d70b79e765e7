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

}  // namespace sky

#include "framework/GameConfigBase.h"

namespace sky {
namespace {

template <class T>
T RepairUnlessPositive(T& field, T fallback) {
  return field > 0 ? field : field = fallback;
}

int RepairIfNegative(int& field, int fallback) { return field >= 0 ? field : field = fallback; }

template <class T>
void StoreIfPositive(T& field, T value) {
  if (value > 0) field = value;
}

}  // namespace

int GameConfigBase::AdShowFromLevel() { return RepairIfNegative(_adShowFromLevel, 0); }

int GameConfigBase::RewardLevel() { return RepairUnlessPositive(_rewardLevel, 10); }
void GameConfigBase::SetRewardLevel(int value) { StoreIfPositive(_rewardLevel, value); }
int GameConfigBase::RewardByAd() { return RepairUnlessPositive(_rewardByAd, 100); }
void GameConfigBase::SetRewardByAd(int value) { StoreIfPositive(_rewardByAd, value); }
float GameConfigBase::RewardLevelScale() { return RepairUnlessPositive(_rewardLevelScale, 0.05f); }
void GameConfigBase::SetRewardLevelScale(float value) { StoreIfPositive(_rewardLevelScale, value); }

int GameConfigBase::ReviceCountDown() { return RepairIfNegative(_reviceCountDown, 5); }
int GameConfigBase::ReviceCountMax() { return RepairIfNegative(_reviceCountMax, 0); }
int GameConfigBase::ReviceNoThankCountDown() { return RepairIfNegative(_reviceNoThankCountDown, 2); }

void GameConfigBase::AppendSavedFields(std::vector<NrbfField>& fields) {
  const std::initializer_list<NrbfField> own = {
      {"bundleVersion", &bundleVersion},
      {"forceVersion", &forceVersion},
      {"inAppUpdate", &inAppUpdate},
      {"FTUE_Play", &FTUE_Play},
      {"_FTUE_Character", &FTUE_Character},
      {"_FTUE_CharacterSelect", &FTUE_CharacterSelect},
      {"_FTUE_Level", &FTUE_Level},
      {"_FTUE_LevelVariant", &FTUE_LevelVariant},
      {"_timePlayToShowAd", &timePlayToShowAd},
      {"_timePlayToShowAdReduce", &timePlayToShowAdReduce},
      {"_timeToWaitOpenAd", &timeToWaitOpenAd},
      {"_timePlayToShowOpenAd", &timePlayToShowOpenAd},
      {"_adShowFromLevel", &_adShowFromLevel},
      {"_adInterOnStart", &adInterOnStart},
      {"_adInterOnComplete", &adInterOnComplete},
      {"adShowInterFTUE", &adShowInterFTUE},
      {"adUseBackup", &adUseBackup},
      {"adUseBackupRewardInter", &adUseBackupRewardInter},
      {"adUseBackupBannerInter", &adUseBackupBannerInter},
      {"adUseOpenBackup", &adUseOpenBackup},
      {"adUseNative", &adUseNative},
      {"_adUseNativeClickReLoad", &adUseNativeClickReLoad},
      {"_adUseNativeTimeReLoad", &adUseNativeTimeReLoad},
      {"_adUseNativeBannerHeight", &adUseNativeBannerHeight},
      {"adUseInPlay", &adUseInPlay},
      {"forceInterToReward", &forceInterToReward},
      {"_rewardLevel", &_rewardLevel},
      {"_rewardByAd", &_rewardByAd},
      {"_rewardLevelScale", &_rewardLevelScale},
      {"_reviceCountDown", &_reviceCountDown},
      {"_reviceCountMax", &_reviceCountMax},
      {"_reviceNoThankCountDown", &_reviceNoThankCountDown},
      {"_reviceFree", &reviceFree},
      {"_reviceType", NrbfEnum{"CurrencyType", FRAMEWORK_LIBRARY, &reviceType}},
  };
  fields.insert(fields.end(), own);
}

}  // namespace sky

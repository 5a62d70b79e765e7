/*
 * Keeps the stored numbers usable and lists them for the save. Getters test a value on each read
 * and overwrite a bad one, so reading can change the object. Guarded setters drop a bad value and
 * keep the old one.
 */
#include "framework/GameConfigBase.h"

#include <type_traits>

namespace sky {
namespace {

template <class T>
T RepairUnlessPositive(T& field, T fallback) {
  // NaN fails the comparison as well, so a float field is repaired from it too.
  return field > 0 ? field : field = fallback;
}

int RepairIfNegative(int& field, int fallback) { return field >= 0 ? field : field = fallback; }

template <class T>
void StoreIfPositive(T& field, T value) {
  if (value > 0) field = value;
}

}  // namespace

int GameConfigBase::AdShowFromLevel() { return RepairIfNegative(_adShowFromLevel, 0); }

// A stored 0 becomes 10 here, not the 50 that a new config starts with.
int GameConfigBase::RewardLevel() { return RepairUnlessPositive(_rewardLevel, 10); }
void GameConfigBase::SetRewardLevel(int value) { StoreIfPositive(_rewardLevel, value); }
int GameConfigBase::RewardByAd() { return RepairUnlessPositive(_rewardByAd, 100); }
void GameConfigBase::SetRewardByAd(int value) { StoreIfPositive(_rewardByAd, value); }
float GameConfigBase::RewardLevelScale() { return RepairUnlessPositive(_rewardLevelScale, 0.05f); }
void GameConfigBase::SetRewardLevelScale(float value) { StoreIfPositive(_rewardLevelScale, value); }

// Zero is kept, while -1 becomes 5.
int GameConfigBase::ReviceCountDown() { return RepairIfNegative(_reviceCountDown, 5); }
int GameConfigBase::ReviceCountMax() { return RepairIfNegative(_reviceCountMax, 0); }
int GameConfigBase::ReviceNoThankCountDown() { return RepairIfNegative(_reviceNoThankCountDown, 2); }

void GameConfigBase::AppendSavedFields(std::vector<NrbfField>& fields) {
  ForEachField([&fields]<class T>(const ConfigField<T>& field) {
    if constexpr (std::is_same_v<T, CurrencyType>) {
      fields.push_back({field.savedName, NrbfEnum{"CurrencyType", FRAMEWORK_LIBRARY, &field.member}});
    } else {
      // Points at this object's own member, so the object must outlive the list.
      fields.push_back({field.savedName, &field.member});
    }
  });
}

}  // namespace sky

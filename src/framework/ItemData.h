#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameConfigBase.h"
#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace sky {

/// An item of a shop, with its terms and the player's claim to it.
class ItemData {
 public:
  /// In ticks of 100 ns, which reach back to the year 1.
  using TrialTime = std::chrono::sys_time<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>;

  std::string name;
  std::string id;
  std::string idThumb;
  int index = 0;
  std::string description;
  bool isPublish = true;
  CurrencyType unlock = CurrencyType::Level;
  int unlockPrice = 1;
  bool isUnlocked = false;
  CurrencyType currencyType = CurrencyType::Soft;
  int price = 1;
  CurrencyType isOwnerBy = CurrencyType::Soft;
  int isOwnerPay = 0;
  bool isOwner = false;
  bool isSelected = false;
  int count = -1;

  /// When the trial ends. It is kept in the settings store under `id`.
  TrialTime TimeTrial();
  void SetTimeTrial(TrialTime end);
  bool IsTrial();

  /// Takes over the fields that a save holds.
  void CopySavedState(const ItemData& other);

 private:
  int64_t _timeTrial = 0;  // ticks since the year 1; 0 until read
};

/// A list of items, one of which is the current one. A search that finds nothing gives null unless it says otherwise.
template <class T>
class ItemDatas {
 public:
  using Item = std::shared_ptr<T>;
  using DataChangedDelegate = Event<Item>;

  static inline RunLocal<DataChangedDelegate> OnChanged;

  virtual ~ItemDatas() = default;

  std::vector<Item> list;

  /// When none is set it picks one, and marks it owned and selected. Null only for an empty list.
  Item Current() {
    if (_current && !_current->name.empty()) return _current;
    _current = First([](const T& item) { return item.isSelected && item.isOwner; });
    if (!_current) _current = First([](const T& item) { return item.isOwner; });
    if (!_current && !list.empty()) _current = list.front();
    if (_current) _current->isOwner = _current->isSelected = true;
    return _current;
  }

  void SetCurrent(Item item) {
    if (item == _current) return;
    if (_current) _current->isSelected = false;
    _current = item;
    if (!item) return;
    item->isSelected = true;
    Log::Info(TypeName(typeid(T)) + " Current OnChanged " + item->id);
    SetChanged(item);
  }

  void SetChanged(Item data) { OnChanged->Raise(std::move(data)); }

  /// The item with the highest `count`.
  Item Favorite() const { return list.empty() ? nullptr : std::ranges::max(list, {}, &T::count); }

  // These three fall back on `Current`.
  Item GetById(std::string_view id) {
    return FirstOr(Current(), [id](const T& item) { return item.id == id; });
  }
  Item GetByname(std::string_view name) {
    return FirstOr(Current(), [name](const T& item) { return item.name == name; });
  }
  /// A random other item; without `itemData`, the first in the list.
  Item GetDiffirentBy(const Item& itemData, bool isUnlocked) {
    const auto fits = [&](const T& item) {
      return item.isUnlocked == isUnlocked && !(itemData && item.id == itemData->id);
    };
    const Item found = First(fits, itemData != nullptr);
    return found ? found : Current();
  }

  /// In random order.
  std::vector<Item> GetAllDiffirentBy(const T& itemData) const {
    std::vector<Item> others = list;
    std::erase_if(others, [&](const Item& item) { return item->id == itemData.id; });
    Random::Game().Shuffle(others);
    return others;
  }

  // As an `unlockType`, `Soft` stands for any.
  Item GetNotUnlocked(bool random) const { return GetNotUnlockedBy(CurrencyType::Soft, random); }
  Item GetNotUnlockedBy(CurrencyType unlockType, bool random) const {
    return FirstWith(&T::isUnlocked, false, unlockType, random);
  }
  Item GetUnlockedBy(CurrencyType unlockType, bool random) const {
    return FirstWith(&T::isUnlocked, true, unlockType, random);
  }
  Item GetOwnerBy(CurrencyType unlockType, bool random) const {
    return FirstWith(&T::isOwner, true, unlockType, random);
  }

  /// The state of every item that is unlocked, owned or partly paid.
  std::vector<ItemData> SaveList() const {
    std::vector<ItemData> saved;
    for (const Item& item : list) {
      if (item->isUnlocked || item->isOwner || item->isOwnerPay > 0) saved.emplace_back().CopySavedState(*item);
    }
    return saved;
  }

  void UpdateFromSaveData(const std::vector<ItemData>& saved) {
    for (const ItemData& record : saved) {
      if (const Item found = First([&](const T& item) { return item.id == record.id; })) found->CopySavedState(record);
    }
    if (const Item current = Current()) current->isSelected = true;
  }

  virtual void UpdateIdByName() {
    for (const Item& item : list) item->id = Trim(ReplaceAll(ReplaceAll(ToLower(item->name), " ", "_"), "-", "_"));
  }

  virtual void UpdateIndex() {
    for (int index = 0; const Item& item : list) item->index = index++;
  }

  virtual void ResetData() {
    for (const Item& item : list) {
      item->count = item->isOwnerPay = 0;
      item->isUnlocked = item->isOwner = false;
    }
  }

 private:
  Item First(auto fits, bool random = false) const {
    std::vector<Item> order = list;
    if (random) Random::Game().Shuffle(order);
    const auto found = std::ranges::find_if(order, [&fits](const Item& item) { return fits(*item); });
    return found == order.end() ? nullptr : *found;
  }

  Item FirstOr(Item fallback, auto fits) const {
    const Item found = First(fits);
    return found ? found : fallback;
  }

  Item FirstWith(bool ItemData::*flag, bool value, CurrencyType unlockType, bool random) const {
    const bool isAny = unlockType == CurrencyType::Soft;
    return First([&](const T& item) { return item.*flag == value && (isAny || item.unlock == unlockType); }, random);
  }

  Item _current;
};

struct UpgradeItemSave {
  std::string name;
  std::string id;
  int currentLevel = 0;
};

/// A value that rises in equal steps from `valueBase` to `valueMax`, at a rising price.
struct UpgradeItem : UpgradeItemSave {
  int maxLevel = 10;
  CurrencyType updateType = CurrencyType::Soft;
  int priceBase = 1000;
  int priceStep = 100;
  float priceScale = 1;
  int _price = 0;  ///< the last answer of `Price`
  int pay = 1;
  CurrencyType currencyType = CurrencyType::Soft;
  float valueBase = 250;
  float valueMax = 270;
  int rewardPointBase = 50;

  int Price();
  float ValueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }
  float CurrentValue() const { return ValueAt(currentLevel); }
  float NextValue() const { return ValueAt(currentLevel + 1); }
  float MaxValue() const { return ValueAt(maxLevel); }
  float ChangedValue() const { return NextValue() - CurrentValue(); }
  int RewardPoint() const { return currentLevel * rewardPointBase; }
  bool IsMax() const { return currentLevel >= maxLevel; }

 private:
  float ValueAt(int level) const { return valueBase + ValueStep() * static_cast<float>(level); }
};

struct SpecialItem {
  std::string id;
  std::string templateName;
};

}  // namespace sky

/*
 * Keeps the end of a trial as a tick count in the settings store, and works out upgrade prices.
 */
#include "framework/ItemData.h"

#include <cmath>

#include "framework/Saturate.h"
#include "platform/core/App.h"
#include "platform/storage/SettingsStore.h"

namespace sky {
namespace {

using Ticks = ItemData::TrialTime::duration;

constexpr ItemData::TrialTime TICK_ZERO{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};

}  // namespace

ItemData::TrialTime ItemData::TimeTrial() {
  // Missing, unreadable or negative text gives 0, which also means not read yet, so the store is
  // asked again next time.
  if (_timeTrial == 0) _timeTrial = std::max<int64_t>(ParseInteger(SettingsStore::GetString(id, "0")).value_or(0), 0);
  return TICK_ZERO + Ticks(_timeTrial);
}

void ItemData::SetTimeTrial(TrialTime end) {
  _timeTrial = (end - TICK_ZERO).count();
  SettingsStore::SetString(id, std::to_string(_timeTrial));
  SettingsStore::Save();
}

// The comparison is strict, so the trial is over at the very tick it ends.
bool ItemData::IsTrial() { return TimeTrial() > std::chrono::floor<Ticks>(App::Current().Now()); }

void ItemData::CopySavedState(const ItemData& other) {
  id = other.id;
  isUnlocked = other.isUnlocked;
  isOwner = other.isOwner;
  isSelected = other.isSelected;
  count = other.count;
  isOwnerBy = other.isOwnerBy;
  isOwnerPay = other.isOwnerPay;
}

int UpgradeItem::Price() {
  // At level 3 with the default terms, 3 * 100 steps at scale 1 plus the base of 1000 give 1300.
  const auto steps = static_cast<float>(currentLevel * priceStep);
  return _price = SaturateToInt(std::floor(priceScale * steps + static_cast<float>(priceBase)));
}

}  // namespace sky

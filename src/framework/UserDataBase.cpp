/*
 * Keeps the player's saved counters and currencies, and mirrors changes to Firebase as user
 * properties. Most setters pass through `Mirror`, which stores the value and reports it if it
 * differs from the old one; counters first turn away values that are not positive. Currencies also
 * add up what was earned and spent, then raise an event. Saving works through lists that pair a
 * name with the address of a field. Level progress at the end is separate and reports nothing.
 */
#include "framework/UserDataBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "framework/GameConfigBase.h"
#include "framework/Saturate.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

/// Answers whether the value changed.
template <class T>
bool Mirror(T& field, T value, std::string_view title) {
  // Stores first and compares with the old value after, so setting the same value again sends
  // nothing.
  if (std::exchange(field, value) == value) return false;
  UserDataBase::SetUserProperty(title, value);
  return true;
}

// A count cannot be set back to zero this way, but a smaller positive value is accepted.
template <class T>
bool MirrorCount(T& field, T value, std::string_view title) {
  return value > 0 && Mirror(field, value, title);
}

}  // namespace

// Going from 100 to 70 adds 30 to `spent`, reports it under the title with `_spend`, and raises
// the event with 30 and 70. The change has no sign; listeners get the new total beside it.
void UserDataBase::Purse::SetTotal(int value, const std::string& title, const DataChangedDelegate& onChanged) {
  if (value == total) return;
  // Subtracts as `double`, since two `int` totals can lie further apart than an `int` holds: from
  // -2147483648 to 2147483647 is 4294967295, which is cut to 2147483647.
  const int change = SaturateToInt(std::abs(static_cast<double>(value) - total));
  int& sum = value < total ? spent : earned;
  sum = SaturatingAdd(sum, change);
  // Still compares with the old total, so this has to come before `Mirror` overwrites it.
  SetUserProperty(title + (value < total ? "_spend" : "_earn"), sum);
  Mirror(total, value, title);
  onChanged.Raise(change, total);
}

void UserDataBase::SetIsNew(bool value) {
  if (std::exchange(_isNew, value) != value) SetUserProperty("is_new", BoolText(value));
}

void UserDataBase::SetVersionInstall(int value) { Mirror(_versionInstall, value, "version_install"); }
void UserDataBase::SetVersionCurrent(int value) { Mirror(_versionCurrent, value, "version_current"); }

void UserDataBase::SetTotalSoftCurrency(int value) { soft.SetTotal(value, "soft_currency", *OnSoftCurrencyChanged); }
void UserDataBase::SetTotalHardCurrency(int value) { hard.SetTotal(value, "hard_currency", *OnHardCurrencyChanged); }

void UserDataBase::SetSession(int value) { MirrorCount(_session, value, "session"); }
void UserDataBase::SetTotalPlay(int64_t value) { MirrorCount(_totalPlay, value, "total_play"); }
void UserDataBase::SetTotalTimePlay(int64_t value) { MirrorCount(_totalTimePlay, value, "total_timePlay"); }
void UserDataBase::SetAdBanner(int64_t value) { MirrorCount(_adBanner, value, "ad_banner"); }

void UserDataBase::SetAdInterstitial(int64_t value) {
  // The sum goes out only when one of its two parts has changed. Banners are not in it.
  if (MirrorCount(_adInterstitial, value, "ad_interstitial")) SetUserProperty("ad_total", AdTotal());
}

void UserDataBase::SetAdRewarded(int64_t value) {
  if (MirrorCount(_adRewarded, value, "ad_rewarded")) SetUserProperty("ad_total", AdTotal());
}

int64_t UserDataBase::AdTotal() const { return SaturatingAdd(_adInterstitial, _adRewarded); }

const std::string& UserDataBase::AbTesting() {
  constexpr std::array GROUPS = {"A", "B", "C"};
  // The first read draws a group if none is set, and stores and reports it, so later reads give
  // the same one.
  if (_abTesting.empty()) SetAbTesting(Random::Game().Pick(GROUPS));
  return _abTesting;
}

void UserDataBase::SetAbTesting(std::string_view group) {
  // The first group stays. One chosen elsewhere must arrive before the first call of `AbTesting`.
  if (group.empty() || !_abTesting.empty()) return;
  _abTesting = group;
  SetUserProperty("ab_testing", group);
}

void UserDataBase::SetUserProperty(std::string_view title, std::string_view value) {
  try {
    // A standard exception ends in the log, so the setter that reported goes on with its new
    // value. Titles go out in lower case: `total_timePlay` becomes `total_timeplay`.
    FirebaseManager::SetUser(ToLower(title), std::string(value));
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void UserDataBase::SetUserProperty(std::string_view title, int64_t value) {
  SetUserProperty(title, std::to_string(value));
}

void UserDataBase::AppendSavedFields(std::vector<NrbfField>& fields) {
  // The strings are the names in the save and differ from some members, as with `soft.earned`. The
  // entries point into this object, which must outlive them.
  const std::initializer_list<NrbfField> own = {
      {"_isNew", &_isNew},
      {"_totalSoftCurrency", &soft.total},
      {"_totalSoftEarn", &soft.earned},
      {"_totalSoftSpend", &soft.spent},
      {"_totalHardCurrency", &hard.total},
      {"_totalHardEarn", &hard.earned},
      {"_totalHardSpend", &hard.spent},
      {"_versionInstall", &_versionInstall},
      {"_versionCurrent", &_versionCurrent},
      {"_session", &_session},
      {"_totalPlay", &_totalPlay},
      {"_totalTimePlay", &_totalTimePlay},
      {"_adInterstitial", &_adInterstitial},
      {"_adRewarded", &_adRewarded},
      {"_adBanner", &_adBanner},
      {"_abTesting", &_abTesting},
      {"user_id", &user_id},
      {"advertising_id", &advertising_id},
      {"appsflyer_id", &appsflyer_id},
      {"ironSource_id", &ironSource_id},
      {"id", &id},
      {"name", &name},
      {"countryCode", &countryCode},
  };
  fields.insert(fields.end(), own);
}

// Caps what is read and leaves a higher stored level as it is.
int LevelData::Level() const { return std::min(_level, levelMax); }

int LevelData::ProcessComplete() const {
  // Multiplied in 64 bits, as two large saved numbers could overflow an `int`. With a base of 100,
  // a step of 50, a scale of 1.5 and level 3, the result is 100 + 225 = 325.
  const auto steps = static_cast<float>(int64_t{Level()} * processStep);
  return SaturatingAdd(processBase, SaturateToInt(std::floor(processScale * steps)));
}

void LevelData::LevelUp() {
  if (!IsLevelUp()) return;
  // Pays the price of the level being left, so it must come before the level rises. The rest
  // carries over: 400 at a price of 325 leaves 75.
  process -= static_cast<float>(ProcessComplete());
  // Counts from the capped level: a stored 50 with a maximum of 10 becomes 11.
  _level = SaturatingAdd(Level(), 1);
}

NrbfRecord LevelData::SavedRecord() {
  std::vector<NrbfField> fields = {
      {"_process", &process},        {"_level", &_level},           {"levelMax", &levelMax},
      {"processBase", &processBase}, {"processStep", &processStep}, {"processScale", &processScale},
  };
  return {"LevelData", FRAMEWORK_LIBRARY, std::move(fields)};
}

}  // namespace sky

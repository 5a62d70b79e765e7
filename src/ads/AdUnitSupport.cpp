/*
 * Picks the ad unit for the next load, words the log lines around that load and times how long it
 * takes.
 */
#include "ads/AdUnitSupport.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Format.h"

namespace sky {

void RotateUnitId(const std::vector<std::string>& list, int& index, std::string& unitId) {
  if (list.empty()) return;
  // Failed loads push the index past the end: with three units, 3 wraps to 0 and the first unit
  // has its turn again.
  index %= static_cast<int>(list.size());
  unitId = list[index];
}

std::string OrTestUnit(std::string unitId, AdFormat format) {
  return AdsManager::SettingsAds().useAdmobTestAdUnitId ? MobileAds::Get().TestUnitId(format) : unitId;
}

std::string UnitIdText(const std::string& unitId) {
  return unitId + " Settings.useAdmobTestAdUnitId: " + BoolText(AdsManager::SettingsAds().useAdmobTestAdUnitId);
}

std::string TrimmedId(const std::string& unitId) { return std::string(Trim(unitId)); }

std::string ErrorText(const std::optional<AdError>& error) {
  return error && !error->message.empty() ? error->message : "Unknown Error";
}

LoadTimer::LoadTimer(float timeOutSeconds) : timeOut(timeOutSeconds), startTime(Time::UnscaledNow()) {}

Routine LoadTimer::DOWait(std::function<bool()> isLoading, std::function<void(const std::string&)> onTimeOut) const {
  // Adds up frame time, so a game halted by a zero time scale does not use up the time-out,
  // whereas Text reads the unscaled clock.
  for (float elapsed = 0; isLoading();) {
    if (elapsed >= timeOut) {
      onTimeOut(FixedText(elapsed, 2));
      co_return;
    }
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

std::string LoadTimer::Text() const {
  return FixedText(Time::UnscaledNow() - startTime, 2) + "/" + FixedText(timeOut, 2);
}

}  // namespace sky

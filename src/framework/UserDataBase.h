#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/RunLocal.h"
#include "platform/storage/Nrbf.h"

namespace sky {

struct PlayerDataBase {
  std::string id;
  std::string name;
  std::string countryCode;
};

/// The counters of the player's profile. Each real change is mirrored to an analytics user property.
class UserDataBase : public PlayerDataBase {
 public:
  /// The size of the change, and the new total.
  using DataChangedDelegate = Event<int, int>;
  static inline RunLocal<DataChangedDelegate> OnSoftCurrencyChanged;
  static inline RunLocal<DataChangedDelegate> OnHardCurrencyChanged;

  std::string user_id;
  std::string advertising_id;
  std::string appsflyer_id;
  std::string ironSource_id;

  /// True from a fresh install until the build changes.
  bool IsNew() const { return _isNew; }
  void SetIsNew(bool value);
  int VersionInstall() const { return _versionInstall; }
  void SetVersionInstall(int value);
  int VersionCurrent() const { return _versionCurrent; }
  void SetVersionCurrent(int value);

  int TotalSoftCurrency() const { return soft.total; }
  void SetTotalSoftCurrency(int value);
  int TotalSoftEarn() const { return soft.earned; }
  int TotalSoftSpend() const { return soft.spent; }
  int TotalHardCurrency() const { return hard.total; }
  void SetTotalHardCurrency(int value);
  int TotalHardEarn() const { return hard.earned; }
  int TotalHardSpend() const { return hard.spent; }

  // These setters ignore a value of 0 or less.
  int Session() const { return _session; }
  void SetSession(int value);
  int64_t TotalPlay() const { return _totalPlay; }
  void SetTotalPlay(int64_t value);
  int64_t TotalTimePlay() const { return _totalTimePlay; }
  void SetTotalTimePlay(int64_t value);
  int64_t AdInterstitial() const { return _adInterstitial; }
  void SetAdInterstitial(int64_t value);
  int64_t AdRewarded() const { return _adRewarded; }
  void SetAdRewarded(int64_t value);
  int64_t AdBanner() const { return _adBanner; }
  void SetAdBanner(int64_t value);
  /// Interstitials and rewarded ads together.
  int64_t AdTotal() const;

  /// The first read draws "A", "B" or "C". The first read or write fixes the group for good.
  const std::string& AbTesting();
  void SetAbTesting(std::string_view group);

  static void SetUserProperty(std::string_view title, std::string_view value);
  static void SetUserProperty(std::string_view title, int64_t value);

 protected:
  void AppendSavedFields(std::vector<NrbfField>& fields);

 private:
  struct Purse {
    int total = 0;
    int earned = 0;
    int spent = 0;

    void SetTotal(int value, const std::string& title, const DataChangedDelegate& onChanged);
  };

  bool _isNew = false;
  Purse soft;
  Purse hard;
  int _versionInstall = 0;
  int _versionCurrent = 0;
  int _session = 0;
  int64_t _totalPlay = 0;
  int64_t _totalTimePlay = 0;
  int64_t _adInterstitial = 0;
  int64_t _adRewarded = 0;
  int64_t _adBanner = 0;
  std::string _abTesting;
};

/// The profile's experience level. A playable level is a `Base::Brackwater::LevelData`.
class LevelData {
 public:
  float process = 0;
  int levelMax = 10;
  int processBase = 1000;
  int processStep = 0;
  float processScale = 1;

  /// At most `levelMax`.
  int Level() const;
  void SetLevel(int value) { _level = value; }
  /// The process that completes the current level.
  int ProcessComplete() const;
  /// 1 when the level is complete.
  float CurrentProcessPercent() const { return process / static_cast<float>(ProcessComplete()); }
  bool IsLevelUp() const { return CurrentProcessPercent() >= 1; }
  bool IsLevelMax() const { return false; }
  void LevelUp();

  NrbfRecord SavedRecord();

 private:
  int _level = 1;
};

}  // namespace sky

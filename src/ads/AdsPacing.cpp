// When the manager lets a full-screen ad through, and the open-ad routine.
#include <algorithm>
#include <cmath>

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "platform/core/Format.h"
#include "shell/DataManager.h"

namespace sky {
namespace {

/// The gap between interstitials grows with each of the player's first ads, up to this many.
constexpr int64_t ADS_THAT_WIDEN_THE_GAP = 2;

/// The records in use: defaults until the save has been loaded.
struct Records {
  // With these values an interstitial waits 15 seconds however many ads were seen, as the growth
  // per ad is 0.
  Records() {
    gameConfig->timePlayToShowAd = 15;
    gameConfig->timePlayToShowAdReduce = 0;
    gameConfig->timeToWaitOpenAd = 5;
    gameConfig->timePlayToShowOpenAd = 15;
  }

  std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();
};

Records& CurrentRecords() {
  static RunLocal<Records> records;
  if (DataManager::IsLoaded()) {
    // Looked up at each call, so the switch to the saved records happens by itself. It can free
    // the defaults, and whatever was written to them is lost; do not hold a reference from
    // GetGameConfig or GetUserData across a wait.
    records->gameConfig = DataManager::GameData().gameConfig;
    records->userData = DataManager::GameData().userData;
  }
  return *records;
}

/// The last status lags a frame, and any background load replaces it, so the adapter is asked as well.
bool IsBusy() {
  const AdEvent last = AdsManager::LastAdEvent();
  // Close counts as busy until another full-screen status replaces it.
  return last == AdEvent::ShowRequest || IsShowUnderWay(last) || last == AdEvent::Close || AdsManager::IsAdShowing();
}

// Wraps a plain call as a Routine, the form DOWithBannersHidden takes. It is forced because the
// caller has just checked the open-ad wait instead.
Routine DOShowBackUpInterstitial() {
  AdsManager::ShowInterstitial({}, "app_open_inter", "default", true);
  co_return;
}

}  // namespace

RunLocal<AdsManager::Pacing> AdsManager::pacing;

GameConfig& AdsManager::GetGameConfig() { return *CurrentRecords().gameConfig; }
UserData& AdsManager::GetUserData() { return *CurrentRecords().userData; }

int AdsManager::SoftCurrencyByReward() { return DataManager::SoftCurrencyByReward(); }

bool AdsManager::HasWaited(float threshold, std::string_view label) {
  const double elapsed = std::chrono::duration<double>(App::Current().Now() - LastTimeShowAd()).count();
  // Whole seconds count: with a threshold of 15, 14.9 seconds floor to 14 and are refused, and
  // 15.0 pass. A busy manager refuses however long the wait was.
  const bool isTime = !IsBusy() && threshold <= std::floor(elapsed);
  Log::Warning(fmt::format(
      "[AdsManager] ----------------> {}{} - totalTimePlay: {} - timePlayToShowAds: {} is {} is {} --> return {}",
      label, BoolText(isTime), FixedText(elapsed, 1), NumberText(threshold), EnumName(LastAdType()),
      EnumName(LastAdEvent()), ToUpper(BoolText(isTime))));
  return isTime;
}

bool AdsManager::IsTimeToShowAds() {
  const GameConfig& config = GetGameConfig();
  const auto adsSeen = static_cast<float>(std::min(GetUserData().AdTotal(), ADS_THAT_WIDEN_THE_GAP));
  // A positive `timePlayToShowAdReduce` lengthens the wait. With 30 and 10, a player who has seen
  // no ads waits 30 seconds, after one ad 40, and after two or more 50.
  const float threshold = config.timePlayToShowAd + config.timePlayToShowAdReduce * adsSeen;
  return pacing->isTimeToShowAds = HasWaited(threshold, "timePlayToShowAds: ");
}

bool AdsManager::IsTimeToShowAdOpen() {
  return pacing->isTimeToShowAdOpen = HasWaited(GetGameConfig().timePlayToShowOpenAd, "isTimeToShowAdOpen:  ");
}

bool AdsManager::PassesInterstitialGates() {
  const int completed = GetUserData().totalComplete;
  const int needed = GetGameConfig().AdShowFromLevel();
  // The wait is looked at once enough levels are complete; before that the refusal is logged with
  // both numbers.
  if (completed >= needed) return IsTimeToShowAds();
  Log::Warning(fmt::format(
      "[AdsManager] ----------------> totalComplete/adShowFromLevel {}/{} --> return FALSE --> Please make sure "
      "UserData.totalComplete >= GameConfig.adShowFromLevel",
      completed, needed));
  return false;
}

bool AdsManager::IsRewardDueInstead() {
  const float limit = SettingsAds().ratioInterPerReward;
  // The 1 avoids dividing by zero, and the 0.001 lifts exact multiples over the limit. With a
  // limit of 3, three interstitials and no reward give 3.001, so the next request becomes
  // rewarded; after that reward 3.001 / 2 is about 1.5, and interstitials go on.
  const double ratio = (TotalInterSuccess() + 0.001) / (TotalRewardSuccess() + 1);
  if (limit <= 0 || ratio < limit) return false;
  Log("[AdsManager] ShowInterstitial RatioInterPerReward " + NumberText(ratio) + "/" + NumberText(limit));
  return true;
}

// No level or waiting time applies to rewarded ads. The adapter is used without a null check, so
// the manager must exist.
bool AdsManager::PassesRewardGate() {
  if (LastAdEvent() == AdEvent::ShowRequest) return false;
  if (LastAdEvent() == AdEvent::Show && IsRewarded(LastAdType())) return false;
  // As in `IsBusy`: this is what stops a second request in the same frame.
  return ADMOB()->StatusReward() != AdEvent::Show && ADMOB()->RewardInterStatus() != AdEvent::Show;
}

Routine AdsManager::IEShowAdOpen() {
  co_await EndOfFrame();
  if (!IsTimeToShowAdOpen()) co_return;
  CheckInstance();
  // Twice the configured time: the default of 5 gives 10 seconds. Zero or less skips the open ad,
  // but not the back-up below.
  const float timeOut = 2 * GetGameConfig().timeToWaitOpenAd;
  Log("[AdsManager] ShowAdOpen timeToWaitOpenAd: " + NumberText(timeOut));
  if (IsTimeToShowAdOpen() && timeOut > 0) {
    Routine show = DOWithBannersHidden(instance->admob->DOShowAppOpen({}, "app_open", "default", timeOut), timeOut);
    co_await show;
  }

  co_await EndOfFrame();
  const bool usesBackUp = GetGameConfig().adUseOpenBackup;
  Log("[AdsManager] DEFAULT ShowAdOpen adUseOpenBackup: " + BoolText(usesBackUp) +
      " InterIsReady: " + BoolText(InterIsReady()));
  // Asked again because a shown open ad has restarted the clock through its ShowSuccess or Close
  // status, which holds the back-up off.
  if (IsTimeToShowAdOpen() && usesBackUp && InterIsReady()) {
    Routine show = DOWithBannersHidden(DOShowBackUpInterstitial(), timeOut);
    co_await show;
  }

  co_await EndOfFrame();
  AdsToast::HideLoading();
}

Routine AdsManager::DOWithBannersHidden(Routine show, float timeOut) {
  // Both flags must be read before the two calls below, which clear them; otherwise nothing would
  // be brought back.
  const bool hadBanner = *IsShowBannerRequest;
  const bool hadMrec = *IsShowMrecRequest;
  HideMrec();
  HideBanner();
  AdsToast::ShowLoading(AdsToast::messageDefault, timeOut);
  co_await show;
  co_await EndOfFrame();
  if (hadBanner) ShowBanner();
  if (hadMrec) ShowMrec(*lastMrecPos, *lastOffsetPosition);
  Log("[AdsManager] ShowAdOpen --> ShowBanner: " + BoolText(hadBanner) + " ShowMrec: " + BoolText(hadMrec));
}

}  // namespace sky

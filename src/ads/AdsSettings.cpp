/*
 * Loads the ad configuration from a JSON asset, shares it as one object and answers which ids and
 * networks apply. Instance() loads on demand, FromJson() lays the JSON entries over the defaults,
 * and the id getters choose the platform's set at each call. The choice of networks is held twice,
 * as the ordered list adsNetWork and as the value _flagsNetWork: flagsNetWork() derives the flags
 * from the list, and SetFlagsNetWork() rewrites the list from the flags.
 */
#include "ads/AdsSettings.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/EnumName.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonEntry.h"

namespace sky {
namespace {

bool IsApple() { return App::Current().facts.IsApple(); }

// Combines through int, so a pair of networks is still one AdMediation value that can be compared
// with ==.
constexpr AdMediation WithAdmob(AdMediation network) {
  return static_cast<AdMediation>(static_cast<int>(network) | static_cast<int>(AdMediation::ADMOB));
}

void ReadIds(const std::optional<JsonEntry>& entry, AdUnitId& ids) {
  // Without the section the ids keep their defaults; inside it, each key may be missing on its
  // own.
  if (!entry) return;
  entry->ReadIfPresent("appId", ids.appId);
  entry->ReadIfPresent("bannerIds", ids.bannerIds);
  entry->ReadIfPresent("interIds", ids.interIds);
  entry->ReadIfPresent("rewardIds", ids.rewardIds);
  entry->ReadIfPresent("mrecIds", ids.mrecIds);
  entry->ReadIfPresent("appOpenIds", ids.appOpenIds);
  entry->ReadIfPresent("interOpenIds", ids.interOpenIds);
  entry->ReadIfPresent("mrecOpenIds", ids.mrecOpenIds);
  entry->ReadIfPresent("rewardInterIds", ids.rewardInterIds);
  entry->ReadIfPresent("mrecInterIds", ids.mrecInterIds);
}

void ReadIds(const std::optional<JsonEntry>& entry, AdUnitIdBase& ids) {
  if (!entry) return;
  entry->ReadIfPresent("bannerUnitId", ids.bannerUnitId);
  entry->ReadIfPresent("interUnitId", ids.interUnitId);
  entry->ReadIfPresent("rewaredUnitId", ids.rewaredUnitId);
  entry->ReadIfPresent("appOpenUnitId", ids.appOpenUnitId);
  entry->ReadIfPresent("mrecUnitId", ids.mrecUnitId);
}

}  // namespace

std::shared_ptr<AdsSettings> AdsSettings::Instance() {
  if (*instance) return *instance;
  try {
    // Assigned only once Load returns, so a failure leaves the pointer null and the next call
    // tries the asset again.
    instance = Assets<AdsSettings>::Load(ASSET_NAME);
  } catch (const std::exception& error) {
    // A broken install runs without ads; the ad layer says so when it is asked for them.
    Log::Error(std::string(ASSET_NAME) + " cannot be read: " + error.what());
  }
  return *instance;
}

AdsSettings AdsSettings::FromJson(const JsonEntry& root) {
  // Starts from the member defaults: a root holding only "useBanner" still lists {IRON, ADMOB} and
  // has autoReLoadMax 3. showIRON, showMAX and showADMOB are not read from the JSON.
  AdsSettings settings;
  root.ReadIfPresent("adsNetWork", settings.adsNetWork);
  root.ReadIfPresent("AppsFlyerDevKey", settings.AppsFlyerDevKey);
  root.ReadIfPresent("AppleAppId", settings.AppleAppId);
  root.ReadIfPresent("urlPrivacyPolicyANDROID", settings.urlPrivacyPolicyANDROID);
  root.ReadIfPresent("urlPrivacyPolicyIOS", settings.urlPrivacyPolicyIOS);
  root.ReadIfPresent("useBanner", settings.useBanner);
  root.ReadIfPresent("bannerPosition", settings.bannerPosition);
  root.ReadIfPresent("fixBannerSmallSize", settings.fixBannerSmallSize);
  root.ReadIfPresent("customSafeBannerArea", settings.customSafeBannerArea);
  root.ReadIfPresent("useMRec", settings.useMRec);
  root.ReadIfPresent("autoReLoadMax", settings.autoReLoadMax);
  root.ReadIfPresent("ratioInterPerReward", settings.ratioInterPerReward);
  root.ReadIfPresent("ironAndroidAppKey", settings.ironAndroidAppKey);
  root.ReadIfPresent("ironIOSAppKey", settings.ironIOSAppKey);
  root.ReadIfPresent("maxSdkKey", settings.maxSdkKey);
  root.ReadIfPresent("useAdmobTestAdUnitId", settings.useAdmobTestAdUnitId);
  ReadIds(root.Find("MAX_Android"), settings.MAX_Android);
  ReadIds(root.Find("MAX_iOS"), settings.MAX_iOS);
  ReadIds(root.Find("ADMOB_Android"), settings.ADMOB_Android);
  ReadIds(root.Find("ADMOB_iOS"), settings.ADMOB_iOS);
  return settings;
}

// The reference points into this object, so hold the pointer from Instance() while using it.
const AdUnitId& AdsSettings::AdmobIds() const { return IsApple() ? ADMOB_iOS : ADMOB_Android; }
const AdUnitIdBase& AdsSettings::MaxIds() const { return IsApple() ? MAX_iOS : MAX_Android; }
const std::string& AdsSettings::IronAppKey() const {
  return App::Current().facts.platform == Platform::IPhone ? ironIOSAppKey : ironAndroidAppKey;
}

bool AdsSettings::IsListed(AdMediation network) const { return std::ranges::count(adsNetWork, network) > 0; }

// Not const, because the derived value is stored. IRON wins over MAX wherever they stand: {MAX,
// ADMOB, IRON} gives IRON with ADMOB. Once a value other than NONE is stored, direct edits of
// adsNetWork no longer change the answer.
AdMediation AdsSettings::flagsNetWork() {
  using enum AdMediation;
  if (_flagsNetWork == NONE && IsListed(ADMOB)) {
    _flagsNetWork = WithAdmob(IsListed(IRON) ? IRON : IsListed(MAX) ? MAX : NONE);
  }
  return _flagsNetWork;
}

void AdsSettings::SetFlagsNetWork(AdMediation flags) {
  using enum AdMediation;
  if (flags == _flagsNetWork) return;
  _flagsNetWork = flags;
  // Asks the getter, since a stored NONE may be replaced by flags derived from the present list.
  const AdMediation chosen = flagsNetWork();
  if (chosen == NONE) return;

  if (chosen == IRON || chosen == MAX || chosen == ADMOB) {
    adsNetWork = {chosen};
  } else if (chosen == WithAdmob(IRON) || chosen == WithAdmob(MAX)) {
    // ADMOB goes second, because the front of the list is the default network.
    adsNetWork = {chosen == WithAdmob(IRON) ? IRON : MAX, ADMOB};
  } else {
    // Drops the unsupported value. The list is still untouched here, so the nested call can derive
    // the flags from it again.
    SetFlagsNetWork(NONE);
    Log::Error("NOT SUPPORT");
    return;
  }
  if (IsListed(IRON)) showIRON = true;
  // Every path to this line has just written one or two entries, so front() is valid and a second
  // entry can only be ADMOB.
  Log::Info("Use Mediation: " + EnumName(adsNetWork.front()) + (adsNetWork.size() > 1 ? " + ADMOB" : ""));
}

}  // namespace sky

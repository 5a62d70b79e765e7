#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdTypes.h"
#include "platform/core/RunLocal.h"

namespace sky {

class JsonEntry;

/// The AdMob ids of one platform. Each list is a rotation: a failed load moves on to the next id.
struct AdUnitId {
  using Ids = std::vector<std::string>;

  std::string appId;
  Ids bannerIds, interIds, rewardIds, mrecIds, appOpenIds, interOpenIds, mrecOpenIds, rewardInterIds, mrecInterIds;

  std::optional<std::string> bannerId() const { return First(bannerIds); }
  std::optional<std::string> interId() const { return First(interIds); }
  std::optional<std::string> rewardId() const { return First(rewardIds); }
  std::optional<std::string> mrecId() const { return First(mrecIds); }
  std::optional<std::string> appOpenId() const { return First(appOpenIds); }
  std::optional<std::string> interOpenId() const { return First(interOpenIds); }
  std::optional<std::string> mrecOpenId() const { return First(mrecOpenIds); }
  std::optional<std::string> rewardInterId() const { return First(rewardInterIds); }
  std::optional<std::string> mrecInterId() const { return First(mrecInterIds); }

 private:
  static std::optional<std::string> First(const Ids& ids) {
    return ids.empty() ? std::nullopt : std::optional(ids.front());
  }
};

/// The MAX ids of one platform.
struct AdUnitIdBase {
  std::string bannerUnitId, interUnitId, rewaredUnitId, appOpenUnitId, mrecUnitId;
};

/// The ad layer's one settings asset.
class AdsSettings {
 public:
  static constexpr const char* ASSET_NAME = "AdsSettingsAsset";
  /// Under assets/.
  static constexpr const char* ASSET_FILE = "ad_settings.json";

  /// Null when the asset is missing or cannot be read.
  static std::shared_ptr<AdsSettings> Instance();
  /// A field that is left out keeps its default. Throws at the first mistake, naming its entry.
  static AdsSettings FromJson(const JsonEntry& root);

  /// In order of priority; the first is the default network.
  std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
  std::string AppsFlyerDevKey;  ///< a secret: never log it
  std::string AppleAppId;
  std::string urlPrivacyPolicyANDROID;
  std::string urlPrivacyPolicyIOS;
  AdMediation useBanner = AdMediation::IRON;  ///< NONE also switches the banner areas off
  BannerPos bannerPosition = BannerPos::BottomCenter;
  bool fixBannerSmallSize = false;
  int customSafeBannerArea = 50;  ///< the banner's height in UI units
  AdMediation useMRec = AdMediation::ADMOB;
  int autoReLoadMax = 3;
  float ratioInterPerReward = 5;  ///< 0 or less: interstitial requests never become rewarded ones
  bool showIRON = false;
  std::string ironAndroidAppKey;
  std::string ironIOSAppKey;
  bool showMAX = false;
  std::string maxSdkKey;
  AdUnitIdBase MAX_Android;
  AdUnitIdBase MAX_iOS;
  bool showADMOB = false;
  bool useAdmobTestAdUnitId = false;
  AdUnitId ADMOB_Android;
  AdUnitId ADMOB_iOS;

  // For the platform that the app runs on.
  const AdUnitId& AdmobIds() const;
  const AdUnitIdBase& MaxIds() const;
  const std::string& IronAppKey() const;

  bool IsListed(AdMediation network) const;

  /// `adsNetWork` as flags, for a settings editor. Setting it rewrites the list.
  AdMediation flagsNetWork();
  void SetFlagsNetWork(AdMediation flags);

 private:
  static inline RunLocal<std::shared_ptr<AdsSettings>> instance;

  AdMediation _flagsNetWork = AdMediation::NONE;
};

}  // namespace sky

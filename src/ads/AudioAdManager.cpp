/*
 * Runs audio ads in four kinds, icon and banner, each with and without a reward, on top of the
 * AudioAds service. Awake() settles the ids, Start() subscribes to the service's events, DoInit()
 * starts the service, and its finished event makes CreatePlacements() build one placement per
 * kind. Each show call starts DoInit() as a routine and goes on only if its placement exists.
 * Show, remove and recolour calls go through the placements, while the ready and playing queries
 * ask the service by id.
 */
#include "ads/AudioAdManager.h"

#include "ads/AudioAdPlacements.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

const OdeoAdUnitId SAMPLE_IDS{"00000000-0000-4000-8000-000000000000", "340339090", "300632690", "376373450",
                              "353360647"};

// Answers null for an empty id, and that null is what PrepareShow(), Remove() and Recolor() test
// for. Otherwise the placement is handed over with Create() already called.
template <class Placement>
std::unique_ptr<Placement> CreatePlacement(const std::string& id) {
  if (id.empty()) {
    LogAudioAd("Ad ID:" + id + " is not available.", LogLevel::Error);
    return nullptr;
  }
  auto placement = std::make_unique<Placement>(id);
  placement->Create();
  return placement;
}

/// Every show first makes sure that the service is starting. Answers whether the placement exists.
template <class Placement>
bool PrepareShow(AudioAdManager& manager, const std::unique_ptr<Placement>& placement) {
  // Started, not awaited: a show requested before the placements exist is dropped, not queued, and
  // the caller has to ask again. Once the service is initialized the routine ends at its first
  // check.
  manager.StartRoutine(manager.DoInit());
  return placement != nullptr;
}

template <class Placement>
bool PrepareShow(AudioAdManager& manager, const std::unique_ptr<Placement>& placement, Action onReward) {
  // Without a placement the callback is discarded and never called. Otherwise it is set before the
  // caller shows the ad, so it is in place when a reward is claimed.
  if (!PrepareShow(manager, placement)) return false;
  placement->SetActionOnRewardClaimed(std::move(onReward));
  return true;
}

// Takes a plain base pointer, so one helper serves all four placement types and ownership stays
// with the manager. Null is allowed and does nothing.
void Remove(PlacementBase* placement) {
  if (placement) placement->Remove();
}

void Recolor(PlacementBase* placement, Color progressBar, Color background, Color animation) {
  if (placement) placement->ChangeAdVisual(progressBar, background, animation);
}

}  // namespace

// Constructor and destructor are defined here, where AudioAdPlacements.h is included, because
// destroying a unique_ptr needs the complete placement type.
AudioAdManager::AudioAdManager() = default;
AudioAdManager::~AudioAdManager() = default;

void AudioAdManager::Awake() {
  LazySingleton::Awake();
  // The choice is made once: changing isTest or androidIds afterwards does not reach unitIds,
  // which the start-up, the placements and the queries all read.
  unitIds = isTest ? SAMPLE_IDS : androidIds;
}

void AudioAdManager::Start() {
  // The placements are built in answer to this event, so the subscription has to be in place
  // before DoInit() starts the service.
  AudioAds::Get().onInitializationFinished.Subscribe(this, &AudioAdManager::CreatePlacements);
  AudioAds::Get().onInitializationFailed.Subscribe(
      this, [](const std::string& error) { LogAudioAd("Initialization failed: " + error); });
}

// Passes on both pausing and resuming, whether or not DoInit() has run.
void AudioAdManager::OnApplicationPause(bool isPaused) { AudioAds::Get().OnApplicationPause(isPaused); }

// Ends at once when the service is already up, so it can be started before every show. Otherwise
// it checks again each frame, and code that awaits it resumes only after IsInitialized() turns
// true.
Routine AudioAdManager::DoInit() {
  AudioAds& service = AudioAds::Get();
  if (service.IsInitialized()) co_return;
  // Needs the ids that Awake() chose, so the routine must not run before Awake().
  service.Initialize(unitIds.APP_KEY);
  service.SetLogLevel(logLevel);
  service.ForceRegulationType(service.RegulationType());
  service.SetDoNotSellPrivacyString("privacyString");
  service.SetChildDirected(false);
  while (!service.IsInitialized()) co_await NextFrame();
}

void AudioAdManager::CreatePlacements() {
  LogAudioAd("Initialization successfully");
  // The four are independent: an empty id leaves only its own kind null, and the others still
  // work. Running this again replaces the placements, and the old ones are destroyed with their
  // reward callbacks and colours.
  _iconPlacement = CreatePlacement<IconPlacement>(unitIds.ICON_PLACEMENT_ID);
  _iconRewardPlacement = CreatePlacement<IconRewardPlacement>(unitIds.ICON_REWARDED_PLACEMENT_ID);
  _bannerPlacement = CreatePlacement<BannerPlacement>(unitIds.BANNER_PLACEMENT_ID);
  _bannerRewardPlacement = CreatePlacement<BannerRewardPlacement>(unitIds.BANNER_REWARDED_PLACEMENT_ID);
}

void AudioAdManager::SetStatus(const std::string& placementType, const std::string& placementID, OdeeoAdEvent adEvent) {
  // The event name joins both parts, so a placementType of "banner" gives "banner_" followed by
  // the enumerator's name. The id travels only as a parameter.
  FirebaseManager::LogEvent(placementType + "_" + EnumName(adEvent),
                            {{"placementType", placementType}, {"placementID", placementID}});
}

void AudioAdManager::ShowIconAd(AudioIconAnchor& iconAnchor) {
  if (PrepareShow(*this, _iconPlacement)) _iconPlacement->ShowIconAd(iconAnchor);
}

void AudioAdManager::ShowIconAd(AudioAdPosition position, int iconSize, int xOffset, int yOffset) {
  if (PrepareShow(*this, _iconPlacement)) _iconPlacement->ShowIconAd(position, iconSize, xOffset, yOffset);
}

void AudioAdManager::ShowIconAd(AudioAdPosition position, GameObject& canvas, GameObject& rect,
                                AudioIconSizing sizingMethod) {
  if (PrepareShow(*this, _iconPlacement)) _iconPlacement->ShowIconAd(position, canvas, rect, sizingMethod);
}

void AudioAdManager::ShowIconRewardAd(Action OnReward, AudioIconAnchor& iconAnchor) {
  // The condition does the preparation, including handing over the callback, so the show call runs
  // only on an existing placement.
  if (PrepareShow(*this, _iconRewardPlacement, std::move(OnReward))) _iconRewardPlacement->ShowIconAd(iconAnchor);
}

void AudioAdManager::ShowIconRewardAd(Action OnReward, AudioAdPosition position, int iconSize, int xOffset,
                                      int yOffset) {
  if (!PrepareShow(*this, _iconRewardPlacement, std::move(OnReward))) return;
  _iconRewardPlacement->ShowIconAd(position, iconSize, xOffset, yOffset);
}

void AudioAdManager::ShowIconRewardAd(Action OnReward, AudioAdPosition position, GameObject& canvas, GameObject& rect,
                                      AudioIconSizing sizingMethod) {
  if (!PrepareShow(*this, _iconRewardPlacement, std::move(OnReward))) return;
  _iconRewardPlacement->ShowIconAd(position, canvas, rect, sizingMethod);
}

void AudioAdManager::ShowBannerAd(AudioAdPosition position) {
  if (PrepareShow(*this, _bannerPlacement)) _bannerPlacement->ShowBannerAd(position);
}

void AudioAdManager::ShowBannerRewardAd(Action OnReward, AudioAdPosition position) {
  if (PrepareShow(*this, _bannerRewardPlacement, std::move(OnReward))) _bannerRewardPlacement->ShowBannerAd(position);
}

// Removing does not start the service, and before the placements exist it does nothing.
void AudioAdManager::RemoveIconAd() { Remove(_iconPlacement.get()); }
void AudioAdManager::RemoveIconRewardAd() { Remove(_iconRewardPlacement.get()); }
void AudioAdManager::RemoveBannerAd() { Remove(_bannerPlacement.get()); }
void AudioAdManager::RemoveBannerRewardAd() { Remove(_bannerRewardPlacement.get()); }

// The queries use the id and not the placement, so they can be called while the placement is still
// null. They do not run DoInit(), so waiting for readiness needs a DoInit() or a show call first.
bool AudioAdManager::IsIconAdReady() const { return AudioAds::Get().IsAdAvailable(unitIds.ICON_PLACEMENT_ID); }
bool AudioAdManager::IsIconRewardReady() const {
  return AudioAds::Get().IsAdAvailable(unitIds.ICON_REWARDED_PLACEMENT_ID);
}
bool AudioAdManager::IsBannerReady() const { return AudioAds::Get().IsAdAvailable(unitIds.BANNER_PLACEMENT_ID); }
bool AudioAdManager::IsBannerRewardReady() const {
  return AudioAds::Get().IsAdAvailable(unitIds.BANNER_REWARDED_PLACEMENT_ID);
}

bool AudioAdManager::IsIconAdPlaying() const { return AudioAds::Get().IsAdPlaying(unitIds.ICON_PLACEMENT_ID); }
bool AudioAdManager::IsIconRewardPlaying() const {
  return AudioAds::Get().IsAdPlaying(unitIds.ICON_REWARDED_PLACEMENT_ID);
}
bool AudioAdManager::IsBannerPlaying() const { return AudioAds::Get().IsAdPlaying(unitIds.BANNER_PLACEMENT_ID); }
bool AudioAdManager::IsBannerRewardPlaying() const {
  return AudioAds::Get().IsAdPlaying(unitIds.BANNER_REWARDED_PLACEMENT_ID);
}

// Colours go straight to the existing placement and are not kept here: set before
// CreatePlacements() has run, they are lost and must be set again.
void AudioAdManager::ChangeIconAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation) {
  Recolor(_iconPlacement.get(), progressBarColor, audioOnlyBackground, audioOnlyAnimation);
}

void AudioAdManager::ChangeIconRewardAdVisual(Color progressBarColor, Color audioOnlyBackground,
                                              Color audioOnlyAnimation) {
  Recolor(_iconRewardPlacement.get(), progressBarColor, audioOnlyBackground, audioOnlyAnimation);
}

void AudioAdManager::ChangeBannerAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation) {
  Recolor(_bannerPlacement.get(), progressBarColor, audioOnlyBackground, audioOnlyAnimation);
}

void AudioAdManager::ChangeBannerRewardAdVisual(Color progressBarColor, Color audioOnlyBackground,
                                                Color audioOnlyAnimation) {
  Recolor(_bannerRewardPlacement.get(), progressBarColor, audioOnlyBackground, audioOnlyAnimation);
}

}  // namespace sky

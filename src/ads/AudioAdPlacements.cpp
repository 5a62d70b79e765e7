/*
 * Turns the audio-ad service's callbacks into one status per placement and passes status changes
 * on to `AudioAdManager::SetStatus`. `Create` makes the ad unit and then subscribes, an
 * availability callback moves the status to LoadAvailable, and the show methods go on only from
 * there. They set the position or anchor before `Show`, since that call starts the ad. A rewarded
 * placement has a second listener, `PlacementReward`, on the same callbacks; it keeps the reward
 * action and writes its popup statuses into the placement it belongs to.
 */
#include "ads/AudioAdPlacements.h"

#include "startup/FirebaseManager.h"

namespace sky {
namespace {

// Falls back only when all four channels are exactly 0. Opaque black (0, 0, 0, 1) is therefore
// kept as a real colour.
Color OrDefault(Color color, Color fallback) {
  return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0 ? fallback : color;
}

// Unsubscribes one owner from each event in argument order. The owner is the key, so a placement
// and its `PlacementReward` can leave the same callbacks separately.
template <class... Events>
void UnsubscribeFrom(const Object* owner, Events&... events) {
  (events.Unsubscribe(owner), ...);
}

}  // namespace

void LogAudioAd(const std::string& message, LogLevel level) { Log::Write(level, "AudioAdManager------: " + message); }

void PlacementBase::LogLine(const std::string& message) const {
  LogAudioAd(placementType + "_" + placementID + message);
}

// Stores the new value before reporting it and drops repeats: two pauses in a row give one Pause
// report.
void PlacementBase::SetStatus(OdeeoAdEvent value) {
  if (std::exchange(status, value) != value) AudioAdManager::SetStatus(placementType, placementID, value);
}

// Must run before `InitPlacement`, whose status report and log lines carry the type set here.
void PlacementBase::CreateAdUnit(AudioAdType type) {
  AudioAds::Get().CreateAdUnit(type, placementID);
  placementType = EnumName(type);
}

// A placement that is loading or showing is left alone, so a repeated call in those states doesn't
// subscribe twice. The status becomes LoadRequest before subscribing; the other way round, an
// availability callback arriving at once would be overwritten.
void PlacementBase::InitPlacement() {
  if (status == OdeeoAdEvent::ShowSuccess) return LogLine(" is showing --> return");
  if (status == OdeeoAdEvent::LoadRequest) return LogLine(" is loading --> return");
  isCreated = true;
  SetStatus(OdeeoAdEvent::LoadRequest);
  SubscribeEvents();
}

void PlacementBase::SubscribeEvents() {
  // Null means there are no callbacks for this id, and then nothing is subscribed.
  AudioAdCallbacks* on = AudioAds::Get().Callbacks(placementID);
  if (!on) return;
  on->onAvailabilityChanged.Subscribe(this, &PlacementBase::OnAvailabilityChanged);
  on->onShow.Subscribe(this, &PlacementBase::OnShow);
  on->onShowFailed.Subscribe(this, &PlacementBase::OnShowFailed);
  on->onClose.Subscribe(this, &PlacementBase::OnClose);
  on->onClick.Subscribe(this, &PlacementBase::OnClick);
  on->onPause.Subscribe(this, &PlacementBase::OnPause);
  on->onResume.Subscribe(this, &PlacementBase::OnResume);
  on->onMute.Subscribe(this, &PlacementBase::OnMute);
  on->onImpression.Subscribe(this, &PlacementBase::OnImpression);
}

void PlacementBase::UnSubscribeEvents() {
  AudioAdCallbacks* on = AudioAds::Get().Callbacks(placementID);
  if (!on) return;
  UnsubscribeFrom(this, on->onAvailabilityChanged, on->onShow, on->onShowFailed, on->onClose, on->onClick, on->onPause,
                  on->onResume, on->onMute, on->onImpression);
}

// Has a side effect: the first call on a placement that was not created creates it and still
// answers false, so the caller has to ask again later. Afterwards the service must have an ad, the
// status must be LoadAvailable and nothing may be playing. After a failed show the status stays
// ShowFail, and the answer false, until an availability or close callback restores it.
bool PlacementBase::IsReady() {
  if (!isCreated) {
    LogLine(" is not created yet. Creating Ad Unit --> return");
    Create();
    return false;
  }
  const AudioAds& service = AudioAds::Get();
  const bool isReady =
      service.IsAdAvailable(placementID) && status == OdeeoAdEvent::LoadAvailable && !service.IsAdPlaying(placementID);
  if (!isReady) LogLine(" is not ready yet --> return");
  return isReady;
}

void PlacementBase::Show() { AudioAds::Get().ShowAd(placementID); }

// Does nothing unless the ad is playing, so a loaded ad that is waiting is kept.
void PlacementBase::Remove() {
  if (AudioAds::Get().IsAdPlaying(placementID)) AudioAds::Get().RemoveAd(placementID);
}

// Each colour falls back separately, so a caller can change one and leave the others transparent
// black.
void PlacementBase::ChangeAdVisual(Color progressBarColor, Color audioOnlyBackground, Color audioOnlyAnimation) {
  AudioAds::Get().SetColors(placementID, OrDefault(progressBarColor, defaultprogressBarColor),
                            OrDefault(audioOnlyBackground, defaultAudioOnlyBackground),
                            OrDefault(audioOnlyAnimation, defaultAudioOnlyAnimation));
}

// Losing availability is logged but leaves the status as it was. `IsReady` covers that case by
// asking the service as well.
void PlacementBase::OnAvailabilityChanged(bool availability, const AudioAdData&) {
  LogLine(" availability: " + BoolText(availability));
  if (availability) SetStatus(OdeeoAdEvent::LoadAvailable);
}

void PlacementBase::OnShow() {
  LogLine(" show success");
  SetStatus(OdeeoAdEvent::ShowSuccess);
}

void PlacementBase::OnShowFailed(const std::string&, AudioAdShowError reason, const std::string& description) {
  LogLine(" show failed, reason: " + EnumName(reason) + ", description: " + description);
  SetStatus(OdeeoAdEvent::ShowFail);
}

// Reports how the ad ended first, then returns to LoadAvailable so that the next show can pass
// `IsReady`. A user close gives Close, then LoadAvailable; a reason other than the two tested
// gives just LoadAvailable.
void PlacementBase::OnClose(AudioAdCloseReason reason) {
  LogLine(" close, reason: " + EnumName(reason));
  if (reason == AudioAdCloseReason::UserClose) SetStatus(OdeeoAdEvent::Close);
  if (reason == AudioAdCloseReason::AdCompleted) SetStatus(OdeeoAdEvent::ShowComplete);
  SetStatus(OdeeoAdEvent::LoadAvailable);
}

void PlacementBase::OnClick() {
  LogLine(" click");
  SetStatus(OdeeoAdEvent::Click);
}

void PlacementBase::OnPause(AudioAdPauseReason reason) {
  LogLine(" pause, reason: " + EnumName(reason));
  SetStatus(OdeeoAdEvent::Pause);
}

void PlacementBase::OnResume(AudioAdPauseReason reason) {
  LogLine(" resume, reason: " + EnumName(reason));
  SetStatus(OdeeoAdEvent::Resume);
}

// Muting and unmuting set the same status; the flag itself goes only to the log.
void PlacementBase::OnMute(bool isMuted) {
  LogLine(" mute, isMuted: " + BoolText(isMuted));
  SetStatus(OdeeoAdEvent::Mute);
}

// Sends the same impression data to the log and to Firebase, and leaves the status untouched.
void PlacementBase::OnImpression(const AudioAdData& data) {
  LogAudioAd(fmt::format(
      "{}:{} impression: \n SessionID: {}\n PlacementType: {}\n PlacementID: {}\n Country: {}\n PayableAmount: {}\n "
      "TransactionID: {}\n CustomTag: {}",
      placementType, placementID, data.sessionID, EnumName(data.placementType), data.placementID, data.country,
      NumberText(data.payableAmount), data.transactionID, data.customTag));
  FirebaseManager::LogEvent("Odeeo_Impression", {{"sessionID", data.sessionID},
                                                 {"placementType", data.placementType},
                                                 {"placementID", data.placementID},
                                                 {"country", data.country},
                                                 {"payableAmount", data.payableAmount},
                                                 {"transactionID", data.transactionID},
                                                 {"customTag", data.customTag}});
}

// `onShow` gets a second subscriber here: the placement's own handler sets the status, this one
// tracks the offer. They are separate owners, so neither replaces the other.
void PlacementReward::SubscribeEvents() {
  AudioAdCallbacks* on = AudioAds::Get().Callbacks(placementID);
  if (!on) return;
  on->onShow.Subscribe(this, &PlacementReward::OnShow);
  on->onReward.Subscribe(this, &PlacementReward::OnReward);
  on->onRewardedPopupAppear.Subscribe(this, &PlacementReward::OnRewardedPopupAppear);
  on->onRewardedPopupClosed.Subscribe(this, &PlacementReward::OnRewardedPopupClosed);
}

void PlacementReward::UnSubscribeEvents() {
  AudioAdCallbacks* on = AudioAds::Get().Callbacks(placementID);
  if (on) UnsubscribeFrom(this, on->onShow, on->onReward, on->onRewardedPopupAppear, on->onRewardedPopupClosed);
}

void PlacementReward::OnShow() { AudioAds::Get().TrackRewardedOffer(placementID); }

// Empties the stored action before running it. A second reward callback without a new action then
// grants nothing, and an action set from inside the running one is not wiped. The amount is
// ignored.
void PlacementReward::OnReward(float) {
  placementBase.LogLine(" reward claimed");
  CallIfSet(std::exchange(OnRewardClaimed, {}));
}

void PlacementReward::OnRewardedPopupAppear() {
  placementBase.LogLine(" reward appear");
  placementBase.SetStatus(OdeeoAdEvent::PopupAppear);
}

// Only a cancel by the user counts as a skip; other reasons are logged and leave the status alone.
void PlacementReward::OnRewardedPopupClosed(AudioAdCloseReason reason) {
  placementBase.LogLine(" reward closed, reason: " + EnumName(reason));
  if (reason == AudioAdCloseReason::UserCancel) placementBase.SetStatus(OdeeoAdEvent::PopupSkip);
}

// The unit has to exist before `InitPlacement` asks the service for its callbacks. The rewarded
// variant overrides this to use its own ad type and to subscribe the reward in between.
void IconPlacement::Create() {
  CreateAdUnit(AudioAdType::AudioIconAd);
  InitPlacement();
}

// The three overloads differ only in how the icon is placed. When the ad is not ready they return
// before touching its placement.
void IconPlacement::ShowIconAd(AudioIconAnchor& iconAnchor) {
  if (!IsReady()) return;
  AudioAds::Get().LinkIconToAnchor(placementID, iconAnchor);
  Show();
}

void IconPlacement::ShowIconAd(AudioAdPosition position, int iconSize, int xOffset, int yOffset) {
  if (!IsReady()) return;
  AudioAds::Get().SetIconPosition(placementID, position, xOffset, yOffset);
  AudioAds::Get().SetIconSize(placementID, iconSize);
  Show();
}

void IconPlacement::ShowIconAd(AudioAdPosition position, GameObject& canvas, GameObject& rect,
                               AudioIconSizing sizingMethod) {
  if (!IsReady()) return;
  AudioAds::Get().LinkIconToRect(placementID, position, canvas, rect, sizingMethod);
  Show();
}

void BannerPlacement::Create() {
  CreateAdUnit(AudioAdType::AudioBannerAd);
  InitPlacement();
}

void BannerPlacement::ShowBannerAd(AudioAdPosition position) {
  if (!IsReady()) return;
  AudioAds::Get().SetBannerPosition(placementID, position);
  Show();
}

}  // namespace sky

/*
 * Simulates audio ads from loading to closing. CreateAdUnit adds a placement and queues DOLoad,
 * which waits for consent and marks the placement loaded; ShowAd claims the single `playing` slot
 * and queues DOPlay, which builds the view and runs the clock. Every ending goes through Stop,
 * which frees the slot, reports the result and queues the next load. Coroutines and queued
 * callbacks hold plain pointers to placements, so a placement must never be erased from the map
 * while they can run.
 */
#include "platform/services/LocalAudioAds.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Scenes.h"
#include "platform/services/Consent.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace sky {
namespace {

// The wait after a failed load; the first load and the one after a show start without it.
constexpr float RETRY_SECONDS = 30;
// Limits for flexible icon sizing only. SetIconSize and the other sizing modes are not clamped.
constexpr float SMALLEST_ICON = 110, LARGEST_ICON = 190;
constexpr float BANNER_MARGIN = 30;
constexpr int OVERLAY_SORT_ORDER = 40;
constexpr double PAY_PER_AD = 0.004;

bool IsRewarded(AudioAdType type) {
  return type == AudioAdType::RewardedAudioIconAd || type == AudioAdType::RewardedAudioBannerAd;
}

bool IsIcon(AudioAdType type) { return type == AudioAdType::AudioIconAd || type == AudioAdType::RewardedAudioIconAd; }

/// The positions run in three rows of three, from the upper left.
Vec2 AnchorOf(AudioAdPosition position) {
  // The column is the remainder and the row is flipped because anchors count upwards. Index 5
  // gives column 2 and row 2 - 1 = 1, so the anchor is (1, 0.5), the middle of the right side.
  const int index = static_cast<int>(position);
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

void BuildOverlay(GameObject& object) {
  object.Add<Canvas>().sortOrder = OVERLAY_SORT_ORDER;
  object.Add<CanvasScaler>();
}

}  // namespace

AudioAds& AudioAds::Get() { return StandIn<LocalAudioAds>(); }

void LocalAudioAds::Initialize(const std::string& appKey) {
  start.Reply([this, hasKey = !appKey.empty()](bool succeeded) {
    // A repeated call after success raises no event at all. An empty key is reported before a
    // failed connection.
    if (isInitialized) return;
    if (!hasKey) return onInitializationFailed.Raise("The app key is empty");
    if (!succeeded) return onInitializationFailed.Raise("The audio-ad service cannot be reached");
    isInitialized = true;
    onInitializationFinished.Raise();
  });
}

// Only raises the events; the clock in DOPlay is not touched here.
void LocalAudioAds::OnApplicationPause(bool isPaused) {
  if (!playing) return;
  if (isPaused) {
    playing->on.onPause.Raise(AudioAdPauseReason::ApplicationInBackground);
  } else {
    playing->on.onResume.Raise(AudioAdPauseReason::ApplicationInForeground);
  }
}

// The pointer stays valid while other placements are added, since std::map does not move its
// elements.
LocalAudioAds::Placement* LocalAudioAds::Find(const std::string& id) {
  const auto found = placements.find(id);
  return found == placements.end() ? nullptr : &found->second;
}

void LocalAudioAds::CreateAdUnit(AudioAdType type, const std::string& id) {
  // A second call with the same id keeps the first type and does not start another load loop.
  if (Find(id)) return;
  Placement& placement = placements[id];
  placement.data = {"local", type, id, "zz", PAY_PER_AD, "", ""};
  Dispatcher::Enqueue(DOLoad(&placement, 0));
}

// Makes one request per run. A failure queues a new run 30 seconds later, so a placement keeps
// trying until it loads; consent is polled once a second before the request is counted.
Routine LocalAudioAds::DOLoad(Placement* placement, float delay) {
  co_await UnscaledSeconds(delay);
  while (!Consent::Get().CanRequestAds()) co_await UnscaledSeconds(1);
  ++adRequests;
  load.Reply([this, placement](bool succeeded) {
    placement->isLoaded = succeeded;
    placement->on.onAvailabilityChanged.Raise(succeeded, placement->data);
    if (!succeeded) Dispatcher::Enqueue(DOLoad(placement, RETRY_SECONDS));
  });
}

AudioAdCallbacks* LocalAudioAds::Callbacks(const std::string& id) {
  Placement* placement = Find(id);
  return placement ? &placement->on : nullptr;
}

bool LocalAudioAds::IsAdAvailable(const std::string& id) const {
  const auto found = placements.find(id);
  // Consent is asked again here, so a loaded ad becomes unavailable as soon as consent is
  // withdrawn.
  return found != placements.end() && found->second.isLoaded && Consent::Get().CanRequestAds();
}

void LocalAudioAds::ShowAd(const std::string& id) {
  Placement* placement = Find(id);
  if (!placement) return;
  if (playing || !IsAdAvailable(id)) {
    const auto reason = playing ? AudioAdShowError::AnotherAdPlaying : AudioAdShowError::AdNotReady;
    // The failure is raised from the dispatcher, after ShowAd has returned, so a caller's handler
    // does not run inside its own call.
    return Dispatcher::Enqueue([placement, id, reason] {
      placement->on.onShowFailed.Raise(id, reason, "The ad cannot be played now");
      placement->on.onAvailabilityChanged.Raise(placement->isLoaded, placement->data);
    });
  }
  // The slot is taken at once, before the first frame of DOPlay, so a second ShowAd in the same
  // frame gets AnotherAdPlaying.
  playing = placement;
  placement->isLoaded = false;
  placement->data.transactionID = std::to_string(++shows);
  Dispatcher::Enqueue(DOPlay(placement, shows));
}

Routine LocalAudioAds::DOPlay(Placement* placement, int show) {
  // The show number tells this run from a later one. If show 1 is removed and show 2 starts during
  // a frame's wait, `playing` is set again but `shows` is 2, so the first run ends without
  // touching the second.
  const auto isPlaying = [this, show] { return playing && shows == show; };
  co_await NextFrame();
  if (!isPlaying()) co_return;

  const bool isRewarded = IsRewarded(placement->data.placementType);
  const std::optional<Ref<GameObject>> parent = placement->spot.parent;
  // No parent means the screen overlay, a live parent holds the view, and a parent that has been
  // destroyed gets no view. In the last case the loop below stops the ad after its first frame.
  if (!parent || *parent) BuildView(*placement);
  placement->on.onShow.Raise();
  placement->on.onImpression.Raise(placement->data);
  if (isRewarded) placement->on.onRewardedPopupAppear.Raise();

  // The bar fills from 0 to 1 over AD_SECONDS: after 1 of 4 seconds it stands at 0.25. The view is
  // tested each frame because the ad also plays without one.
  for (float played = 0; played < AD_SECONDS; played += Time::UnscaledDelta()) {
    if (view) view->progressBar->SetFillAmount(played / AD_SECONDS);
    co_await NextFrame();
    if (isPlaying() && parent && !*parent) Stop(AudioAdCloseReason::AdRemovedByDev);
    if (!isPlaying()) co_return;
  }
  Stop(AudioAdCloseReason::AdCompleted);
}

void LocalAudioAds::BuildView(Placement& placement) {
  const bool isIcon = IsIcon(placement.data.placementType);
  const auto source = Assets<Template>::Load(isIcon ? ICON_TEMPLATE : BANNER_TEMPLATE);
  if (!source) return;
  const Spot& spot = placement.spot;
  // The overlay is built on first need and then shared by all placements without a parent.
  if (!spot.parent && !overlay) {
    overlay = Instantiate({"AudioAds", BuildOverlay});
    Scenes::KeepAcrossLoads(*overlay);
  }

  view = Instantiate(*source, spot.parent.value_or(overlay).Get()).Require<AudioAdView>();
  const Vec2 anchor = AnchorOf(spot.position);
  // Offsets are given as distances from the edge, so their sign flips at the right and the top. An
  // offset of (30, 30) at anchor (1, 1) becomes (-30, -30).
  const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
  RectTransform& rect = RectOf(*view);
  rect.Pin(anchor, spot.offset * inwards, rect.Size());
  // Scaling the root keeps the template's proportions: an icon size of 75 gives a scale of 75 /
  // 150 = 0.5.
  if (isIcon) view->GetTransform().SetLocalScale(Vec3(spot.iconSize / ICON_SIZE));

  view->rewardBadge->SetActive(IsRewarded(placement.data.placementType));
  if (placement.colors) {
    view->progressBar->SetColor(placement.colors->progressBar);
    view->background->SetColor(placement.colors->background);
    view->animation->SetColor(placement.colors->animation);
  }
  view->clickButton->onClick.Subscribe([&placement] { placement.on.onClick.Raise(); });
  view->muteToggle->onValueChanged.Subscribe([&placement](bool isMuted) { placement.on.onMute.Raise(isMuted); });
  view->closeButton->onClick.Subscribe([this] { Stop(AudioAdCloseReason::UserClose); });
}

void LocalAudioAds::RemoveAd(const std::string& id) {
  if (IsAdPlaying(id)) Stop(AudioAdCloseReason::AdRemovedByDev);
}

// Clearing the slot first makes a second Stop do nothing, so an ad is closed and reloaded once.
// The callbacks are queued and find the slot already free, which lets a handler show another
// placement.
void LocalAudioAds::Stop(AudioAdCloseReason reason) {
  Placement* placement = std::exchange(playing, nullptr);
  if (!placement) return;
  if (view) Destroy(view->GetObject());
  view = nullptr;
  Dispatcher::Enqueue([placement, reason] {
    if (IsRewarded(placement->data.placementType)) {
      // Only a full play pays, and the reward comes before both closing events. A player's early
      // close reaches the popup event as UserCancel but onClose as UserClose.
      if (reason == AudioAdCloseReason::AdCompleted) placement->on.onReward.Raise(1);
      const bool isSkipped = reason == AudioAdCloseReason::UserClose;
      placement->on.onRewardedPopupClosed.Raise(isSkipped ? AudioAdCloseReason::UserCancel : reason);
    }
    placement->on.onClose.Raise(reason);
  });
  Dispatcher::Enqueue(DOLoad(placement, 0));
}

void LocalAudioAds::LinkIconToAnchor(const std::string& id, AudioIconAnchor& anchor) {
  // The whole spot is replaced, so an earlier position and offset return to their defaults.
  if (Placement* placement = Find(id)) placement->spot = {.parent = anchor.GetObject(), .iconSize = anchor.size};
}

void LocalAudioAds::LinkIconToRect(const std::string& id, AudioAdPosition position, GameObject& /*canvas*/,
                                   GameObject& rect, AudioIconSizing sizing) {
  const Vec2 room = RectOf(rect).Size();
  float size = std::min(room.x, room.y);
  // The icon takes the shorter side of the rect. A rect of 300 by 90 gives 90, which flexible
  // sizing raises to 110.
  if (sizing == AudioIconSizing::Flexible) size = std::clamp(size, SMALLEST_ICON, LARGEST_ICON);
  if (Placement* placement = Find(id)) placement->spot = {.parent = rect, .position = position, .iconSize = size};
}

void LocalAudioAds::SetIconPosition(const std::string& id, AudioAdPosition position, int xOffset, int yOffset) {
  Placement* placement = Find(id);
  // Detaches the icon from any parent but keeps its size, which has its own setter.
  if (placement) placement->spot = {std::nullopt, position, Vec2(xOffset, yOffset), placement->spot.iconSize};
}

void LocalAudioAds::SetIconSize(const std::string& id, int size) {
  if (Placement* placement = Find(id)) placement->spot.iconSize = static_cast<float>(size);
}

void LocalAudioAds::SetBannerPosition(const std::string& id, AudioAdPosition position) {
  // Gives a margin only on axes where the banner touches an edge. Anchor (0.5, 1) maps to (0, 1),
  // so the margin is (0, 30); BuildView then turns it inwards.
  const Vec2 margin = glm::abs(AnchorOf(position) * 2.0f - 1.0f) * BANNER_MARGIN;
  if (Placement* placement = Find(id)) placement->spot = {std::nullopt, position, margin};
}

void LocalAudioAds::SetColors(const std::string& id, Color progressBar, Color background, Color animation) {
  // The colours are applied when a view is built, so an ad already on screen keeps its old ones.
  if (Placement* placement = Find(id)) placement->colors = Colors{progressBar, background, animation};
}

}  // namespace sky

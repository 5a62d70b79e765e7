#pragma once

#include <utility>
#include <vector>

#include "ads/AdTypes.h"
#include "platform/services/LocalMobileAds.h"

namespace sky {

class Harness;

inline LocalMobileAds& AdService() { return StandIn<LocalMobileAds>(); }

/// Adds the consent service and the ad manager, with the shipped settings, to an app that has neither.
/// Nothing is started yet, so the settings and the stand-in's answers can still be changed.
void AddAdLayer(bool hasConsent = true);

/// The same with consent, run until an interstitial and a rewarded ad are ready. That takes about a second.
void StartAdLayer(Harness& harness);

/// Runs until the ad that was just asked for has ended and the game runs again.
void WatchAd(Harness& harness);
/// The same, but closes the ad as soon as it is on the screen.
void SkipAd(Harness& harness);

/// Keeps what a result callback hears.
struct AdAnswers {
  std::vector<AdEvent> events;
  std::vector<AdType> types;

  AdResult Callback();
  /// The events since the last call.
  std::vector<AdEvent> Take() { return std::exchange(events, {}); }
};

}  // namespace sky

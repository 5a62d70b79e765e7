#include "support/AdSupport.h"

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "content/screens/AdScreens.h"
#include "platform/core/Scenes.h"
#include "platform/services/LocalConsent.h"
#include "playtest/driver/Harness.h"
#include "startup/UMP.h"

namespace sky {

void AddAdLayer(bool hasConsent) {
  RegisterAds();
  LocalConsent::Remember(hasConsent);
  GameObject& consent = GameObject::Create("UMP");
  Scenes::KeepAcrossLoads(consent);
  consent.Add<UMP>();
  AdsManager::CheckInstance();
}

void StartAdLayer(Harness& harness) {
  // A layer added earlier is kept, along with its consent answer.
  if (!AdsManager::instance) AddAdLayer();
  AdsManager::Init(true);
  ASSERT_TRUE(harness.RunUntil([] { return AdsManager::InterIsReady() && AdsManager::RewardIsReady(); }));
  harness.RunFrames(2);
}

void WatchAd(Harness& harness) {
  // Ends at once if no ad is showing yet.
  ASSERT_TRUE(harness.RunUntil([] { return !AdsManager::IsAdShowing(); }));
  harness.RunFrames(5);  // for the queued reports, and for the next ad to load
}

void SkipAd(Harness& harness) {
  ASSERT_TRUE(harness.RunUntil([] { return AdService().OnScreen().has_value(); }));
  AdService().CloseAd();
  WatchAd(harness);
}

AdResult AdAnswers::Callback() {
  // Holds `this`, so the `AdAnswers` must stay in place while the callback can be called.
  return [this](AdEvent event, AdType type) {
    events.push_back(event);
    types.push_back(type);
  };
}

}  // namespace sky

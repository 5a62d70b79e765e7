/*
 * Gives the ad tests a fresh app with an ad layer, working analytics and an empty list of answers.
 * Restart may be called again within a test, for example once per case of a loop; settings then
 * have to be changed after it and before the layer is started.
 */
#pragma once

#include <ostream>

#include "ads/AdmobHelper.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/EnumName.h"
#include "platform/services/LocalAnalytics.h"
#include "shell/GameData.h"
#include "startup/FirebaseManager.h"
#include "support/AdSupport.h"
#include "support/AppTest.h"

namespace sky {

// GoogleTest finds this by its argument type and prints the name of an answer when a check fails.
inline void PrintTo(AdEvent event, std::ostream* out) { *out << EnumName(event); }

/// An ad layer with consent and with analytics ready, not yet started.
class AdsTest : public AppTest {
 protected:
  using enum AdEvent;

  AdsTest() { Restart(); }

  void Restart(bool hasConsent = true) {
    Relaunch();
    log.clear();
    heard = {};
    AddAdLayer(hasConsent);
    Spawn<FirebaseManager>();
    FirebaseManager::AnalyticStatus = FirebaseStatus::Initialized;
    Sent().SetCollectionEnabled(true);
  }

  // The final true forces the interstitial, so the level and the gap between ads do not hold it
  // back.
  void Ask(AdType type) {
    if (type == AdType::Inter) return AdsManager::ShowInterstitial(heard.Callback(), "StartLevel", "", true);
    AdsManager::ShowVideoReward(heard.Callback(), "Revive", "Car");
  }

  static bool IsGameRunning() { return Time::Scale() == 1 && !AudioListener::IsPaused(); }
  static AdsSettings& Settings() { return AdsManager::SettingsAds(); }
  static GameConfig& Config() { return AdsManager::GetGameConfig(); }
  static AdmobHelper& Admob() { return *AdsManager::ADMOB(); }
  static LocalAnalytics& Sent() { return StandIn<LocalAnalytics>(); }

  AdAnswers heard;
};

}  // namespace sky

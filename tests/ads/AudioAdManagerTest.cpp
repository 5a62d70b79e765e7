/*
 * Tests icon, banner and reward placements of the audio ads in the running game, with a local
 * service playing each ad for AD_SECONDS. The fixture builds an anchor for icon ads on a canvas of
 * its own, and Statuses reads back from the analytics events, in order, what the manager reported
 * for a placement.
 */
#include "ads/AudioAdManager.h"

#include "ads/AudioAdPlacements.h"
#include "content/screens/kit/Kit.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAudioAds.h"
#include "support/GameTest.h"

namespace sky {
namespace {

using testing::ElementsAre;

class AudioAd : public GameTest {
 protected:
  AudioAd() {
    ReachMenu();
    Instantiate({"Hud", [this](GameObject& root) {
                   anchor = Group(ScreenCanvas(root, "Canvas", 100), "iconAnchor").Add<AudioIconAnchor>();
                 }});
  }

  /// The statuses reported so far for one kind of placement.
  static std::vector<std::string> Statuses(const std::string& prefix) {
    std::vector<std::string> statuses;
    for (const SentEvent& event : StandIn<LocalAnalytics>().Events()) {
      if (event.name.starts_with(prefix)) statuses.push_back(event.name.substr(prefix.size()));
    }
    return statuses;
  }

  static AudioAdManager& Manager() { return *AudioAdManager::Instance(); }

  Ref<AudioIconAnchor> anchor;
};

TEST_F(AudioAd, ReportsEachChangeOfStatusAndIsReadyAgain) {
  Manager().ShowIconAd(*anchor);
  Until("AudioAdIcon", 1);
  RunFor(LocalAudioAds::AD_SECONDS + 0.5f);
  EXPECT_FALSE(IsShown("AudioAdIcon"));

  Manager().ShowIconAd(AudioAdPosition::TopRight, 120, 40, 40);
  Tap("audioAdMute");
  Tap("audioAdClose");
  RunFor(0.5f);
  // The placement is requested once; after each ad, whether it played out or was closed, it
  // becomes available again without a new request.
  EXPECT_THAT(Statuses("audioiconad_"), ElementsAre("loadrequest", "loadavailable", "showsuccess", "showcomplete",
                                                    "loadavailable", "showsuccess", "mute", "close", "loadavailable"));
  EXPECT_EQ(StandIn<LocalAnalytics>().Count("odeeo_impression"), 2);
}

TEST_F(AudioAd, PaysTheLatestRewardOnceAndOnlyForAnAdThatPlayedOut) {
  std::vector<std::string> paid;
  const auto show = [&](const char* name) {
    // Waits up to a second for the placement to become ready again after the ad before.
    ASSERT_TRUE(RunUntil([] { return Manager().IsIconRewardReady(); }, 1));
    Manager().ShowIconRewardAd([&paid, name] { paid.push_back(name); }, *anchor);
    EXPECT_TRUE(Manager().IsIconRewardPlaying());
  };

  show("closed early");
  Tap("audioAdClose");
  Manager().ShowIconAd(*anchor);
  RunFor(1);
  Manager().RemoveIconAd();
  show("replaced");
  // A second call while the reward ad plays takes over the reward: "replaced" is never paid and
  // "latest" is paid once.
  Manager().ShowIconRewardAd([&] { paid.push_back("latest"); }, *anchor);
  RunFor(LocalAudioAds::AD_SECONDS + 0.5f);

  show("left the scene");
  RunFor(1);
  // Losing its anchor ends the ad early, so this reward is not paid, yet the placement is ready
  // again.
  Destroy(anchor->GetObject());
  RunFor(LocalAudioAds::AD_SECONDS);
  EXPECT_THAT(paid, ElementsAre("latest"));
  EXPECT_TRUE(Manager().IsIconRewardReady());
}

TEST_F(AudioAd, AShowThatMeetsAnotherAdFailsAndCanBeTriedAgain) {
  Manager().ChangeBannerAdVisual(CLEAR, CLEAR, BLACK);
  const auto colors = StandIn<LocalAudioAds>().ColorsOf(Manager().unitIds.BANNER_PLACEMENT_ID);
  // A clear background gives way to the default one, whereas the black animation colour is kept.
  EXPECT_EQ(colors->background, PlacementBase::defaultAudioOnlyBackground);
  EXPECT_EQ(colors->animation, BLACK);

  Manager().ShowIconAd(*anchor);
  // The icon ad is still playing, so this show fails; the banner becomes available again and can
  // be shown once the icon ad has ended.
  Manager().ShowBannerAd(AudioAdPosition::BottomCenter);
  RunFor(LocalAudioAds::AD_SECONDS + 0.5f);
  Manager().ShowBannerAd(AudioAdPosition::BottomCenter);
  Until("AudioAdBanner", 1);
  EXPECT_THAT(Statuses("audiobannerad_"),
              ElementsAre("loadrequest", "loadavailable", "showfail", "loadavailable", "showsuccess"));
}

}  // namespace
}  // namespace sky

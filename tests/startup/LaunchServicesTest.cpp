#include "ads/AdsSettings.h"
#include "content/screens/LaunchPanels.h"
#include "platform/core/Assets.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalConsent.h"
#include "platform/widgets/Button.h"
#include "startup/AppsFlyerHelper.h"
#include "startup/FirebaseManager.h"
#include "startup/InAppUpdate.h"
#include "startup/UMP.h"
#include "support/AppTest.h"

namespace sky {
namespace {

// The body must not run when the routine is made: `Gather` makes one on every call, even where the
// count is expected to stay 0.
Routine DOCount(int* runs) {
  ++*runs;
  co_return;
}

class ConsentGathering : public AppTest {
 protected:
  ConsentGathering() { StartServices(); }

  void StartServices() {
    Relaunch();
    Spawn<UMP>();
    Spawn<FirebaseManager>().StartRoutine(FirebaseManager::DoCheckStatus({}, 1));
    RunFrames(5);
  }

  // The handle is still pending after these frames if the gathering waits for an answer. The
  // follow-up keeps the address of `runs`, so the counter has to outlive the gathering.
  TaskHandle Gather(int& runs, bool reset = false) {
    const TaskHandle gathering = UMP::instance->StartRoutine(UMP::DOGatherConsent(DOCount(&runs), reset));
    RunFrames(10);
    return gathering;
  }

  void Decide(bool accepted) {
    // A failed assertion leaves only `Decide`. The calling test goes on, with no answer given.
    ASSERT_TRUE(Service().IsFormOpen());
    Service().Decide(accepted);
    RunFrames(5);
  }

  static LocalConsent& Service() { return StandIn<LocalConsent>(); }
  static int Sent(std::string_view name) { return StandIn<LocalAnalytics>().Count(name); }

  // Belongs to the fixture and not to the app, so it goes on counting across relaunches.
  int runs = 0;
};

TEST_F(ConsentGathering, RunsTheFollowUpOnceForEachLaunchAfterAYes) {
  int refusedRuns = 0;
  EXPECT_TRUE(Gather(runs).IsPending());
  // The first gathering still waits on its form. This second one ends without running its
  // follow-up, and adds no second line to the log.
  EXPECT_FALSE(Gather(refusedRuns).IsPending());
  EXPECT_EQ(Logged("UMP REQUIRED CHECKING"), 1);
  Decide(true);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(refusedRuns, 0);

  StartServices();
  Gather(runs);
  EXPECT_FALSE(Service().IsFormOpen());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Sent("ump_can_request_true"), 1);
  EXPECT_EQ(Sent("ump_update_success_obtained"), 1);
}

TEST_F(ConsentGathering, ANoIsKeptUntilAReset) {
  Gather(runs);
  Decide(false);
  EXPECT_EQ(Sent("ump_can_request_false"), 1);

  StartServices();
  EXPECT_FALSE(Gather(runs).IsPending());
  EXPECT_FALSE(Service().IsFormOpen());
  EXPECT_EQ(runs, 0);

  // The refusal would otherwise end the gathering without a form, as it just did. `Decide` fails
  // unless the reset has opened one.
  Gather(runs, /*reset=*/true);
  Decide(true);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Sent("ump_check_again"), 1);
}

TEST_F(ConsentGathering, AnErrorEndsTheWaitWithoutConsent) {
  const std::pair<Responder LocalConsent::*, const char*> cases[] = {
      {&LocalConsent::update, "ump_update_error_unknown"}, {&LocalConsent::formLoad, "ump_loadshow_error"}};
  for (const auto& [step, event] : cases) {
    StartServices();
    (Service().*step).answer = Answer::Error;
    EXPECT_FALSE(Gather(runs).IsPending());
    EXPECT_EQ(Sent(event), 1);
    EXPECT_TRUE(UMP::HasError());
    // The counter is not cleared between the cases, so a follow-up in either would show.
    EXPECT_EQ(runs, 0);
  }
}

TEST_F(ConsentGathering, PrivacyOptionsLetThePlayerWithdraw) {
  UMP::instance->debugGeography = DebugGeography::NotEEA;
  Gather(runs);
  // No form was answered here: with this geography the follow-up runs without a decision.
  EXPECT_EQ(runs, 1);

  // Starts with a text, so that `nullopt` at the end proves the callback was called and was given
  // no error.
  std::optional<std::string> error = "unanswered";
  UMP::ShowPrivacyOptionsForm(nullptr, [&](const std::optional<std::string>& answer) { error = answer; });
  RunFrames(5);
  Decide(false);
  EXPECT_EQ(error, std::nullopt);
  EXPECT_FALSE(UMP::CanRequestAds());
}

using LaunchServices = AppTest;

TEST_F(LaunchServices, AttributionStartsAdRevenueOnceAndNeverLogsItsKey) {
  AdsSettings settings;
  settings.AppsFlyerDevKey = "topsecret";
  settings.AppleAppId = "id42";
  // Registered before the helper is spawned, so that its start can find this key and id.
  Assets<AdsSettings>::Register(AdsSettings::ASSET_NAME, settings);
  auto& service = StandIn<LocalAttribution>();
  // The conversion fails first, and the test then reports a success by hand. Ad revenue must start
  // once for the two together.
  service.conversion.answer = Answer::Error;
  auto& helper = Spawn<AppsFlyerHelper>([](AppsFlyerHelper& spawned) { spawned.isDebug = true; });
  helper.GetObject().Add<ATTHelper>().StartRoutine(ATTHelper::DOCheckATT());
  RunFor(0.3f);
  EXPECT_EQ(Logged("[AppsFlyer] onConversionDataFail: "), 1);
  helper.onConversionDataSuccess("{}");

  EXPECT_EQ(service.adRevenueStarts, 1);
  EXPECT_EQ(Logged("[AppsFlyer] StartSDK id42"), 1);
  EXPECT_EQ(Logged("topsecret"), 0);
}

TEST_F(LaunchServices, TheUpdatePanelStaysUntilAButtonClosesIt) {
  for (const bool isForced : {false, true}) {
    Ref<InAppUpdate> update;
    Instantiate({"Scene", [&](GameObject& root) { update = BuildUpdatePanel(root); }});
    RunFrames();
    std::string outcome;
    const TaskHandle showing =
        Spawn<Component>().StartRoutine(update->DOShow([&](const std::string& text) { outcome = text; }, isForced));
    RunFrames(5);
    EXPECT_TRUE(showing.IsPending());
    EXPECT_EQ(update->laterButton->IsActiveAndEnabled(), !isForced);

    (isForced ? update->updateButton : update->laterButton)->onClick.Raise();
    RunFrames();
    // A forced update offers only the update button, which ends in "not_available" here. Otherwise
    // the later button is pressed. Either one must also end the routine.
    EXPECT_EQ(outcome, isForced ? "not_available" : "later");
    EXPECT_FALSE(showing.IsPending());
  }
}

}  // namespace
}  // namespace sky

/*
 * Gathers the user's consent and holds back the ad start-up routine until ads may be requested.
 * DOGatherConsent stores that routine, asks the consent service for an update and polls while the
 * service answers through OnUpdateAnswer and, if a form is needed, OnFormAnswer. The isChecking
 * flag ties them together: DOGatherConsent raises it and the callbacks lower it. Both the poll and
 * the update answer may reach the stored routine, which is moved out when taken.
 */
#include "startup/UMP.h"

#include <stdexcept>

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "platform/widgets/Button.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

constexpr float RESET_NOTICE_SECONDS = 3;

std::string StatusName() { return EnumName(Consent::Get().Status()); }
std::string TaggedStatus() { return UMP::TAG + ToUpper(StatusName()); }

// Unknown counts as undecided, so the wait does not end before the service has given a status.
bool IsUndecided() {
  const ConsentStatus status = Consent::Get().Status();
  return status == ConsentStatus::Required || status == ConsentStatus::Unknown;
}

}  // namespace

void UMP::Awake() {
  instance = *this;
  if (buttonReset) buttonReset->onClick.Subscribe(this, ResetConsentInformation);
}

bool UMP::CanRequestAds() { return Consent::Get().CanRequestAds(); }

bool UMP::ErrorAndStatusIsOk() { return HasError() && !IsUndecided(); }

Routine UMP::DOGatherConsent(Routine onCanRequestAd, bool reset) {
  if (!instance) throw std::logic_error(TAG + "AdmobConsentController NULL");
  // A call during a running check returns at once, and the routine it brought is not stored.
  if (IsChecking()) {
    Log::Error(TaggedStatus() + " CHECKING");
    co_return;
  }
  OnCanRequestAd = std::move(onCanRequestAd);
  isChecking = true;
  if (reset) ResetConsentInformation();
  FirebaseManager::LogEvent(reset ? "ump_check_again" : "ump_check");

  Log::Info(TaggedStatus() + " --> UPDATE");
  Consent::Get().Update({.debugGeography = instance->debugGeography, .testDeviceIds = instance->testDeviceIds},
                        OnUpdateAnswer);
  // The wait ends when the status is decided or the check is over. The second condition matters
  // after an error, which can leave the status undecided.
  Log::Info(TaggedStatus() + " --> WAIT!");
  while (IsChecking() && IsUndecided()) co_await NextFrame();

  FirebaseManager::LogEvent("ump_status_" + StatusName());
  FirebaseManager::LogEvent("ump_can_request_" + BoolText(CanRequestAds()),
                            {{"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
  Log::Info(TaggedStatus());
  if (CanRequestAds()) co_await DORunStoredRoutine();
}

/// Whoever comes first takes the routine, so it runs once at most.
Routine UMP::DORunStoredRoutine() {
  Routine stored = std::move(*OnCanRequestAd);
  co_await stored;
}

void UMP::OnUpdateAnswer(const std::optional<std::string>& error) {
  if (error) {
    ReportFailure("ump_update_error_" + StatusName(), *error);
    isChecking = false;
  } else if (CanRequestAds()) {
    Log::Info(TAG + "Update " + ToUpper(StatusName()) + " -- Consent has already been gathered or not required");
    FirebaseManager::LogEvent("ump_update_success_" + StatusName());
    isChecking = false;
    // Queued, because this plain callback cannot await a routine.
    Dispatcher::Enqueue(DORunStoredRoutine());
  } else {
    Log::Info(TaggedStatus() + " --> LOAD AND SHOW ConsentForm If Required");
    FirebaseManager::LogEvent("ump_loadshow");
    // The check stays open here; OnFormAnswer closes it.
    Consent::Get().LoadAndShowFormIfRequired(OnFormAnswer);
  }
}

void UMP::OnFormAnswer(const std::optional<std::string>& error) {
  if (error) {
    ReportFailure("ump_loadshow_error", *error);
  } else {
    Log::Info(TaggedStatus() + " --> LOAD AND SHOW SUCCESS");
    FirebaseManager::LogEvent("ump_loadshow_success");
  }
  // Lowered after a failure as well, or DOGatherConsent could wait on and later checks would be
  // turned away.
  isChecking = false;
}

void UMP::ReportFailure(const std::string& eventName, const std::string& message) {
  Log::Error(TaggedStatus() + " --> " + message);
  FirebaseManager::LogEvent(
      eventName, {{"errordescription", message}, {"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
  hasError = true;
}

void UMP::ResetConsentInformation() {
  AdsToast::ShowNotice("Ooop...! \"We\" want asks for your consent to improve the best experience!",
                       RESET_NOTICE_SECONDS);
  FirebaseManager::LogEvent("ump_reset");
  Consent::Get().Reset();
}

void UMP::ShowPrivacyOptionsForm(Ref<Button> privacyButton, Consent::Callback onComplete) {
  Log::Info(TAG + "Showing privacy options form...");
  FirebaseManager::LogEvent("ump_option_show");
  // The button and the callback are captured by value, since the answer may come after this
  // function has returned.
  Consent::Get().ShowPrivacyOptionsForm([privacyButton, onComplete](const std::optional<std::string>& error) {
    if (error) {
      Log::Error(TAG + "Showing privacy options form - ERROR " + *error);
      CallIfSet(onComplete, error);
      FirebaseManager::LogEvent("ump_option_show_error", {{"error", *error}});
      return;
    }
    // The button stays usable only while privacy options are required. After an error its state is
    // left alone.
    if (privacyButton) privacyButton->SetInteractable(Consent::Get().ArePrivacyOptionsRequired());
    Log::Info(TAG + "Showing privacy options form - SUCCESS");
    CallIfSet(onComplete, std::nullopt);
    FirebaseManager::LogEvent("ump_option_show_success");
  });
}

}  // namespace sky

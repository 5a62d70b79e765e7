#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/Consent.h"

namespace sky {

class Button;

/// Gathers the player's privacy consent, without which no ad is requested.
class UMP : public Component {
 public:
  static inline const std::string TAG = "UMP ";
  static inline RunRef<UMP> instance;

  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
  Ref<Button> buttonReset;  ///< optional

  /// Shows the form when it is required, and waits for it without a limit. `onCanRequestAd`, which may be
  /// `{}`, runs once if ads may be requested. Refused while another gathering is under way; throws when no
  /// `UMP` exists.
  static Routine DOGatherConsent(Routine onCanRequestAd, bool reset);
  static bool CanRequestAds();
  static void ResetConsentInformation();
  /// `privacyButton` may be empty. `onComplete` gets the error's message, or nothing.
  static void ShowPrivacyOptionsForm(Ref<Button> privacyButton, Consent::Callback onComplete);

  static bool IsChecking() { return *isChecking; }
  /// Whether an update or the form has failed since launch.
  static bool HasError() { return *hasError; }
  static bool ErrorAndStatusIsOk();

 private:
  void Awake() override;

  static void OnUpdateAnswer(const std::optional<std::string>& error);
  static void OnFormAnswer(const std::optional<std::string>& error);
  static void ReportFailure(const std::string& eventName, const std::string& message);
  static Routine DORunStoredRoutine();

  // The service may answer on another thread.
  static inline RunLocal<std::atomic<bool>> isChecking;
  static inline RunLocal<std::atomic<bool>> hasError;
  static inline RunLocal<Routine> OnCanRequestAd;
};

}  // namespace sky

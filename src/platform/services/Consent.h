#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sky {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
/// Where a test device pretends to be.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
  bool isUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds = {};
};

/// The privacy-consent service. It keeps the player's answer between runs.
class Consent {
 public:
  /// Called once at most, on any thread, with the error's message or with nothing.
  using Callback = std::function<void(const std::optional<std::string>& error)>;

  static Consent& Get();
  virtual ~Consent() = default;

  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  /// Whether the player must be offered a way to change their answer.
  virtual bool ArePrivacyOptionsRequired() const = 0;

  /// Finds out whether consent is required.
  virtual void Update(const ConsentRequest& request, Callback onDone) = 0;
  virtual void LoadAndShowFormIfRequired(Callback onDismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Callback onDismissed) = 0;
  /// Forgets the answer.
  virtual void Reset() = 0;
};

}  // namespace sky

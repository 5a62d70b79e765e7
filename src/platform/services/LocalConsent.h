#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/services/Consent.h"
#include "platform/services/StandIn.h"

namespace sky {

/// Asks every player, wherever they are, and keeps the answer in the settings store.
/// Ads may be requested only after a yes.
class LocalConsent : public Consent {
 public:
  /// The template whose buttons call `Decide`. Without it the form is open but unseen.
  static constexpr char FORM_TEMPLATE[] = "ConsentForm";

  Responder update;
  Responder formLoad;
  ConsentRequest lastRequest;

  bool IsFormOpen() const { return !waitingForForm.empty(); }
  /// Keeps the player's answer and closes the form, if it is open.
  void Decide(bool accepted);
  /// Keeps an answer without asking, as if it had been given in an earlier run.
  static void Remember(bool accepted);

  ConsentStatus Status() const override;
  bool CanRequestAds() const override;
  bool ArePrivacyOptionsRequired() const override { return Status() == ConsentStatus::Obtained; }
  void Update(const ConsentRequest& request, Callback onDone) override;
  void LoadAndShowFormIfRequired(Callback onDismissed) override;
  void ShowPrivacyOptionsForm(Callback onDismissed) override;
  void Reset() override;

 private:
  void OpenForm(Callback onDismissed);

  ConsentStatus statusWithoutAnswer = ConsentStatus::Unknown;
  std::vector<Callback> waitingForForm;
  Ref<GameObject> form;
};

}  // namespace sky

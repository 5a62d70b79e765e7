/*
 * Decides whether ads may be requested from two sources: the answer saved in the settings, and a
 * status held in memory that Update sets. The saved answer comes first. A form collects callbacks
 * while it is open, and Decide saves the answer before it releases them.
 */
#include "platform/services/LocalConsent.h"

#include "platform/core/Assets.h"
#include "platform/core/Dispatcher.h"
#include "platform/core/Scenes.h"
#include "platform/storage/SettingsStore.h"

namespace sky {
namespace {

constexpr char ANSWER_KEY[] = "consentAnswer";

// The numbers themselves are saved, so changing their order would change the meaning of answers
// already stored.
enum StoredAnswer { UNANSWERED, ACCEPTED, DECLINED };

void Store(StoredAnswer answer) {
  SettingsStore::SetInt(ANSWER_KEY, answer);
  SettingsStore::Save();
}

}  // namespace

Consent& Consent::Get() { return StandIn<LocalConsent>(); }

ConsentStatus LocalConsent::Status() const {
  const int answer = SettingsStore::GetInt(ANSWER_KEY);
  // A refusal also counts as Obtained, because the player has answered; CanRequestAds is what
  // tells yes from no.
  return answer == ACCEPTED || answer == DECLINED ? ConsentStatus::Obtained : statusWithoutAnswer;
}

bool LocalConsent::CanRequestAds() const {
  return SettingsStore::GetInt(ANSWER_KEY) == ACCEPTED || Status() == ConsentStatus::NotRequired;
}

void LocalConsent::Update(const ConsentRequest& request, Callback onDone) {
  lastRequest = request;
  const bool isExempt = request.debugGeography == DebugGeography::NotEEA;
  update.Reply([this, isExempt, onDone](bool succeeded) {
    // A failed update leaves the earlier status in place.
    if (!succeeded) return onDone("The consent service cannot be reached");
    statusWithoutAnswer = isExempt ? ConsentStatus::NotRequired : ConsentStatus::Required;
    onDone(std::nullopt);
  });
}

void LocalConsent::LoadAndShowFormIfRequired(Callback onDismissed) {
  if (Status() == ConsentStatus::Required) return OpenForm(std::move(onDismissed));
  Dispatcher::Enqueue([onDismissed] { onDismissed(std::nullopt); });
}

void LocalConsent::ShowPrivacyOptionsForm(Callback onDismissed) { OpenForm(std::move(onDismissed)); }

void LocalConsent::Reset() {
  statusWithoutAnswer = ConsentStatus::Unknown;
  Store(UNANSWERED);
}

void LocalConsent::OpenForm(Callback onDismissed) {
  formLoad.Reply([this, onDismissed](bool succeeded) {
    if (!succeeded) return onDismissed("The consent form could not be loaded");
    // A second request while the form is open joins the same list and shares the one form, so one
    // decision answers both.
    waitingForForm.push_back(onDismissed);
    const auto source = Assets<Template>::Load(FORM_TEMPLATE);
    if (form || !source) return;
    form = Instantiate(*source);
    Scenes::KeepAcrossLoads(*form);
  });
}

void LocalConsent::Remember(bool accepted) { Store(accepted ? ACCEPTED : DECLINED); }

void LocalConsent::Decide(bool accepted) {
  if (!IsFormOpen()) return;
  Remember(accepted);
  if (form) Destroy(*form);
  form = nullptr;
  // The list is emptied before the first call, so a callback already sees the form as closed and
  // may open it again without disturbing this loop.
  for (const Callback& onDismissed : std::exchange(waitingForForm, {})) onDismissed(std::nullopt);
}

}  // namespace sky

/*
 * Runs the year-of-birth picker of the launch splash. The two step buttons go through StepYear to
 * SetYearSelected, which works out an age for the offered year, keeps the year only if that age is
 * accepted and then puts the count-down back to half its time. OnCountDown brings up the confirm
 * button late in the count-down, and Confirm logs and stores the year before it closes the panel.
 * These steps share tempAge, where 0 stands for a picker not yet used.
 */
#include "startup/AdsSplash.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

struct AgeRange {
  int youngest, oldest;

  bool Holds(int age) const { return age >= youngest && age <= oldest; }
};

// Both ends count: 9 and 59 are taken, 8 and 60 are not.
constexpr AgeRange ACCEPTED_AGES{9, 59};
// The 0 of an unused picker lies outside, so the confirm button stays hidden until a year has been
// offered.
constexpr AgeRange CONFIRMABLE_AGES{6, 49};
constexpr float COUNT_DOWN_SHOWN_FROM = 5;  // seconds
constexpr char CONSENT_KEY[] = "consentIsOn";

}  // namespace

// Only the year counts, so an age worked out from it can be one too high before the birthday.
int AdsSplash::CurrentYear() {
  using namespace std::chrono;
  return static_cast<int>(year_month_day(floor<days>(App::Current().Now())).year());
}

void AdsSplash::PreparePanel() {
  if (privacyPolicyButton) BindPrivacyPolicy();
  yearConfirmButton->GetObject().SetActive(false);
  ShowYears("- - - -");
  yearPrevButton->onClick.Subscribe(this, [this] { StepYear(-1); });
  yearNextButton->onClick.Subscribe(this, [this] { StepYear(1); });
  yearConfirmButton->onClick.Subscribe(this, &AdsSplash::Confirm);
  if (!igreeToogle) return;
  // Switched off before subscribing, so that this reset does not reach SetConsentIsOn and
  // overwrite the stored answer.
  igreeToogle->SetIsOn(false);
  igreeToogle->onValueChanged.Subscribe(this, &AdsSplash::SetConsentIsOn);
}

void AdsSplash::BindPrivacyPolicy() {
  // A broken install has no settings, and so no link; the launch goes on without ads.
  const auto settings = AdsSettings::Instance();
  const bool isApple = App::Current().facts.IsApple();
  std::string link;
  if (settings) link = isApple ? settings->urlPrivacyPolicyIOS : settings->urlPrivacyPolicyANDROID;
  if (link.empty()) return consentNotice->SetActive(false);
  privacyPolicyButton->onClick.Subscribe(this, [link] {
    App::Current().OpenUrl(link);
    FirebaseManager::LogEvent("year_confirm_click_none");
  });
}

void AdsSplash::StepYear(int years) {
  SetYearSelected(yearSelected + years);
  SetConsentIsOn(true);
}

// The step buttons are set before the range check, so a refused year still blocks the way further
// out. From age 59, a step back offers 60: yearPrevButton is disabled and yearSelected stays, so a
// step forward then offers 58.
void AdsSplash::SetYearSelected(int value) {
  tempAge = CurrentYear() - value;
  const bool isTooYoung = tempAge < ACCEPTED_AGES.youngest;
  yearPrevButton->SetInteractable(tempAge <= ACCEPTED_AGES.oldest);
  yearNextButton->SetInteractable(!isTooYoung);
  if (!ACCEPTED_AGES.Holds(tempAge)) {
    AdsManager::LogError((isTooYoung ? "Age Select too small " : "Age Select too old ") + std::to_string(tempAge));
    yearConfirmButton->GetObject().SetActive(false);
    return;
  }
  AdsManager::Log("Age Select " + std::to_string(tempAge));
  yearSelected = value;
  ShowYears(std::to_string(value));
  RestartAutoClose(autoCloseTime * 0.5f);
}

void AdsSplash::ShowYears(const std::string& selected) {
  yearPrevButtonContent->SetText(std::to_string(yearSelected - 1));
  yearNextButtonContent->SetText(std::to_string(yearSelected + 1));
  yearSelectContent->SetText(selected);
}

bool AdsSplash::ConsentIsOn() { return SettingsStore::GetInt(CONSENT_KEY) == 1; }

void AdsSplash::SetConsentIsOn(bool value) {
  // Without notifying, because the toggle's change event calls this very method.
  if (igreeToogle) igreeToogle->SetIsOnWithoutNotify(value);
  SettingsStore::SetInt(CONSENT_KEY, value);
  SettingsStore::Save();
}

void AdsSplash::OnCountDownStarted() { AdsToast::SetUpdate("When were you born!?", 0.85f, 0, false); }

void AdsSplash::OnCountDown(float remaining) {
  if (remaining > COUNT_DOWN_SHOWN_FROM) return;
  AdsToast::SetUpdate(CountDownText(remaining), 0.9f, 0, false);
  if (CONFIRMABLE_AGES.Holds(tempAge)) yearConfirmButton->GetObject().SetActive(true);
}

void AdsSplash::OnCountDownEnded() {
  if (tempAge == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
}

void AdsSplash::Confirm() {
  yearConfirmButton->GetObject().SetActive(false);
  if (tempAge == 0) {
    FirebaseManager::LogEvent("year_confirm_click_none");
  } else {
    FirebaseManager::LogEvent("year_confirm_click", {{"age", yearSelected}});
    SettingsStore::SetInt("yearSelected", yearSelected);
    CountConfirmation();
  }
  ClosePanelNow();
}

}  // namespace sky

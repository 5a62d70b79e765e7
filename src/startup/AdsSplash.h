#pragma once

#include "startup/LaunchSplash.h"

namespace sky {

class Button;
class Text;
class Toggle;

/// The launch splash with a year-of-birth picker beside the opening MREC. It starts no audio ads.
class AdsSplash : public LaunchSplash {
 public:
  static inline RunLocal<bool> IsShowing{true};

  Ref<Button> yearPrevButton;
  Ref<Button> yearNextButton;
  Ref<Button> yearConfirmButton;
  Ref<Text> yearPrevButtonContent;
  Ref<Text> yearNextButtonContent;
  Ref<Text> yearSelectContent;
  Ref<GameObject> consentNotice;
  Ref<Toggle> igreeToogle;          ///< optional
  Ref<Button> privacyPolicyButton;  ///< optional

  int YearSelected() const { return yearSelected; }
  /// Offers a year; one that makes the player too young or too old is not taken.
  void SetYearSelected(int value);

  /// Only recorded: whether ads may be requested is `UMP`'s to say.
  static bool ConsentIsOn();
  void SetConsentIsOn(bool value);

 private:
  static constexpr int DEFAULT_AGE = 16;

  static int CurrentYear();

  void SetIsShowing(bool value) override { IsShowing = value; }
  void PreparePanel() override;
  size_t MrecAttempts() const override { return 3; }
  void OnCountDownStarted() override;
  void OnCountDown(float remaining) override;
  void OnCountDownEnded() override;

  void BindPrivacyPolicy();
  void StepYear(int years);
  void ShowYears(const std::string& selected);
  void Confirm();

  int yearSelected = CurrentYear() - DEFAULT_AGE;
  int tempAge = 0;  ///< of the last year offered; 0 until one is
};

}  // namespace sky

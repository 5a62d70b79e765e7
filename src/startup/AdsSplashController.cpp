/*
 * Runs the brand chooser of the launch splash. A tap on an item goes to
 * AdsSplashController::OnItemSelected, which marks that item alone, counts the choice and may
 * lengthen the count-down. Opening the panel selects the first item by the same path, so the
 * confirm button waits for the second choice.
 */
#include "startup/AdsSplashController.h"

#include "ads/AdsToast.h"
#include "ads/AudioAdManager.h"
#include "platform/core/Dispatcher.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/garage/GaraController.h"

namespace sky {
namespace {

constexpr int FIRST_TAP = 2;  // the preselection is the first choice
constexpr float CONFIRM_DELAY = 2;
constexpr float COUNT_DOWN_SHOWN_FROM = 10;

}  // namespace

void BrandItemController::OnEnable() { btn->onClick.Subscribe(this, &BrandItemController::OnItemSelected); }

void BrandItemController::OnDisable() {
  if (btn) btn->onClick.Unsubscribe(this);
}

void BrandItemController::OnItemSelected() { adsSplashController->OnItemSelected(*this); }

void BrandItemController::SetSelected(bool isSelected) {
  itemBG->SetSprite(isSelected ? selectedSprite : unselectSprite);
  tickGO->SetActive(isSelected);
}

void AdsSplashController::OnDestroy() {
  LaunchSplash::OnDestroy();
  if (auto* garage = Scenes::FindFirst<GaraController>()) garage->LoadNativeAds();
}

void AdsSplashController::PreparePanel() {
  confirmBtn->GetObject().SetActive(false);
  confirmBtn->onClick.Subscribe(this, [this] {
    CountConfirmation();
    ClosePanelNow();
  });
}

Routine AdsSplashController::InitAudioAd() {
  // Handed over rather than awaited: the splash waits for waitForSeconds, however long DoInit
  // takes.
  Dispatcher::Enqueue(AudioAdManager::Instance()->DoInit());
  co_await Seconds(waitForSeconds);
}

void AdsSplashController::OnPanelOpened() {
  if (!brandItems.empty()) brandItems.front()->OnItemSelected();
}

void AdsSplashController::OnItemSelected(BrandItemController& branItem) {
  ++numChoose;
  for (const Ref<BrandItemController>& item : brandItems) item->SetSelected(item == &branItem);
  // With the default of 6 seconds, a tap at 4 remaining puts the count-down back to 6, while one
  // at 8 leaves it alone.
  if (numChoose >= FIRST_TAP && timeCountDown <= autoCloseTimeChoose) RestartAutoClose(autoCloseTimeChoose);
  // Tested for equality so that later taps do not schedule the button again.
  if (numChoose == FIRST_TAP) DelayUnscaled(CONFIRM_DELAY, [this] { confirmBtn->GetObject().SetActive(true); });
}

void AdsSplashController::OnCountDownStarted() { AdsToast::HideLoading(); }

void AdsSplashController::OnCountDown(float remaining) {
  timeCountDown = remaining;
  if (remaining <= COUNT_DOWN_SHOWN_FROM) autoCloseTxt->SetText(CountDownText(remaining));
}

}  // namespace sky

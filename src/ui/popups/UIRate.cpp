/*
 * Sends a tap on Submit through the in-app review in two steps, requesting the flow and then
 * launching it. Both outcomes end in the callback that `Submit` passes along, which opens the
 * store page on failure and closes the popup either way.
 */
#include "ui/popups/UIRate.h"

#include "ads/AdsManager.h"
#include "gameplay/Constant.h"
#include "platform/core/App.h"
#include "platform/core/EnumName.h"
#include "platform/core/Format.h"
#include "platform/services/InAppReview.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "ui/ScreenParts.h"

namespace sky {

void OpenStorePage() { App::Current().OpenUrl("market://details?id=" + UIRate::androidAppId()); }

std::string UIRate::androidAppId() { return App::Current().facts.identifier; }

void UIRate::Submit() {
  submitButton->SetInteractable(false);  // a double tap would ask twice
  StartRoutine(RequestReview(WhileAlive([this](bool succeeded) {
    if (!succeeded) OpenStorePage();
    Close();
  })));
  // Reached without waiting for the review, whose answer comes later through the callback.
  SettingsStore::SetInt(Constant::IS_RATED, 1);
}

void UIRate::DisableMrecBanner(UIAnimStatus status) {
  if (status == UIAnimStatus::IsShow) AdsManager::HideMrec();
}

Routine UIRate::RequestReview(std::function<void(bool)> onDone) {
  co_await NextFrame();
  InAppReview::Get().RequestReviewFlow([onDone](ReviewErrorCode error) {
    if (error != ReviewErrorCode::NoError) {
      Log::Error("Handle error when loading review prompt");
      // Leaves before the launch, so that `onDone` is called once on this path.
      return onDone(false);
    }
    InAppReview::Get().LaunchReviewFlow([onDone, error](bool succeeded) {
      onDone(succeeded);
      Log::Info("LaunchReviewFlow: " + BoolText(succeeded) + " " + BoolText(true) + " " + EnumName(error));
    });
  });
}

void UIRate::OnEnable() {
  // Undoes the lock that `Submit` left on the button the last time the popup was open.
  submitButton->SetInteractable(true);
  submitButton->onClick.Subscribe(this, &UIRate::Submit);
  closeButton->onClick.Subscribe(this, &UIRate::Close);
  UIAnim->OnAnimStatusChanged.Subscribe(this, DisableMrecBanner);
}

void UIRate::OnDisable() {
  Unbind(*this, {submitButton, closeButton});
  // The animation may already be gone when the popup is disabled.
  if (UIAnim) UIAnim->OnAnimStatusChanged.Unsubscribe(this);
}

}  // namespace sky

/*
 * Connects toggles and buttons to the ad manager's debug switches by `eventName`, and keeps the
 * MREC hidden while a panel comes in.
 */
#include "ads/AdsManagerUI.h"

#include "ads/AdsManager.h"
#include "framework/UIAnim.h"
#include "platform/widgets/Button.h"

namespace sky {

void AdsManagerUI::Awake() {
  toggle = Get<Toggle>();
  button = Get<Button>();
  if (toggle) toggle->onValueChanged.Subscribe(this, [this](bool isOn) { AdsManager::TriggerEvent(eventName, isOn); });
  if (button) button->onClick.Subscribe(this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
  if (!toggle) return;
  // Read again at each enabling, since the flag may have changed elsewhere; a name without a flag
  // leaves the toggle alone.
  if (const bool* isOn = AdsManager::FindSwitch(eventName)) toggle->SetIsOn(*isOn);
}

void AdsManagerMrecHelper::OnEnable() {
  if (!uiAnim) uiAnim = Get<UIAnim>();
  if (!uiAnim) return;
  const auto guard = [](UIAnimStatus status) {
    if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) AdsManager::HideMrec();
  };
  uiAnim->OnAnimStatusChanged.Subscribe(this, guard);
  // A hidden panel is enabled only after it has reported that it is coming in.
  guard(uiAnim->Status());
}

void AdsManagerMrecHelper::OnDisable() {
  // Pairs with OnEnable, so enabling again does not add a second handler.
  if (uiAnim) uiAnim->OnAnimStatusChanged.Unsubscribe(this);
}

}  // namespace sky

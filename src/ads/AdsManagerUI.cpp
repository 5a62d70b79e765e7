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
  if (const bool* isOn = AdsManager::FindSwitch(eventName)) toggle->SetIsOn(*isOn);
}

void AdsManagerMrecHelper::OnEnable() {
  if (!uiAnim) uiAnim = Get<UIAnim>();
  if (!uiAnim) return;
  uiAnim->OnAnimStatusChanged.Subscribe(this, [](UIAnimStatus status) {
    if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow) AdsManager::HideMrec();
  });
}

void AdsManagerMrecHelper::OnDisable() {
  if (uiAnim) uiAnim->OnAnimStatusChanged.Unsubscribe(this);
}

}  // namespace sky

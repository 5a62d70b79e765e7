/*
 * Turns taps and keys into clicks and flips of a switch.
 */
#include "platform/widgets/Button.h"

namespace sky {

void Button::OnPointerUp(const Pointer&, bool isTap) {
  if (isTap) Click();
}

void Button::OnKey(Key, bool isDown) {
  if (isDown) Click();
}

void Button::Click() {
  onAnyClick->Raise();
  onClick.Raise();
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  // The state and looks change before listeners hear of it, and a listener setting the same value
  // again raises nothing.
  SetIsOnWithoutNotify(value);
  onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  if (onLook) onLook->SetActive(isOn);
  if (offLook) offLook->SetActive(!isOn);
}

void Toggle::OnPointerUp(const Pointer&, bool isTap) {
  if (isTap) SetIsOn(!isOn);
}

}  // namespace sky

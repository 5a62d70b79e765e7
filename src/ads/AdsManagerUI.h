#pragma once

#include <string>

#include "platform/core/Component.h"

namespace sky {

class Button;
class Toggle;
class UIAnim;

/// Binds the toggle or button on its object to one of the ad manager's debug switches.
class AdsManagerUI : public Component {
 public:
  std::string eventName;

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<Toggle> toggle;
  Ref<Button> button;
};

/// Hides the MREC whenever the panel on its object starts to show.
class AdsManagerMrecHelper : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<UIAnim> uiAnim;
};

}  // namespace sky

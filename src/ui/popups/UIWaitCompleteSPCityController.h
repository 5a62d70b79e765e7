#pragma once

#include <any>

#include "framework/GameState.h"
#include "platform/core/Component.h"

namespace sky {

class Text;
class UIAnim;

/// Warns of the ad that ends a special-city session, asks for it, and completes the session.
class UIWaitCompleteSPCityController : public Component {
 public:
  Ref<UIAnim> _uiAnim;
  /// Seconds left.
  float counterTime = 0;
  Ref<Text> txtTimeShowAds;

  void ResetTime();
  void UpDateCounterTime();
  void OnGameStateChanged(GameState current, GameState last, const std::any& data);

 private:
  void OnEnable() override;
  void Update() override { UpDateCounterTime(); }
  void OnDisable() override;

  bool isCounting = false;
};

}  // namespace sky

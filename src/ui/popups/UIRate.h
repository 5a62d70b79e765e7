#pragma once

#include <functional>
#include <string>

#include "framework/UIAnim.h"
#include "platform/core/Component.h"

namespace sky {

class Button;

/// Opens the store's page of this game.
void OpenStorePage();

/// Asks the player for a rating.
class UIRate : public Component {
 public:
  Ref<sky::UIAnim> UIAnim;
  std::string iphoneAppId;
  Ref<Button> submitButton, closeButton;

  static std::string androidAppId();

  /// Counts as rated at once. When the review prompt fails the store's page opens in its place.
  void Submit();
  void Close() { UIAnim->Hide(); }
  static void DisableMrecBanner(UIAnimStatus status);
  Routine RequestReview(std::function<void(bool)> onDone);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

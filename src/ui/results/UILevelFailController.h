#pragma once

#include "platform/core/Component.h"

namespace sky {

class Button;

/// The fail screen of the older single list of levels.
class UILevelFailController : public Component {
 public:
  Ref<Button> btnHome, btnRestart;

  void ListenerHome();
  void ListenerRestart();
  /// The screen shows nothing of the run.
  void FetchData() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

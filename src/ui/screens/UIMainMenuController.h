#pragma once

#include "platform/core/Component.h"

namespace sky {

class Button;

/// Reports the main menu's taps, sets the showroom for them and pays for its ad. Which screen opens is wired elsewhere.
class UIMainMenuController : public Component {
 public:
  Ref<Button> btnGarage, btnPlay, btnShop, btnDailyReward, btnAddCoin;

  static void GoToPlay();
  static void GoToShop();
  static void GoToDailyReward();
  static void GotoGarage();
  static void AddCoin();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

#pragma once

#include "platform/core/Component.h"

namespace sky {

class Text;
class UserDataManager;

/// Shows the player's coins, and counts to each new total. Enabled while the state is None, it does nothing.
class UICoinsController : public Component {
 public:
  Ref<Text> coinsTxt;

  void OnCoinChanged(int preCoins, int coins);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<UserDataManager> progress;
};

}  // namespace sky

#pragma once

#include "platform/core/Component.h"

namespace sky {

/// Keeps some vehicles driving along the lanes near the player.
class Traffic : public Component {
 public:
  Ref<Transform> player;
  int vehicleCount = 5;

  void StartTraffic() { isStarted = true; }

 private:
  bool isStarted = false;
};

}  // namespace sky

#pragma once

#include <string>

#include "ads/AdTypes.h"

// Which ad answers a request, and how AdMob is brought up as a back-up. Everything here needs the manager.
namespace sky {

class AdmobHelper;

struct ShowRequest {
  AdType type;  ///< `Inter` or `Reward`
  AdResult onSuccess;
  std::string placementName;
  std::string itemName;
  bool allowsRewardInstead;
};

/// `format` is `Inter`, `Reward` or, for AdMob, `RewardInter`.
bool HasAdReady(AdMediation network, AdType format);

/// Shows the first ad of the default network's chain that is ready. With none, the default network is asked all
/// the same, so that it answers the caller, and the back-up is started. False when that network has no chain.
bool WalkFallBackChain(const ShowRequest& request);

/// Queues AdMob's start-up, and sets the format up when that succeeds.
void QueueAdmobStart(AdType format);

}  // namespace sky

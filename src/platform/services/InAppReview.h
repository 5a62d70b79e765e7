#pragma once

#include <functional>

#include "platform/services/StandIn.h"

namespace sky {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow };

/// The store's prompt for a review. It never tells whether the player left one.
class InAppReview {
 public:
  static InAppReview& Get();
  virtual ~InAppReview() = default;

  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode)> onDone) = 0;
  /// Only after a request that ended without an error.
  virtual void LaunchReviewFlow(std::function<void(bool succeeded)> onDone) = 0;
};

/// Shows nothing, as a store does once a player has been asked often enough.
class LocalInAppReview : public InAppReview {
 public:
  Responder request;
  Responder launch;
  int launches = 0;

  void RequestReviewFlow(std::function<void(ReviewErrorCode)> onDone) override;
  void LaunchReviewFlow(std::function<void(bool)> onDone) override;
};

}  // namespace sky

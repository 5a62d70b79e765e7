/*
 * Answers the request and the launch through separate responders, so each can fail on its own; a
 * launch is counted when asked for, whatever its reply.
 */
#include "platform/services/InAppReview.h"

namespace sky {

InAppReview& InAppReview::Get() { return StandIn<LocalInAppReview>(); }

void LocalInAppReview::RequestReviewFlow(std::function<void(ReviewErrorCode)> onDone) {
  request.Reply([onDone](bool succeeded) {
    onDone(succeeded ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow);
  });
}

void LocalInAppReview::LaunchReviewFlow(std::function<void(bool)> onDone) {
  ++launches;
  launch.Reply(std::move(onDone));
}

}  // namespace sky

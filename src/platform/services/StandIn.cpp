#include "platform/services/StandIn.h"

#include "platform/core/App.h"

namespace sky {
namespace {

Routine DOReply(std::function<void(bool)> reply, bool succeeded, float delay) {
  co_await UnscaledSeconds(delay);
  reply(succeeded);
}

}  // namespace

void Responder::Reply(std::function<void(bool)> reply, bool needsNetwork) const {
  if (answer == Answer::Never) return;
  const bool isReachable = !needsNetwork || App::Current().facts.isOnline;
  const bool succeeded = isReachable && (answer == Answer::AtOnce || answer == Answer::Late);
  Dispatcher::Enqueue(DOReply(std::move(reply), succeeded, answer == Answer::Late ? lateSeconds : 0));
}

}  // namespace sky

/*
 * Answers requests through a coroutine that waits and then calls back, and makes up installation
 * ids that stay the same once stored.
 */
#include "platform/services/StandIn.h"

#include <fmt/format.h>

#include "platform/core/App.h"
#include "platform/core/Random.h"
#include "platform/storage/SettingsStore.h"

namespace sky {
namespace {

// The parameters are taken by value, since the coroutine's frame must own them across the wait.
Routine DOReply(std::function<void(bool)> reply, bool succeeded, float delay) {
  co_await UnscaledSeconds(delay);
  reply(succeeded);
}

}  // namespace

void Responder::Reply(std::function<void(bool)> reply, bool needsNetwork) const {
  if (answer == Answer::Never) return;
  const bool isReachable = !needsNetwork || App::Current().facts.isOnline;
  // Settled before the wait, so going offline during a late answer does not change it.
  const bool succeeded = isReachable && (answer == Answer::AtOnce || answer == Answer::Late);
  Dispatcher::Enqueue(DOReply(std::move(reply), succeeded, answer == Answer::Late ? lateSeconds : 0));
}

std::string InstallationId(const std::string& key) {
  if (!SettingsStore::HasKey(key)) {
    uint64_t seed = App::Current().facts.seed;
    // Each letter stirs the seed, so the id depends on both the run's seed and the key.
    for (const char letter : key) seed = Random(seed + letter).Next();
    SettingsStore::SetString(key, fmt::format("{:016x}", seed));
  }
  return SettingsStore::GetString(key);
}

}  // namespace sky

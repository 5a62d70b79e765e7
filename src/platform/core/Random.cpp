/*
 * Keeps one generator per run, made with seed 0 on first use.
 */
#include "platform/core/Random.h"

#include "platform/core/RunLocal.h"

namespace sky {

Random& Random::Game() {
  static RunLocal<Random> generator;
  return *generator;
}

}  // namespace sky

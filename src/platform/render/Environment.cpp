/*
 * Keeps the enabled environments in a registry and answers with the last one's sky, or a default
 * one when there is none.
 */
#include "platform/render/Environment.h"

#include "platform/core/Registry.h"

namespace sky {

const Sky& Environment::CurrentSky() {
  static constexpr Sky PLAIN_DAY;
  const auto& all = Registry<Environment>::All();
  return all.empty() ? PLAIN_DAY : all.back()->sky;
}

void Environment::OnEnable() { Registry<Environment>::Add(this); }

void Environment::OnDisable() { Registry<Environment>::Remove(this); }

}  // namespace sky

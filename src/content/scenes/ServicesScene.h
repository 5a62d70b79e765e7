#pragma once

namespace sky {

/// Registers "Services", build index 1: the services and the UI root that last for the run.
/// The launch loads it once; the scene itself is empty from then on.
void RegisterServicesScene();

}  // namespace sky

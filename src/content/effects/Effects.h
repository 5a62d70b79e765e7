#pragma once

#include <string>

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/Trail.h"

/// Each adds a child of that name to `parent` and answers its effect, which is not yet playing.
namespace sky::Effects {

// These run from `Play` to `Stop`.

/// Shoots backwards (-Z) from an exhaust pipe.
ParticleSystem& NitroFlame(GameObject& parent, std::string name, Vec3 position = {});
/// Streaks of wind that rush past, for the middle of a car that drives along +Z.
ParticleSystem& SpeedLines(GameObject& parent, std::string name, Vec3 position = {});
/// For where a tyre meets the road.
ParticleSystem& TyreSmoke(GameObject& parent, std::string name, Vec3 position = {});
/// Flames and dark smoke, the size of a bonnet.
ParticleSystem& Fire(GameObject& parent, std::string name, Vec3 position = {});

// These give one burst at each `Play`.

/// Move it to the contact first; earlier sparks stay where they are.
ParticleSystem& Sparks(GameObject& parent, std::string name, Vec3 position = {});
ParticleSystem& PickupBurst(GameObject& parent, std::string name, Color color = Color::Hex(0xFFB703));
/// Shoots up about 10 m and flutters down.
ParticleSystem& Confetti(GameObject& parent, std::string name, Vec3 position = {});

/// For one wheel.
Trail& TyreMarks(GameObject& parent, std::string name);

}  // namespace sky::Effects

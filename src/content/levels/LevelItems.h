#pragma once

#include <span>

#include "content/models/PropModels.h"
#include "platform/core/GameObject.h"

// What stands on a level's roads, with its model and its workings. A pose is on the road's surface, in the parent's
// space.
namespace sky {

GameObject& AddCoin(GameObject& parent, const Pose& pose);
/// It counts for the nitro-pickup mission.
GameObject& AddNitro(GameObject& parent, const Pose& pose);
/// For the special city.
GameObject& AddCoinChest(GameObject& parent, const Pose& pose);

/// A light prop that the car knocks flying; a crate also sheds planks. In a season level the first hit counts as an
/// obstacle crash and a penalty point.
GameObject& AddBreakable(GameObject& parent, Prop prop, const Pose& pose);
/// Several that wake together, such as a wall of crates or a set of pins. `places` are in the space of `pose`.
GameObject& AddBreakableGroup(GameObject& parent, Prop prop, const Pose& pose, std::span<const Vec3> places);
/// For the special city: it bursts when the car drives through it, and is back some seconds later.
GameObject& AddReturningProp(GameObject& parent, Prop prop, const Pose& pose);

/// Ids 0 to 3. It speaks when the car passes within about 12 m, and is in nobody's way.
GameObject& AddMascot(GameObject& parent, int mascotId, const Pose& pose);
GameObject& AddPoliceOfficer(GameObject& parent, const Pose& pose);

}  // namespace sky

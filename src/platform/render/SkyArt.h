#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

/// The shapes and pictures that every sky is drawn from. They hold no colour: the `Sky` gives that.
namespace sky::SkyArt {

/// The upper half of a unit sphere, with its rings closest where the colour changes fastest: just above the horizon.
/// Below it the sky is the plain haze, which a view is cleared to.
Mesh Dome();
/// A flat disc that reaches the horizon, with its rings closest at the centre.
Mesh FloorDisc();
/// A square from -1 to 1.
Mesh Square();
/// Cards around the unit sphere that show `CloudAtlas`, in order of distance. `cover` is 0 to 1.
Mesh CloudCards(float cover);

// In each of these, red is how brightly lit a point is.

/// Heaped clouds, one above the other.
Texture CloudAtlas();
/// A tile of cloud tops.
Texture CloudTops();
/// A tile of waves; green is the crests that glitter.
Texture Waves();

}  // namespace sky::SkyArt

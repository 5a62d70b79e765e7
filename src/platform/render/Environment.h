#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace sky {

/// What lies far below the world, out to the horizon.
enum class Floor { None, Sea, Clouds };

/// The sky and the light of a place.
struct Sky {
  Color zenith = Color::Hex(0x2A7BE4);
  Color horizon = Color::Hex(0xC9E8FF);  ///< also the colour of the haze

  float sunElevation = 50;  ///< degrees above the horizon
  float sunHeading = 220;   ///< degrees to the right of +Z
  Color sunLight{0.52f, 0.47f, 0.36f};
  /// The light in the shade, on what faces up and on what faces down. Sun and shade add up to about 1.
  Color skyLight{0.60f, 0.66f, 0.78f};
  Color groundLight{0.50f, 0.48f, 0.50f};

  float cloudCover = 0.5f;  ///< 0 to 1
  Color cloudLight = WHITE;
  Color cloudShade = Color::Hex(0xBBD2F0);

  float hazeDistance = 1800;  ///< metres at which things are half lost in haze

  Floor floor = Floor::None;
  float floorHeight = -200;  ///< the sea hides whatever is lower
  Color seaColor = Color::Hex(0x1593D2);

  /// The unit vector towards the sun.
  Vec3 SunDirection() const { return FromEuler({-sunElevation, sunHeading, 0}) * FORWARD; }
  bool operator==(const Sky&) const = default;
};

/// Gives the scene its sky: `object.Add<Environment>(Skies::Sunset())`. The one enabled last counts.
class Environment : public Component {
 public:
  explicit Environment(const Sky& initialSky = {}) : sky(initialSky) {}

  /// A plain day when no environment is enabled.
  static const Sky& CurrentSky();

  Sky sky;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

#pragma once

#include <optional>
#include <vector>

#include "content/models/CarModels.h"
#include "content/models/ModelKit.h"

namespace sky {

class Coachwork;

/// A cut across the body below the windows.
struct BodySection {
  float z;
  float halfWidth;
  float bottom;
  float top;
  float hollow = 0;  ///< the depth of a load bed or an open cockpit
};

/// The windows, pillars and roof. Its first four values are places along Z, from the back to the front.
struct CabinShape {
  float rear, roofRear, roofFront, front;
  float roof;  ///< height
  float roofHalfWidth;
  float pillar;      ///< Z of the pillar between the side windows
  float rearPillar;  ///< length of the blind panel behind them
};

struct CarDesign {
  std::vector<BodySection> sections;  ///< from the tail to the nose; the rounded ends add 0.1 m to each
  std::optional<CabinShape> cabin;
  float rearAxle, frontAxle;
  float halfTrack;
  float wheelRadius, wheelWidth;
  bool hasArches = true;
  Vec3 seat;
  float engineZ = 0;
  std::vector<Vec3> exhausts;  ///< of the right side; the left has the same

  Color paint;
  void (*dress)(Coachwork&);

  BodySection SectionAt(float z) const;
  CarDimensions Measure() const;
};

const CarDesign& CarDesignOf(int carId);

/// Models a vehicle: the shell comes from the design's numbers, and its `dress` adds the details with these tools.
/// A tool that is given something off the centre line adds it on both sides.
class Coachwork {
 public:
  /// Traffic has fewer faces, dark windows and no interior.
  enum class Detail { Full, Traffic };
  enum class Side { Front, Rear, Flank, Top, Roof };

  static constexpr Color HEADLAMP = Color::Hex(0xF2FAFF);
  static constexpr Color TAIL_LAMP = Color::Hex(0xFF2630);
  static constexpr Color INDICATOR = Color::Hex(0xFFA51F);

  Coachwork(const CarDesign& carDesign, Detail level);

  const CarDesign& design;
  MeshBuilder paint;  ///< white where the paint shows
  MeshBuilder trim;
  MeshBuilder glass;
  MeshBuilder lamps;

  // Outlines are convex, in (x, y) on the ends, (z, y) on the flanks and (x, z) on top. Higher layers cover lower.
  void Sticker(Side side, const Outline& outline, Color color, int layer = 1);
  void Lamp(Side side, const Outline& outline, Color color, int layer = 3);
  /// With a dark surround.
  void RoundLamp(Side side, Vec2 center, float radius, Color color);
  void Grille(Side side, Vec2 center, Vec2 size, int bars, Color barColor = Swatch::GRAPHITE);
  void NumberPlate(float height);
  /// Over the whole length of the car.
  void Stripe(float x, float width, Color color);
  /// The shut lines and the handle.
  void Door(float rear, float front);
  /// A disc on each flank with a star in it.
  void Roundel(Vec2 center, float radius, Color starColor);

  /// A bar that wraps around an end.
  void Bumper(Side side, float height, float thickness, Color color);
  void ArchFlares(MeshBuilder& part, Color color, float reach);
  void Mirrors();
  /// `center` is the middle of the blade, whose posts reach down to the body.
  void Wing(Vec3 center, float span, float chord, Color color, Color plateColor);
  void Diffuser(float halfWidth);
  /// A lamp in a bowl that faces forward.
  void SpotLamp(Vec3 center, float radius);
  /// The arms from the body to uncovered wheels.
  void Wishbones();

 private:
  bool IsTraffic() const { return detail == Detail::Traffic; }
  float ArchRadius() const;
  std::vector<float> Stations() const;
  std::vector<Vec3> BodyRing(float z) const;
  void BuildBody();
  void BuildCabin(const CabinShape& cabin);
  void BuildInterior();
  void BuildExhausts();
  void Project(MeshBuilder& part, Side side, const Outline& outline, int layer);

  Detail detail;
  MeshBuilder shell;  // the body and the cabin alone: what stickers stick to
};

}  // namespace sky

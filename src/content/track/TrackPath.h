#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

/// A cut across the track.
struct TrackSample {
  Pose pose;  ///< on the middle of the surface: Y is its normal and Z the way ahead
  float halfWidth = 10;
  float railHeight = 0;
  float turn = 0;      ///< curvature seen from above, in 1/m; positive is to the right
  bool isRoad = true;  ///< from here to the next sample; false over a gap

  /// `x` metres to the right of the middle and `height` above the surface.
  Vec3 Point(float x, float height = 0) const { return pose.position + pose.rotation * Vec3(x, height, 0); }
  Vec3 Up() const { return pose.rotation * UP; }
  Vec3 Forward() const { return pose.rotation * FORWARD; }
  /// The heading alone, without slope or bank.
  Quat Heading() const;
};

/// A hole in the road, by distances along the track.
struct TrackGap {
  float lip;
  float landing;
};

/// The line of a track, laid piece by piece from the origin along +Z. Lengths are metres and angles degrees.
class TrackPath {
 public:
  /// Metres between samples. Every piece is a whole number of pairs of them.
  static constexpr float STEP = 2;
  static constexpr float RAIL_HEIGHT = 1.5f;

  explicit TrackPath(float startWidth = 20);
  /// A line that has been laid elsewhere, with its samples `STEP` apart.
  explicit TrackPath(std::vector<TrackSample> laid) : samples(std::move(laid)), width(2 * samples.back().halfWidth) {}

  /// The road reaches it in the course of the next piece; beyond a gap, at once.
  void SetWidth(float value) { width = value; }
  /// From the next piece on; 0 is no rails.
  void SetRailHeight(float value) { railHeight = value; }

  void Straight(float length);
  /// To the right when positive. It keeps its slope, so that a long one is a spiral. The curve and its inward bank
  /// ease in and out.
  void Turn(float degrees, float radius, float bank);
  /// A dip or a crest that ends at that slope; positive climbs.
  void Slope(float degrees, float radius);
  /// Once over the top, with no need to steer. `skew` turns the loop's axis from sideways towards the way ahead: about
  /// 6 lets the road pass itself, and about 60 is a corkscrew. It comes out on the right when positive.
  void Loop(float radius, float skew);
  /// The road goes on `length` further ahead and `drop` lower, at that slope.
  void Gap(float length, float drop, float slope);

  const std::vector<TrackSample>& Samples() const { return samples; }
  const std::vector<TrackGap>& Gaps() const { return gaps; }
  float Length() const { return static_cast<float>(samples.size() - 1) * STEP; }
  /// Between two samples; the ends hold beyond them.
  TrackSample At(float distance) const;
  /// On the surface, `x` to the right of the middle.
  Pose PoseAt(float distance, float x = 0) const;
  float LowestHeight() const;
  /// Where a car that leaves the road at `distance` is some seconds later. `speed` is km/h.
  Vec3 FlightPoint(float distance, float speed, float seconds) const;

 private:
  /// `rotationAt` takes the share of the piece that lies behind, 0 to 1.
  void Lay(float length, const std::function<Quat(float)>& rotationAt);

  std::vector<TrackSample> samples;
  std::vector<TrackGap> gaps;
  float heading = 0;
  float pitch = 0;
  float width;
  float railHeight = RAIL_HEIGHT;
};

}  // namespace sky

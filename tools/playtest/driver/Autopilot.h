#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/vehicle/CarController.h"
#include "playtest/driver/Route.h"

namespace sky {

class WaypointsContainer;

/// Drives a route with nothing but a player's inputs. Once a frame:
///
///     PlayerVehicle::Inputs() = autopilot.Decide(car);  // or Autopilot::PressKeys(autopilot.Decide(car));
class Autopilot {
 public:
  enum class Skill {
    Expert,
    Handicapped,  ///< on-off keys, held for a tenth of a second at least, and a quarter of a second to react
    /// A first-time player: 0.35 s or a little more to react, a key held down for a quarter of a second at least
    /// and left up for 0.15 s, and no more of the road known than the next 1.5 s of it.
    Novice,
  };

  /// The seed varies how a novice reacts; the others take no notice of it.
  explicit Autopilot(const WaypointsContainer& waypoints, Skill level = Skill::Expert, uint64_t seed = 0);

  /// What to press in the coming frame. Every input is on or off, so keys can stand for them.
  CarInputs Decide(const CarController& car);
  /// Presses and releases keys so that those held are the ones for `inputs`; the on-screen controls do the rest.
  static void PressKeys(const CarInputs& inputs);

  /// Metres along the route.
  float Progress() const { return progress; }
  /// Past the last waypoint, where it brakes to a stop.
  bool HasArrived() const { return progress >= route.Length(); }

 private:
  struct Obstacle {
    float distance;
    float speed;  // along the route
    bool givesWay;
  };
  /// The car as it will be when a decision made now takes effect.
  struct Outlook {
    float steering;
    float lockSeconds = 0;  // its turning until then, as time at full lock
  };
  struct Decision {
    double time;
    CarInputs inputs;
  };

  void FindPlace(const CarController& car);
  void PlanSpeeds(const CarController& car);
  /// The highest of `limit` that full lock at `lockUsed` can take round a curve.
  float CornerSpeed(const CarController& car, float limit, float curvature) const;
  /// Metres along the route that it knows of, from where it is.
  float Sight(float speed) const;
  float TargetSpeed(float speed) const;
  /// From what it sees alone: it brakes for a limit once that comes into sight.
  float SightedSpeed(float speed) const;
  std::optional<Obstacle> LookAlong(const CarController& car, float offset, float range) const;
  void ChooseLane(const CarController& car);
  /// Like a player, it allows for the keys that it has decided on and that have yet to tell.
  Outlook LookAhead(const CarController& car) const;
  /// -1 to 1, and beyond for a target that full lock would miss.
  float WantedSteering(const CarController& car, const Outlook& outlook) const;
  /// Left, right or nothing: whichever brings the wheel nearest to what is wanted.
  float ChooseKey(const CarController& car, const Outlook& outlook, float wanted);
  CarInputs Plan(const CarController& car);
  /// When a decision made now takes effect.
  double ActingTime(const CarInputs& decided);
  /// Lets each key go down, or up, only once it has been up, or down, for as long as a hand needs.
  CarInputs PressAsAHandCan(const CarInputs& wanted);

  Route route;
  Skill skill;
  Random random;
  Ref<const CarController> plannedCar;
  std::vector<float> speedLimits;  // m/s at each point, with room to brake for those that follow
  std::vector<float> pointLimits;  // m/s at each point, for that point alone

  float progress = 0;
  std::optional<Vec3> lastPosition;
  float lane = 0;  // metres right of the middle
  std::optional<float> trafficSpeed;
  float secondsToNextLook = 0;
  float stuckSeconds = 0;
  float backingSeconds = 0;

  float steeringKey = 0;
  float keySeconds = 0;
  std::deque<Decision> pending;  // made, but not yet acted on
  CarInputs lastDecided;
  float reaction;  // seconds, until it changes its mind again
  CarInputs acting;
  CarInputs pressed;
  std::array<double, 6> keyChanges;  // when each key last went down or up
};

}  // namespace sky

#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class CarController;
class Mesh;
class MeshRenderer;

/// Dents a car's meshes where it is hit, knocks its wheels off, and mends both.
class CarDamage : public Component {
 public:
  /// Meshes on or under objects of these names are never dented. Nor are wheels.
  std::vector<std::string> excludedNames;
  /// Wheels lost since the last repair. It is counted before `onWheelDetached` and cleared before `onRepairEnded`.
  int numWheelDetached = 0;
  /// Cleared by any damage, set when a repair ends.
  bool repaired = true;

  /// A hit hard enough to be heard, whether or not it dents.
  Event<const Collision&> onImpact;
  /// A collision has moved vertices of an active mesh.
  Event<> onDeformed;
  /// With the wheel's index.
  Event<int> onWheelDetached;
  Event<> onRepairBegan;
  Event<> onRepairEnded;

  /// Takes the meshes among the car's active children as its deformable parts. A part that it knew before keeps its
  /// undamaged shape. Runs by itself at the start, unless it has been called by then.
  void Initialize();
  int PartCount() const { return static_cast<int>(parts.size()); }
  MeshRenderer& Part(int index) const;
  /// The part's mesh, made this car's own first. Whatever is written to it is the shape that later dents build on.
  Mesh& EditPartMesh(int index);

  /// Damages the car as that collision would.
  void TakeHit(const Collision& collision);
  /// Nothing happens for an index that names no wheel, or a wheel that is off already.
  void DetachWheel(int index, bool dropLooseCopy);
  /// Begins at the next update, even a paused one, and ends in it: every dent is gone and every wheel is back.
  void Repair() { isRepairRequested = true; }

 private:
  struct DeformablePart {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> undamaged;
  };
  struct WheelState {
    Vec3 undamagedPosition;
    float wear = 0;  // it comes off at 1
  };

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  bool Dent(int partIndex, Vec3 point, Vec3 push);
  void WearWheels(Vec3 point, float severity);

  Ref<CarController> car;
  std::vector<DeformablePart> parts;
  std::vector<WheelState> wheelStates;
  float secondsToNextHit = 0;
  bool isInitialized = false;
  bool isRepairRequested = false;
};

}  // namespace sky

#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace sky {

/// For each layer, the layers that it meets.
using LayerMatrix = std::array<LayerMask, 32>;

/// Knows which colliders touch and which overlap a trigger, and calls the contact hooks when that changes.
/// Triggers live in a tree of their own, outside the simulation, so that only what moves costs anything.
class ContactTracker {
 public:
  explicit ContactTracker(const LayerMatrix& layerMatrix) : matrix(layerMatrix) {}

  /// For a trigger, or a collider that can set one off.
  void AddSensor(ColliderProxy& proxy);
  void RemoveSensor(ColliderProxy& proxy);
  /// A sensor that is swept meets what lies between its last place and this one.
  void MoveSensor(ColliderProxy& proxy, bool isSwept);
  const btDbvt& Sensors() const { return sensors; }

  /// `collision` is as `own` feels it.
  void NoteTouch(ColliderProxy& own, ColliderProxy& other, const Collision& collision);
  void WakeBodiesTouching(const ColliderProxy& proxy);
  /// Drops its pairs without calling any hook.
  void Forget(const ColliderProxy& proxy);

  /// Finds what the step has changed and calls the hooks.
  void FinishStep();

 private:
  struct Pair {
    Pair(ColliderProxy& one, ColliderProxy& other);

    bool operator<(const Pair& other) const { return key < other.key; }
    bool operator==(const Pair& other) const { return key == other.key; }

    ColliderProxy* first;  // the one enabled earlier
    ColliderProxy* second;
    uint64_t key;
  };
  struct Touch : Pair {
    Collision collision;  // as `first` feels it
  };
  struct LastingTouch : Pair {
    int stepsApart = 0;
  };
  struct Notice {
    enum class Kind { Collision, TriggerEnter, TriggerExit };

    Kind kind;
    Pair pair;
    Collision collision;
  };

  void UpdateTouches();
  void UpdateOverlaps();
  bool CanTrigger(const ColliderProxy& one, const ColliderProxy& other) const;
  static void Deliver(const Notice& notice);

  const LayerMatrix& matrix;
  btDbvt sensors;
  btAlignedObjectArray<const btDbvtNode*> searchStack;
  std::vector<ColliderProxy*> moved;
  std::vector<Pair> overlaps, newOverlaps;  // sorted
  std::vector<LastingTouch> touches;
  std::vector<Touch> newTouches;
  std::vector<Notice> notices;
};

}  // namespace sky

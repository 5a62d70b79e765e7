#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/internal/ContactTracker.h"
#include "platform/physics/internal/Proxies.h"

namespace sky {

/// The run's simulation. Changes to colliders and bodies are noted, and carried out before the next step or cast.
class PhysicsWorld : private btOverlapFilterCallback {
 public:
  PhysicsWorld();

  static PhysicsWorld& Current();
  static ColliderProxy& ProxyOf(const Collider& collider) { return *collider.proxy; }

  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  /// Its shape, its kind or its body may have changed.
  void Invalidate(ColliderProxy& proxy);

  void Add(BodyProxy& proxy);
  void Remove(BodyProxy& proxy);
  /// Its mass, its kind or its colliders have changed.
  void Invalidate(BodyProxy& proxy);
  void Teleport(BodyProxy& proxy, const Pose& pose);
  /// Takes over a move that someone else has given the body's transform.
  void FollowTransform(BodyProxy& proxy);

  /// Carries out the noted changes.
  void Flush() {
    if (hasChanges) ApplyChanges();
  }

  btDiscreteDynamicsWorld& Simulation() { return simulation; }
  ContactTracker& Contacts() { return contacts; }

  LayerMatrix layerMatrix;

 private:
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  static bool OnContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int);

  /// Bullet fills pools for thousands of touching pairs at once; a busy level has a few dozen, and any beyond the pools
  /// come from the heap.
  static btDefaultCollisionConstructionInfo PoolSizes();

  void ApplyChanges();
  void Bind(ColliderProxy& proxy);
  void Unbind(ColliderProxy& proxy);
  void Rebuild(BodyProxy& proxy);
  void LeaveSimulation(BodyProxy& proxy);
  void InvalidateCollidersUnder(const BodyProxy& proxy);
  void FollowTransform(ColliderProxy& proxy);

  void BeginFrame();
  void Step();
  void AdvanceKinematic(BodyProxy& proxy);
  void FinishMove(BodyProxy& proxy);
  void Interpolate();

  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
  ContactTracker contacts{layerMatrix};

  std::vector<ColliderProxy*> colliders;
  std::vector<BodyProxy*> bodies;
  uint32_t lastColliderId = 0;
  int64_t lastSteppedFrame = -1;
  bool hasChanges = false;
};

}  // namespace sky

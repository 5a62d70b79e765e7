/*
 * Runs the Bullet simulation in fixed steps and keeps it in line with the transforms of the game's
 * objects. Changes to colliders and bodies only set flags, and ApplyChanges later binds colliders
 * to bodies or static objects and then rebuilds the bodies. In a frame, BeginFrame shows the true
 * poses, Step takes over outside moves, advances the simulation and lets the contact tracker
 * report, and Interpolate shows a blend of the last two poses. During a step Bullet calls back
 * into OnContactPoint, which corrects contacts with meshes and records touches. A body's `pose` is
 * the simulated truth, while its transform may show something in between.
 */
#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/physics/Physics.h"

namespace sky {
namespace {

/// A kinematic body that is moved faster than this, in m/s, has been put somewhere else and pushes nothing.
constexpr float MAX_KINEMATIC_SPEED = 200;
/// Metres of gap that still count as a touch.
constexpr float TOUCH_GAP = 0.02f;
/// The share of its inner radius that a fast body's middle is kept away from a surface.
constexpr float TUNNEL_GUARD = 0.6f;

RunLocal<PhysicsWorld> world;

/// The shape's pose against `ancestor`, from local values so that it stays exactly the same while both move.
/// Nothing when the collider no longer hangs under it.
std::optional<btTransform> PlacementUnder(const Collider& collider, const GameObject& ancestor) {
  Pose pose{collider.center};
  for (const GameObject* object = &collider.GetObject(); object != &ancestor; object = object->Parent()) {
    if (!object) return std::nullopt;
    const Transform& local = object->GetTransform();
    // Each turn of the loop carries the pose from one object's space into its parent's.
    pose = {local.LocalPosition() + local.LocalRotation() * (local.LocalScale() * pose.position),
            local.LocalRotation() * pose.rotation};
  }
  // Bullet's transforms hold no scale, so the ancestor's own scale goes into the offset here.
  return ToBullet(Pose{pose.position * ancestor.GetTransform().Scale(), pose.rotation});
}

btTransform StaticPlacement(const Collider& collider) {
  const Transform& transform = collider.GetTransform();
  return ToBullet(Pose{transform.TransformPoint(collider.center), transform.Rotation()});
}

bool IsTriangle(const btCollisionObjectWrapper& wrapper) {
  return wrapper.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

ColliderProxy& ColliderOf(const btCollisionObjectWrapper& wrapper) {
  // The triangle is a passing shape that Bullet makes for the test. The mesh shape, which carries
  // the user pointer, is in the parent wrapper.
  return ColliderProxy::Of(*(IsTriangle(wrapper) ? wrapper.m_parent : &wrapper)->getCollisionShape());
}

/// Turns a contact with a mesh's triangle so that the seams of the mesh are not felt.
void HideSeam(btManifoldPoint& point, const btCollisionObjectWrapper& triangle, bool isFirst, Vec3 bodyCenter) {
  const btTransform& mesh = triangle.getWorldTransform();
  // Bullet's normal points from the second object to the first. The sign makes it point from the
  // mesh to the body in either order.
  const float side = isFirst ? -1 : 1;
  btVector3& onMesh = isFirst ? point.m_positionWorldOnA : point.m_positionWorldOnB;
  const btVector3& onBody = isFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA;

  // A vector times the basis is turned by its inverse, which brings the normal into the mesh's
  // space.
  const Vec3 local = ColliderOf(triangle).shape.surface->ContactNormal(
      triangle.m_index, FromBullet(mesh.invXform(onMesh)), FromBullet(point.m_normalWorldOnB * side * mesh.getBasis()),
      FromBullet(mesh.invXform(ToBullet(bodyCenter))));
  const btVector3 normal = mesh.getBasis() * ToBullet(local);
  point.m_normalWorldOnB = normal * side;
  // The gap is measured again along the new normal. If the body's point lies at (0.03, -0.01, 0)
  // from the mesh's and the normal is (0, 1, 0), the distance is -0.01 and the mesh's point moves
  // to 0.01 straight above the body's.
  point.m_distance1 = (onBody - onMesh).dot(normal);
  // The local point has to follow, because Bullet recomputes the world points from the local ones
  // when it refreshes a manifold.
  onMesh = onBody - normal * point.m_distance1;
  (isFirst ? point.m_localPointA : point.m_localPointB) =
      triangle.getCollisionObject()->getWorldTransform().invXform(onMesh);
}

// Leaves one entry per collider met, however many points touch, and a tie keeps the earlier one.
void KeepHardest(std::vector<Collision>& contacts, const Collision& collision) {
  const auto known = std::ranges::find(contacts, collision.collider, &Collision::collider);
  if (known == contacts.end()) {
    contacts.push_back(collision);
  } else if (collision.ImpactSpeed() > known->ImpactSpeed()) {
    *known = collision;
  }
}

}  // namespace

btDefaultCollisionConstructionInfo PhysicsWorld::PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return sizes;
}

PhysicsWorld::PhysicsWorld() {
  layerMatrix.fill(Layer::ALL);
  // Both directions are cleared, since the broadphase filter reads only the row of whichever
  // object comes first.
  for (const int layer : {Layer::CAR, Layer::CHARACTER, Layer::TRAFFIC}) {
    layerMatrix[layer] &= ~Layer::Mask(Layer::DEBRIS);
    layerMatrix[Layer::DEBRIS] &= ~Layer::Mask(layer);
  }
  simulation.setGravity({0, -Physics::GRAVITY, 0});
  // Bullet now refreshes the bounds of active objects only, so code that moves a sleeping or
  // static one must call updateSingleAabb.
  simulation.setForceUpdateAllAabbs(false);
  simulation.getPairCache()->setOverlapFilterCallback(this);
  // Bullet has one global slot for this hook, so the function is static and finds the tracker
  // through `world`.
  gContactAddedCallback = &OnContactPoint;

  App& app = App::Current();
  app.On(Phase::Input).Subscribe([this] { BeginFrame(); });
  app.On(Phase::Physics).Subscribe([this] { Step(); });
  app.On(Phase::Interpolate).Subscribe([this] { Interpolate(); });
}

PhysicsWorld& PhysicsWorld::Current() { return *world; }

void PhysicsWorld::Add(ColliderProxy& proxy) {
  // Ids start at 1 and rise, which leaves 0 for a proxy that has been removed.
  proxy.id = ++lastColliderId;
  colliders.push_back(&proxy);
  Invalidate(proxy);
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
  // The bodies must be woken while the touches are still known, because Forget drops them.
  contacts.WakeBodiesTouching(proxy);
  contacts.Forget(proxy);
  Unbind(proxy);
  std::erase(colliders, &proxy);
  proxy.id = 0;
}

void PhysicsWorld::Invalidate(ColliderProxy& proxy) { proxy.needsBinding = hasChanges = true; }

void PhysicsWorld::Add(BodyProxy& proxy) {
  bodies.push_back(&proxy);
  const Transform& transform = proxy.body.GetTransform();
  // Taking the current pose and version as already shown keeps FollowTransform from seeing the
  // starting place as a move.
  proxy.shownPose = transform.GetPose();
  proxy.shownVersion = transform.Version();
  Teleport(proxy, proxy.shownPose);
  Invalidate(proxy);
  InvalidateCollidersUnder(proxy);
}

void PhysicsWorld::Remove(BodyProxy& proxy) {
  // This comes first because the loop below empties the list. The flagged colliders are then bound
  // afresh, to another body or to none.
  InvalidateCollidersUnder(proxy);
  while (!proxy.colliders.empty()) Unbind(*proxy.colliders.back());
  LeaveSimulation(proxy);
  std::erase(bodies, &proxy);
}

void PhysicsWorld::Invalidate(BodyProxy& proxy) { proxy.needsRebuild = hasChanges = true; }

void PhysicsWorld::InvalidateCollidersUnder(const BodyProxy& proxy) {
  for (ColliderProxy* collider : proxy.colliders) Invalidate(*collider);
  // The list above has the colliders bound so far, even ones since moved elsewhere. This search
  // adds those that now hang under the body but are not bound to it yet.
  for (Collider* collider : proxy.body.GetObject().GetAllInChildren<Collider>()) Invalidate(*collider->proxy);
}

void PhysicsWorld::ApplyChanges() {
  for (BodyProxy* proxy : bodies) {
    if (!proxy->needsRebuild || !proxy->colliders.empty()) continue;
    // A new body starts where it has been put since it was enabled, and sweeps nothing on the way there.
    FollowTransform(*proxy);
    if (proxy->stepsToTarget > 0) Teleport(*proxy, proxy->target);
  }
  for (ColliderProxy* proxy : colliders) {
    if (proxy->needsBinding) Bind(*proxy);
  }
  // Bodies come after the colliders because Bind and Unbind flag them for a rebuild.
  for (BodyProxy* proxy : bodies) {
    if (proxy->needsRebuild) Rebuild(*proxy);
  }
  hasChanges = false;
}

void PhysicsWorld::Bind(ColliderProxy& proxy) {
  // The old shape must be out of the compound and the simulation before it can be replaced below.
  Unbind(proxy);
  proxy.needsBinding = false;
  const Collider& collider = proxy.collider;
  const Transform& transform = collider.GetTransform();
  Rigidbody* body = collider.Body();
  proxy.layer = collider.GetObject().layer;
  proxy.transformVersion = transform.Version();

  const bool mustBeConvex = proxy.shape.surface && body && !body->IsKinematic();
  if (proxy.needsShape || mustBeConvex || proxy.scale != transform.Scale()) {
    proxy.needsShape = false;
    proxy.scale = transform.Scale();
    proxy.shape = collider.MakeShape(proxy.scale);
  }
  btCollisionShape* shape = proxy.shape.Get();
  if (!shape || (body && !body->DetectsCollisions())) {
    contacts.Forget(proxy);
    return;
  }
  shape->setUserPointer(&proxy);
  btVector3 min, max;
  shape->getAabb(btTransform::getIdentity(), min, max);
  // The shortest side of the shape's box in its own space: 0.1 for a plank of 2 by 0.1 by 3.
  proxy.thickness = (max - min)[(max - min).minAxis()];
  // The dereference relies on the body's object being the collider's own or one above it.
  proxy.placement = body ? *PlacementUnder(collider, body->GetObject()) : StaticPlacement(collider);

  if (body) {
    proxy.body = body->proxy.get();
    proxy.body->colliders.push_back(&proxy);
    // A trigger adds nothing solid to the compound, so it needs no rebuild.
    if (!collider.IsTrigger()) Invalidate(*proxy.body);
  } else if (!collider.IsTrigger()) {
    proxy.staticObject = std::make_unique<btCollisionObject>();
    proxy.staticObject->setCollisionShape(shape);
    proxy.staticObject->setWorldTransform(proxy.placement);
    // needBroadphaseCollision reads the layer from the user index, so it must be set before the
    // object is added.
    proxy.staticObject->setUserIndex(proxy.layer);
    proxy.staticObject->setActivationState(ISLAND_SLEEPING);
    simulation.addCollisionObject(proxy.staticObject.get());
  }
  // What gets here without a static object is a trigger or belongs to a body. Triangle meshes are
  // left out, as they are not convex.
  if (proxy.shape.convex && !proxy.staticObject) contacts.AddSensor(proxy);
}

void PhysicsWorld::Unbind(ColliderProxy& proxy) {
  contacts.RemoveSensor(proxy);
  // The temporary pointer lives to the end of the statement, so the object is destroyed only after
  // Bullet has let go of it.
  if (proxy.staticObject) simulation.removeCollisionObject(std::exchange(proxy.staticObject, nullptr).get());
  if (BodyProxy* body = std::exchange(proxy.body, nullptr)) {
    std::erase(body->colliders, &proxy);
    // The body's compound must not outlive the shape.
    body->compound.removeChildShape(proxy.shape.Get());
    LeaveSimulation(*body);
    Invalidate(*body);
  }
}

void PhysicsWorld::LeaveSimulation(BodyProxy& proxy) {
  if (std::exchange(proxy.isInWorld, false)) simulation.removeRigidBody(&proxy.rigid);
}

void PhysicsWorld::Rebuild(BodyProxy& proxy) {
  proxy.needsRebuild = false;
  // Shape and mass may change only while the body is outside the simulation.
  LeaveSimulation(proxy);
  proxy.Reshape();
  const bool isKinematic = proxy.body.IsKinematic();
  const bool isSolid = proxy.compound.getNumChildShapes() > 0;
  // Such a body can push nothing. Its triggers still move, because AdvanceKinematic does not need
  // it in the world.
  if (isKinematic && !isSolid) return;

  // A dynamic body with nothing solid still falls.
  static btEmptyShape nothing;
  proxy.rigid.setCollisionShape(isSolid ? &proxy.compound : static_cast<btCollisionShape*>(&nothing));
  proxy.rigid.setUserIndex(proxy.layer);
  proxy.rigid.forceActivationState(isKinematic ? ISLAND_SLEEPING : ACTIVE_TAG);
  proxy.rigid.setDeactivationTime(0);
  simulation.addRigidBody(&proxy.rigid);
  proxy.isInWorld = true;
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
  const auto& one = *static_cast<const btCollisionObject*>(first->m_clientObject);
  const auto& other = *static_cast<const btCollisionObject*>(second->m_clientObject);
  // Two objects that the solver cannot move never form a pair, so each contact has at least one
  // dynamic body.
  return !(one.isStaticOrKinematicObject() && other.isStaticOrKinematicObject()) &&
         (layerMatrix[one.getUserIndex()] & Layer::Mask(other.getUserIndex()));
}

// Bullet calls this before it solves the step, so the velocities are still those of the approach.
bool PhysicsWorld::OnContactPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                  const btCollisionObjectWrapper* second, int, int) {
  ColliderProxy& one = ColliderOf(*first);
  ColliderProxy& other = ColliderOf(*second);
  // The other side has a body for certain: Bind gives dynamic bodies no triangle meshes, and the
  // filter wants one dynamic side.
  if (IsTriangle(*first)) HideSeam(point, *first, true, other.body->Middle());
  if (IsTriangle(*second)) HideSeam(point, *second, false, one.body->Middle());
  // With a product, 0.5 and 0.8 give 0.4, and a zero on either side wins.
  point.m_combinedFriction = one.collider.friction * other.collider.friction;
  point.m_combinedRestitution = one.collider.bounciness * other.collider.bounciness;

  const Vec3 position = FromBullet(point.m_positionWorldOnB);
  const Vec3 normal = FromBullet(point.m_normalWorldOnB);
  const auto velocityOf = [&](const ColliderProxy& side) {
    return side.body ? side.body->body.PointVelocity(position) : Vec3();
  };
  const Vec3 velocity = velocityOf(one) - velocityOf(other);
  const Collision collision{other.collider, position, normal, velocity};
  // Bullet also reports points that are still apart. One counts if the gap can close within this
  // step: at an impact speed of 5 and a step of 0.02 s, up to 0.12 m.
  if (point.getDistance() > TOUCH_GAP + collision.ImpactSpeed() * Time::FIXED_STEP) return true;

  world->contacts.NoteTouch(one, other, collision);
  if (one.body) KeepHardest(one.body->contacts, collision);
  // The other side feels the same contact with normal and velocity reversed.
  if (other.body) KeepHardest(other.body->contacts, {one.collider, position, -normal, -velocity});
  return true;
}

void PhysicsWorld::Teleport(BodyProxy& proxy, const Pose& pose) {
  proxy.Place(pose);
  // With both poses equal, Interpolate does not draw the body sliding across the jump.
  proxy.previousPose = pose;
  proxy.stepsToTarget = 0;
  // Bullet derives a kinematic body's velocity from the difference between these two transforms,
  // so a jump must leave none.
  proxy.rigid.setInterpolationWorldTransform(proxy.rigid.getWorldTransform());
  proxy.rigid.activate();
  if (proxy.isInWorld) simulation.updateSingleAabb(&proxy.rigid);
  for (ColliderProxy* collider : proxy.colliders) contacts.MoveSensor(*collider, false);
}

void PhysicsWorld::FollowTransform(BodyProxy& proxy) {
  const Transform& transform = proxy.body.GetTransform();
  if (transform.Version() == proxy.shownVersion) return;
  proxy.shownVersion = transform.Version();
  const Pose before = std::exchange(proxy.shownPose, transform.GetPose());
  const Pose& now = proxy.shownPose;
  const bool hasMoved = now.position != before.position;
  const bool hasTurned = now.rotation != before.rotation;

  if (!proxy.body.IsKinematic()) {
    if (hasMoved) {
      // If only the position was set, the simulated rotation stays, because the one shown may be a
      // blend.
      Teleport(proxy, {now.position, hasTurned ? now.rotation : proxy.pose.rotation});
    } else if (hasTurned) {
      // The position shown lags the true one, and must not replace it.
      proxy.Place({proxy.pose.position, now.rotation});
      // Otherwise the next blend would start from the old rotation.
      proxy.previousPose.rotation = now.rotation;
      proxy.rigid.activate();
    }
  } else if (hasMoved || hasTurned) {
    // A move found after this frame has already stepped is due in one step. An earlier one is
    // spread over the steps that the frame should take, such as 2 for a frame of 0.04 s with steps
    // of 0.02 s, and at least 1.
    const bool wasMovedInStep = lastSteppedFrame == Time::FrameCount();
    const float frameSteps = std::round(Time::UnscaledDelta() * Time::Scale() / Time::FIXED_STEP);
    proxy.target = now;
    proxy.stepsToTarget = wasMovedInStep ? 1 : std::max(static_cast<int>(frameSteps), 1);
    const float reach = MAX_KINEMATIC_SPEED * Time::FIXED_STEP * static_cast<float>(proxy.stepsToTarget);
    if (glm::distance(now.position, proxy.pose.position) > reach) Teleport(proxy, now);
  }
}

void PhysicsWorld::FollowTransform(ColliderProxy& proxy) {
  const Transform& transform = proxy.collider.GetTransform();
  if (transform.Version() == proxy.transformVersion) return;
  proxy.transformVersion = transform.Version();

  if (transform.Scale() != proxy.scale) {
    Invalidate(proxy);
  } else if (proxy.body) {
    // A move of the body leaves the local values as they were, so the placements match exactly. A
    // collider that has left the body yields nothing, which also counts as different.
    if (PlacementUnder(proxy.collider, proxy.body->body.GetObject()) != proxy.placement) Invalidate(proxy);
  } else {
    proxy.placement = StaticPlacement(proxy.collider);
    contacts.MoveSensor(proxy, false);
    if (!proxy.staticObject) return;
    proxy.staticObject->setWorldTransform(proxy.placement);
    simulation.updateSingleAabb(proxy.staticObject.get());
    // Sleeping bodies would otherwise stay in the air when their support moves away.
    contacts.WakeBodiesTouching(proxy);
  }
}

void PhysicsWorld::BeginFrame() {
  for (BodyProxy* proxy : bodies) {
    if (proxy->isShownAtRest || proxy->body.IsKinematic()) continue;
    // Moves made since the last frame are taken over first, or Show would overwrite them.
    FollowTransform(*proxy);
    proxy->Show(proxy->pose);
  }
}

void PhysicsWorld::Step() {
  if (lastSteppedFrame != Time::FrameCount()) {
    for (ColliderProxy* proxy : colliders) FollowTransform(*proxy);
  }
  for (BodyProxy* proxy : bodies) FollowTransform(*proxy);
  // This must follow the loop above, where FollowTransform uses the old value to tell the frame's
  // first step from later ones.
  lastSteppedFrame = Time::FrameCount();
  Flush();

  bool isAnythingMoving = false;
  for (BodyProxy* proxy : bodies) {
    proxy->previousPose = proxy->pose;
    if (proxy->body.IsKinematic()) AdvanceKinematic(*proxy);
    const bool isMoving = proxy->IsMoving();
    // A sleeping dynamic body keeps its contacts, as Bullet reports no new ones for it.
    if (isMoving || proxy->body.IsKinematic()) proxy->contacts.clear();
    isAnythingMoving |= isMoving;
  }
  if (isAnythingMoving) {
    // With 0 substeps Bullet advances once by exactly this time and keeps no clock of its own.
    simulation.stepSimulation(Time::FIXED_STEP, 0);
    for (BodyProxy* proxy : bodies) {
      if (!proxy->body.IsKinematic() && proxy->IsMoving()) FinishMove(*proxy);
    }
  }
  // Runs even when nothing was simulated, because sensors may have moved or been added.
  contacts.FinishStep();
}

void PhysicsWorld::AdvanceKinematic(BodyProxy& proxy) {
  if (proxy.stepsToTarget > 0) {
    // Dividing by the steps left gives even motion: with 3 to go, the shares are 1/3, 1/2 and 1,
    // each a third of the whole way.
    proxy.Place(Blend(proxy.pose, proxy.target, 1 / static_cast<float>(proxy.stepsToTarget--)));
    proxy.rigid.forceActivationState(DISABLE_DEACTIVATION);
    for (ColliderProxy* collider : proxy.colliders) contacts.MoveSensor(*collider, true);
  } else if (proxy.rigid.isActive()) {
    // The first step without a target stops the body, so that its last velocity no longer drives
    // what touches it.
    proxy.rigid.forceActivationState(ISLAND_SLEEPING);
    proxy.rigid.setLinearVelocity({0, 0, 0});
    proxy.rigid.setAngularVelocity({0, 0, 0});
  }
}

void PhysicsWorld::FinishMove(BodyProxy& proxy) {
  const Vec3 from = proxy.Middle();
  const Pose center = FromBullet(proxy.rigid.getWorldTransform());
  // Bullet places a body by its centre of mass, so the turned offset is taken off to get the
  // object's origin.
  proxy.pose = {center.position - center.rotation * proxy.centerOfMass, center.rotation};

  // A body whose middle got past a thin wall would be pushed out on the far side. Held back, it meets the wall with
  // all its speed in the next step.
  const Vec3 travel = proxy.Middle() - from;
  const float distance = glm::length(travel);
  const float guard = proxy.innerRadius * TUNNEL_GUARD;
  if (distance > guard && proxy.compound.getNumChildShapes() > 0) {
    // The ray runs on by `guard` to catch a middle that stopped short of the wall but too close to
    // it.
    const auto hit =
        Physics::Raycast(from, travel / distance, distance + guard, {layerMatrix[proxy.layer], &proxy.body});
    if (hit && (!hit->body || hit->body->IsKinematic())) {
      // With a guard of 0.3 and the middle 0.2 behind the wall, the shortfall is 0.5, which puts
      // the middle 0.3 in front.
      const float shortfall = guard - glm::dot(proxy.Middle() - hit->point, hit->normal);
      if (shortfall > 0) proxy.Place({proxy.pose.position + hit->normal * shortfall, proxy.pose.rotation});
    }
  }

  proxy.Show(proxy.pose);
  proxy.isShownAtRest = false;
  for (ColliderProxy* collider : proxy.colliders) contacts.MoveSensor(*collider, true);
}

void PhysicsWorld::Interpolate() {
  for (BodyProxy* proxy : bodies) {
    if (proxy->isShownAtRest || proxy->body.IsKinematic()) continue;
    FollowTransform(*proxy);
    // Once the body sleeps, its exact pose is shown one last time, and later frames skip it until
    // FinishMove clears the flag.
    proxy->isShownAtRest = !proxy->IsMoving();
    proxy->Show(proxy->isShownAtRest ? proxy->pose : Blend(proxy->previousPose, proxy->pose, Time::StepFraction()));
  }
}

}  // namespace sky

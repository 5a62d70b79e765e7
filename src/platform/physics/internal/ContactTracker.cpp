/*
 * Turns the touches and trigger overlaps of each physics step into enter and exit calls on
 * components. NoteTouch and MoveSensor collect what happened, then FinishStep compares it with the
 * remembered pairs, lists the differences as notices and only then delivers them. The pairs hold
 * plain pointers to proxies, so Forget has to drop a proxy from them before it is destroyed.
 */
#include "platform/physics/internal/ContactTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/physics/internal/Proxies.h"

namespace sky {
namespace {

// Bounds the work for a pair that is fast and thin.
constexpr int MAX_SWEEP_SAMPLES = 16;
/// A shorter break, as of a box that rocks on landing, is still the same touch.
constexpr int STEPS_TO_PART = 12;

btDbvtVolume SweptVolume(const ColliderProxy& proxy) {
  btVector3 min, max, endMin, endMax;
  proxy.shape.Get()->getAabb(proxy.sweepFrom, min, max);
  proxy.shape.Get()->getAabb(proxy.sweepTo, endMin, endMax);
  // The bounds at both ends, joined, enclose the straight path between them.
  min.setMin(endMin);
  max.setMax(endMax);
  return btDbvtVolume::FromMM(min, max);
}

/// Tests places along the step that lie too close together for either shape to fit between them.
bool OverlapDuringStep(const ColliderProxy& one, const ColliderProxy& other) {
  const auto travel = [](const ColliderProxy& proxy) {
    return proxy.sweepTo.getOrigin() - proxy.sweepFrom.getOrigin();
  };
  // Only the relative motion matters, so the other shape is held at its end place while this one
  // moves by the difference.
  const btVector3 relativeTravel = travel(one) - travel(other);
  const float spacing = std::max(one.thickness + other.thickness, 0.01f);
  // A relative travel of 2 m with thicknesses that add up to 0.5 gives 5 samples, 0.4 m apart. The
  // minimum spacing keeps flat shapes from dividing by zero.
  const int samples = std::min(static_cast<int>(relativeTravel.length() / spacing) + 1, MAX_SWEEP_SAMPLES);
  const btConvexShape* oneShape = one.shape.convex.get();
  const btConvexShape* otherShape = other.shape.convex.get();

  // Goes backwards from the end of the step. The start itself is not sampled when there is travel.
  btTransform place = one.sweepTo;
  for (int i = 0; i < samples; ++i, place.getOrigin() -= relativeTravel / static_cast<float>(samples)) {
    btGjkEpaSolver2::sResults result;
    const bool areCoresApart =
        btGjkEpaSolver2::Distance(oneShape, place, otherShape, other.sweepTo, btVector3(1, 0, 0), result);
    // The solver measures the shapes without their margins, so cores that are apart still overlap
    // within the sum of the two. A sphere's core is a mere point. If the solver fails, that counts
    // as no overlap.
    if (areCoresApart ? result.distance <= oneShape->getMargin() + otherShape->getMargin()
                      : result.status == btGjkEpaSolver2::sResults::Penetrating) {
      return true;
    }
  }
  return false;
}

template <class Visitor>
struct LeafVisitor : btDbvt::ICollide {
  explicit LeafVisitor(Visitor visitor) : visit(visitor) {}
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }

  Visitor visit;
};

Collision Mirrored(const Collision& collision, Collider& other) {
  // Turning both vectors round leaves the impact speed the same for either side.
  return {other, collision.point, -collision.normal, -collision.relativeVelocity};
}

bool IsAwake(const ColliderProxy& proxy) { return proxy.body && proxy.body->IsMoving(); }

/// The running components of the collider's object and of its body's.
std::vector<Component*> Listeners(const ColliderProxy& proxy) {
  std::vector<Component*> listeners;
  const auto collect = [&listeners](const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (component->IsActiveAndEnabled()) listeners.push_back(component.get());
    }
  };
  const GameObject& object = proxy.collider.GetObject();
  collect(object);
  // Skipped when the body sits on the collider's own object, whose components would otherwise hear
  // everything twice.
  if (proxy.body && &proxy.body->body.GetObject() != &object) collect(proxy.body->body.GetObject());
  return listeners;
}

}  // namespace

ContactTracker::Pair::Pair(ColliderProxy& one, ColliderProxy& other)
    : first(one.id < other.id ? &one : &other),
      second(one.id < other.id ? &other : &one),
      key(uint64_t{first->id} << 32 | second->id) {}

void ContactTracker::AddSensor(ColliderProxy& proxy) {
  // A new sensor has no path behind it, so its sweep starts where it stands.
  proxy.sweepFrom = proxy.sweepTo = proxy.WorldTransform();
  proxy.sensorLeaf = sensors.insert(SweptVolume(proxy), &proxy);
  // Lists it as moved, so that the next FinishStep looks for what it already overlaps.
  MoveSensor(proxy, false);
}

void ContactTracker::RemoveSensor(ColliderProxy& proxy) {
  if (!proxy.sensorLeaf) return;
  sensors.remove(std::exchange(proxy.sensorLeaf, nullptr));
  // UpdateOverlaps follows every pointer in `moved`, so a removed sensor must not stay there.
  if (std::exchange(proxy.hasMoved, false)) std::erase(moved, &proxy);
}

void ContactTracker::MoveSensor(ColliderProxy& proxy, bool isSwept) {
  if (!proxy.sensorLeaf) return;
  proxy.sweepTo = proxy.WorldTransform();
  // Without a sweep, the sensor jumps and triggers nothing that lies on the way.
  if (!isSwept) proxy.sweepFrom = proxy.sweepTo;
  btDbvtVolume volume = SweptVolume(proxy);
  sensors.update(proxy.sensorLeaf, volume);
  // The flag keeps a sensor in the list once, however often it moves within a step.
  if (!std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);
}

void ContactTracker::NoteTouch(ColliderProxy& own, ColliderProxy& other, const Collision& collision) {
  const Pair pair(own, other);
  // Stored as the pair's first collider feels it, whichever side reported it; Deliver relies on
  // this.
  const Touch touch{pair, pair.first == &own ? collision : Mirrored(collision, own.collider)};
  const auto known = std::find(newTouches.begin(), newTouches.end(), pair);
  if (known == newTouches.end()) {
    newTouches.push_back(touch);
  } else if (collision.ImpactSpeed() > known->collision.ImpactSpeed()) {
    *known = touch;
  }
}

void ContactTracker::WakeBodiesTouching(const ColliderProxy& proxy) {
  for (const Pair& pair : touches) {
    const ColliderProxy* other = pair.first == &proxy ? pair.second : pair.second == &proxy ? pair.first : nullptr;
    if (other && other->body) other->body->rigid.activate();
  }
}

void ContactTracker::Forget(const ColliderProxy& proxy) {
  const auto involves = [&proxy](const Pair& pair) { return pair.first == &proxy || pair.second == &proxy; };
  // An overlap dropped here causes no exit call, since the next comparison no longer knows of it.
  std::erase_if(overlaps, involves);
  std::erase_if(touches, involves);
  std::erase_if(newTouches, involves);
}

void ContactTracker::FinishStep() {
  notices.clear();
  UpdateOverlaps();
  UpdateTouches();
  // Listeners run arbitrary code that may change colliders, so they are called only once both
  // updates are done with their lists.
  for (const Notice& notice : notices) Deliver(notice);
}

void ContactTracker::UpdateTouches() {
  // Sleeping bodies report nothing, yet go on touching.
  for (LastingTouch& touch : touches) touch.stepsApart += IsAwake(*touch.first) || IsAwake(*touch.second);

  // Makes the order of the notices independent of the order in which the touches were noted.
  std::sort(newTouches.begin(), newTouches.end());
  for (const Touch& touch : newTouches) {
    if (const auto known = std::find(touches.begin(), touches.end(), touch); known != touches.end()) {
      // The count went up above and goes back to 0 here, so a steady touch never ages. After 12
      // awake steps without a report the pair is dropped, and its next touch counts as new.
      known->stepsApart = 0;
    } else {
      touches.push_back({touch});
      notices.push_back({Notice::Kind::Collision, touch, touch.collision});
    }
  }
  newTouches.clear();
  std::erase_if(touches, [](const LastingTouch& touch) { return touch.stepsApart >= STEPS_TO_PART; });
}

bool ContactTracker::CanTrigger(const ColliderProxy& one, const ColliderProxy& other) const {
  // Two static colliders both have a null body, so they count as the same one and never trigger.
  return one.body != other.body && (one.collider.IsTrigger() || other.collider.IsTrigger()) &&
         (matrix[one.layer] & Layer::Mask(other.layer));
}

void ContactTracker::UpdateOverlaps() {
  if (moved.empty()) return;
  newOverlaps.clear();
  for (const Pair& pair : overlaps) {
    // Where neither side moved, nothing can have changed; every other pair must be found again to
    // survive.
    if (!pair.first->hasMoved && !pair.second->hasMoved) newOverlaps.push_back(pair);
  }
  for (ColliderProxy* proxy : moved) {
    LeafVisitor visitor([&](ColliderProxy& other) {
      // When both moved, each finds the other, and only the one with the lower id adds the pair:
      // of 3 and 7, the search for 3 does.
      const bool isOthersTurn = other.hasMoved && other.id < proxy->id;
      if (!isOthersTurn && CanTrigger(*proxy, other) && OverlapDuringStep(*proxy, other)) {
        newOverlaps.emplace_back(*proxy, other);
      }
    });
    sensors.collideTVNoStackAlloc(sensors.m_root, proxy->sensorLeaf->volume, searchStack, visitor);
  }
  // A loop of its own, because the searches above still read the flags and sweeps of all the moved
  // sensors.
  for (ColliderProxy* proxy : moved) {
    proxy->hasMoved = false;
    proxy->sweepFrom = proxy->sweepTo;
  }
  moved.clear();

  // The binary searches need both lists sorted. The old one is, since it was sorted here as the
  // new list of an earlier update and erasing keeps the order.
  std::sort(newOverlaps.begin(), newOverlaps.end());
  const auto noticeMissing = [this](const auto& pairs, const auto& others, Notice::Kind kind) {
    for (const Pair& pair : pairs) {
      if (!std::binary_search(others.begin(), others.end(), pair)) notices.push_back({kind, pair});
    }
  };
  // Pairs only in the old list have ended and pairs only in the new one have begun; exits are
  // listed ahead of enters.
  noticeMissing(overlaps, newOverlaps, Notice::Kind::TriggerExit);
  noticeMissing(newOverlaps, overlaps, Notice::Kind::TriggerEnter);
  overlaps.swap(newOverlaps);
}

void ContactTracker::Deliver(const Notice& notice) {
  Collider& first = notice.pair.first->collider;
  Collider& second = notice.pair.second->collider;
  // An earlier notice's listener may have switched off either collider, in which case nobody is
  // told.
  if (!first.IsActiveAndEnabled() || !second.IsActiveAndEnabled()) return;

  const auto tell = [&notice](const std::vector<Component*>& listeners, Collider& other, const Collision& collision) {
    for (Component* listener : listeners) {
      try {
        switch (notice.kind) {
          case Notice::Kind::Collision:
            listener->OnCollisionEnter(collision);
            break;
          case Notice::Kind::TriggerEnter:
            listener->OnTriggerEnter(other);
            break;
          case Notice::Kind::TriggerExit:
            listener->OnTriggerExit(other);
            break;
        }
      } catch (const std::exception& error) {
        // A listener that throws is logged, and the others are still told.
        Log::Fault(listener->Describe(), error);
      }
    }
  };
  // Both lists are made first, so that everyone hears of a contact even if the first to hear switches it off.
  const std::vector<Component*> firstListeners = Listeners(*notice.pair.first);
  const std::vector<Component*> secondListeners = Listeners(*notice.pair.second);
  tell(firstListeners, second, notice.collision);
  tell(secondListeners, first, Mirrored(notice.collision, first));
}

}  // namespace sky

/*
 * Turns the contacts of a car's body into dents and worn wheels, and undoes both on request. Each
 * fixed step the contact that is felt hardest may go to `TakeHit`, which dents the parts in reach,
 * then wears the wheels and may detach the nearest. Dents are measured from the undamaged meshes
 * and wheel bends from the positions stored in `Awake`, so both must be recorded before the first
 * hit. `wheelStates` shares its indices with `car->wheels`. `Repair` only sets a flag, on which
 * the next `Update` acts.
 */
#include "platform/vehicle/CarDamage.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"

namespace sky {
namespace {

constexpr struct {
  // Closing speeds, in m/s.
  float audibleSpeed = 3;
  float dentingSpeed = 10;
  float worstSpeed = 34;
  float bellyCosine = 0.6f;     // a push this nearly from below is a landing
  float glancingShare = 0.55f;  // of the closing speed, for a hit that only grazes
  float secondsBetweenHits = 0.35f;

  float dentRadius = 1.25f;  // metres
  float lightDent = 0.06f;
  float worstDent = 0.3f;
  float deepestDent = 0.42f;  // however many hits it takes

  float wheelWear = 0.45f;     // of the nearest wheel, by the worst hit
  float farWheelShare = 0.4f;  // of that, for the others
  float wheelBend = 0.04f;     // metres inwards just before it comes off
  float looseWheelMass = 20;
  float looseWheelSeconds = 15;
} SETTINGS;

/// Between 0.2 and 1. It depends on the place alone, so parts that meet there crumple together.
float Crumple(Vec3 point) {
  return 0.6f +
         0.4f * std::sin(point.x * 9 + point.y * 5 + point.z * 3) * std::sin(point.z * 8 - point.y * 7 + point.x);
}

/// The closing speed that would be felt the same against a wall.
float FeltSpeed(const Collision& collision, float ownMass) {
  // Whatever has no body, or a kinematic one, counts as a wall. For a car of 1500 kg, a loose body
  // of 500 kg gives 2 * 500 / 2000 = 0.5, so a closing speed of 20 is felt as 10.
  const Rigidbody* other = collision.collider ? collision.collider->Body() : nullptr;
  const bool givesWay = other && !other->IsKinematic();
  return collision.ImpactSpeed() * (givesWay ? std::min(2 * other->Mass() / (other->Mass() + ownMass), 1.0f) : 1);
}

void DropLooseCopy(const CarWheel& wheel, const Rigidbody& carBody) {
  const auto build = [&wheel](GameObject& object) {
    object.layer = Layer::DEBRIS;
    object.GetTransform().SetPose(wheel.hub->GetTransform().GetPose());
    std::vector<Vec3> rim;
    for (float degrees = 0; degrees < 360; degrees += 30) {
      for (const float side : {-0.5f, 0.5f}) {
        rim.push_back(AngleAxis(degrees, RIGHT) * Vec3(side * wheel.width, wheel.radius, 0));
      }
    }
    object.Add<MeshCollider>(std::move(rim));
    object.Add<Rigidbody>(SETTINGS.looseWheelMass).SetDamping(0.1f, 0.3f);
    if (!wheel.Model()) return;
    Instantiate(wheel.Model(), &object).GetTransform().SetLocalScale({wheel.width, wheel.radius, wheel.radius});
  };
  GameObject& loose = Instantiate({"LooseWheel", build});

  const Vec3 axle = carBody.GetTransform().Right();
  auto& body = loose.Require<Rigidbody>();
  body.SetVelocity(carBody.Velocity() + axle * (wheel.IsLeft() ? -3.0f : 3.0f) + UP * 4.0f);
  body.SetAngularVelocity(axle * 12.0f);
  body.Delay(SETTINGS.looseWheelSeconds, [&loose] { Destroy(loose); });
}

}  // namespace

void CarDamage::Awake() {
  car = Require<CarController>();
  for (const Ref<CarWheel>& wheel : car->wheels) wheelStates.push_back({wheel->GetTransform().LocalPosition()});
}

void CarDamage::Start() {
  if (!isInitialized) Initialize();
}

void CarDamage::Initialize() {
  // The walk stops short of the car's own object, whose `Rigidbody` would otherwise exclude every
  // part.
  const auto isExcluded = [this](const MeshRenderer& renderer) {
    for (const GameObject* object = &renderer.GetObject(); object != &GetObject(); object = object->Parent()) {
      // What has a body of its own is a passenger.
      if (object->Get<CarWheel>() || object->Get<Rigidbody>()) return true;
      if (std::ranges::count(excludedNames, object->name) > 0) return true;
    }
    return !renderer.mesh;
  };

  // On a later call a known renderer may hold a dented mesh, so its old entry is kept; a new
  // renderer's present mesh is taken as undamaged.
  const std::vector<DeformablePart> known = std::exchange(parts, {});
  for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) {
    if (isExcluded(*renderer)) continue;
    const auto part = std::ranges::find_if(known, [&](const DeformablePart& p) { return p.renderer == renderer; });
    parts.push_back(part != known.end() ? *part : DeformablePart{renderer, renderer->mesh});
  }
  isInitialized = true;
}

MeshRenderer& CarDamage::Part(int index) const { return *parts.at(index).renderer; }
Mesh& CarDamage::EditPartMesh(int index) { return Part(index).OwnMesh(); }

void CarDamage::FixedUpdate() {
  secondsToNextHit -= Time::FIXED_STEP;
  const Rigidbody& body = car->Body();
  // `std::ranges::max` below needs at least one contact.
  if (body.Contacts().empty() || body.IsSleeping()) return;

  const auto felt = [&body](const Collision& contact) { return FeltSpeed(contact, body.Mass()); };
  const Collision hardest = std::ranges::max(body.Contacts(), {}, felt);
  if (hardest.ImpactSpeed() > SETTINGS.audibleSpeed) onImpact.Raise(hardest);
  if (secondsToNextHit <= 0) TakeHit(hardest);
}

void CarDamage::TakeHit(const Collision& collision) {
  // 1 for a head-on hit, 0 for one along the surface. A felt speed of 20 at 0.5 counts as 20 *
  // 0.775 = 15.5, for a severity of 5.5 / 24 = 0.23 and a push of about 0.115 m.
  const float squareness = -glm::dot(Normalized(collision.relativeVelocity), collision.normal);
  const float speed = FeltSpeed(collision, car->Body().Mass()) * Lerp(SETTINGS.glancingShare, 1.0f, squareness);
  // The angle is taken from the car's own up, so the road can still dent a car on its roof. A hit
  // refused here does not start the wait for the next one.
  if (speed < SETTINGS.dentingSpeed || glm::dot(collision.normal, GetTransform().Up()) > SETTINGS.bellyCosine) return;
  secondsToNextHit = SETTINGS.secondsBetweenHits;
  repaired = false;

  const float severity = InverseLerp(SETTINGS.dentingSpeed, SETTINGS.worstSpeed, speed);
  const Vec3 push = collision.normal * Lerp(SETTINGS.lightDent, SETTINGS.worstDent, severity);
  bool isDented = false;
  // `|=` does not short-circuit as `||` would, so the parts after the first dented one get their
  // turn too.
  for (int i = 0; i < PartCount(); ++i) isDented |= Dent(i, collision.point, push);
  if (isDented) onDeformed.Raise();
  WearWheels(collision.point, severity);
}

bool CarDamage::Dent(int partIndex, Vec3 point, Vec3 push) {
  const DeformablePart& part = parts[partIndex];
  if (!part.renderer || !part.renderer->IsActiveAndEnabled()) return false;
  const Transform& transform = part.renderer->GetTransform();
  point = transform.InverseTransformPoint(point);
  push = transform.InverseTransformDirection(push);

  const std::vector<Vec3>& undamaged = part.undamaged->positions;
  const auto isInReach = [&point](Vec3 vertex) { return glm::distance(vertex, point) < SETTINGS.dentRadius; };
  // Vertices are matched by index, so a mesh with another number of them is left alone. Checking
  // before `EditPartMesh` spares parts out of reach a mesh of their own.
  if (part.renderer->mesh->positions.size() != undamaged.size() || std::ranges::none_of(undamaged, isInReach)) {
    return false;
  }

  Mesh& mesh = EditPartMesh(partIndex);
  for (size_t i = 0; i < undamaged.size(); ++i) {
    // Full within 0.375 m of the point, a half at about 0.81 m, nothing from 1.25 m on.
    const float falloff = glm::smoothstep(0.0f, 0.7f, 1 - glm::distance(undamaged[i], point) / SETTINGS.dentRadius);
    if (falloff == 0) continue;
    // Earlier hits' offset is added before the limit applies: two full pushes of 0.3 m the same
    // way end at 0.42 m, not 0.6.
    const Vec3 dent = mesh.positions[i] - undamaged[i] + push * (falloff * Crumple(undamaged[i]));
    mesh.positions[i] = undamaged[i] + Normalized(dent) * std::min(glm::length(dent), SETTINGS.deepestDent);
  }

  // The rest of the part keeps the shading that it was modelled with.
  const std::vector<Vec3> normals = mesh.normals;
  mesh.RecalculateNormals();
  for (size_t i = 0; i < normals.size(); ++i) {
    if (!isInReach(undamaged[i])) mesh.normals[i] = normals[i];
  }
  return true;
}

void CarDamage::WearWheels(Vec3 point, float severity) {
  int nearest = -1;
  const auto distanceTo = [&](int index) {
    return glm::distance(car->wheels[index]->GetTransform().Position(), point);
  };
  for (int i = 0; i < std::ssize(wheelStates); ++i) {
    if (car->wheels[i]->IsAttached() && (nearest < 0 || distanceTo(i) < distanceTo(nearest))) nearest = i;
  }
  if (nearest < 0) return;

  for (int i = 0; i < std::ssize(wheelStates); ++i) {
    // Three of the worst hits by one wheel bring it to 0.45, 0.9 and 1.35, so it comes off at the
    // third; the others reach 0.54, which is then halved.
    wheelStates[i].wear += severity * SETTINGS.wheelWear * (i == nearest ? 1 : SETTINGS.farWheelShare);
  }
  const WheelState& state = wheelStates[nearest];
  const Vec3 inwards = car->wheels[nearest]->IsLeft() ? RIGHT : -RIGHT;
  // Set from the undamaged place and not the present one, so that repeated hits cannot add up
  // beyond `wheelBend`.
  car->wheels[nearest]->GetTransform().SetLocalPosition(state.undamagedPosition +
                                                        inwards * (SETTINGS.wheelBend * Clamp01(state.wear)));
  if (state.wear < 1) return;

  // So that the next small knock does not take a second wheel.
  for (WheelState& other : wheelStates) other.wear /= 2;
  DetachWheel(nearest, true);
}

void CarDamage::DetachWheel(int index, bool dropLooseCopy) {
  const CarController& controller = Require<CarController>();
  if (index < 0 || index >= std::ssize(controller.wheels) || !controller.wheels[index]->IsAttached()) return;
  const CarWheel& wheel = *controller.wheels[index];
  // Deactivated and not destroyed, so that a repair can bring it back.
  wheel.GetObject().SetActive(false);
  if (dropLooseCopy) DropLooseCopy(wheel, controller.Body());
  // `CarDynamics::Step` returns early for a sleeping body while no pedal drives it, so the loss
  // would go unnoticed.
  controller.Body().WakeUp();
  repaired = false;
  ++numWheelDetached;
  onWheelDetached.Raise(index);
}

void CarDamage::Update() {
  // The flag is cleared first, so a `Repair` called from an event below counts for the next
  // update.
  if (!std::exchange(isRepairRequested, false)) return;
  onRepairBegan.Raise();
  for (const DeformablePart& part : parts) {
    if (part.renderer) part.renderer->mesh = part.undamaged;
  }
  for (size_t i = 0; i < wheelStates.size(); ++i) {
    wheelStates[i].wear = 0;
    car->wheels[i]->GetTransform().SetLocalPosition(wheelStates[i].undamagedPosition);
    car->wheels[i]->GetObject().SetActive(true);
  }
  car->Body().WakeUp();
  numWheelDetached = 0;
  repaired = true;
  onRepairEnded.Raise();
}

}  // namespace sky

/*
 * Shows what the car is doing as particles and tyre marks. Flames follow the boost input, while
 * smoke and marks follow the skid of the car as a whole, wheel by wheel where one is on the
 * ground. Sparks come from impacts as they are raised and from a timed look at what scrapes; both
 * share one particle system, which is moved to each point before it emits.
 */
#include "platform/vehicle/CarEffects.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/Trail.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Graphics.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"

namespace sky {
namespace {

constexpr struct {
  float visibleSkid = 0.15f;
  float scrapeSpeed = 25;  // km/h
  float secondsBetweenSparks = 0.03f;
  int scrapeSparks = 3;
  float sparksPerImpactSpeed = 1.5f;
} SETTINGS;

}  // namespace

void CarEffects::Awake() {
  car = Require<CarController>();
  car->Damage().onImpact.Subscribe(this, [this](const Collision& collision) {
    // The fraction is dropped: an impact speed of 5 gives 7 sparks, and one below about 0.67 gives
    // none.
    ThrowSparks(collision.point, static_cast<int>(collision.ImpactSpeed() * SETTINGS.sparksPerImpactSpeed));
  });
  car->onTeleported.Subscribe(this, [this] {
    for (const Tyre& tyre : tyres) tyre.marks->Break();
  });
}

void CarEffects::LateUpdate() {
  for (const Ref<ParticleSystem>& flame : flames) flame->SetPlaying(car->inputs.boost > 0);
  if (!Graphics::IsOn()) return;

  for (const Tyre& tyre : tyres) {
    const CarWheel& wheel = *car->wheels[tyre.wheel];
    const bool isSkidding = wheel.IsGrounded() && wheel.IsAttached() && car->Skid() > SETTINGS.visibleSkid;
    tyre.smoke->intensity = car->Skid();
    tyre.smoke->SetPlaying(isSkidding);
    if (isSkidding) {
      // Under the wheel as it is drawn, which is between two steps.
      const Vec3 offset = wheel.GetTransform().Position() - wheel.ContactPoint();
      // Keeps only the part of the offset along the ground, or the hub's height would lift the
      // mark off the road.
      const Vec3 point = wheel.ContactPoint() + ProjectOnPlane(offset, wheel.ContactNormal());
      tyre.marks->Extend(point, wheel.ContactNormal(), car->Skid());
    } else {
      tyre.marks->Break();
    }
  }
  SparkWhereItScrapes();
}

void CarEffects::SparkWhereItScrapes() {
  // Runs on below zero while the car is slow, so that the first scrape at speed sparks at once.
  secondsToNextSpark -= Time::Delta();
  if (secondsToNextSpark > 0 || car->Speed() < SETTINGS.scrapeSpeed) return;
  secondsToNextSpark = SETTINGS.secondsBetweenSparks;

  for (const Collision& contact : car->Body().Contacts()) ThrowSparks(contact.point, SETTINGS.scrapeSparks);
  for (const Ref<CarWheel>& wheel : car->wheels) {
    if (!wheel->IsAttached() && wheel->IsGrounded()) ThrowSparks(wheel->ContactPoint(), SETTINGS.scrapeSparks);
  }
}

void CarEffects::ThrowSparks(Vec3 point, int count) {
  sparks->GetTransform().SetPosition(point);
  sparks->Emit(count);
}

}  // namespace sky

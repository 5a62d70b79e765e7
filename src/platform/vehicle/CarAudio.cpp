/*
 * Plays a car's sounds: four loops whose volume and pitch follow the car's state, and single shots
 * for crashes and landings. The loops fade in and out and play for any car whose engine runs; the
 * shots are heard only from the player's car. `UpdateRevs` simulates gears for the sound alone,
 * and `isSilent` lets a car with its engine off skip the work once its loops have faded out.
 */
#include "platform/vehicle/CarAudio.h"

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"

namespace sky {
namespace {

constexpr struct {
  std::array<float, 5> gearTops{0.22f, 0.41f, 0.62f, 0.84f, 1.2f};  // shares of `gearedSpeed`
  float gearedSpeed = 230;                                          // km/h
  float downshift = 0.85f;                                          // of the lower gear's top, so that it does not hunt
  float idlePitch = 0.7f;
  float limiterPitch = 2.1f;
  float revRate = 9;
  float fadeRate = 5;
  float secondsBetweenCrashes = 0.3f;
  float loudestCrash = 25;  // m/s
  float loudestLanding = 18;
} SETTINGS;

/// Fades a loop towards a level, and keeps it from playing while it cannot be heard. Answers whether it is heard.
bool Fade(AudioSource& source, float level) {
  // Unscaled, so that the loops can fade out while time stands still; from full volume that takes
  // 0.2 seconds.
  source.volume = MoveTowards(source.volume, level, SETTINGS.fadeRate * Time::UnscaledDelta());
  const bool isHeard = source.volume > 0 && source.clip;
  if (isHeard && !source.IsPlaying()) source.Play();
  if (!isHeard && source.IsPlaying()) source.Stop();
  return isHeard;
}

}  // namespace

void CarAudio::Awake() {
  car = Require<CarController>();
  engine = AddSource("Sounds/Engine");
  skid = AddSource("Sounds/Skid");
  nitro = AddSource("Sounds/Nitro");
  wind = AddSource("Sounds/Wind");
  shots = GetObject().CreateChild("Sound").Add<AudioSource>();

  // A landing speed of 9 gives 9 / 18, half of `volume`.
  car->onLanded.Subscribe(this, [this](float speed) { PlayShot("Sounds/Land", speed / SETTINGS.loudestLanding); });
  car->Damage().onImpact.Subscribe(this, [this](const Collision& collision) {
    if (Time::Now() < nextCrashTime) return;
    nextCrashTime = Time::Now() + SETTINGS.secondsBetweenCrashes;
    PlayShot("Sounds/Crash", collision.ImpactSpeed() / SETTINGS.loudestCrash);
  });
}

AudioSource& CarAudio::AddSource(const char* clipName) {
  auto& source = GetObject().CreateChild("Sound").Add<AudioSource>();
  source.clip = Assets<AudioClip>::Load(clipName);
  source.loop = true;
  source.volume = 0;
  return source;
}

void CarAudio::PlayShot(const char* clipName, float loudness) {
  const std::shared_ptr<AudioClip> clip = Assets<AudioClip>::Load(clipName);
  if (clip && *volume > 0 && PlayerVehicle::Active() == car.Get())
    shots->PlayOneShot(clip, Clamp01(loudness) * *volume);
}

void CarAudio::UpdateRevs() {
  const float share = std::abs(car->ForwardSpeed()) / SETTINGS.gearedSpeed;
  // First gear ends at 0.22 * 230, or 50.6 km/h; the car drops back into it only below 85% of
  // that, 43 km/h.
  if (gear + 1 < std::ssize(SETTINGS.gearTops) && share > SETTINGS.gearTops[gear]) ++gear;
  if (gear > 0 && share < SETTINGS.gearTops[gear - 1] * SETTINGS.downshift) --gear;

  const float throttle = std::max(car->inputs.throttle, car->inputs.boost);
  const float loaded = share / SETTINGS.gearTops[gear] + 0.2f * throttle * car->Skid();
  // In the air speed no longer counts: the revs follow the throttle, from 0.25 without it to 1 at
  // full.
  const float target = car->IsGrounded() ? Clamp01(loaded) : Lerp(0.25f, 1.0f, throttle);
  revs = Lerp(revs, target, SmoothingFactor(SETTINGS.revRate, Time::Delta()));
}

void CarAudio::Update() {
  const bool isRunning = car->IsEngineRunning();
  // After the engine stops, updates go on until the loops have faded.
  if (isSilent && !isRunning) return;

  UpdateRevs();
  const float level = Time::Scale() > 0 && isRunning ? *volume : 0;
  const float rush = InverseLerp(70, 280, car->Speed());
  engine->pitch = Lerp(SETTINGS.idlePitch, SETTINGS.limiterPitch, revs) * car->handling.enginePitch;
  skid->pitch = Lerp(0.9f, 1.1f, car->Skid());
  wind->pitch = Lerp(0.8f, 1.3f, rush);

  isSilent = true;
  // Each `Fade` must run in every full update; joined by `&&`, the ones after the first audible
  // loop would be skipped.
  isSilent &= !Fade(*engine, level * (0.25f + 0.15f * revs + 0.15f * car->inputs.throttle));
  isSilent &= !Fade(*skid, level * 0.55f * car->Skid());
  isSilent &= !Fade(*nitro, level * 0.6f * car->inputs.boost);
  isSilent &= !Fade(*wind, level * rush * (car->IsGrounded() ? 0.3f : 0.65f));
}

}  // namespace sky

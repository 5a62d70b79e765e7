/*
 * Simulates particles on the CPU and draws them as one mesh of cards turned to the eye. Begin arms
 * a system; LateUpdate then ages and removes live particles before it spawns the burst and the
 * frame's share of the rate. ShapeFor rebuilds the mesh from that list for the eye it is given.
 * Play and Stop reach the systems below too, but each system keeps its own list, clock and random
 * numbers.
 */
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/Graphics.h"

namespace sky {
namespace {

constexpr size_t MOST_PARTICLES = 600;
constexpr float TELEPORT_SPEED = 200;  // m/s; anything faster was put there and did not travel
// A particle this near the eye, in its own sizes, would fill the screen: it fades out on the way there.
constexpr Spread NEAR_FADE{1.2f, 3};

// Needs at least one colour. With three, a progress of 0.75 gives place 1.5, halfway between the
// second and the third; at 1 there is no next colour to blend with.
Color ColorAt(const std::vector<Color>& colors, float progress) {
  const float place = progress * (colors.size() - 1);
  const auto index = static_cast<size_t>(place);
  return index + 1 < colors.size() ? Lerp(colors[index], colors[index + 1], place - index) : colors.back();
}

// `right` and `up` reach from the centre to the edges, so callers pass half the size.
void AddCard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color32 color) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(),
                        {center - right - up, center - right + up, center + right + up, center + right - up});
  mesh.uv0.insert(mesh.uv0.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh.colors.insert(mesh.colors.end(), 4, color);
  mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>(true)) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>(true)) system->isPlaying = false;
}

void ParticleSystem::SetPlaying(bool shouldPlay) {
  if (shouldPlay != isPlaying) shouldPlay ? Play() : Stop();
}

void ParticleSystem::Emit(int count) {
  if (!Graphics::IsOn() || !IsActiveAndEnabled()) return;
  for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  lastPosition = GetTransform().Position();
  // By its place, so that neighbours do not move in step.
  random = Random(random.Next() ^ std::hash<float>()(glm::dot(lastPosition, Vec3(1, 17, 131))));
  if (settings.playsOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles.clear();
  isPlaying = false;
}

void ParticleSystem::Begin() {
  // A restart while playing keeps the old position, so the next frame still measures the whole way
  // travelled.
  if (!isPlaying) lastPosition = GetTransform().Position();
  isPlaying = isBurstDue = true;
  playTime = 0;
}

void ParticleSystem::LateUpdate() {
  if (!isPlaying && particles.empty()) return;
  const float seconds = Time::Delta();
  if (seconds <= 0) return;

  // Comes before spawning, because Spawn advances a new particle by its own lead, and before the
  // check for playing, so that particles still age and die after Stop.
  for (Particle& particle : particles) Advance(particle, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!isPlaying) return;

  playTime += seconds;
  const bool isEmitting = settings.rate > 0 && (settings.duration == 0 || playTime <= settings.duration);
  if (Graphics::IsOn()) {
    const Vec3 position = GetTransform().Position();
    ownVelocity = (position - std::exchange(lastPosition, position)) / seconds;
    if (glm::length(ownVelocity) > TELEPORT_SPEED) ownVelocity = {};
    if (isBurstDue) Emit(settings.burst);

    // Spread over the frame, so that a fast emitter leaves a line and not clumps.
    const float rate = isEmitting ? settings.rate * intensity : 0;
    // With 0.4 left over, a rate of 50 and 0.1 s, 5.4 are owed: five leave, from 0.088 s to 0.008
    // s ago, and 0.4 stays. The rest is below 1, so a rate of 0 never reaches the division.
    for (owed += rate * seconds; owed >= 1; --owed) Spawn((owed - 1) / rate);
  }
  // Cleared without graphics too, so that a device attached later does not set off an old burst.
  isBurstDue = false;
  if (!isEmitting && playTime >= settings.duration + settings.life.max) isPlaying = false;
}

void ParticleSystem::Spawn(float lead) {
  if (particles.size() >= MOST_PARTICLES) return;
  const auto draw = [this](Spread spread) { return random.Range(spread.min, spread.max); };

  const float turn = random.Range(0, 2 * PI);
  const Vec3 outwards{std::cos(turn), std::sin(turn), 0};
  // An even draw of the cosine spreads directions evenly over the cone. For 60 degrees it lies
  // between 0.5 and 1, and the root below is the matching sine, which keeps the length at 1.
  const float ahead = random.Range(std::cos(glm::radians(settings.coneAngle)), 1);
  const Vec3 inBox{random.Value(), random.Value(), random.Value()};
  Particle particle{.position = (inBox - 0.5f) * settings.box + outwards * settings.ringRadius,
                    .velocity = (FORWARD * ahead + outwards * std::sqrt(1 - ahead * ahead)) * draw(settings.speed),
                    .age = 0,
                    .life = draw(settings.life),
                    .size = draw(settings.size),
                    .angle = random.Range(0, 2 * PI),
                    .spin = glm::radians(draw({-settings.spin, settings.spin})),
                    .tint = random.Pick(settings.tints)};
  if (!settings.isLocal) {
    // Starts where the object was `lead` seconds ago: 0.2 m back at 10 m/s and 0.02 s. Local
    // particles follow the object's matrix in ShapeFor instead.
    particle.position = GetTransform().TransformPoint(particle.position) - ownVelocity * lead;
    particle.velocity = GetTransform().TransformDirection(particle.velocity) + ownVelocity * settings.inheritance;
  }
  Advance(particle, lead);
  particles.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
  particle.age += seconds;
  // Dividing lets drag slow a particle but not reverse it: drag 5 over 0.5 s divides by 3.5, where
  // a factor of 1 - 2.5 would turn it round.
  particle.velocity = (particle.velocity + settings.acceleration * seconds) / (1 + settings.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
}

Renderer::Shape ParticleSystem::ShapeFor(const Pose& eye) {
  if (particles.empty()) return {};
  mesh.Clear();
  const Mat4 toWorld = settings.isLocal ? GetTransform().Matrix() : Mat4(1);
  for (const Particle& particle : particles) {
    const float progress = Clamp01(particle.age / particle.life);
    const float size = particle.size * Lerp(1.0f, settings.growth, progress);
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    const Vec3 toEye = eye.position - center;
    Color color = ColorAt(settings.colorOverLife, progress) * particle.tint;
    const float distance = glm::length(toEye);
    // A particle 0.5 m across is gone at 0.6 m and whole at 1.5 m.
    color.a *= InverseLerp(NEAR_FADE.min * size, NEAR_FADE.max * size, distance);
    if (settings.clearance.max > 0) color.a *= InverseLerp(settings.clearance.min, settings.clearance.max, distance);
    if (color.a <= 0) continue;

    if (settings.stretch > 0) {
      // The 0 leaves out the object's position, since this is a direction. The card then turns
      // about its path until its width lies square to the line of sight.
      const Vec3 path = toWorld * Vec4(particle.velocity * settings.stretch, 0);
      const Vec3 across = Normalized(glm::cross(path, toEye)) * size;
      // Seen end on, it is still as long as it is wide.
      const Vec3 along = path + Normalized(glm::cross(toEye, across)) * size;
      AddCard(mesh, center, across / 2.0f, along / 2.0f, color);
    } else {
      const Vec3 right = Vec3(std::cos(particle.angle), std::sin(particle.angle), 0) * (size / 2);
      // Fluttering squashes the height between -0.6 and 0.6 of the width, like a tumbling leaf. It
      // follows the angle, so without spin it stands still.
      const Vec3 up = Vec3(-right.y, right.x, 0) * (settings.flutters ? 0.6f * std::sin(particle.angle * 1.7f) : 1);
      AddCard(mesh, center, eye.rotation * right, eye.rotation * up, color);
    }
  }
  return {&mesh, Mat4(1)};
}

}  // namespace sky

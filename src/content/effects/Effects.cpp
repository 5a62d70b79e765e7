/*
 * Builds particle effects and skid marks, most of them from flat cards whose pictures are computed
 * instead of loaded. A shading function turns a point on the card into a colour, `Cards` wraps it
 * in an unlit material, and `AddSystem` puts a particle system with that material and a block of
 * settings on a new child object. An effect with two looks hangs its second system below the
 * first, so the caller holds one reference. The materials are one shared set, so a change to one
 * of them shows in the other effects that use it.
 */
#include "content/effects/Effects.h"

#include <cmath>
#include <memory>

#include "platform/render/Texture.h"

namespace sky::Effects {
namespace {

// Euler angles in degrees. A system shoots along its own +Z, which the first turns to +Y and the
// second to -Z.
const Vec3 POINTING_UP{-90, 0, 0};
const Vec3 POINTING_BACK{0, 180, 0};

/// `shade` gets points from -1 to 1.
std::shared_ptr<Material> Cards(Blend blend, Color (*shade)(Vec2) = nullptr) {
  // Without `shade` there is no texture, and the card stays a plain square.
  auto material = std::make_shared<Material>(Material{.isUnlit = true, .isTwoSided = true, .blend = blend});
  if (!shade) return material;
  // The texture's coordinates run from 0 to 1, so 0.75 becomes 0.5 and the card's middle becomes
  // 0. The function pointer is captured by value, so the closure does not depend on this call's
  // locals.
  material->texture = std::make_shared<Texture>(
      Int2(64), [shade](Texture& texture) { texture.Fill([shade](Vec2 uv) { return shade(uv * 2.0f - 1.0f); }); });
  return material;
}

// Full up to a radius of 0.1, half at 0.55 and clear from 1 on. The corners lie at 1.41, so the
// square outline of the card does not show.
Color Glow(Vec2 point) { return WHITE.WithAlpha(1 - glm::smoothstep(0.1f, 1.0f, glm::length(point))); }

// A lobed blob. Its edge wavers between 0.74 and 0.98, which keeps it inside the card; larger sine
// weights would let the card's straight sides cut it off.
Color Puff(Vec2 point) {
  const float angle = std::atan2(point.y, point.x);
  // Whole multiples of the angle make the outline meet itself where `atan2` jumps from pi to -pi.
  const float edge = 0.86f + 0.07f * std::sin(angle * 5) + 0.05f * std::sin(angle * 3 + 1);
  // Brightness runs from 0.88 at y = -1 to 1 at y = 1, which gives the flat card some volume.
  return WHITE.Shaded(0.94f + 0.06f * point.y).WithAlpha(1 - glm::smoothstep(0.35f, 1.0f, glm::length(point) / edge));
}

// The power below 1 pulls the sides inwards to a four-pointed star. Along an axis the sum reaches
// 1 at the card's edge, but on a diagonal it does so where both coordinates are only about 0.31.
Color Twinkle(Vec2 point) {
  return WHITE.WithAlpha(
      1 - glm::smoothstep(0.85f, 1.05f, std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f)));
}

// The product of a rising and a falling ramp: a soft inner side from 0.6 to 0.9, full up to 0.92,
// and a crisp outer side that is clear from 0.99, just within the card.
Color Ring(Vec2 point) {
  const float radius = glm::length(point);
  return WHITE.WithAlpha(glm::smoothstep(0.6f, 0.9f, radius) * (1 - glm::smoothstep(0.92f, 0.99f, radius)));
}

struct Materials {
  std::shared_ptr<Material> light = Cards(Blend::Additive, Glow);
  // Not additive: against a bright sky, added colour is only white.
  std::shared_ptr<Material> glow = Cards(Blend::Alpha, Glow);
  std::shared_ptr<Material> puff = Cards(Blend::Alpha, Puff);
  std::shared_ptr<Material> twinkle = Cards(Blend::Alpha, Twinkle);
  std::shared_ptr<Material> ring = Cards(Blend::Alpha, Ring);
  // Plain squares, which get their colour from the particles' tints.
  std::shared_ptr<Material> paper = Cards(Blend::Alpha);
  std::shared_ptr<Material> rubber = std::make_shared<Material>(
      Material{.color = Color::Hex(0x14151A, 0.6f), .isUnlit = true, .blend = Blend::Alpha, .isDecal = true});
};

RunLocal<Materials> materials;

// Position and angles are relative to `parent`, so a system below another one inherits the
// direction in which that one was turned.
ParticleSystem& AddSystem(GameObject& parent, std::string name, Vec3 position, Vec3 eulerAngles,
                          std::shared_ptr<Material> material, ParticleSettings settings) {
  GameObject& object = parent.CreateChild(std::move(name), position);
  object.GetTransform().SetLocalEulerAngles(eulerAngles);
  auto& system = object.Add<ParticleSystem>();
  system.material = std::move(material);
  system.settings = std::move(settings);
  return system;
}

/// A further layer of an effect, which plays and stops with it.
void AddLayer(ParticleSystem& effect, std::string name, std::shared_ptr<Material> material, ParticleSettings settings,
              Vec3 position = {}) {
  // No angles of its own, so the layer shoots the same way as the effect. `position` is likewise
  // measured along the effect's turned axes.
  AddSystem(effect.GetObject(), std::move(name), position, {}, std::move(material), std::move(settings));
}

}  // namespace

ParticleSystem& NitroFlame(GameObject& parent, std::string name, Vec3 position) {
  auto& flame = AddSystem(parent, std::move(name), position, POINTING_BACK, materials->glow,
                          {.rate = 110,
                           .isLocal = true,
                           .coneAngle = 4,
                           .speed = {8, 12},
                           .life = {0.11f, 0.17f},
                           .size = {0.34f, 0.46f},
                           .growth = 0.4f,
                           .stretch = 0.025f,
                           .colorOverLife = {Color::Hex(0x5FE3FF, 0.8f), Color::Hex(0x1F7BFF, 0.85f),
                                             Color::Hex(0x7A4DFF, 0.7f), Color::Hex(0xFF8A3D, 0)}});
  AddLayer(flame, "core", materials->light,
           {.rate = 70,
            .isLocal = true,
            .speed = {5, 7},
            .life = {0.07f, 0.1f},
            .size = {0.2f, 0.28f},
            .growth = 0.5f,
            .stretch = 0.02f,
            .colorOverLife = {WHITE, Color::Hex(0x9FF0FF, 0)}});
  return flame;
}

ParticleSystem& SpeedLines(GameObject& parent, std::string name, Vec3 position) {
  // The streaks start around a point 13 m ahead and fly backwards. Even the slowest and
  // shortest-lived covers 55 * 0.26 = 14.3 m, enough to get from there past the car's middle, so
  // speed, life and offset must change together. They start clear so that they do not pop into
  // view.
  return AddSystem(parent, std::move(name), position + Vec3(0, 2, 13), POINTING_BACK, materials->glow,
                   {.rate = 70,
                    .isLocal = true,
                    .box = {2.5f, 2, 8},
                    .ringRadius = 5,
                    .speed = {55, 75},
                    .life = {0.26f, 0.32f},
                    .size = {0.05f, 0.09f},
                    .stretch = 0.07f,
                    .colorOverLife = {WHITE.WithAlpha(0), WHITE.WithAlpha(0.7f), WHITE.WithAlpha(0.6f)}});
}

ParticleSystem& TyreSmoke(GameObject& parent, std::string name, Vec3 position) {
  // Lifted a little, so that the cards do not start half sunk into the road. At 30 a second and at
  // most 0.8 s of life, about 24 puffs are alive at once.
  return AddSystem(parent, std::move(name), position + UP * 0.2f, POINTING_UP, materials->puff,
                   {.rate = 30,
                    .coneAngle = 60,
                    .speed = {0.6f, 1.8f},
                    .inheritance = 0.5f,
                    .acceleration = {0, 1.2f, 0},
                    .drag = 2.5f,
                    .life = {0.5f, 0.8f},
                    .size = {0.45f, 0.7f},
                    .growth = 2.8f,
                    .spin = 90,
                    .colorOverLife = {WHITE.WithAlpha(0.55f), Color::Hex(0xEEF1F6, 0.35f), Color::Hex(0xE4E8F0, 0)}});
}

ParticleSystem& Fire(GameObject& parent, std::string name, Vec3 position) {
  auto& fire = AddSystem(parent, std::move(name), position, POINTING_UP, materials->puff,
                         {.rate = 60,
                          .box = {0.9f, 0.7f, 0.1f},
                          .coneAngle = 10,
                          .speed = {0.8f, 2},
                          .inheritance = 0.9f,
                          .acceleration = {0, 4, 0},
                          .life = {0.35f, 0.6f},
                          .size = {0.55f, 0.9f},
                          .growth = 0.25f,
                          .spin = 160,
                          .colorOverLife = {Color::Hex(0xFFF3A8, 0.5f), Color::Hex(0xFFB703),
                                            Color::Hex(0xFF6A1A, 0.9f), Color::Hex(0xD9261C, 0.2f)}});
  // `FORWARD` is the flame's own +Z, which points up, so the smoke starts half a metre above the
  // flames. Its first colour is clear, so it emerges gradually from them.
  AddLayer(fire, "smoke", materials->puff,
           {.rate = 11,
            .box = {0.5f, 0.5f, 0},
            .coneAngle = 14,
            .speed = {1.6f, 2.6f},
            .inheritance = 0.8f,
            .acceleration = {0, 2, 0},
            .drag = 0.8f,
            .life = {1.1f, 1.6f},
            .size = {0.6f, 0.9f},
            .growth = 2.4f,
            .spin = 60,
            .colorOverLife = {Color::Hex(0x2A2628, 0), Color::Hex(0x2E2C33, 0.6f), Color::Hex(0x4A4A55, 0.35f),
                              Color::Hex(0x6A6C78, 0)}},
           FORWARD * 0.5f);
  return fire;
}

ParticleSystem& Sparks(GameObject& parent, std::string name, Vec3 position) {
  // Not local, unlike the flame and the speed lines: sparks in flight keep their course when the
  // object moves on to the next contact.
  return AddSystem(parent, std::move(name), position, POINTING_UP, materials->glow,
                   {.burst = 26,
                    .coneAngle = 95,
                    .speed = {4, 12},
                    .acceleration = {0, -14, 0},
                    .drag = 1,
                    .life = {0.25f, 0.6f},
                    .size = {0.07f, 0.12f},
                    .growth = 0.5f,
                    .stretch = 0.06f,
                    .colorOverLife = {Color::Hex(0xFFFBE0), Color::Hex(0xFFC21F), Color::Hex(0xFF6A1A, 0.4f)}});
}

ParticleSystem& PickupBurst(GameObject& parent, std::string name, Color color) {
  // The car drives through it and the camera follows, so it rises clear of the car and fades near the eye.
  constexpr Spread CLEARANCE{3, 6};
  // `color` holds two of the three places among the tints, and the third is a pale mix: pure red
  // gives (1, 0.75, 0.75) there.
  auto& stars = AddSystem(parent, std::move(name), {}, POINTING_UP, materials->twinkle,
                          {.burst = 20,
                           .coneAngle = 45,
                           .speed = {6, 13},
                           .acceleration = {0, -3, 0},
                           .drag = 4,
                           .life = {0.45f, 0.8f},
                           .size = {0.3f, 0.55f},
                           .growth = 0.1f,
                           .spin = 240,
                           .clearance = CLEARANCE,
                           .tints = {color, color, Lerp(color, WHITE, 0.75f)}});
  // A single card without speed, so it stays in place and only grows. Both ends of its life and
  // size are equal, which makes every burst's ring alike.
  AddLayer(stars, "ring", materials->ring,
           {.burst = 1,
            .life = {0.2f, 0.2f},
            .size = {0.8f, 0.8f},
            .growth = 2,
            .clearance = CLEARANCE,
            .colorOverLife = {WHITE.WithAlpha(0.8f), color.WithAlpha(0.5f), color.WithAlpha(0)}});
  return stars;
}

ParticleSystem& Confetti(GameObject& parent, std::string name, Vec3 position) {
  // Half a second at 260 a second gives 130 pieces, which with the burst of 60 makes 190 for each
  // `Play`. The repeated white holds the pieces opaque until the last stretch of their life; with
  // fewer entries they would begin to fade sooner.
  return AddSystem(parent, std::move(name), position, POINTING_UP, materials->paper,
                   {.rate = 260,
                    .burst = 60,
                    .duration = 0.5f,
                    .coneAngle = 32,
                    .speed = {12, 32},
                    .acceleration = {0, -6, 0},
                    .drag = 2.2f,
                    .life = {2.8f, 4.2f},
                    .size = {0.25f, 0.42f},
                    .spin = 420,
                    .flutters = true,
                    .colorOverLife = {WHITE, WHITE, WHITE, WHITE, WHITE.WithAlpha(0)},
                    .tints = {Color::Hex(0xFFB703), Color::Hex(0x1BEBCE), Color::Hex(0xF13838), Color::Hex(0xFF6FD8),
                              Color::Hex(0x7A4DFF), WHITE}});
}

Trail& TyreMarks(GameObject& parent, std::string name) {
  auto& trail = parent.CreateChild(std::move(name)).Add<Trail>();
  trail.material = materials->rubber;
  return trail;
}

}  // namespace sky::Effects

/*
 * Keeps a queue of cross-sections, oldest first, and joins neighbours into strips of triangles.
 * Extend adds at the back, Break closes the strip, and ShapeFor drops what has outlived `life`
 * before it rebuilds the mesh in world space.
 */
#include "platform/effects/Trail.h"

#include "platform/render/Graphics.h"

namespace sky {
namespace {

constexpr size_t MOST_SECTIONS = 300;
constexpr float SHORTEST_STEP = 0.4f;  // metres
constexpr float LONGEST_STEP = 12;     // anything longer is a jump, not a skid
constexpr float LIFT = 0.02f;
constexpr float FADING_SHARE = 0.3f;  // of the life

}  // namespace

void Trail::Extend(Vec3 point, Vec3 normal, float opacity) {
  if (!Graphics::IsOn()) return;
  Section section{point + normal * LIFT, {}, opacity, Time::Now(), false};
  if (isOpen && !sections.empty()) {
    Section& last = sections.back();
    const Vec3 step = section.center - last.center;
    // Measured from the last section kept, so slow movement adds up until it is long enough.
    if (glm::length(step) < SHORTEST_STEP) return;
    section.isJoined = glm::length(step) <= LONGEST_STEP;
    section.side = Normalized(glm::cross(normal, step)) * (width / 2);
    // The first section of a strip has no direction until the second one gives it.
    if (!last.isJoined) last.side = section.side;
  }
  // A strip starts at zero opacity, and Break ends it so, which blends both ends in.
  if (!section.isJoined) section.opacity = 0;
  sections.push_back(section);
  if (sections.size() > MOST_SECTIONS) sections.pop_front();
  isOpen = true;
}

void Trail::Break() {
  if (std::exchange(isOpen, false) && !sections.empty()) sections.back().opacity = 0;
}

Renderer::Shape Trail::ShapeFor(const Pose& /*eye*/) {
  const double now = Time::Now();
  while (!sections.empty() && now - sections.front().time > life) sections.pop_front();
  if (sections.empty()) return {};

  mesh.Clear();
  for (const Section& section : sections) {
    const auto left = static_cast<uint32_t>(mesh.positions.size());
    // With a life of 12 s, a section is whole until 8.4 s and gone at 12 s.
    const float fade = InverseLerp(life, life * (1 - FADING_SHARE), static_cast<float>(now - section.time));
    mesh.positions.insert(mesh.positions.end(), {section.center - section.side, section.center + section.side});
    mesh.colors.insert(mesh.colors.end(), 2, WHITE.WithAlpha(section.opacity * fade));
    // Once older sections are dropped, the front one may still be marked as joined, with nothing
    // before it to join.
    if (section.isJoined && left > 0) {
      mesh.triangles.insert(mesh.triangles.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
  }
  return {&mesh, Mat4(1)};
}

}  // namespace sky

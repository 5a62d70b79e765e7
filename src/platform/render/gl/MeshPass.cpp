/*
 * Draws meshes in two passes: depth alone, as seen from the sun, into a shadow map, and then
 * shaded surfaces into the framebuffer that the caller has bound. Shadowed surfaces sample that
 * map, so `DrawShadows` has to come before `Draw`, and both leave it to the caller to turn the
 * depth test on. The shadow pass remembers the casters of its last map, so that the map, or the
 * part of it that stood still, can serve again. Surface shaders are compiled when an item first
 * needs their mix of features, and are then kept.
 */
#include "platform/render/gl/MeshPass.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/core/Time.h"

namespace sky::gl {
namespace {

/// How many shadow maps are made without the layer of still casters before it is let go.
constexpr int STILL_LAYER_PATIENCE = 30;
/// The fewest triangles that the layer must spare each map, as copying it costs about as much as casting these.
constexpr size_t STILL_LAYER_TRIANGLES = 3000;

constexpr std::string_view CASTER_SHADER = R"(
#ifdef VERTEX
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); }
#else
void main() {}
#endif
)";

// Light is worked out at the vertices, because pixels are what a software rasteriser pays for.
constexpr std::string_view SURFACE_SHADER = R"(
VARYING vec4 baseColor;
#if SHADOWED
VARYING vec3 sunColor, shadowPoint;
#endif
#if TEXTURED
VARYING vec2 texturePoint;
#endif
#if GLOSSY
VARYING vec3 surfaceNormal, fromEye;
flat VARYING float gloss;
#endif
#if TEXTURED && EMISSIVE
flat VARYING vec3 glow;
#endif

#ifdef VERTEX
uniform mat4 toWorld, normalToWorld;
uniform vec4 tint, emissive, uvShiftLitAndGloss;

void main() {
  vec4 world = toWorld * vec4(position, 1.0);
  gl_Position = worldToClip * world;
  vec4 albedo = tint * color;
  baseColor = albedo;
  vec3 n = normalize(mat3(normalToWorld) * normal);
#if TWO_SIDED
  n = faceforward(n, world.xyz - eye.xyz, n);
#endif
  // Lit or not is a uniform, not a variant: each variant costs the driver about a megabyte. Both are worked out, as a
  // branch would cost every vertex more than the light does.
  float isLit = uvShiftLitAndGloss.z;
  float facing = dot(n, sun.xyz);
  // The shade is a little lighter towards the sun, so that shaded walls still differ from each other.
  vec3 shade = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.1 * facing);
  // A fill light from the eye keeps what stands against the sun colourful. It spares the ground.
  shade += 0.2 * max(dot(n.xz, normalize(eye.xyz - world.xyz).xz), 0.0) * (1.0 - max(facing, 0.0));
  vec3 direct = albedo.rgb * sunLight.rgb * max(facing * (1.5 - 0.5 * abs(facing)), 0.0) * isLit;
  baseColor.rgb *= mix(vec3(1.0), shade, isLit);
#if SHADOWED
  sunColor = direct;
  shadowPoint = (worldToShadow * vec4(world.xyz + n * sun.w * 1.2, 1.0)).xyz;
#else
  baseColor.rgb += direct;
#endif
#if TEXTURED
  texturePoint = uv + uvShiftLitAndGloss.xy;
#endif
#if TEXTURED && EMISSIVE
  glow = emissive.rgb;
#else
  baseColor.rgb += emissive.rgb;
#endif
#if GLOSSY
  surfaceNormal = n;
  fromEye = world.xyz - eye.xyz;
  gloss = uvShiftLitAndGloss.w;
#endif
}
#else

#if SHADOWED
uniform highp sampler2DShadow shadowMap;

float Sunlight() {
#if WIDE_SHADOW_FILTER
  float lit = 0.0;
  vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
  for (int i = 0; i < 9; ++i) lit += texture(shadowMap, shadowPoint + vec3(vec2(i % 3 - 1, i / 3 - 1) * texel, 0.0)) / 9.0;
#else
  float lit = texture(shadowMap, shadowPoint);
#endif
  // Shadows fade out towards the edge of the map.
  vec3 offCenter = abs(shadowPoint - 0.5);
  return clamp(max(offCenter.x, max(offCenter.y, offCenter.z)) * 12.0 - 5.0, lit, 1.0);
}
#endif

void main() {
  vec4 result = baseColor;
  float sunlight = 1.0;
#if SHADOWED
  sunlight = Sunlight();
  result.rgb += sunColor * sunlight;
#endif
#if TEXTURED
  result *= texture(picture, texturePoint);
#endif
#if TEXTURED && EMISSIVE
  result.rgb += glow;
#endif
#if GLOSSY
  vec3 n = normalize(surfaceNormal);
  vec3 ray = normalize(fromEye);
  vec3 mirrored = reflect(ray, n);
  vec3 above = mix(horizon.rgb, zenith.rgb, clamp(mirrored.y * 1.2, 0.0, 0.8));
  vec3 surroundings = mix(result.rgb * 0.35, above, clamp(mirrored.y * 9.0 + 0.5, 0.0, 1.0));
  float grazing = 1.0 - abs(dot(n, ray));
  float mirroring = gloss * (0.1 + 0.12 * gloss + 0.45 * grazing * grazing * grazing);
  float highlight = clamp(dot(mirrored, sun.xyz) * 8.0 - 7.0, 0.0, 1.0);
  highlight *= highlight;
  highlight *= highlight * gloss * sunlight;
  result.rgb = mix(result.rgb, surroundings, mirroring) + (sunLight.rgb + 0.25) * highlight;
  result.a += (1.0 - result.a) * min(mirroring + highlight, 1.0);
#endif
  float haze = Haze(eye.w * gl_FragCoord.w);
#if ADDITIVE
  pixel = vec4(result.rgb, result.a * (1.0 - haze));
#elif BLENDED
  pixel = vec4(mix(result.rgb, horizon.rgb, haze), result.a);
#else
  pixel = vec4(mix(result.rgb, horizon.rgb, haze), 1.0);
#endif
}
#endif
)";

void SetCulling(const DrawItem& item) {
  SetEnabled(GL_CULL_FACE, !item.material->isTwoSided);
  // Space is left-handed, so a front is clockwise unless the object is mirrored.
  glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);
}

/// Turns normals as the inverse transpose does, up to their length, and also for a flattened object.
Mat4 NormalMatrix(const glm::mat3& m) {
  // This is the inverse transpose times the determinant, found without dividing by it. A scale of
  // (2, 1, 1) gives the diagonal (1, 2, 2) in place of (0.5, 1, 1): the same directions, which the
  // shader normalizes.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // A mirrored object has a negative determinant, which would turn its normals inwards. A scale of
  // (-1, 1, 1) gives the cofactors (1, -1, -1), negated to (-1, 1, 1).
  return Mat4(glm::determinant(m) < 0 ? -cofactors : cofactors);
}

}  // namespace

// `program` is declared before the locations, so it is linked by the time they are looked up. They
// are kept because `Draw` sets them for each item.
MeshPass::Variant::Variant(std::string_view defines)
    : program(SURFACE_SHADER, defines),
      toWorld(program.Uniform("toWorld")),
      normalToWorld(program.Uniform("normalToWorld")),
      tint(program.Uniform("tint")),
      emissive(program.Uniform("emissive")),
      uvShiftLitAndGloss(program.Uniform("uvShiftLitAndGloss")) {}

MeshPass::MeshPass(Resources& deviceResources, const Quality& deviceQuality)
    : resources(deviceResources), quality(deviceQuality), caster(CASTER_SHADER) {
  // The map stays bound to a unit of its own. Unit 0 is made active again below, as binding a
  // picture would otherwise push the map out.
  glActiveTexture(GL_TEXTURE0 + SHADOW_TEXTURE_UNIT);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, quality.shadowMapSize, quality.shadowMapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // A `sampler2DShadow` needs the comparison: lookups then return how much is lit, not a depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0);

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

// Two weak pointers are equal when neither sorts before the other. This also holds after a mesh is
// gone, and a new mesh cannot pass for it, as the weak pointer keeps the old control block from
// being reused.
bool MeshPass::Cast::operator==(const Cast& other) const {
  return !mesh.owner_before(other.mesh) && !other.mesh.owner_before(mesh) && revision == other.revision &&
         toWorld == other.toWorld && isTwoSided == other.isTwoSided;
}

MeshPass::StillLayer::StillLayer(int size) {
  glBindTexture(GL_TEXTURE_2D, depth);
  // Format and size are those of the shadow map, because depth can only be blitted between equal
  // formats, and here texel for texel.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// Takes the cheapest of three ways: keeps the last map, copies the still layer and adds what
// moves, or clears the map and draws every caster.
void MeshPass::DrawShadows(const DrawPlan& plan) {
  casts.clear();
  for (const DrawItem& item : plan.casters) {
    const std::shared_ptr<uint32_t>& revision = item.mesh->GetRevision().Number();
    casts.push_back({revision, *revision, item.toWorld, item.material->isTwoSided});
  }
  // The comparison is exact, so the slightest change of the sun's matrix makes every caster count
  // as moving. The last matrix starts as zeros, so that the first call finds nothing still.
  const bool isMapStill = plan.worldToSunClip == lastWorldToSunClip;
  // The map drawn last is still this one.
  if (isMapStill && casts == lastCasts) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    // A map kept whole did not need the layer either, so this counts towards letting it go.
    LetLayerGoIfIdle();
    return;
  }
  // Still is what was cast into the same map the last time: the same mesh, unchanged, in the same place.
  still.clear();
  moving.clear();
  stillCasts.clear();
  size_t stillTriangles = 0;
  for (size_t i = 0; i < casts.size(); ++i) {
    const bool isStill = isMapStill && std::ranges::find(lastCasts, casts[i]) != lastCasts.end();
    (isStill ? still : moving).push_back(&plan.casters[i]);
    if (!isStill) continue;
    stillCasts.push_back(casts[i]);
    stillTriangles += plan.casters[i].mesh->IndexCount() / 3;
  }
  const bool isLayerFresh =
      stillLayer && stillLayer->worldToSunClip == plan.worldToSunClip && stillLayer->casts == stillCasts;
  // The layer is drawn once the same casters have stood still twice running, so that a moving view never pays for it.
  const bool drawsLayer = !isLayerFresh && stillTriangles >= STILL_LAYER_TRIANGLES && stillCasts == lastStillCasts;
  const int size = quality.shadowMapSize;
  // Say the view stops in frame 1 while one caster goes on moving. Frame 2 finds the others still
  // and draws them directly, frame 3 finds the same ones again and draws the layer, and frame 4
  // only copies it.
  if (drawsLayer) {
    if (!stillLayer) stillLayer.emplace(size);
    glBindFramebuffer(GL_FRAMEBUFFER, stillLayer->framebuffer);
    glViewport(0, 0, size, size);
    // Clearing obeys the depth mask, which blended drawing leaves off, so depth writes must be
    // back on before `glClear`.
    SetBlend(Blend::Opaque);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(plan, still);
    stillLayer->worldToSunClip = plan.worldToSunClip;
    // Copied rather than swapped, as the list is still to become `lastStillCasts`.
    stillLayer->casts = stillCasts;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glViewport(0, 0, size, size);
  SetBlend(Blend::Opaque);
  if (isLayerFresh || drawsLayer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillLayer->framebuffer);
    // The copy covers the whole map, so no clear is needed. GL accepts only `GL_NEAREST` for
    // depth.
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    stillMisses = 0;
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(plan, still);
    LetLayerGoIfIdle();
  }
  // The depth test merges these with the still casters, whichever way those got into the map.
  DrawCasters(plan, moving);
  // Swapping keeps the memory of both lists in use; the older one is cleared at the next call.
  std::swap(casts, lastCasts);
  std::swap(stillCasts, lastStillCasts);
  lastWorldToSunClip = plan.worldToSunClip;
}

void MeshPass::LetLayerGoIfIdle() {
  // A layer that has not served for a while gives its memory back.
  if (stillLayer && ++stillMisses > STILL_LAYER_PATIENCE) stillLayer.reset();
}

void MeshPass::DrawCasters(const DrawPlan& plan, std::span<const DrawItem* const> items) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes casters away from the sun, so that lit faces do not shadow themselves. The wide filter
  // also reads neighbouring texels, where a sloping face differs more in depth, and so gets the
  // larger slope factor.
  glPolygonOffset(quality.hasWideShadowFilter ? 2 : 1, 4);
  caster.Use();
  const GLint toClip = caster.Uniform("toClip");
  for (const DrawItem* item : items) {
    SetCulling(*item);
    SetUniform(toClip, plan.worldToSunClip * item->toWorld);
    DrawFacing(*item, Vec4(plan.towardSun, 0));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws in the order of `items`, without sorting them, which matters to blended ones.
void MeshPass::Draw(std::span<const DrawItem> items, Vec3 eye) {
  // Pulls decals towards the eye, so that they win over the surface they lie on. It takes effect
  // only where the loop enables it.
  glPolygonOffset(-1, -4);
  size_t partTriangles = 0;
  for (const DrawItem& item : items) {
    // Hands long work over in parts; a limit of 0 turns this off. With a limit of 12000, items of
    // 7000, 6000 and 500 triangles are flushed before the third. Items are never split.
    if (quality.trianglesPerPart > 0 && partTriangles >= quality.trianglesPerPart) {
      glFlush();
      partTriangles = 0;
    }
    partTriangles += item.mesh->IndexCount() / 3;
    const Material& material = *item.material;
    const Variant& variant = VariantFor(item);
    variant.program.Use();
    SetBlend(material.blend);
    SetCulling(item);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.isDecal);
    if (material.texture) resources.Bind(*material.texture);

    // Only the fraction is kept, worked out in doubles, as a float would lose its fine steps while
    // time grows. A scroll of 0.25 after 10 seconds gives 2.5, and so a shift of 0.5.
    const Vec2 uvShift = glm::fract(glm::dvec2(material.uvScroll) * Time::Now());
    SetUniform(variant.toWorld, item.toWorld);
    SetUniform(variant.normalToWorld, NormalMatrix(item.toWorld));
    SetUniform(variant.tint, material.color);
    SetUniform(variant.emissive, material.emissive);
    SetUniform(variant.uvShiftLitAndGloss, Vec4(uvShift, material.isUnlit ? 0 : 1, material.gloss));
    if (material.blend == Blend::Opaque) {
      DrawFacing(item, Vec4(eye, 1));
    } else {
      resources.Draw(*item.mesh);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawFacing(const DrawItem& item, Vec4 viewer) {
  if (item.material->isTwoSided) {
    resources.Draw(*item.mesh);
  } else {
    // Faces are sorted by planes in the mesh's own space, so the viewer is brought there. For an
    // object moved by (10, 0, 0), the eye (12, 0, 0, 1) becomes (2, 0, 0, 1), while a direction,
    // with w = 0, ignores the move.
    resources.DrawFacing(*item.mesh, glm::inverse(item.toWorld) * viewer);
  }
}

// The reference stays valid while other variants are added, as a map does not move its entries.
const MeshPass::Variant& MeshPass::VariantFor(const DrawItem& item) {
  const Material& material = *item.material;
  const bool isLit = !material.isUnlit;
  // The names are the macros that the shader tests. A feature without effect is switched off, such
  // as gloss on an unlit material, so that it does not cost another variant.
  const std::pair<const char*, bool> features[] = {
      {"SHADOWED", isLit && item.mayBeShadowed},
      {"TEXTURED", material.texture != nullptr},
      {"EMISSIVE", material.texture && material.emissive != BLACK},
      {"GLOSSY", isLit && material.gloss > 0},
      {"TWO_SIDED", isLit && material.isTwoSided},
      {"BLENDED", material.blend == Blend::Alpha},
      {"ADDITIVE", material.blend == Blend::Additive},
      {"WIDE_SHADOW_FILTER", quality.hasWideShadowFilter},
  };
  unsigned key = 0;
  // One bit for each feature, the first one highest: only SHADOWED, TEXTURED and
  // WIDE_SHADOW_FILTER give binary 11000001, which is 193.
  for (const auto& [name, isOn] : features) key = key << 1 | isOn;
  if (const auto found = variants.find(key); found != variants.end()) return found->second;

  std::string defines;
  for (const auto& [name, isOn] : features) defines += fmt::format("#define {} {:d}\n", name, isOn);
  // Built in place, because a `Program` cannot be copied. When compiling throws, no entry is left
  // behind.
  return variants.try_emplace(key, defines).first->second;
}

}  // namespace sky::gl

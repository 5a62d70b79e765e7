/*
 * Paints the backdrop of a frame back to front: an optional floor, then the sky dome, the sun and
 * the clouds. One shader source is built into five programs, and the meshes and textures come from
 * `SkyArt`, the textures at their first use. Drawing goes through the shared `Resources`, which
 * holds the device's copies. The camera, sun and haze values are not passed in here, so the
 * `FrameBlock` must be bound before `Draw`.
 */
#include "platform/render/gl/SkyPass.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/SkyArt.h"

namespace sky::gl {
namespace {

// A full turn takes 2π / 0.002, about 3140 seconds or 52 minutes.
constexpr double CLOUD_DRIFT = 0.002;  // radians per second
constexpr float SEA_TILE = 260;        // metres
constexpr float CLOUD_TILE = 1300;
constexpr double FLOOR_DRIFT = 4;  // m/s

// The define put in front picks the branch; with none, the last `#else` gives the cloud floor,
// which shares its code with `SEA`. `AtInfinity` passes w = 0, so the eye's position drops out,
// and keeps z a hair below w so that rounding does not clip the sky away.
constexpr std::string_view SHADER = R"(
#ifdef VERTEX
uniform vec4 lightColor, shadeColor, placement;

// On the far plane, in that direction from the eye.
vec4 AtInfinity(vec3 direction) {
  vec4 clip = worldToClip * vec4(direction, 0.0);
  return vec4(clip.xy, clip.w * 0.9999999, clip.w);
}

vec3 SkyColor(vec3 direction) {
  float rise = max(direction.y, 0.0);
  vec3 gradient = mix(zenith.rgb, horizon.rgb, exp(-rise * 4.2));
  // No glow on the horizon itself, where the sky has to match the haze.
  float glow = pow(max(dot(direction, sun.xyz), 0.0), 7.0) * min(rise * 9.0, 1.0);
  return gradient + (1.0 - gradient) * sunLight.rgb * glow * 1.1;
}
#endif

#if defined(DOME)
VARYING vec3 shade;
#ifdef VERTEX
void main() {
  gl_Position = AtInfinity(position);
  shade = SkyColor(position);
}
#else
void main() { pixel = vec4(shade, 1.0); }
#endif

#elif defined(SUN)
VARYING vec2 offset;
#ifdef VERTEX
void main() {
  vec3 across = normalize(vec3(sun.z, 0.0, -sun.x) + vec3(1e-4, 0.0, 0.0));
  gl_Position = AtInfinity(sun.xyz + (across * position.x + cross(sun.xyz, across) * position.y) * 0.22);
  offset = position.xy;
}
#else
void main() {
  float radius = length(offset);
  float halo = max(1.0 - radius, 0.0);
  float disc = 1.0 - smoothstep(0.14, 0.17, radius);
  pixel = vec4(min(sunLight.rgb * 1.5 + 0.25 + disc * 0.4, 1.0), disc + halo * halo * halo);
}
#endif

#elif defined(CLOUDS)
VARYING vec4 shade;
VARYING vec3 light;
VARYING vec2 texturePoint;
#ifdef VERTEX
void main() {
  vec3 direction = position;
  direction.xz = mat2(placement.x, placement.y, -placement.y, placement.x) * position.xz;
  gl_Position = AtInfinity(direction);
  shade = vec4(shadeColor.rgb, color.a);
  light = lightColor.rgb - shadeColor.rgb;
  texturePoint = uv;
}
#else
void main() {
  vec4 cloud = texture(picture, texturePoint);
  pixel = vec4(shade.rgb + light * cloud.r, shade.a * cloud.a);
}
#endif

#else
VARYING vec3 shade;
VARYING vec2 texturePoint, strength;
#ifdef VERTEX
// `placement` is the height, the size of a tile and how far the tiles have drifted.
void main() {
  vec3 ray = vec3(position.x, placement.x - eye.y, position.z);
  gl_Position = worldToClip * vec4(ray + eye.xyz, 1.0);
  // The disc reaches far beyond the far plane.
  if (gl_Position.w > 0.0) gl_Position.z = min(gl_Position.z, gl_Position.w * 0.9999995);
  texturePoint = (position.xz + eye.xz + placement.z) / placement.y;
  float haze = Haze(1.5 * eye.w / length(ray));
#ifdef SEA
  vec3 mirrored = normalize(ray * vec3(1.0, -1.0, 1.0));
  float glitter = pow(max(dot(mirrored, sun.xyz), 0.0), 24.0);
  vec3 water = mix(shadeColor.rgb * 0.8, horizon.rgb, 0.4 * pow(1.0 - mirrored.y, 5.0));
  shade = mix(water + sunLight.rgb * glitter * 0.7, horizon.rgb, haze);
  strength = vec2(0.17, 0.3 + glitter * 1.5) * (1.0 - haze);
#else
  shade = mix(shadeColor.rgb, horizon.rgb, haze);
  strength = vec2(1.0 - haze);
#endif
}
#else
uniform vec4 lightColor, shadeColor;

void main() {
  vec4 detail = texture(picture, texturePoint);
#ifdef SEA
  pixel = vec4(shade + detail.r * strength.x * (shadeColor.rgb + 0.3) + detail.g * strength.y * lightColor.rgb, 1.0);
#else
  pixel = vec4(shade + (lightColor.rgb - shadeColor.rgb) * (detail.r * strength.x), 1.0);
#endif
}
#endif
#endif
)";

// `placement` means different things to its callers: for clouds the cosine and sine of their turn,
// for a floor its height, tile size and drift.
void Use(const Program& program, Color light, Color shade, Vec4 placement) {
  program.Use();
  SetUniform(program.Uniform("lightColor"), light);
  SetUniform(program.Uniform("shadeColor"), shade);
  SetUniform(program.Uniform("placement"), placement);
}

const Texture& MadeOnce(std::optional<Texture>& texture, Texture (*make)()) {
  if (!texture) {
    texture.emplace(make());
    // Set before the first `Bind`, so that `Resources` can free the pixels once it has its copy.
    texture->isStatic = true;
  }
  return *texture;
}

}  // namespace

// `cloudCards` stays empty here, and is filled by `DrawClouds` when there is first any cover.
SkyPass::SkyPass(Resources& deviceResources)
    : resources(deviceResources),
      domeProgram(SHADER, "#define DOME\n"),
      sunProgram(SHADER, "#define SUN\n"),
      cloudProgram(SHADER, "#define CLOUDS\n"),
      seaProgram(SHADER, "#define SEA\n"),
      cloudFloorProgram(SHADER),
      dome(SkyArt::Dome()),
      disc(SkyArt::FloorDisc()),
      square(SkyArt::Square()) {}

// Culling, depth writes and blending stay as set here, so whatever draws next has to choose its
// own.
void SkyPass::Draw(const Sky& sky, Vec3 eye) {
  glDisable(GL_CULL_FACE);
  SetBlend(Blend::Opaque);
  // Goes before the dome, while its depth can still be written: the shader holds that depth just
  // under 1, so the sky at 1 stays behind it. From at or below its height the floor is left out.
  if (sky.floor != Floor::None && eye.y > sky.floorHeight) DrawFloor(sky);

  // Everything from here on is at the very back, whatever its rounded depth.
  glDepthMask(GL_FALSE);
  // Depth is now 1 throughout, so draw order alone decides what covers what, and the depth test
  // must let equal depths pass for the sky to show over a buffer cleared to 1.
  glDepthRangef(1, 1);
  domeProgram.Use();
  resources.Draw(dome);

  // The sun is blended over the dome first, so that clouds can veil it.
  SetBlend(Blend::Alpha);
  sunProgram.Use();
  resources.Draw(square);
  if (sky.cloudCover > 0) DrawClouds(sky);
  glDepthRangef(0, 1);
}

void SkyPass::DrawFloor(const Sky& sky) {
  const bool isSea = sky.floor == Floor::Sea;
  const float tile = isSea ? SEA_TILE : CLOUD_TILE;
  // The drift wraps at one tile, in double precision, so it stays small and the repeating pattern
  // does not jump: after 100 seconds, 400 m becomes 140 on a 260 m sea tile. The shader adds it to
  // both x and z.
  Use(isSea ? seaProgram : cloudFloorProgram, sky.cloudLight, isSea ? sky.seaColor : sky.cloudShade,
      Vec4(sky.floorHeight, tile, std::fmod(Time::Now() * FLOOR_DRIFT, tile), 0));
  resources.Bind(isSea ? MadeOnce(waves, SkyArt::Waves) : MadeOnce(cloudTops, SkyArt::CloudTops));
  resources.Draw(disc);
}

void SkyPass::DrawClouds(const Sky& sky) {
  // `exchange` stores the new cover and returns the old, so cards are rebuilt only on a change:
  // going from 0 to 0.4 builds them, and a next frame at 0.4 keeps them.
  if (std::exchange(cloudCover, sky.cloudCover) != sky.cloudCover) cloudCards = SkyArt::CloudCards(cloudCover);
  const double turn = Time::Now() * CLOUD_DRIFT;
  Use(cloudProgram, sky.cloudLight, sky.cloudShade, Vec4(std::cos(turn), std::sin(turn), 0, 0));
  resources.Bind(MadeOnce(cloudAtlas, SkyArt::CloudAtlas));
  resources.Draw(cloudCards);
}

}  // namespace sky::gl

/*
 * Paints a texture with a picture of a model. ModelPicture wraps the builder and the shot in a
 * paint function for the texture; when that runs, Photograph builds the model under a temporary
 * root, finds the camera position from its vertices, has it drawn at twice the size and averages
 * the result down. The root lasts only until Photograph returns.
 */
#include "platform/render/ModelPicture.h"

#include <vector>

#include "platform/core/Lifecycle.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"

namespace sky {
namespace {

constexpr int OVERSAMPLING = 2;

Sky StudioLight(const ModelShot& shot) {
  // The sun turns with the camera, so the light falls from the same side of the picture at any
  // yaw.
  return {.sunElevation = 48, .sunHeading = shot.yaw + 140, .skyLight = {0.68f, 0.72f, 0.8f}, .hazeDistance = 1e6f};
}

/// Where a camera with that rotation sees all of the model, in the middle of the picture.
Vec3 FramingPosition(const std::vector<MeshRenderer*>& parts, Quat rotation, const ModelShot& shot) {
  const float aspect = static_cast<float>(shot.size.x) / shot.size.y;
  const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(shot.fieldOfView / 2));
  const Vec2 usedSlope = slope * shot.fill;

  // Push the four sides of the view in until each touches the model.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const MeshRenderer* part : parts) {
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(rotation)) * part->GetTransform().Matrix();
    for (const Vec3& position : part->mesh->positions) {
      const Vec3 point = toCamera * Vec4(position, 1);
      // A side with slope s touches a point where x + s * z or x - s * z equals the camera's own
      // value, so the extremes fix the camera. With s = 0.5 and points at x = -1 and 1, z = 0, low
      // is -1, high is 1 and the depth is -2.
      low = glm::min(low, Vec2(point) + usedSlope * point.z);
      high = glm::max(high, Vec2(point) - usedSlope * point.z);
    }
  }
  const Vec2 depths = (low - high) / (2.0f * usedSlope);
  // The smaller depth is further back, so that both width and height fit.
  return rotation * Vec3((low + high) / 2.0f, std::min(depths.x, depths.y));
}

/// Averages blocks of pixels. Clear ones add no colour, so that the edge has no dark fringe.
void Shrink(const Texture& large, Texture& small) {
  for (int y = 0; y < small.Size().y; ++y) {
    for (int x = 0; x < small.Size().x; ++x) {
      Color sum = CLEAR;
      for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i) {
        // One opaque red pixel and three clear ones give full red at a quarter of the alpha.
        const Color pixel =
            large.At(x * OVERSAMPLING + i % OVERSAMPLING, y * OVERSAMPLING + i / OVERSAMPLING).ToColor();
        sum = sum + pixel.Shaded(pixel.a);
      }
      small.Set(x, y, sum.a > 0 ? sum.Shaded(1 / sum.a).WithAlpha(sum.a / (OVERSAMPLING * OVERSAMPLING)) : CLEAR);
    }
  }
}

void Photograph(const Builder& build, const ModelShot& shot, Texture& picture) {
  if (!Graphics::IsOn()) return;
  const std::unique_ptr<GameObject> studio = Lifecycle::CreateRoot("Studio");
  studio->SetActive(false);
  GameObject& model = studio->CreateChild("Model");
  build(model);

  std::vector<MeshRenderer*> parts = model.GetAllInChildren<MeshRenderer>();
  // FramingPosition reads the mesh of each part without a check, and needs its vertex lists to be
  // still there.
  std::erase_if(parts, [](const MeshRenderer* part) { return !part->IsEnabled() || !part->mesh; });
  Bounds bounds;
  for (const MeshRenderer* part : parts) bounds.Include(part->WorldBounds());
  if (bounds.IsEmpty()) return;

  const Quat rotation = FromEuler({shot.pitch, shot.yaw, 0});
  Vec3 position = FramingPosition(parts, rotation, shot);
  const float distance = glm::distance(position, bounds.Center());
  const float halfHeight = distance * std::tan(glm::radians(shot.fieldOfView / 2));
  // The camera moves against the shift, which counts in half pictures: a shift of 1 in Y moves the
  // model's middle up to the top edge.
  position -= rotation * Vec3(shot.shift * Vec2(shot.size) * (halfHeight / shot.size.y), 0);

  const std::vector<Renderer*> renderers(parts.begin(), parts.end());
  const View view{.eye = {position, rotation},
                  .fieldOfView = shot.fieldOfView,
                  .nearClip = distance / 50,
                  .farClip = distance * 50,
                  .background = shot.sky ? std::nullopt : std::optional(CLEAR),
                  .sky = shot.sky.value_or(StudioLight(shot)),
                  .renderers = renderers};
  Shrink(Graphics::DrawPicture(shot.size * OVERSAMPLING, view), picture);
}

}  // namespace

std::shared_ptr<Texture> ModelPicture(Builder build, const ModelShot& shot) {
  // Both are held by value, as painting may come after this call; whatever `build` refers to must
  // last as long.
  const auto paint = [build = std::move(build), shot](Texture& picture) { Photograph(build, shot, picture); };
  auto picture = std::make_shared<Texture>(shot.size, paint);
  picture->hasMipmaps = true;
  picture->isStatic = true;
  return picture;
}

}  // namespace sky

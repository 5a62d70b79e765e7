/*
 * Builds a chunk of town as six meshes side by side and gives each filled one a renderer of its
 * own, so that small things can vanish at a shorter distance than the skyline. Drawing code places
 * itself with At or OnSide, which move all the layers together, and adds shapes to whichever
 * layers it needs. Solid notes hiding boxes in the same space. Finish comes last, since it builds
 * the meshes from what has been drawn by then.
 */
#include "content/town/TownCanvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/ModelKit.h"
#include "platform/render/Occlusion.h"

namespace sky {
namespace {

/// How many times further than details the marks and the fittings are seen.
constexpr float MIDDLE_REACH = 2;

/// Without gloss, which a software rasteriser pays for at every pixel.
std::shared_ptr<Material> TownMaterial(const Material& material) {
  return SharedAsset<Material>("Town/" + material.name, [material] { return std::make_shared<Material>(material); });
}

void AddLayer(GameObject& parent, const TownMesh& layer, const Material& material, float distance, bool castsShadow) {
  if (layer.IsEmpty()) return;
  std::shared_ptr<Mesh> mesh = layer.Build();
  mesh->isStatic = true;
  auto& renderer = parent.Add<MeshRenderer>(std::move(mesh), TownMaterial(material));
  renderer.drawDistance = distance;
  renderer.castsShadow = castsShadow;
}

}  // namespace

void TownMesh::Floor(Color paint, Vec3 center, Vec2 size) {
  const Vec3 x = RIGHT * (size.x / 2), z = FORWARD * (size.y / 2);
  Paint(paint).Quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

void TownMesh::Panel(Color paint, Vec3 center, Vec2 size) {
  const Vec3 x = RIGHT * (size.x / 2), y = UP * (size.y / 2);
  Paint(paint).Quad(center - x - y, center - x + y, center + x + y, center + x - y);
}

void TownMesh::Block(Color paint, Vec3 foot, Vec3 size) {
  const Vec3 x = RIGHT * (size.x / 2), y = UP * size.y, z = FORWARD * (size.z / 2);
  Floor(paint, foot + y, {size.x, size.z});
  const Vec3 corners[] = {foot - x - z, foot + x - z, foot + x + z, foot - x + z};
  // The corners go round anticlockwise as seen from above, which winds each side to face outwards.
  // The paint is still the one that Floor has set.
  for (int i = 0; i < 4; ++i) Quad(corners[i], corners[i] + y, corners[(i + 1) % 4] + y, corners[(i + 1) % 4]);
}

void TownMesh::Arc(Color paint, Vec3 center, Vec2 radii, Vec2 headings, int steps) {
  // A unit vector at the heading of a step: headings 0 to 90 in 3 steps give 0, 30, 60 and 90. The
  // headings must rise for the quads to face up.
  const auto spoke = [&](int step) {
    return AngleAxis(Lerp(headings.x, headings.y, static_cast<float>(step) / steps), UP) * FORWARD;
  };
  Paint(paint);
  for (int i = 0; i < steps; ++i) {
    const Vec3 from = spoke(i), to = spoke(i + 1);
    Quad(center + from * radii.x, center + from * radii.y, center + to * radii.y, center + to * radii.x);
  }
}

void TownCanvas::At(Vec3 position, float heading, const MeshBuilder::Shapes& shapes) {
  const Mat4 place = glm::translate(Mat4(1), position) * glm::mat4_cast(AngleAxis(heading, UP));
  // The calls are nested so that all six placements hold while `shapes` runs, once. A new layer
  // has to be nested here too, or its shapes would stay at the outer place.
  ground.At(place, [&] {
    marks.At(place, [&] {
      shells.At(place, [&] { fittings.At(place, [&] { windows.At(place, [&] { details.At(place, shapes); }); }); });
    });
  });
}

void TownCanvas::Solid(Vec3 foot, Vec3 size) {
  // A cube of side 1 stretched to `size` and raised by half its height. The placement is that of
  // the shells, so this must be called within the same At as the walls round it.
  solids.push_back(shells.Placement() * glm::translate(Mat4(1), foot + UP * (size.y / 2)) * glm::scale(Mat4(1), size));
}

void TownCanvas::OnSide(int side, float halfSize, const MeshBuilder::Shapes& shapes) {
  // The half turn points -Z outwards: side 1 lies to the east and gets a heading of 270, where -Z
  // looks along 450, which is 90.
  At(Vec3(SIDES[side].x, 0, SIDES[side].y) * halfSize, 90.0f * side + 180, shapes);
}

void TownCanvas::Finish(GameObject& parent) const {
  const Material plain{.name = "Plain"}, lit{.name = "Lit", .isUnlit = true};
  GameObject& chunk = parent.CreateChild("Chunk");
  AddLayer(chunk, details, plain, look.detailDistance, true);
  AddLayer(chunk, windows, look.isNight ? lit : plain, look.viewDistance, false);
  AddLayer(chunk, fittings, plain, MIDDLE_REACH * look.detailDistance, true);
  AddLayer(chunk, shells, plain, 0, true);
  AddLayer(chunk, marks, {.name = "Marks", .isDecal = true}, MIDDLE_REACH * look.detailDistance, false);
  AddLayer(chunk, ground, plain, 0, false);
  if (!solids.empty()) chunk.Add<Occluder>().boxes = solids;
}

}  // namespace sky

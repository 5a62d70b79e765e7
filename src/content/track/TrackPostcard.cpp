/*
 * Sets up a small scene of a loop, a ramp and a car in the air, and hands it to `ModelPicture` as
 * a function to build from. The road comes from the same `TrackPath` and `ModelRoad` as a level's,
 * but gets no colliders.
 */
#include "content/track/TrackPostcard.h"

#include "content/models/CarModels.h"
#include "content/scenes/Skies.h"
#include "content/track/TrackModels.h"
#include "content/track/TrackRoad.h"
#include "content/track/TrackScenery.h"
#include "platform/render/ModelPicture.h"

namespace sky {
namespace {

constexpr float FLOOR_HEIGHT = -90;

void BuildPostcard(GameObject& root) {
  const TrackPalette palette{.road = Color::Hex(0xFF8A2B),
                             .stripe = Swatch::BLUE,
                             .rail = Color::Hex(0xFFE14D),
                             .slab = Color::Hex(0x7B4FE0),
                             .accent = Color::Hex(0xFFE14D)};
  TrackPath path(15);
  path.Straight(24);
  path.Loop(25, 7);
  path.Straight(16);
  // Ends the road on a climb of 20 degrees, whose last sample is the lip the car has left.
  path.Slope(20, 60);
  MeshBuilder mesh;
  ModelRoad(mesh, path, palette, 0, path.Length());
  AddStaticModel(root, "Road", mesh);

  const TrackSample lip = path.Samples().back();
  // Placed 17 m on along the ramp's own direction, with its nose 16 degrees up, a little flatter
  // than the ramp.
  GameObject& car = CreateChildAt(root, "Car", {lip.Point(0, 1) + lip.Forward() * 17.0f, FromEuler({-16, 0, -8})});
  car.GetTransform().SetLocalScale(Vec3(6));
  // All three calls take the same car index, so that the wheels fit the body.
  AddWheels(BuildCarModel(car, 0), CarDimensionsOf(0), 0);

  AddModelPart(root, "Balloon", SceneryMesh(SceneryKind::Balloons, 1), Finish::Matte, {-40, 48, 92});
}

}  // namespace

std::shared_ptr<Texture> TrackPostcard() {
  Sky sky = Skies::Morning();
  sky.sunHeading = 50;
  sky.floorHeight = FLOOR_HEIGHT;
  return ModelPicture(BuildPostcard,
                      {.size = {600, 600}, .yaw = 222, .pitch = 10, .fieldOfView = 50, .fill = 0.98f, .sky = sky});
}

}  // namespace sky

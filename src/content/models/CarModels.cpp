/*
 * Turns a car's design into scene objects. A Coachwork made from the design yields four meshes,
 * which cars of a kind share by name, while the objects and the materials of body and shadow
 * belong to each car. BuildCarModel sets up the parts, wheel anchors and shadow; AddWheels comes
 * after it, as it needs the anchors that it returns.
 */
#include "content/models/CarModels.h"

#include <algorithm>

#include "content/models/Coachwork.h"

namespace sky {
namespace {

// MeshesOf fills these by position and all four have one type, so a changed order here would still
// compile and swap the meshes.
struct CarMeshes {
  std::shared_ptr<Mesh> paint, trim, glass, lamps;
};

std::shared_ptr<CarMeshes> MeshesOf(int carId) {
  return SharedAsset<CarMeshes>("Models/car_" + std::to_string(carId), [carId] {
    const Coachwork car(CarDesignOf(carId), Coachwork::Detail::Full);
    return std::make_shared<CarMeshes>(car.paint.Build(), car.trim.Build(), car.glass.Build(), car.lamps.Build());
  });
}

/// A dark patch, 1 m across, that fades out towards its edge.
std::shared_ptr<Mesh> MakeShadowMesh() {
  constexpr float DARKNESS = 0.42f, CORE_SIZE = 0.7f;
  std::vector<std::vector<Vec3>> rings;
  for (float size : {1.0f, CORE_SIZE, 0.0f}) {
    auto& ring = rings.emplace_back();
    // Swapping the axes keeps the shape, as the square is symmetric, but reverses the order round
    // the ring and so the side that the faces show.
    for (Vec2 point : RectOutline({}, Vec2(1), 0.16f)) ring.emplace_back(point.y * size, 0, point.x * size);
  }
  std::shared_ptr<Mesh> mesh = MeshBuilder().Loft(rings).Build();
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    // Vertices are matched by position, so this does not depend on the order in which Loft emits
    // them.
    const bool isOnEdge = std::ranges::find(rings[0], mesh->positions[i]) != rings[0].end();
    mesh->colors[i] = BLACK.WithAlpha(isOnEdge ? 0 : DARKNESS);
  }
  return mesh;
}

GameObject& AddFakeShadow(GameObject& model, const CarDimensions& size) {
  MeshRenderer& shadow = AddModelPart(model, "fake_shadow", SharedAsset<Mesh>("Models/car_shadow", MakeShadowMesh),
                                      Finish::Lamp, {0, 0.02f, size.hullCenter.z});
  shadow.OwnMaterial().blend = Blend::Alpha;
  shadow.material->isDecal = true;
  shadow.GetTransform().SetLocalScale({size.hullSize.x * 1.15f, 1, size.hullSize.z * 1.08f});
  return shadow.GetObject();
}

}  // namespace

const CarDimensions& CarDimensionsOf(int carId) {
  static const auto ALL = [] {
    std::array<CarDimensions, CAR_MODEL_COUNT> all;
    for (int id = 0; id < CAR_MODEL_COUNT; ++id) all[id] = CarDesignOf(id).Measure();
    return all;
  }();
  CheckModelId("car", carId, CAR_MODEL_COUNT);
  return ALL[carId];
}

CarModel BuildCarModel(GameObject& root, int carId) {
  const CarDimensions& size = CarDimensionsOf(carId);
  const std::shared_ptr<CarMeshes> meshes = MeshesOf(carId);
  GameObject& model = root.CreateChild("Car").CreateChild("Model");
  CarModel car{.model = &model, .body = &AddModelPart(model, "body", meshes->paint, Finish::Paint)};
  car.body->OwnMaterial().color = size.paint;
  car.deformableParts = {car.body, &AddModelPart(model, "trim", meshes->trim, Finish::Plastic),
                         &AddModelPart(model, "lamps", meshes->lamps, Finish::Lamp)};
  // The last part is the lamps only until the glass is added below, so this line must stay above
  // that.
  car.deformableParts.back()->castsShadow = false;
  if (!meshes->glass->triangles.empty()) {
    car.deformableParts.push_back(&AddModelPart(model, "glass", meshes->glass, Finish::Glass));
  }
  const char* const anchorNames[] = {"wheel_FL", "wheel_FR", "wheel_RL", "wheel_RR"};
  for (size_t i = 0; i < size.wheels.size(); ++i)
    car.wheelAnchors[i] = &model.CreateChild(anchorNames[i], size.wheels[i]);
  car.fakeShadow = &AddFakeShadow(model, size);
  return car;
}

void AddWheels(const CarModel& car, const CarDimensions& dimensions, int wheelId) {
  for (GameObject* anchor : car.wheelAnchors) {
    GameObject& wheel = anchor->CreateChild("wheel_" + std::to_string(wheelId));
    // The scale goes on the wheel, so that the anchor itself stays unscaled.
    wheel.GetTransform().SetLocalScale(dimensions.WheelScale());
    BuildWheelModel(wheel, wheelId);
  }
}

}  // namespace sky

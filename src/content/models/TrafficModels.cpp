/*
 * Turns a traffic id into a car model of two meshes, one painted and one for trim. A table gives
 * each id a body design with a colour and a dressing function; Coachwork shapes the body from it,
 * and the dressing adds lamps, plates, stripes or a cargo box. Wheels are set at the hubs measured
 * from that same design, so body and wheels stay in step. The meshes are requested under a key
 * that holds the id, while the colour is set on the body's own material.
 */
#include "content/models/Coachwork.h"

namespace sky {
namespace {

using namespace Swatch;
using enum Coachwork::Side;

// Sections run from tail to nose, so back() is the front of the car. Lamp heights follow the body
// but are capped for tall ones: a saloon's nose top of 0.79 puts the headlamps at 0.66, while the
// bus's 1.36 would give 1.23 and is held to 0.95.
void DressPlainly(Coachwork& car) {
  const BodySection nose = car.design.sections.back(), tail = car.design.sections.front();
  const float frontHeight = std::min(nose.top - 0.13f, 0.95f), rearHeight = std::min(tail.top - 0.16f, 1.0f);
  car.Lamp(Front, RectOutline({nose.halfWidth - 0.24f, frontHeight}, {0.3f, 0.14f}), Coachwork::HEADLAMP);
  car.Grille(Front, {0, frontHeight}, {0.66f, 0.14f}, 0);
  // The dark panel shares the lamp's centre and is 0.06 larger each way, which leaves a rim of
  // 0.03 around the tail lamp.
  car.Sticker(Rear, RectOutline({tail.halfWidth - 0.24f, rearHeight}, {0.36f, 0.21f}), INK, 2);
  car.Lamp(Rear, RectOutline({tail.halfWidth - 0.24f, rearHeight}, {0.3f, 0.15f}), Coachwork::TAIL_LAMP);
  car.NumberPlate(rearHeight - 0.06f);
  car.Bumper(Front, nose.bottom + 0.08f, 0.18f, GRAPHITE);
  car.Bumper(Rear, tail.bottom + 0.08f, 0.18f, GRAPHITE);
}

void DressTaxi(Coachwork& car) {
  DressPlainly(car);
  car.trim.Paint(IVORY).Box({0, 1.58f, -0.3f}, {0.56f, 0.18f, 0.2f}, 0.04f);
  // Ten tiles 0.14 wide, stepped by 0.14 from -0.63 to 0.63, meet edge to edge from -0.7 to 0.7.
  // Odd ones sit 0.1 higher, exactly one tile height, so the two rows make a chequer. Change size
  // and step together.
  for (int i = 0; i < 10; ++i) {
    car.Sticker(Flank, RectOutline({-0.63f + 0.14f * i, i % 2 ? 0.76f : 0.66f}, {0.14f, 0.1f}), INK);
  }
}

void DressDeliveryVan(Coachwork& car) {
  DressPlainly(car);
  car.trim.Paint(IVORY).Box({0, 1.78f, -0.98f}, {2.04f, 1.5f, 2.8f}, 0.08f);
  // The band is 2.06 wide against the box's 2.04, so it stands 0.01 proud on each side instead of
  // sharing the box's faces. It goes into the paint mesh, whose material carries the body colour.
  car.paint.Paint(WHITE).Box({0, 1.7f, -0.98f}, {2.06f, 0.4f, 2.4f});
  // The box ends at -0.98 - 1.4 = -2.38, so this strip is centred on its rear face and half its
  // depth shows.
  car.trim.Paint(STEEL).Box({0, 1.78f, -2.38f}, {0.04f, 1.3f, 0.02f});
}

void DressBus(Coachwork& car) {
  DressPlainly(car);
  car.Sticker(Roof, RectOutline({}, {4, 10}), IVORY);
  car.Sticker(Flank, RectOutline({0, 1.25f}, {7, 0.14f}), IVORY);
  car.trim.Paint(STEEL).Box({0, 2.72f, -0.8f}, {1.3f, 0.2f, 1.8f}, 0.07f);
  car.paint.Paint(WHITE).Mirrored([&] {
    for (float z : {-2.1f, -1.0f, 1.1f, 2.2f}) car.paint.Beam({1.06f, 1.5f, z}, {1.02f, 2.58f, z}, {0.09f, 0.12f});
  });
}

CarDesign Saloon(void (*dress)(Coachwork&), Color paint) {
  return {.sections = {{-2.0f, 0.84f, 0.36f, 0.95f},
                       {-1.7f, 0.9f, 0.28f, 0.99f},
                       {0.85f, 0.9f, 0.26f, 0.96f},
                       {1.75f, 0.89f, 0.28f, 0.87f},
                       {2.0f, 0.82f, 0.3f, 0.79f}},
          .cabin = {{-1.45f, -0.95f, 0.28f, 0.92f, 1.5f, 0.62f, -0.3f, 0.14f}},
          .rearAxle = -1.25f,
          .frontAxle = 1.28f,
          .halfTrack = 0.78f,
          .wheelRadius = 0.35f,
          .wheelWidth = 0.26f,
          .paint = paint,
          .dress = dress};
}

// The row is the id: 0 plain saloon, 1 taxi, 2 delivery van, 3 bus. Reordering rows changes which
// car an id gives.
const CarDesign& TrafficDesignOf(int trafficId) {
  static const CarDesign DESIGNS[TRAFFIC_MODEL_COUNT] = {
      Saloon(DressPlainly, Color::Hex(0x5AA9E6)),
      Saloon(DressTaxi, Color::Hex(0xFFC61A)),
      {.sections = {{-2.3f, 0.98f, 0.42f, 1.1f}, {1.6f, 0.98f, 0.34f, 1.2f}, {2.3f, 0.9f, 0.36f, 0.98f}},
       .cabin = {{0.3f, 0.35f, 1.2f, 1.75f, 1.98f, 0.76f, 0.6f, 0.2f}},
       .rearAxle = -1.4f,
       .frontAxle = 1.5f,
       .halfTrack = 0.85f,
       .wheelRadius = 0.4f,
       .wheelWidth = 0.28f,
       .paint = Color::Hex(0x3DBE6B),
       .dress = DressDeliveryVan},
      {.sections = {{-3.5f, 1.15f, 0.42f, 1.45f}, {3.2f, 1.17f, 0.36f, 1.45f}, {3.5f, 1.13f, 0.38f, 1.36f}},
       .cabin = {{-3.55f, -3.48f, 3.36f, 3.58f, 2.65f, 1.0f, 0.05f, 0.3f}},
       .rearAxle = -2.1f,
       .frontAxle = 2.3f,
       .halfTrack = 1.02f,
       .wheelRadius = 0.48f,
       .wheelWidth = 0.32f,
       .paint = Color::Hex(0xE8483C),
       .dress = DressBus},
  };
  CheckModelId("traffic", trafficId, TRAFFIC_MODEL_COUNT);
  return DESIGNS[trafficId];
}

/// Everything that is not painted is one mesh, wheels included.
struct TrafficMeshes {
  std::shared_ptr<Mesh> paint, trim;
};

std::shared_ptr<TrafficMeshes> MakeMeshes(int trafficId) {
  Coachwork car(TrafficDesignOf(trafficId), Coachwork::Detail::Traffic);
  const CarDimensions& size = TrafficDimensionsOf(trafficId);
  for (Vec3 hub : size.wheels) {
    // The wheel is turned about Y at unit radius and width, then scaled. Its outline is closed
    // only at the +Y end, so that end must face outwards: -90 degrees about Z sends +Y to +X for
    // hubs on the +X side, and 90 sends it to -X for the others.
    car.trim.At(hub, {0, 0, hub.x > 0 ? -90 : 90}, {size.wheelRadius, size.wheelWidth, size.wheelRadius}, [&] {
      car.trim.Lathe({{1, -0.5f}, {1, 0.4f}, {0.6f, 0.52f}, {0, 0.56f}}, 12, {RUBBER, RUBBER, CHROME});
    });
  }
  return std::make_shared<TrafficMeshes>(car.paint.Build(), car.trim.Append(car.glass).Append(car.lamps).Build());
}

}  // namespace

// Measures all the designs on the first call and then hands out references into that one array,
// which stay valid for the rest of the run.
const CarDimensions& TrafficDimensionsOf(int trafficId) {
  static const auto ALL = [] {
    std::array<CarDimensions, TRAFFIC_MODEL_COUNT> all;
    for (int id = 0; id < TRAFFIC_MODEL_COUNT; ++id) all[id] = TrafficDesignOf(id).Measure();
    return all;
  }();
  CheckModelId("traffic", trafficId, TRAFFIC_MODEL_COUNT);
  return ALL[trafficId];
}

MeshRenderer& BuildTrafficModel(GameObject& root, int trafficId) {
  const Color paint = TrafficDesignOf(trafficId).paint;
  const auto meshes = SharedAsset<TrafficMeshes>("Models/traffic_" + std::to_string(trafficId),
                                                 [trafficId] { return MakeMeshes(trafficId); });
  AddModelPart(root, "trim", meshes->trim, Finish::Plastic);
  MeshRenderer& body = AddModelPart(root, "body", meshes->paint, Finish::Paint);
  // The colour goes on this renderer's material and not into the mesh, so the mesh itself holds no
  // car's body colour.
  body.OwnMaterial().color = paint;
  return body;
}

}  // namespace sky

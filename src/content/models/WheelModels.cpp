#include "content/models/CarModels.h"
#include "content/models/ModelKit.h"

namespace sky {
namespace {

using namespace Swatch;

// Wheels are modelled lying flat, with the axle along Y, and stood up at the end.

constexpr int SIDES = 20;

/// The tyre's outline, from the tread to the middle of the brake disc that closes the rim.
std::vector<Vec2> TyreHalf(float rimRadius, float radius) {
  return {{radius, 0.32f}, {radius - 0.1f, 0.5f}, {rimRadius + 0.04f, 0.5f}, {rimRadius - 0.05f, 0.48f}, {0, 0.1f}};
}

/// The tyre and the barrel of the rim, which is closed by a dark brake disc.
void AddTyre(MeshBuilder& wheel, float rimRadius, Color lip, Color wall = RUBBER, float radius = 1) {
  const std::vector<Vec2> half = TyreHalf(rimRadius, radius);
  wheel.Crease(65).Paint(RUBBER).Lathe({{radius, -0.32f}, half[0]}, SIDES);
  for (float side : {1.0f, -1.0f}) {
    wheel.At({}, {}, {1, side, 1}, [&] { wheel.Lathe(half, SIDES, {RUBBER, wall, lip, INK}); });
  }
  wheel.Crease(MeshBuilder::CREASED);
}

/// What a wheel casts: its tyre alone, with fewer sides and its outline cut short, so that it lies within the wheel.
void TyreBulk(MeshBuilder& wheel, float rimRadius, float radius = 1) {
  constexpr int BULK_SIDES = 10;
  const std::vector<Vec2> half = TyreHalf(rimRadius, radius);
  wheel.Lathe({{radius, -0.32f}, half[0]}, BULK_SIDES);
  for (float side : {1.0f, -1.0f}) {
    wheel.At({}, {}, {1, side, 1}, [&] { wheel.Lathe({half[0], half[3], half[4]}, BULK_SIDES); });
  }
}

/// A spoke runs through the whole width, so that it shows on both sides.
void AddSpoke(MeshBuilder& wheel, Vec2 from, Vec2 to, float fromWidth, float toWidth) {
  const Vec2 along = Normalized(to - from), across(along.y / 2, -along.x / 2);
  const auto ringAt = [&](Vec2 at, float width, float reach) {
    const Vec2 left = at - across * width, right = at + across * width;
    return std::vector<Vec3>{
        {left.x, -reach, left.y}, {left.x, reach, left.y}, {right.x, reach, right.y}, {right.x, -reach, right.y}};
  };
  wheel.Loft({ringAt(from, fromWidth, 0.44f), ringAt(to, toWidth, 0.49f)});
}

void AddHub(MeshBuilder& wheel, float radius, Color color, Color cap) {
  wheel.Lathe(
      {{0, -0.53f}, {radius * 0.55f, -0.52f}, {radius, -0.45f}, {radius, 0.45f}, {radius * 0.55f, 0.52f}, {0, 0.53f}},
      8, {cap, color, CLEAR, color, cap});
}

void ModelFiveSpoke(MeshBuilder& wheel) {
  wheel.Paint(CHROME).Around(UP, 5, [&] { AddSpoke(wheel, {0, 0.1f}, {0, 0.64f}, 0.24f, 0.16f); });
  AddHub(wheel, 0.22f, CHROME, GRAPHITE);
}

void ModelWhitewall(MeshBuilder& wheel) {
  for (float side : {1.0f, -1.0f}) {
    wheel.At({}, {}, {1, side, 1}, [&] {
      wheel.Lathe({{0.8f, 0.51f}, {0.6f, 0.52f}, {0.44f, 0.44f}, {0.34f, 0.54f}, {0, 0.64f}}, SIDES,
                  {IVORY, RED, CHROME, CHROME});
    });
  }
}

void ModelOffRoad(MeshBuilder& wheel) {
  wheel.Paint(RUBBER).Around(UP, 10, [&] {
    wheel.Box({0, 0.28f, 0.88f}, {0.3f, 0.48f, 0.22f});
    wheel.At({}, {0, 18, 0}, [&] { wheel.Box({0, -0.28f, 0.88f}, {0.3f, 0.48f, 0.22f}); });
  });
  wheel.Paint(STEEL).Around(UP, 6, [&] { AddSpoke(wheel, {0, 0.1f}, {0, 0.52f}, 0.16f, 0.2f); });
  AddHub(wheel, 0.24f, STEEL, ORANGE);
}

void ModelGoldMesh(MeshBuilder& wheel) {
  wheel.Paint(AMBER).Around(UP, 8, [&] {
    wheel.Mirrored([&] { AddSpoke(wheel, {-0.04f, 0.15f}, {0.17f, 0.68f}, 0.07f, 0.06f); });
  });
  AddHub(wheel, 0.24f, AMBER, RED);
}

void ModelTurbine(MeshBuilder& wheel) {
  wheel.Paint(TEAL).Around(UP, 7, [&] { AddSpoke(wheel, {-0.12f, 0.1f}, {0.3f, 0.62f}, 0.08f, 0.2f); });
  AddHub(wheel, 0.24f, IVORY, Color::Hex(0xFF3FA4));
}

}  // namespace

void BuildWheelModel(GameObject& object, int wheelId) {
  // Each wheel's tyre, and the rim's own shapes inside it.
  struct Design {
    float rimRadius;
    Color lip, wall = RUBBER;
    float radius = 1;
    void (*rim)(MeshBuilder&);
  };
  static const Design DESIGNS[WHEEL_MODEL_COUNT] = {
      {0.66f, CHROME, RUBBER, 1, ModelFiveSpoke}, {0.72f, AMBER, RUBBER, 1, ModelGoldMesh},
      {0.72f, TEAL, NAVY, 1, ModelTurbine},       {0.55f, ORANGE, RUBBER, 0.93f, ModelOffRoad},
      {0.56f, RED, RUBBER, 1, ModelWhitewall},
  };
  CheckModelId("wheel", wheelId, WHEEL_MODEL_COUNT);
  const Design& design = DESIGNS[wheelId];
  const auto standUp = [](auto shapes) {
    return [shapes](MeshBuilder& wheel) { wheel.At({}, {0, 0, 90}, [&] { shapes(wheel); }); };
  };
  const std::string name = "wheel_" + std::to_string(wheelId);
  const auto model = [design](MeshBuilder& wheel) {
    AddTyre(wheel, design.rimRadius, design.lip, design.wall, design.radius);
    design.rim(wheel);
  };
  auto& renderer = object.Add<MeshRenderer>(SharedMesh(name, standUp(model)), FinishMaterial(Finish::Plastic));
  renderer.shadowShape =
      ShadowShape(name, standUp([design](MeshBuilder& wheel) { TyreBulk(wheel, design.rimRadius, design.radius); }));
}

}  // namespace sky

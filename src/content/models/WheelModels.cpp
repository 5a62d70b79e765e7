#include "content/models/CarModels.h"
#include "content/models/ModelKit.h"

namespace sky {
namespace {

using namespace Swatch;

// Wheels are modelled lying flat, with the axle along Y, and stood up at the end.

constexpr int SIDES = 20;

/// The tyre and the barrel of the rim, which is closed by a dark brake disc.
void AddTyre(MeshBuilder& wheel, float rimRadius, Color lip, Color wall = RUBBER, float radius = 1) {
  const std::vector<Vec2> half{
      {radius, 0.32f}, {radius - 0.1f, 0.5f}, {rimRadius + 0.04f, 0.5f}, {rimRadius - 0.05f, 0.48f}, {0, 0.1f}};
  wheel.Crease(65).Paint(RUBBER).Lathe({{radius, -0.32f}, half[0]}, SIDES);
  for (float side : {1.0f, -1.0f}) {
    wheel.At({}, {}, {1, side, 1}, [&] { wheel.Lathe(half, SIDES, {RUBBER, wall, lip, INK}); });
  }
  wheel.Crease(MeshBuilder::CREASED);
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
  AddTyre(wheel, 0.66f, CHROME);
  wheel.Paint(CHROME).Around(UP, 5, [&] { AddSpoke(wheel, {0, 0.1f}, {0, 0.64f}, 0.24f, 0.16f); });
  AddHub(wheel, 0.22f, CHROME, GRAPHITE);
}

void ModelWhitewall(MeshBuilder& wheel) {
  AddTyre(wheel, 0.56f, RED);
  for (float side : {1.0f, -1.0f}) {
    wheel.At({}, {}, {1, side, 1}, [&] {
      wheel.Lathe({{0.8f, 0.51f}, {0.6f, 0.52f}, {0.44f, 0.44f}, {0.34f, 0.54f}, {0, 0.64f}}, SIDES,
                  {IVORY, RED, CHROME, CHROME});
    });
  }
}

void ModelOffRoad(MeshBuilder& wheel) {
  AddTyre(wheel, 0.55f, ORANGE, RUBBER, 0.93f);
  wheel.Paint(RUBBER).Around(UP, 10, [&] {
    wheel.Box({0, 0.28f, 0.88f}, {0.3f, 0.48f, 0.22f});
    wheel.At({}, {0, 18, 0}, [&] { wheel.Box({0, -0.28f, 0.88f}, {0.3f, 0.48f, 0.22f}); });
  });
  wheel.Paint(STEEL).Around(UP, 6, [&] { AddSpoke(wheel, {0, 0.1f}, {0, 0.52f}, 0.16f, 0.2f); });
  AddHub(wheel, 0.24f, STEEL, ORANGE);
}

void ModelGoldMesh(MeshBuilder& wheel) {
  AddTyre(wheel, 0.72f, AMBER);
  wheel.Paint(AMBER).Around(UP, 8, [&] {
    wheel.Mirrored([&] { AddSpoke(wheel, {-0.04f, 0.15f}, {0.17f, 0.68f}, 0.07f, 0.06f); });
  });
  AddHub(wheel, 0.24f, AMBER, RED);
}

void ModelTurbine(MeshBuilder& wheel) {
  AddTyre(wheel, 0.72f, TEAL, NAVY);
  wheel.Paint(TEAL).Around(UP, 7, [&] { AddSpoke(wheel, {-0.12f, 0.1f}, {0.3f, 0.62f}, 0.08f, 0.2f); });
  AddHub(wheel, 0.24f, IVORY, Color::Hex(0xFF3FA4));
}

}  // namespace

void BuildWheelModel(GameObject& object, int wheelId) {
  static constexpr void (*MODELS[WHEEL_MODEL_COUNT])(MeshBuilder&) = {ModelFiveSpoke, ModelGoldMesh, ModelTurbine,
                                                                      ModelOffRoad, ModelWhitewall};
  CheckModelId("wheel", wheelId, WHEEL_MODEL_COUNT);
  const auto model = [wheelId](MeshBuilder& wheel) { wheel.At({}, {0, 0, 90}, [&] { MODELS[wheelId](wheel); }); };
  object.Add<MeshRenderer>(SharedMesh("wheel_" + std::to_string(wheelId), model), FinishMaterial(Finish::Plastic));
}

}  // namespace sky

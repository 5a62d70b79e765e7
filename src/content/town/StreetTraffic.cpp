/*
 * Lays lanes for traffic along a route and builds the vehicles for them. PlanLanes gathers the
 * stretches where the middle of the road is taken, then steps along the path and sets how far both
 * lanes keep from the middle by how near such a stretch or a bend is; a gap ends them. The
 * vehicles are independent of this: TrafficTemplates only wraps BuildVehicle, which runs when a
 * template's function is called.
 */
#include "content/town/StreetTraffic.h"

#include <algorithm>

#include "content/models/CarModels.h"
#include "content/town/TownCanvas.h"
#include "gameplay/missions/MissionSender.h"
#include "gameplay/vehicles/CarAddOns.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float inner = 3.1f;
  float outer = 7.7f;
  float swing = 36;      // along the road, from the one to the other
  float clearance = 14;  // before and after what stands in the middle
  float landing = 85;    // kept clear beyond a ramp
  // Also the farthest that a bend is looked for, so it must not fall below cornerSwing, or the
  // lanes would never get fully back to their place on a straight.
  float gapMargin = 36;
  float corner = 5;  // leaves room to cut one, and keeps off its inner kerb
  float cornerSwing = 34;
  float step = 4;
  float first = 30;
  float shortest = 120;
} LANES;

/// Light, so that a car knocks one aside and drives on.
constexpr float KILOGRAMS_PER_METRE = 60;
constexpr float ROAD_CLEARANCE = 0.1f;
constexpr float DRAW_DISTANCE = 200;
constexpr int TAXI = 1;
/// Saloons are the commonest.
constexpr int MODEL_MIX[] = {0, 0, 0, TAXI, TAXI, 2, 2, 3};

/// The stretches, from and to, in which the middle of the road is taken.
std::vector<Vec2> TakenStretches(const TrackLayout& layout, const std::vector<StreetItem>& items) {
  using enum TrackItem::Kind;
  std::vector<Vec2> stretches;
  for (const TrackItem& item : layout.items) {
    const bool isInMiddle = std::abs(item.x) < LANES.outer;
    if (isInMiddle && (item.kind == Save || item.kind == Finish || item.kind == Props))
      stretches.emplace_back(item.distance);
    if (item.kind == Finish) stretches.back().y = layout.path.Length();
  }
  for (const StreetItem& item : items) {
    // A ramp counts wherever it stands across the road. One at 300 takes 300 to 385, so on a
    // straight the lanes are fully out from 286 to 399.
    if (item.kind == StreetItem::Kind::Ramp) stretches.emplace_back(item.distance, item.distance + LANES.landing);
  }
  return stretches;
}

void BuildVehicle(GameObject& root, int id) {
  const CarDimensions& size = TrafficDimensionsOf(id);
  root.layer = Layer::TRAFFIC;
  // The box reaches from the clearance to the hull's top: a hull centred at 0.8 and 1.2 high gives
  // one from 0.1 to 1.4.
  const float height = size.hullCenter.y + size.hullSize.y / 2 - ROAD_CLEARANCE;
  root.Add<BoxCollider>(Vec3(size.hullSize.x, height, size.hullSize.z), UP * (ROAD_CLEARANCE + height / 2));
  root.Add<Rigidbody>(KILOGRAMS_PER_METRE * size.hullSize.z).SetCenterOfMass(UP * 0.5f);
  root.Add<ObstacleMissionSender>();

  GameObject& model = root.CreateChild("model");
  auto& vehicle = root.Add<TrafficVehicle>();
  vehicle.model = model.GetTransform();
  vehicle.length = size.hullSize.z;

  MeshRenderer& body = BuildTrafficModel(model, id);
  // Has to follow BuildTrafficModel, which makes the renderers that are collected here.
  for (Renderer* part : model.GetAllInChildren<Renderer>()) part->drawDistance = DRAW_DISTANCE;
  auto& skin = root.Add<CarSkin>();
  skin.carParts = {body};
  skin.CarMaterial = body.material;
  skin.randomCarSkin = true;
  if (id == TAXI) {
    skin.carColors = {Color::Hex(0xFFC61A), Color::Hex(0xFFA21A), Color::Hex(0xFFE14D)};
  } else {
    skin.carColors.assign(std::begin(ACCENTS), std::end(ACCENTS));
  }
}

}  // namespace

std::vector<TrafficLane> PlanLanes(const TrackLayout& layout, const std::vector<StreetItem>& items) {
  const TrackPath& path = layout.path;
  const std::vector<Vec2> taken = TakenStretches(layout, items);
  std::vector<TrafficLane> lanes;
  std::vector<Vec3> onward, oncoming;
  const auto endLanes = [&] {
    // Its points were gathered in the onward direction, so they are turned round for traffic that
    // comes the other way.
    std::ranges::reverse(oncoming);
    // At 4 metres a point a lane needs 30 points. A shorter run is dropped both ways, and a second
    // call in the same gap finds nothing to add.
    if (onward.size() * LANES.step >= LANES.shortest)
      lanes.insert(lanes.end(), {TrafficLane(onward), TrafficLane(oncoming)});
    onward.clear();
    oncoming.clear();
  };

  for (float distance = LANES.first; distance < path.Length() - LANES.clearance; distance += LANES.step) {
    bool isNearGap = false;
    float toCorner = LANES.gapMargin;
    // Looks 36 metres both ways, so lanes stop that far before a gap and start again as far behind
    // it. The first look begins at -6, and the last ones go past the path's end.
    for (float offset = -LANES.gapMargin; offset <= LANES.gapMargin; offset += LANES.step) {
      const TrackSample sample = path.At(distance + offset);
      isNearGap |= !sample.isRoad;
      if (sample.turn != 0) toCorner = std::min(toCorner, std::abs(offset));
    }
    if (isNearGap) {
      endLanes();
      continue;
    }
    float free = LANES.clearance + LANES.swing;
    // Negative inside a stretch, otherwise the metres to its nearer end.
    for (const Vec2& stretch : taken) free = std::min(free, std::max(stretch.x - distance, distance - stretch.y));
    // Up to 14 metres from a taken stretch the lane is 7.7 from the middle, from 50 on it is 3.1,
    // and at 32 it is halfway, 5.4.
    const float straight = Lerp(LANES.outer, LANES.inner, glm::smoothstep(0.0f, LANES.swing, free - LANES.clearance));
    // A bend has the last word: within it both lanes run 5 metres from the middle, whatever stands
    // there.
    const float spread = Lerp(LANES.corner, straight, glm::smoothstep(0.0f, LANES.cornerSwing, toCorner));
    const TrackSample sample = path.At(distance);
    onward.push_back(sample.Point(spread));
    oncoming.push_back(sample.Point(-spread));
  }
  endLanes();
  return lanes;
}

std::vector<Template> TrafficTemplates() {
  std::vector<Template> templates;
  // A model listed three times gives three of the eight templates. The id is captured by copy,
  // since the loop's variable is gone by the time a vehicle is built.
  for (const int id : MODEL_MIX)
    templates.push_back({"TrafficVehicle", [id](GameObject& root) { BuildVehicle(root, id); }});
  return templates;
}

}  // namespace sky

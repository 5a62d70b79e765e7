/*
 * Turns the letters of a town's plan into things on the road, and signs the route through the
 * town. TownLegend looks a letter up and sorts its entries into track items and street items;
 * AddStreetItems later builds the latter at their places along the path. RampShape is read from
 * the same entries and also gives the speed at which a jump still leaves room to stop.
 * AddRouteSigns works from the route alone, closing the ways that the car should not take.
 */
#include "content/town/StreetFurniture.h"

#include <fmt/format.h>

#include "content/levels/LevelItems.h"
#include "content/town/TownCanvas.h"
#include "content/track/TrackModels.h"
#include "platform/physics/Physics.h"

namespace sky {
namespace {

// Metres.
constexpr float CELL = TownMap::CELL;
constexpr float RAMP_SKIRT = 1.2f;  // how far its sides spread at the ground, so that a wheel rides up them
constexpr float PAINT_LIFT = 0.03f;
constexpr float SIGN_DISTANCE = 300;
constexpr float BUNTING_DISTANCE = 200;
constexpr float ONLOOKER_SCALE = 1.35f;

void AddRamp(GameObject& parent, const Pose& pose, const RampShape& ramp, const TrackPalette& palette) {
  // The profile runs foot, lip, brink, heel, as x along the road and y up. A `top` of 0 makes lip
  // and brink the same point, and that stretch is skipped below.
  const float half = ramp.width / 2;
  // Distances and heights.
  const Vec2 foot(0, 0), lip(ramp.length, ramp.height), brink = lip + Vec2(ramp.top, 0), heel(brink.x + ramp.back, 0);
  const auto point = [](float x, Vec2 place, float lift = 0) { return Vec3(x, place.y + lift, place.x); };

  MeshBuilder mesh;
  std::vector<Vec3> hull;
  for (const auto& [from, to] : {std::pair(foot, lip), {lip, brink}, {brink, heel}}) {
    if (from == to) continue;
    // The foot of the side wall below a point. It spreads with height, from nothing at the foot of
    // the ramp to RAMP_SKIRT at the lip, so the sides slope. This divides by the height, which
    // RampShape::Read keeps at 0.3 or more.
    const auto skirt = [&](Vec2 place) { return Vec3(half + RAMP_SKIRT * place.y / ramp.height, 0, place.x); };
    // skirt(from) need not be added: it is the previous stretch's skirt(to), and at the foot it is
    // the same as point(half, from).
    for (const float side : {-1.0f, 1.0f}) {
      for (const Vec3& corner : {point(half, from), point(half, to), skirt(to)})
        hull.push_back(corner * Vec3(side, 1, 1));
    }
    // Bands are about 1.6 m, stretched to fit: a slope of 12.4 m gets 7 bands of 1.77 m. At least
    // one, so that `along` never divides by 0.
    const int bands = std::max(1, static_cast<int>(glm::distance(from, to) / 1.6f));
    const auto along = [&](float band) { return Lerp(from, to, band / static_cast<float>(bands)); };
    const float inner = half - 0.9f;
    mesh.Mirrored([&] {
      mesh.Paint(palette.slab).Quad(point(0, from), point(0, to), point(inner, to), point(inner, from));
      mesh.Paint(palette.slab.Shaded(0.8f)).Quad(point(half, from), point(half, to), skirt(to), skirt(from));
      for (float i = 0; i < bands; ++i) {
        mesh.Paint(static_cast<int>(i) % 2 ? palette.marks : palette.stripe);
        mesh.Quad(point(inner, along(i)), point(inner, along(i + 1)), point(half, along(i + 1)), point(half, along(i)));
      }
      // Chevrons point uphill.
      for (float i = 0.5f; from.y != to.y && i + 1.5f < bands; i += 2) {
        // On the way up the middle leads the wings by 0.8 of a band, and on the way down it trails
        // them, so both point at the top. A level stretch has none.
        const float tip = to.y > from.y ? 0.8f : 0, wing = 0.8f - tip, reach = std::min(inner - 0.6f, 6.0f);
        mesh.Paint(palette.accent)
            .Quad(point(0, along(i + tip), PAINT_LIFT), point(0, along(i + tip + 0.9f), PAINT_LIFT),
                  point(reach, along(i + wing + 0.9f), PAINT_LIFT), point(reach, along(i + wing), PAINT_LIFT));
      }
    });
  }
  GameObject& object = AddStaticModel(parent, "Ramp", mesh).GetObject();
  object.GetTransform().SetPose(pose);
  // The hull is in the ramp's own space, like the mesh, so the pose set on the object places both.
  object.Add<MeshCollider>(std::move(hull));
}

/// Along the flight of a car at a usual speed.
void AddCoinTrail(GameObject& parent, const Pose& pose, const RampShape& ramp, int count) {
  constexpr float SPACING = 5, SPEED = 35;  // metres, and m/s
  for (int i = 0; i < count; ++i) {
    const float flown = SPACING * i, seconds = flown / SPEED;
    // Launched at the slope of the ramp, with SPEED taken as the speed along the ground. The first
    // coin hangs at the lip. For a ramp 3 high and 12 long, the third has flown 10 m and is at 3 *
    // (1 + 10 / 12) = 5.5, less the fall in 0.29 s.
    const float height = ramp.height * (1 + flown / ramp.length) - Physics::GRAVITY * seconds * seconds / 2;
    AddCoin(parent, {pose.position + pose.rotation * Vec3(0, height, ramp.length + flown), pose.rotation});
  }
}

void AddBunting(GameObject& parent, const Pose& pose) {
  MeshBuilder mesh;
  mesh.At(Placement(pose), [&] {
    for (const float z : {-9.0f, 0.0f, 9.0f}) {
      mesh.Mirrored([&] { mesh.Paint(TRIM).Beam({13.6f, 0, z}, {13.6f, 9.5f, z}, Vec2(0.25f)); });
      ModelBunting(mesh, {}, {-13.6f, 9.4f, z}, {13.6f, 9.4f, z});
    }
  });
  AddStaticModel(parent, "Bunting", mesh).drawDistance = BUNTING_DISTANCE;
}

void AddReturningProps(GameObject& parent, const TrackPath& path, const StreetItem& item) {
  const int count = static_cast<int>(ReadWithin(item.entry, "count", 1, 30, 1));
  const Vec2 step = item.entry.Get("step", Vec2(2, 0));
  for (int i = 0; i < count; ++i) {
    // The row is centred on the item: three props with a step of (2, 0) stand at -2, 0 and 2
    // across the road. Each gets its own pose from the path, so a row along the road follows a
    // bend.
    const Vec2 place = Vec2(item.x, item.distance) + step * (i - (count - 1) / 2.0f);
    AddReturningProp(parent, item.entry.Get<Prop>("prop"), path.PoseAt(place.y, place.x));
  }
}

/// Turned to the oncoming car, and large enough to be noticed from one.
void PoseOnlooker(GameObject& figure, const StreetItem& item) {
  Transform& transform = figure.GetTransform();
  // Half a turn would face straight back along the road; the 45 degrees to either side of that
  // turn the figure towards its middle.
  transform.SetLocalRotation(transform.LocalRotation() * AngleAxis(item.x < 0 ? 135 : 225, UP));
  transform.SetLocalScale(Vec3(ONLOOKER_SCALE));
}

// Signs stand on the plane Z = 0 and are read from +Z. A `way` of 1 points along +X, and of -1 against it.

void DrawBarrier(TownMesh& mesh) {
  constexpr int BLOCKS = 10;
  for (int i = 0; i < BLOCKS; ++i) {
    mesh.Block(i % 2 ? TRIM : Swatch::RED, {CELL * ((i + 0.5f) / BLOCKS - 0.5f), 0, 0.4f}, {CELL / BLOCKS, 1.2f, 0.8f});
  }
}

/// The chevrons go into `lights`, to shine at any hour.
void DrawArrowBoard(TownMesh& mesh, TownMesh& lights, float way, int chevrons, float height) {
  // The foot lifts the board clear of a barrier, which is 1.2 high. Four chevrons at a height of
  // 2.4 are 2.04 apart on a board 8.88 wide.
  const float foot = 1.5f, pitch = height * 0.85f, width = pitch * chevrons + height * 0.3f;
  mesh.Block(Swatch::NAVY, {0, foot, 0.6f}, {width, height, 0.3f});
  mesh.Block(TRIM, {0, foot - 0.2f, 0.4f}, {width + 0.4f, height + 0.4f, 0.3f});
  for (const float x : {-0.4f * width, 0.4f * width}) mesh.Block(Swatch::STEEL, {x, 0, 0.4f}, {0.3f, foot, 0.3f});
  const Outline chevron{{0.4f, 0}, {0, 0.4f}, {-0.38f, 0.4f}, {0.02f, 0}, {-0.38f, -0.4f}, {0, -0.4f}};
  for (int i = 0; i < chevrons; ++i) {
    // A negative `way` mirrors the chevron. Its back is at 0.75, on the face of the navy board.
    lights.At({pitch * (i - (chevrons - 1) / 2.0f), foot + height / 2, 0}, {}, {way * height, height, 1},
              [&] { lights.Paint(Swatch::AMBER).Extrude(chevron, 0.75f, 0.85f); });
  }
}

/// Lies on the road, for a car that comes along +Z and is to turn right (1) or left (-1).
void DrawTurnArrow(TownMesh& marks, float way) {
  const Outline arrow{{-2, -7},   {-2, 2},    {1, 2},         {1, 4.5f},  {3.6f, 0.7f},
                      {1, -3.1f}, {1, -0.6f}, {-0.8f, -0.6f}, {-0.8f, -7}};
  // The quarter turn about X lays the outline on the road with its tail towards the car; `way`
  // mirrors it for a left turn.
  marks.At(UP * PAINT_LIFT, {90, 0, 0}, {way, 1, 1}, [&] { marks.Paint(Swatch::TEAL).Extrude(arrow, 0, 0.005f); });
}

}  // namespace

TownLegend::TownLegend(const JsonEntry& townFile) : file(townFile) {
  // The shared legend comes first, so that a letter in the town's own legend replaces the shared
  // meaning as a whole; the two lists are not merged.
  for (const auto& legend : {std::optional(JsonEntry::LoadAsset("towns/legend.json")), file.Find("legend")}) {
    if (!legend) continue;
    for (const auto& [letter, items] : legend->Members()) {
      if (letter.size() != 1) items.Fail("expected a single letter");
      meanings.insert_or_assign(letter.front(), items);
    }
  }
}

void TownLegend::Place(char letter, float distance, TrackLayout& layout, std::vector<StreetItem>& streetItems) const {
  const auto meaning = meanings.find(letter);
  if (meaning == meanings.end()) file.Fail(fmt::format("the legend has no '{}'", letter));
  // A letter may stand for several things, or for none if its list is empty. `at` is counted from
  // the letter's own distance.
  for (const JsonEntry& entry : meaning->second.Items()) {
    const float at = distance + entry.Get("at", 0.0f), x = entry.Get("x", 0.0f);
    if (entry.Has("put")) {
      layout.items.push_back({entry.Get<TrackItem::Kind>("put"), at, x, entry});
    } else {
      streetItems.push_back({entry.Get<StreetItem::Kind>("add"), at, x, entry});
    }
  }
}

RampShape RampShape::Read(const JsonEntry& entry) {
  // Ramps have their own list of keys, which is why AddStreetItems leaves them out of its check.
  // "coins" is allowed here but read there.
  entry.AllowOnly({"add", "at", "x", "width", "height", "length", "top", "back", "coins"});
  // The values fill RampShape by position and are all floats, so their order must follow its
  // fields. The lower limits also keep height and length from being 0 where other functions divide
  // by them.
  return {ReadWithin(entry, "width", 3, 40, 9), ReadWithin(entry, "height", 0.3f, 10),
          ReadWithin(entry, "length", 2, 60), ReadWithin(entry, "top", 0, 60, 0), ReadWithin(entry, "back", 0, 60, 0)};
}

float RampShape::SafeSpeed(float room) const {
  constexpr float BRAKING = 11;  // m/s²
  // A jump at speed v needs v² * sin(2 * angle) / g to fly and v² / (2 * BRAKING) to stop, and
  // this is their sum without v². A ramp 3 high and 12 long has a sine of 0.47, and braking adds 1
  // / 22.
  const float perSquaredSpeed = std::sin(2 * std::atan2(height, length)) / Physics::GRAVITY + 1 / (2 * BRAKING);
  // The drop from the lip lengthens the flight by about the ramp's own length.
  return std::sqrt(std::max(room - 2 * length, CELL) / perSquaredSpeed) * KMH_PER_MPS;
}

void AddStreetItems(GameObject& parent, const TrackLayout& layout, const std::vector<StreetItem>& items) {
  using enum StreetItem::Kind;
  for (const StreetItem& item : items) {
    const Pose pose = layout.path.PoseAt(item.distance, item.x);
    if (item.kind != Ramp) item.entry.AllowOnly({"add", "at", "x", "id", "prop", "count", "step"});
    switch (item.kind) {
      case Ramp:
        AddRamp(parent, pose, RampShape::Read(item.entry), layout.palette);
        AddCoinTrail(parent, pose, RampShape::Read(item.entry), item.entry.Get("coins", 0));
        break;
      case Police:
        PoseOnlooker(AddPoliceOfficer(parent, pose), item);
        break;
      case Mascot:
        PoseOnlooker(AddMascot(parent, item.entry.Get<int>("id"), pose), item);
        break;
      case Bunting:
        AddBunting(parent, pose);
        break;
      case Chest:
        AddCoinChest(parent, pose);
        break;
      case Returning:
        AddReturningProps(parent, layout.path, item);
        break;
    }
  }
}

void AddRouteSigns(GameObject& parent, const TownMap& map, const StreetRoute& route) {
  GameObject& signs = parent.CreateChild("Signs");
  for (const StreetRoute::Step& step : route.steps) {
    // Each step has its own canvas, so signs can drop out of view by themselves.
    TownCanvas canvas{.look = {.isNight = true, .viewDistance = SIGN_DISTANCE, .detailDistance = SIGN_DISTANCE / 2}};
    // Turned so that the car comes along +Z: side 0 is ahead, 1 right, 2 behind and 3 left.
    canvas.At(route.Middle(step.cell), 90.0f * step.heading, [&] {
      // The 4 keeps the remainder from being negative: from heading 3 to 0 gives (0 - 3 + 4) % 4 =
      // 1, a right turn. Straight on is 0.
      const int exit = (step.nextHeading - step.heading + 4) % 4;
      // Going straight on also gives -1, but then side 0 is the exit and its board is not drawn.
      const float turn = exit == 1 ? 1 : -1;
      if (step.IsCorner()) canvas.At(FORWARD * -CELL * 1.2f, 0, [&] { DrawTurnArrow(canvas.marks, turn); });
      // Side 2 is left out because the car comes in there.
      for (const int side : {0, 1, 3}) {
        if (side == exit) continue;
        const Int2 beyond = step.cell + SIDES[(step.heading + side) % 4];
        const bool isStreet = map.IsPaved(beyond);
        canvas.OnSide(side, CELL / 2, [&] {
          if (isStreet || map.At(beyond) == Ground::Park) DrawBarrier(canvas.fittings);
          // In the frame of the side ahead, +X is the car's left, hence -turn.
          if (side == 0) {
            // Clear of any awning.
            canvas.At(FORWARD * (isStreet ? 0 : 1.6f), 0,
                      [&] { DrawArrowBoard(canvas.fittings, canvas.windows, -turn, 4, 5.2f); });
          } else if (isStreet) {
            // On side 1 the frame's +X is the car's own heading and on side 3 it is the reverse,
            // so these boards point onwards on both sides.
            DrawArrowBoard(canvas.fittings, canvas.windows, side == 1 ? 1 : -1, 4, 2.4f);
          }
        });
      }
    });
    canvas.Finish(signs);
  }
}

}  // namespace sky

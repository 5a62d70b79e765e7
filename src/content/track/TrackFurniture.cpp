/*
 * Turns the items of a layout into objects: gates, pickups, props, balconies, cameras and the
 * lights at landings. AddTrackFurniture walks the items in driving order and hands them to a
 * builder by kind; the builder checks the keys of the item's entry, samples the path at the item's
 * distance and places its models there. A mesh modelled around one place gets that place's pose,
 * while a mesh that follows the road has its points worked out from the path already and gets an
 * empty pose. Save gates hang directly under the level's object, the other items under a
 * "Furniture" child.
 */
#include "content/track/TrackFurniture.h"

#include "content/levels/LevelItems.h"
#include "content/levels/LevelParts.h"
#include "content/track/TrackModels.h"
#include "content/track/TrackObstacles.h"
#include "content/track/TrackRoad.h"
#include "gameplay/levels/LevelManager.h"
#include "platform/physics/Collider.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  // Shared by the save gates, arches, start gantry and the triggers of cameras on the road; the
  // finish arch stands 2 m higher.
  float gateHeight = 10;
  float triggerMargin = 14;  // on either side of the road
  float triggerHeight = 36;
  float coinSpacing = 9;
  float arcSpacing = 7;
  float archSpacing = 22;
  float hoopDistance = 42;  // beyond the lip, where slow and fast cars are still at much the same height
  float balconyRadius = 4;
  float landingLightSpacing = 8;
  float landingLightRun = 56;  // from the start of a landing
  float drawDistance = 1100;
} FURNITURE;

/// km/h, for what hangs in the path of a jump.
constexpr float USUAL_JUMP_SPEED = 210;

/// Pickups and props are larger than life, to be seen in time at 200 km/h.
constexpr float PICKUP_SCALE = 1.4f;
constexpr float PROP_SCALE = 1.7f;
/// In the air there is no road to keep a car within a trigger of the usual size.
constexpr Vec2 AIR_TRIGGER_SIZE{240, 240};

// Line sets props one behind another along the road, as separate breakables. The others make one
// group; Wall stacks its rows upwards and Pins lays them flat.
enum class Formation { Row, Line, Wall, Pins };

// A count outside 1 to 60 fails the entry, and a fraction is cut off, so 2.9 gives 2.
int ReadCount(const JsonEntry& entry, int fallback) {
  return static_cast<int>(ReadWithin(entry, "count", 1, 60, static_cast<float>(fallback)));
}

// A half width of 10 gives a trigger 48 m wide and 36 m high, so a car that strays past the rails
// still goes through it.
Vec2 TriggerSize(const TrackSample& sample) {
  return {2 * (sample.halfWidth + FURNITURE.triggerMargin), FURNITURE.triggerHeight};
}

void Enlarge(GameObject& object, float scale) { object.GetTransform().SetLocalScale(Vec3(scale)); }

/// A model in the space of a place on the track.
GameObject& AddModelAt(GameObject& parent, std::string name, const Pose& pose, const MeshBuilder& mesh,
                       Finish finish = Finish::Matte) {
  MeshRenderer& renderer = AddStaticModel(parent, std::move(name), mesh, finish);
  renderer.drawDistance = FURNITURE.drawDistance;
  renderer.GetTransform().SetPose(pose);
  return renderer.GetObject();
}

// Squares are stretched to fill the road exactly: a half width of 10.5 gives 10 columns of 2.1 m.
// The half width must be at least 1, as the number of columns is a divisor.
void AddChequeredLine(GameObject& parent, const TrackPath& path, float distance, int rows) {
  const float halfWidth = path.At(distance).halfWidth;
  const int columns = static_cast<int>(halfWidth);
  const float square = 2 * halfWidth / static_cast<float>(columns);
  MeshBuilder mesh;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Road coordinates: metres across, then metres along the track. The rows are centred on the
      // distance, so 4 rows of 2 m reach from 4 m before it to 4 m beyond. The corners then go
      // round the square in order.
      const Vec2 low(column * square - halfWidth, distance + (row - rows / 2.0f) * square);
      mesh.Paint((row + column) % 2 ? WHITE : Swatch::INK);
      PaintOnRoad(mesh, path, low, low + Vec2(0, square), low + square, low + Vec2(square, 0));
    }
  }
  AddModelAt(parent, "Line", {}, mesh).Require<MeshRenderer>().castsShadow = false;
}

// The trigger is made for the first save point too, which then gets the start gantry in place of
// the arch and leaves `cube` unset here.
void AddSaveGate(LevelManager& level, const TrackLayout& layout, const TrackItem& item, bool isFirst) {
  item.entry.AllowOnly({"put", "at"});
  GameObject& parent = level.GetObject();
  const TrackSample sample = layout.path.At(item.distance);
  // The distance may fall within a gap, where there is nothing to put a car back on.
  if (!sample.isRoad) item.entry.Fail("a save point needs a road under it");
  SavePointController& savePoint = AddSavePoint(level, sample.pose, TriggerSize(sample));
  if (isFirst) return AddStartGantry(parent, layout, item.distance);

  // Measured from the outside of the rails, so that the legs stand clear of them.
  const float inside = sample.halfWidth + RAIL_THICKNESS;
  const float height = FURNITURE.gateHeight;
  MeshBuilder frame;
  ModelArch(frame.Paint(Swatch::NAVY), inside, height, 2.2f, 2);
  frame.Paint(Swatch::NAVY).Cylinder({0, height + 2.4f, -1.3f}, {0, height + 2.4f, 1.3f}, 3.2f, 16);
  // The emblem is 3 m deep and the disc behind it 2.6 m, so it stands out by 0.2 m on both faces.
  frame.Paint(WHITE).At({0, height + 2.4f, 0}, {}, [&] {
    frame.Extrude({{-1.3f, -1.9f}, {-1.3f, 1.8f}, {1.9f, 0.75f}, {-0.8f, -0.2f}, {-0.8f, -1.9f}}, -1.5f, 1.5f);
  });
  AddModelAt(parent, "SaveGate", sample.pose, frame);

  // The lights are a model of their own because they need the lamp finish and because the save
  // point is given just this part as its `cube`, apart from the frame.
  MeshBuilder lights;
  ModelArch(lights.Paint(Swatch::TEAL), inside + 0.6f, height + 0.6f, 1, 2.3f);
  lights.Box({0, 0.03f, 0}, {2 * sample.halfWidth, 0.06f, 2.3f});
  savePoint.cube = AddModelAt(parent, "cube", sample.pose, lights, Finish::Lamp);
}

void AddFinishArch(GameObject& parent, const TrackLayout& layout, const TrackItem& item) {
  item.entry.AllowOnly({"put", "at"});
  const TrackSample sample = layout.path.At(item.distance);
  // Three times the usual height, 108 m, for cars that come to the finish through the air.
  AddFinishLine(parent, sample.pose, TriggerSize(sample) * Vec2(1, 3));
  AddChequeredLine(parent, layout.path, item.distance, 4);

  const float inside = sample.halfWidth + RAIL_THICKNESS;
  const float height = FURNITURE.gateHeight + 2;
  MeshBuilder mesh;
  ModelChequer(mesh, {{-inside, height}, {2 * inside, 5.4f}}, 1.8f, 1.6f);
  // The two red beams lap over the lower and upper edge of the chequered panel by 0.05 m, which
  // leaves no slit between them.
  mesh.Paint(Swatch::RED).Box({0, height - 0.3f, 0}, {2 * inside, 0.7f, 2.2f});
  mesh.Box({0, height + 5.7f, 0}, {2 * inside, 0.7f, 2.2f});
  mesh.Paint(Swatch::AMBER).Extrude(StarOutline({0, height + 8.6f}, 4.2f, 1.9f), -0.6f, 0.6f);
  // The small star and the tower are modelled on one side only and mirrored to the other.
  mesh.Mirrored([&] {
    mesh.Paint(Swatch::AMBER).Extrude(StarOutline({7, height + 7.8f}, 2.6f, 1.2f), -0.5f, 0.5f);
    mesh.At({inside + 2, 0, 0}, {}, [&] {
      // Ten points of the profile make nine bands, so there must be nine colours, from the bottom
      // up. The profile starts 4 m below the road to give the tower a closed underside.
      mesh.Lathe({{0, -4}, {2.6f, -2}, {2.6f, 2}, {2, 2.4f}, {2, 6}, {2, 10}, {2, 14}, {2, 18}, {2.8f, 18.4f}, {0, 23}},
                 10,
                 {Swatch::NAVY, Swatch::NAVY, Swatch::NAVY, WHITE, Swatch::RED, WHITE, Swatch::RED, Swatch::AMBER,
                  Swatch::AMBER});
      mesh.Paint(Swatch::CHROME).Beam({0, 22, 0}, {0, 28, 0}, {0.25f, 0.25f});
      ModelChequer(mesh, {{0, 24.8f}, {4.8f, 3.2f}}, 0.8f, 0.1f);
    });
  });
  AddModelAt(parent, "FinishArch", sample.pose, mesh);
}

void AddCoins(GameObject& parent, const TrackPath& path, const TrackItem& item) {
  item.entry.AllowOnly({"put", "at", "x", "toX", "count"});
  const int count = ReadCount(item.entry, 6);
  const float lastX = item.entry.Get("toX", item.x);
  for (int i = 0; i < count; ++i) {
    // Moves evenly from `x` to `toX` over the row: three coins from -4 to 4 lie at -4, 0 and 4, at
    // 0, 9 and 18 m along the track. Without `toX` they stay at `x`.
    const float x = Lerp(item.x, lastX, InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i)));
    Enlarge(AddCoin(parent, path.PoseAt(item.distance + FURNITURE.coinSpacing * i, x)), PICKUP_SCALE);
  }
}

/// Where a car at the usual speed is, that far beyond the lip at the item.
Pose InFlight(const TrackPath& path, const TrackItem& item, float metres) {
  // The heading at the lip is kept for the whole flight, so things in the air do not tip over with
  // the arc.
  const Quat heading = path.At(item.distance).Heading();
  // Metres become seconds at the usual speed: 42 m at 210 km/h is 42 * 3.6 / 210 = 0.72 s.
  const Vec3 point = path.FlightPoint(item.distance, USUAL_JUMP_SPEED, metres * KMH_PER_MPS / USUAL_JUMP_SPEED);
  return {point + heading * RIGHT * item.x, heading};
}

void AddCoinArc(GameObject& parent, const TrackPath& path, const TrackItem& item) {
  // "at" is refused, so the item's distance is the start of its piece. On a gap that is the lip,
  // from which the flight is reckoned.
  item.entry.AllowOnly({"put", "x", "count"});
  // Counts down to 1 and not to 0: the nearest coin hangs 7 m beyond the lip, none on the lip
  // itself.
  for (int i = ReadCount(item.entry, 6); i > 0; --i) {
    Enlarge(AddCoin(parent, InFlight(path, item, FURNITURE.arcSpacing * i)), PICKUP_SCALE);
  }
}

void AddHoop(GameObject& parent, const TrackLayout& layout, const TrackItem& item) {
  item.entry.AllowOnly({"put", "count"});
  // Hoops further out are wider, since the paths of slow and fast cars spread with distance. On a
  // half width of 10, three hoops have radii of 13, 15 and 17 m, at 42, 84 and 126 m.
  const float radius = layout.path.At(item.distance).halfWidth + 3;
  for (int i = ReadCount(item.entry, 1); i > 0; --i) {
    MeshBuilder mesh;
    ModelHoop(mesh, radius + 2 * (i - 1), layout.palette.stripe, WHITE);
    AddModelAt(parent, "Hoop", InFlight(layout.path, item, FURNITURE.hoopDistance * i), mesh, Finish::Plastic);
  }
}

void AddArches(GameObject& parent, const TrackLayout& layout, const TrackItem& item) {
  item.entry.AllowOnly({"put", "at", "count"});
  const TrackPalette& palette = layout.palette;
  // `marks` is in the list twice so that it comes between the two others: accent, marks, stripe,
  // marks, and round again.
  const Color colors[] = {palette.accent, palette.marks, palette.stripe, palette.marks};
  MeshBuilder mesh;
  for (int i = ReadCount(item.entry, 6) - 1; i >= 0; --i) {
    const TrackSample sample = layout.path.At(item.distance + FURNITURE.archSpacing * i);
    // All arches go into one mesh, each moved to its own place on the path and fitted to the
    // road's width there.
    mesh.Paint(colors[i % std::size(colors)]).At(Placement(sample.pose), [&] {
      ModelArch(mesh, sample.halfWidth + RAIL_THICKNESS, FURNITURE.gateHeight, 1.1f, 1.6f);
    });
  }
  AddModelAt(parent, "Arches", {}, mesh);
}

/// `count` is the props in a row or a line, and those in the longest row of a wall or of a set of pins.
std::vector<Vec3> FormationPlaces(Formation formation, int count, Vec3 size) {
  std::vector<Vec3> places;
  const bool isTriangle = formation == Formation::Wall || formation == Formation::Pins;
  // Rows of a triangle lose one prop each: a count of 3 gives 3 + 2 + 1 = 6 places. A row or a
  // line is just the first of these rows.
  for (int row = 0; row < (isTriangle ? count : 1); ++row) {
    for (int i = 0; i < count - row; ++i) {
      // Centres the row on the pose. Rows of 3 lie at -1, 0 and 1, rows of 2 at -0.5 and 0.5, so a
      // prop in a wall rests over the joint between two below.
      const float across = i - (count - row - 1) / 2.0f;
      if (formation == Formation::Wall) {
        // The slight spacing, 5% across and 1% upwards, keeps neighbours from starting out inside
        // each other.
        places.emplace_back(across * size.x * 1.05f, row * size.y * 1.01f, 0);
      } else {
        // Pins have fixed gaps instead, and their shorter rows go towards negative z, with the
        // single pin last.
        places.emplace_back(across * (size.x + 0.3f), 0, -row * (size.z + 0.4f));
      }
    }
  }
  return places;
}

void AddProps(GameObject& parent, const TrackPath& path, const TrackItem& item) {
  const JsonEntry& entry = item.entry;
  entry.AllowOnly({"put", "at", "x", "toX", "prop", "as", "count"});
  const auto prop = entry.Get<Prop>("prop");
  const auto formation = entry.Get("as", Formation::Row);
  const int count = ReadCount(entry, 1);
  // A single prop takes the loop below whatever its formation. `toX` has an effect only there, not
  // on a group.
  if (formation != Formation::Line && count > 1)
    return AddPropFormation(parent, entry, path.PoseAt(item.distance, item.x));
  for (int i = 0; i < count; ++i) {
    const float t = InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i));
    const float x = Lerp(item.x, entry.Get("toX", item.x), t);
    // Each prop is placed on the path by itself, 9 m after the one before, so a line follows the
    // bends of the road.
    Enlarge(AddBreakable(parent, prop, path.PoseAt(item.distance + FURNITURE.coinSpacing * i, x)), PROP_SCALE);
  }
}

/// A balcony on the side that the item's `x` points to. Gives the place on it, turned to the oncoming car.
Pose AddBalcony(GameObject& parent, const TrackLayout& layout, const TrackItem& item) {
  const TrackSample sample = layout.path.At(item.distance);
  // Only the sign of `x` counts, and 0 means the right side.
  const float side = item.x < 0 ? -1 : 1;
  const float radius = FURNITURE.balconyRadius;
  // The rim reaches 0.6 m in over the rail and the deck lies 0.1 m above it, so the balcony looks
  // attached and does not flicker against the rail. The yaw is 215 degrees on the right and 145 on
  // the left: straight back, then 35 degrees towards the road.
  const Pose pose{sample.Point(side * (sample.halfWidth + RAIL_THICKNESS + radius - 0.6f), sample.railHeight + 0.1f),
                  sample.pose.rotation * AngleAxis(180 + side * 35, UP)};
  const TrackPalette& palette = layout.palette;
  MeshBuilder mesh;
  mesh.Lathe({{0, -4.5f}, {radius, -1.2f}, {radius, 0}, {radius - 0.6f, 0}, {0, 0}}, 14,
             {palette.slab, palette.stripe, palette.accent, palette.marks});
  AddModelAt(parent, "Balcony", pose, mesh);
  return pose;
}

void AddMascotOnBalcony(GameObject& parent, const TrackLayout& layout, const TrackItem& item) {
  item.entry.AllowOnly({"put", "at", "x", "id"});
  // There is no fallback, so an entry without an id fails.
  const auto id = static_cast<int>(ReadWithin(item.entry, "id", 0, MASCOT_MODEL_COUNT - 1));
  Enlarge(AddMascot(parent, id, AddBalcony(parent, layout, item)), PROP_SCALE);
}

void AddCamera(GameObject& parent, const TrackPath& path, const TrackItem& item) {
  const JsonEntry& entry = item.entry;
  entry.AllowOnly({"put", "at", "length", "eye", "follows", "fieldOfView"});
  const TrackSample from = path.At(item.distance);
  const bool follows = entry.Get("follows", false);
  const auto eye = entry.Get<Vec3>("eye");
  // An eye that follows is passed on as the offset it is. A fixed eye is turned by the heading at
  // the trigger and added to its position, which makes it a point in the world.
  AddLevelCamera(parent,
                 {.from = from.pose,
                  .to = path.PoseAt(item.distance + ReadWithin(entry, "length", 10, 1000)),
                  .triggerSize = from.isRoad ? Vec2(2 * from.halfWidth, FURNITURE.gateHeight) : AIR_TRIGGER_SIZE,
                  .eye = follows ? eye : from.pose.position + from.Heading() * eye,
                  .follows = follows,
                  .fieldOfView = ReadWithin(entry, "fieldOfView", 10, 90, 45)});
}

/// Lamps along both edges of each landing, that show from the lip where the road goes on.
void AddLandingLights(GameObject& parent, const TrackLayout& layout) {
  const TrackPath& path = layout.path;
  MeshBuilder lamps;
  lamps.Paint(layout.palette.accent);
  for (const TrackGap& gap : path.Gaps()) {
    // Both ends are included: 0 to 56 m in steps of 8 gives eight pairs of lamps per landing.
    for (float ahead = 0; ahead <= FURNITURE.landingLightRun; ahead += FURNITURE.landingLightSpacing) {
      const TrackSample sample = path.At(gap.landing + ahead);
      for (const float side : {-1.0f, 1.0f}) {
        // The middle of the rail's top. The lamp is a 0.7 m cube, raised by half its height to
        // rest on it.
        const Vec3 foot = sample.Point(side * (sample.halfWidth + RAIL_THICKNESS / 2), sample.railHeight);
        lamps.Box(foot + sample.Up() * 0.35f, Vec3(0.7f));
      }
    }
  }
  AddModelAt(parent, "LandingLights", {}, lamps, Finish::Lamp).Require<MeshRenderer>().castsShadow = false;
}

}  // namespace

// Does not check the entry's keys; that is left to the caller, as AddProps does. "line" gives the
// same places as "row" here.
void AddPropFormation(GameObject& parent, const JsonEntry& entry, const Pose& pose) {
  const auto prop = entry.Get<Prop>("prop");
  // The size before enlarging, because the scale is set afterwards on the whole group.
  const Vec3 size = PropMesh(prop)->GetBounds().Size();
  const std::vector<Vec3> places = FormationPlaces(entry.Get("as", Formation::Row), ReadCount(entry, 1), size);
  Enlarge(AddBreakableGroup(parent, prop, pose, places), PROP_SCALE);
}

void AddStartGantry(GameObject& parent, const TrackLayout& layout, float distance) {
  const TrackSample sample = layout.path.At(distance);
  const float height = FURNITURE.gateHeight;
  MeshBuilder mesh;
  ModelGantry(mesh, layout.palette, sample.halfWidth, height);
  mesh.At({0, height, 0}, {}, [&] {
    mesh.Paint(Swatch::NAVY).Extrude(RectOutline({}, {11, 3.2f}, 0.8f), -1, 1);
    // The chequers start at 5.5 m, where the 11 m board ends. On a half width of 10 they are 5 m
    // wide; the minimum of 1 m keeps the width positive on roads narrower than the board.
    mesh.Mirrored([&] { ModelChequer(mesh, {{5.5f, -1}, {std::max(sample.halfWidth - 5, 1.0f), 2}}, 1, 1.6f); });
  });
  AddModelAt(parent, "StartGantry", sample.pose, mesh);

  MeshBuilder lamps;
  // The lamps are 2.4 m deep and the board 2 m, so they show on both faces.
  for (const float x : {-3.75f, -1.25f, 1.25f, 3.75f}) {
    lamps.Paint(0x4CF060).Cylinder({x, height, -1.2f}, {x, height, 1.2f}, 0.95f);
  }
  AddModelAt(parent, "StartLights", sample.pose, lamps, Finish::Lamp);
  AddChequeredLine(parent, layout.path, distance, 2);
}

void AddEndWall(GameObject& parent, const TrackLayout& layout) {
  // Needs a path with at least one sample. A layout from TrackLayout::Read has at least one piece.
  const TrackSample end = layout.path.Samples().back();
  const float halfWidth = end.halfWidth + RAIL_THICKNESS;
  MeshBuilder mesh;
  ModelChequer(mesh, {{-halfWidth, 0}, {2 * halfWidth, 6}}, 2, 2);
  mesh.Paint(layout.palette.stripe).Box({0, 6.4f, 0}, {2 * halfWidth, 0.8f, 2.6f});
  // The collider is 14 m high, about twice the 6.8 m that can be seen, and reaches from 1 m before
  // the end to 5 m beyond, to stop fast cars and those that jump.
  AddModelAt(parent, "EndWall", end.pose, mesh).Add<BoxCollider>(Vec3(2 * halfWidth, 14, 6), Vec3(0, 7, 2));
}

void AddTrackFurniture(LevelManager& level, const TrackLayout& layout) {
  using enum TrackItem::Kind;
  GameObject& parent = level.GetObject().CreateChild("Furniture");
  const TrackPath& path = layout.path;
  AddLandingLights(parent, layout);
  bool hasSavePoint = false;
  for (const TrackItem& item : layout.items) {
    switch (item.kind) {
      case Save:
        // `exchange` gives the old value, so only the first save point sees false. The items are
        // sorted by distance, which makes it the one nearest the start.
        AddSaveGate(level, layout, item, !std::exchange(hasSavePoint, true));
        break;
      case Finish:
        AddFinishArch(parent, layout, item);
        break;
      case Coins:
        AddCoins(parent, path, item);
        break;
      case CoinArc:
        AddCoinArc(parent, path, item);
        break;
      case Nitro:
        // Kinds built right here have their keys checked here, as the builders do for theirs.
        item.entry.AllowOnly({"put", "at", "x"});
        Enlarge(AddNitro(parent, path.PoseAt(item.distance, item.x)), PICKUP_SCALE);
        break;
      case Props:
        AddProps(parent, path, item);
        break;
      case Obstacle:
        AddMovingObstacle(parent, layout, item);
        break;
      case Mascot:
        AddMascotOnBalcony(parent, layout, item);
        break;
      case Police:
        item.entry.AllowOnly({"put", "at", "x"});
        Enlarge(AddPoliceOfficer(parent, AddBalcony(parent, layout, item)), PROP_SCALE);
        break;
      case Arches:
        AddArches(parent, layout, item);
        break;
      case Hoop:
        AddHoop(parent, layout, item);
        break;
      case Camera:
        AddCamera(parent, path, item);
        break;
      case Line:
        // Builds nothing, but a misspelt key still fails.
        item.entry.AllowOnly({"put", "at", "x"});
        break;
      case View:
        break;
    }
  }
}

}  // namespace sky

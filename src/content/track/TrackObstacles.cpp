/*
 * Builds an obstacle from a track entry as two parts: a holder fixed to the road, with the
 * hatching and perhaps a gantry, and a kinematic child that a looping tween moves. The builder for
 * each kind places the child at the start of its motion, gathers its shapes and colliders, and
 * sets where the motion ends. All of them work in the holder's space, with x across the road and y
 * up from its surface. The shared timing has to be set before a builder runs, and the mesh is made
 * after it.
 */
#include "content/track/TrackObstacles.h"

#include "content/track/TrackModels.h"
#include "content/track/TrackRoad.h"
#include "gameplay/missions/MissionSender.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenAnimation.h"

namespace sky {
namespace {

enum class ObstacleKind { Hammer, Slider, Windmill, Sweeper, Stomper };

/// Metres to either side of its place that an obstacle reaches at a car's height. The road is marked that far.
constexpr float REACH = 6;
// Shared by the moving model and its frame, so that neither is drawn without the other.
constexpr float DRAW_DISTANCE = 800;

/// The moving part of an obstacle, while it is being built.
struct Mover {
  // Both references point into the scene, so a Mover is only good while its object lives. The mesh
  // is its own, and shows nothing until it is handed to `AddStaticModel`.
  GameObject& object;
  TweenAnimation& motion;
  MeshBuilder mesh;

  /// A solid block of alternating bands, which follow one another along `axis`.
  void AddStripedBlock(Vec3 center, Vec3 size, int axis, int bands, Color first, Color second) {
    Vec3 band = size;
    band[axis] /= static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
      Vec3 place = center;
      // Centres the bands on the block: five bands of 1 m lie at -2, -1, 0, 1 and 2 from its
      // centre.
      place[axis] += (i - (bands - 1) / 2.0f) * band[axis];
      mesh.Paint(i % 2 ? second : first).Box(place, band);
    }
    // One collider spans all bands, so a car meets no seams between them.
    object.Add<BoxCollider>(size, center);
  }

  // `endValue` is a place for a move but an angle to add for a rotation.
  void Swing(TweenAnimation::Kind kind, Vec3 endValue) {
    motion.kind = kind;
    motion.endValue = endValue;
    motion.ease = Ease::InOutSine;
    motion.loopType = LoopType::Yoyo;
    // The tween's duration is one way only. Halving it makes the entry's `seconds` a full cycle,
    // so 4 gives 2 out and 2 back. Call this once, after the duration is set.
    motion.duration /= 2;
  }

  void Spin(Vec3 axis) {
    motion.kind = TweenAnimation::Kind::LocalRotateBy;
    motion.endValue = axis * 360.0f;
    // Constant speed hides the join between one full turn and the next.
    motion.ease = Ease::Linear;
  }
};

void BuildHammer(Mover& mover, float x, float height) {
  constexpr float SWING = 50, RADIUS = 1.9f;
  // The object's origin is the pivot, up at the beam, and the head hangs below it. With a height
  // of 10.5 the head is at -8.2, so at the bottom of the swing it passes 0.4 above the road.
  const Vec3 head(0, RADIUS + 0.4f - height, 0);
  mover.object.GetTransform().SetLocalPosition({x, height, 0});
  mover.object.GetTransform().SetLocalEulerAngles({0, 0, -SWING});
  mover.mesh.Paint(Swatch::CHROME).Cylinder({}, head, 0.35f, 8);
  mover.mesh.Paint(Swatch::AMBER).Cylinder({0, 0, -1.2f}, {0, 0, 1.2f}, 1.2f);
  mover.mesh.At(head, {0, 0, 90}, [&] {
    mover.mesh.Lathe(
        {{0, -2}, {1.6f, -2}, {RADIUS, -1.7f}, {RADIUS, -0.6f}, {RADIUS, 0.6f}, {RADIUS, 1.7f}, {1.6f, 2}, {0, 2}}, 14,
        {Swatch::AMBER, Swatch::AMBER, Swatch::RED, WHITE, Swatch::RED, Swatch::AMBER, Swatch::AMBER});
  });
  mover.object.Add<SphereCollider>(RADIUS + 0.1f, head);
  // Starts at -50 degrees and adds 100 to end at +50. The head's centre then swings about 8.2 *
  // sin(50) = 6.3 m to either side, close to `REACH`.
  mover.Swing(TweenAnimation::Kind::LocalRotateBy, {0, 0, 2 * SWING});
}

void BuildSlider(Mover& mover, float x) {
  constexpr Vec3 SIZE{5, 3.4f, 2.4f};
  // Leaves room for half the block, so that its ends and not its centre stop at `REACH`: 6 - 2.5 =
  // 3.5 m each way.
  const float travel = REACH - SIZE.x / 2;
  mover.object.GetTransform().SetLocalPosition({x - travel, 0, 0});
  mover.AddStripedBlock({0, SIZE.y / 2, 0}, SIZE, 0, 5, Swatch::AMBER, Swatch::INK);
  mover.mesh.Paint(Swatch::RED).Box({0, SIZE.y + 0.2f, 0}, {SIZE.x + 0.3f, 0.5f, SIZE.z + 0.3f}, 0.15f);
  mover.Swing(TweenAnimation::Kind::LocalMove, {x + travel, 0, 0});
}

void BuildWindmill(Mover& mover, float x, float height) {
  // The blades turn about the beam's height, and their tips clear the road by 0.5.
  const float span = 2 * (height - 0.5f);
  // Moved towards the coming car, so that the blades' back, at z = -1.3, passes in front of the
  // gantry's beam. The hub is long enough to reach back into the beam.
  mover.object.GetTransform().SetLocalPosition({x, height, -1.6f});
  mover.AddStripedBlock({}, {span, 2, 0.6f}, 0, 9, Swatch::RED, WHITE);
  // Slightly thinner than the other blade, as faces in one plane would flicker where they cross.
  mover.AddStripedBlock({}, {2, span, 0.58f}, 1, 9, Swatch::RED, WHITE);
  mover.mesh.Paint(Swatch::AMBER).Cylinder({0, 0, -0.8f}, {0, 0, 1.2f}, 1.7f);
  mover.Spin(x < 0 ? FORWARD : -FORWARD);
}

void BuildSweeper(Mover& mover, float x) {
  mover.object.GetTransform().SetLocalPosition({x, 0, 0});
  mover.AddStripedBlock({0, 1, 0}, {2 * REACH - 0.4f, 1.2f, 1}, 0, 9, Swatch::RED, WHITE);
  mover.mesh.Lathe({{1.3f, 0}, {1.3f, 2}, {0.9f, 2.3f}, {0.9f, 3.2f}, {0.9f, 4.1f}, {0, 5.2f}}, 10,
                   {Swatch::NAVY, Swatch::AMBER, Swatch::AMBER, Swatch::INK, Swatch::AMBER});
  mover.Spin(x < 0 ? UP : -UP);
}

void BuildStomper(Mover& mover, float x) {
  constexpr Vec3 SIZE{2 * REACH - 2, 3, 3};
  // It stops short of the road, so that it never presses a car through it.
  constexpr float LOWEST = 1.0f, HIGHEST = 7;
  mover.object.GetTransform().SetLocalPosition({x, HIGHEST, 0});
  // The block stands on the object's origin, so `LOWEST` and `HIGHEST` are the clearance beneath
  // it. Raised, its top is at 10, under the beam's lower side at 10.8.
  mover.AddStripedBlock({0, SIZE.y / 2, 0}, SIZE, 0, 7, Swatch::AMBER, Swatch::INK);
  // The rods are long enough to pass through the beam even with the block down, when they end at
  // 12.5 and the beam at 12.2.
  mover.mesh.Mirrored([&] { mover.mesh.Paint(Swatch::CHROME).Cylinder({3, SIZE.y, 0}, {3, 11.5f, 0}, 0.45f, 8); });
  mover.Swing(TweenAnimation::Kind::LocalMove, {x, LOWEST, 0});
}

/// Hatches the part of the road that the obstacle reaches.
void MarkReach(MeshBuilder& mesh, float x, float halfWidth) {
  constexpr int BARS = 8;
  // Keeps the hatching on the road. For x = 7 on a half width of 10 it runs from 1 to 10, in bars
  // of 1.125.
  const float left = std::max(x - REACH, -halfWidth);
  const float bar = (std::min(x + REACH, halfWidth) - left) / BARS;
  for (int i = 0; i < BARS; ++i) {
    const float from = left + bar * i, to = from + bar;
    mesh.Paint(i % 2 ? Swatch::INK : Swatch::AMBER);
    mesh.Quad({from, 0.06f, -7}, {from, 0.06f, 5}, {to, 0.06f, 5}, {to, 0.06f, -7});
  }
}

}  // namespace

void AddMovingObstacle(GameObject& parent, const TrackLayout& layout, const TrackItem& item) {
  const JsonEntry& entry = item.entry;
  // A key that a builder is to read must be listed here as well.
  entry.AllowOnly({"put", "at", "x", "kind", "seconds", "delay"});
  const TrackSample sample = layout.path.At(item.distance);
  GameObject& holder = CreateChildAt(parent, "Obstacle", sample.pose);
  GameObject& object = holder.CreateChild("Mover");
  object.layer = Layer::PROP;
  object.Add<Rigidbody>().SetKinematic(true);
  object.Add<ObstacleMissionSender>();
  Mover mover{object, object.Add<TweenAnimation>()};
  // Must come before the switch, because `Swing` halves what it finds here.
  mover.motion.duration = ReadWithin(entry, "seconds", 1, 30, 4);
  mover.motion.delay = ReadWithin(entry, "delay", 0, 30, 0);
  mover.motion.loops = -1;

  // Stays 0 for the kinds that stand on the road, which get no gantry.
  float gantryHeight = 0;
  switch (entry.Get<ObstacleKind>("kind")) {
    case ObstacleKind::Hammer:
      BuildHammer(mover, item.x, gantryHeight = 10.5f);
      break;
    case ObstacleKind::Slider:
      BuildSlider(mover, item.x);
      break;
    case ObstacleKind::Windmill:
      BuildWindmill(mover, item.x, gantryHeight = 9);
      break;
    case ObstacleKind::Sweeper:
      BuildSweeper(mover, item.x);
      break;
    case ObstacleKind::Stomper:
      BuildStomper(mover, item.x);
      gantryHeight = 11.5f;
      break;
  }
  AddStaticModel(object, "Model", mover.mesh, Finish::Plastic).drawDistance = DRAW_DISTANCE;

  MeshBuilder frame;
  MarkReach(frame, item.x, sample.halfWidth);
  if (gantryHeight > 0) ModelGantry(frame, layout.palette, sample.halfWidth, gantryHeight);
  AddStaticModel(holder, "Frame", frame).drawDistance = DRAW_DISTANCE;
}

}  // namespace sky

#include "content/track/TrackRoad.h"

#include <fmt/format.h>

#include "content/track/TrackLayout.h"
#include "platform/render/Occlusion.h"
#include "platform/render/Renderer.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using TrackRoadTest = AppTest;

/// How many of the mesh's triangles the ray from `from` along `direction` crosses.
int Crossings(const Mesh& mesh, Vec3 from, Vec3 direction) {
  int count = 0;
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.triangles[i]];
    const Vec3 ab = mesh.positions[mesh.triangles[i + 1]] - a, ac = mesh.positions[mesh.triangles[i + 2]] - a;
    const Vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-9f) continue;
    const Vec3 offset = from - a;
    const float u = glm::dot(offset, p) / determinant;
    const Vec3 q = glm::cross(offset, ab);
    const float v = glm::dot(direction, q) / determinant;
    if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, q) / determinant > 0) ++count;
  }
  return count;
}

TEST_F(TrackRoadTest, TheBoxesThatHideWhatLiesBehindTheRoadStayInsideItsSlabFromNearAndFromAfar) {
  // Crests and dips, a change of width, a banked turn and a gap, none of them over another.
  const JsonEntry file = JsonEntry::Parse("try.json", R"({"sky": "noon", "pieces": [
      {"straight": 60}, {"slope": 30, "radius": 90}, {"slope": -30, "radius": 60}, {"straight": 40, "width": 44},
      {"turn": 90, "radius": 120, "bank": 35}, {"gap": 40, "drop": 6}, {"straight": 60}]})");
  const TrackLayout layout = TrackLayout::Read(file);
  GameObject& root = GameObject::Create("Root");
  AddTrackRoad(root, layout.path, layout.palette);

  std::vector<Renderer*> chunks;
  for (GameObject* chunk : root.Children().front()->Children()) chunks.push_back(chunk->Get<Renderer>());
  // A point lies inside the road where a ray from it crosses its surfaces an odd number of times.
  const auto isInside = [&](Vec3 point, Vec3 direction, const Pose& eye) {
    int crossings = 0;
    for (Renderer* chunk : chunks) crossings += Crossings(*chunk->ShapeFor(eye).mesh, point, glm::normalize(direction));
    return crossings % 2 == 1;
  };
  size_t boxes = 0;
  for (GameObject* chunk : root.Children().front()->Children()) {
    const Occluder* occluder = chunk->Get<Occluder>();
    if (!occluder) continue;
    for (const Mat4& box : occluder->boxes) {
      ++boxes;
      const Vec3 middle(box[3]);
      for (const Vec3& eye : {middle, middle + Vec3(0, 5000, 0)}) {
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 point = box * Vec4(Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1) - 0.5f, 1);
          // Out through a side, and out through the bottom.
          for (const Vec3& direction : {Vec3(box[0]), -Vec3(box[1])}) {
            ASSERT_TRUE(isInside(point, direction, {eye, {}}))
                << fmt::format("corner {} of the box at {:.1f} {:.1f} {:.1f}, seen from {:.0f} m", corner, middle.x,
                               middle.y, middle.z, glm::distance(eye, middle));
          }
        }
      }
    }
  }
  EXPECT_GT(boxes, 10u);
}

}  // namespace
}  // namespace sky

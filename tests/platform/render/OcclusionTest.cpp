#include "platform/render/Occlusion.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Registry.h"
#include "support/AppTest.h"

namespace sky {
namespace {

Mat4 Box(Vec3 center, Vec3 size, float heading = 0) {
  return glm::translate(Mat4(1), center) * glm::mat4_cast(AngleAxis(heading, UP)) * glm::scale(Mat4(1), size);
}

Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

class Occluding : public AppTest {
 protected:
  Occluder& Solid(std::vector<Mat4> boxes) {
    auto& occluder = GameObject::Create("Solid").Add<Occluder>();
    occluder.boxes = std::move(boxes);
    return occluder;
  }

  /// From the origin, looking along +Z.
  static OcclusionMap Map() { return {{}, 60, 16.0f / 9, 0.5f, ~0u, Registry<Occluder>::All()}; }
};

TEST_F(Occluding, HidesOnlyWhatIsWhollyBehindASolidBox) {
  Solid({Box({0, 0, 20}, {20, 10, 1})});
  const OcclusionMap map = Map();
  struct {
    Vec3 center, size;
    bool shows;
  } cases[] = {
      {{0, 0, 40}, Vec3(2), false},       // behind it
      {{0, 0, 300}, Vec3(30), false},     // large, and far behind it
      {{30, 0, 60}, Vec3(2), true},       // beside it
      {{0, 0, 10}, Vec3(2), true},        // in front of it
      {{0, 12, 40}, Vec3(2), true},       // above its edge as seen from the eye
      {{0, 0, 20}, Vec3(2, 2, 4), true},  // through it
      {{0, 0, -10}, Vec3(2), true},       // behind the eye, for the frustum to leave out
  };
  for (const auto& [center, size, shows] : cases) {
    EXPECT_EQ(map.MayShow(Around(center, size)), shows) << center.x << ", " << center.y << ", " << center.z;
  }
}

TEST_F(Occluding, ShowsWhatIsSeenThroughAGapAndTrustsNoBoxRoundTheEye) {
  Solid({Box({-4, 0, 20}, {6, 10, 1}), Box({4, 0, 20}, {6, 10, 1})});
  // Round the eye: the eye is inside it, so it would hide everything.
  Solid({Box({0, 0, 0}, Vec3(4))});
  const OcclusionMap map = Map();
  EXPECT_TRUE(map.MayShow(Around({0, 0, 40}, {0.3f, 2, 0.3f})));
  EXPECT_FALSE(map.MayShow(Around({-4, 0, 40}, Vec3(1))));
  EXPECT_TRUE(map.MayShow(Around({0, 0, 10}, Vec3(0.5f))));
}

TEST_F(Occluding, ATurnedOrMirroredBoxHidesWhatIsBehindOrInsideIt) {
  for (const Vec3& scale : {Vec3(1), Vec3(-1, 1, 1)}) {
    Occluder& occluder = Solid({Box({0, 0, 30}, {20, 10, 20}, 45)});
    occluder.GetTransform().SetLocalScale(scale);
    const OcclusionMap map = Map();
    // Its nearest edge is 30 - 14.1 m away, straight ahead; and what is inside a solid box is hidden too.
    EXPECT_FALSE(map.MayShow(Around({0, 0, 46}, Vec3(1)))) << scale.x;
    EXPECT_FALSE(map.MayShow(Around({0, 0, 30}, Vec3(1)))) << scale.x;
    EXPECT_TRUE(map.MayShow(Around({0, 0, 14}, Vec3(1)))) << scale.x;
    EXPECT_TRUE(map.MayShow(Around({18, 0, 30}, Vec3(1)))) << scale.x;
    Destroy(occluder.GetObject());
    RunFrames();
  }
}

TEST_F(Occluding, ABoxOnALayerThatTheViewLeavesOutHidesNothing) {
  Solid({Box({0, 0, 20}, {20, 10, 1})}).GetObject().layer = 3;
  const OcclusionMap map({}, 60, 16.0f / 9, 0.5f, 1u, Registry<Occluder>::All());
  EXPECT_TRUE(map.MayShow(Around({0, 0, 40}, Vec3(2))));
}

}  // namespace
}  // namespace sky

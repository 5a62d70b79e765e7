#include "platform/render/DrawPlan.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occlusion.h"
#include "support/AppTest.h"

namespace sky {
namespace {

class Planning : public AppTest {
 protected:
  static constexpr Int2 SIZE{160, 90};

  MeshRenderer& Ball(Vec3 position) {
    GameObject& object = GameObject::Create("Ball");
    object.GetTransform().SetPosition(position);
    return object.Add<MeshRenderer>(MeshBuilder().Sphere({}, 1).Build(), std::make_shared<Material>());
  }

  DrawPlan Plan(Sky sky) {
    View view = camera.GetView();
    view.sky = sky;
    DrawPlan plan(view, SIZE, 1024);
    plan.LeaveOutHidden(view, SIZE);
    return plan;
  }

  static bool Casts(const DrawPlan& plan, const MeshRenderer& renderer) {
    return std::ranges::any_of(plan.casters,
                               [&](const DrawItem& item) { return item.toWorld == renderer.GetTransform().Matrix(); });
  }

  Camera& camera = Spawn<Camera>();  // at the origin, looking along +Z
};

TEST_F(Planning, CastsWhatCanThrowAShadowIntoViewAndNothingElse) {
  // A sun at a heading of 0 stands ahead of the camera, and at 90 to its right.
  struct {
    Vec3 position;
    float sunHeading;
    bool casts;
  } cases[] = {
      {{0, 0, 20}, 0, true},     {{0, 0, 20}, 180, true},   // in view
      {{0, 2, -5}, 180, true},   {{0, 2, -5}, 0, false},    // behind the camera
      {{-25, 2, 5}, 270, true},  {{-25, 2, 5}, 90, false},  // to its left
      {{0, 2, 200}, 180, false},                            // beyond the reach of the shadow map
  };
  for (const auto& [position, sunHeading, casts] : cases) {
    MeshRenderer& ball = Ball(position);
    EXPECT_EQ(Casts(Plan({.sunElevation = 15, .sunHeading = sunHeading}), ball), casts)
        << position.x << ", " << position.z << " " << sunHeading;
    Destroy(ball.GetObject());
    RunFrames();
  }
}

TEST_F(Planning, WhatAnOccluderHidesIsNotDrawnAndStillCasts) {
  MeshRenderer& hidden = Ball({0, 0, 40});
  MeshRenderer& seen = Ball({8, 0, 40});
  GameObject& wall = GameObject::Create("Wall");
  wall.GetTransform().SetPosition({0, 0, 20});
  wall.Add<Occluder>().boxes = {glm::scale(Mat4(1), Vec3(6, 6, 1))};
  const DrawPlan plan = Plan({.sunElevation = 15, .sunHeading = 180});
  const auto draws = [&](const MeshRenderer& renderer) {
    return std::ranges::any_of(plan.opaque,
                               [&](const DrawItem& item) { return item.toWorld == renderer.GetTransform().Matrix(); });
  };
  EXPECT_FALSE(draws(hidden));
  EXPECT_TRUE(draws(seen));
  EXPECT_TRUE(Casts(plan, hidden));
}

TEST_F(Planning, ASprawlingMeshIsHiddenWhereTheBoxesRoundItsPartsAre) {
  // An L of blocks far ahead: a tower at the left and a low wall along the bottom, each behind an occluder of its own,
  // though the box round the whole L is not. A block more, which pokes out, keeps it in view.
  GameObject& walls = GameObject::Create("Walls");
  walls.Add<Occluder>().boxes = {glm::scale(glm::translate(Mat4(1), {-3, 3, 20}), Vec3(2.5f, 8, 1)),
                                 glm::scale(glm::translate(Mat4(1), {0, 0.25f, 20}), Vec3(8, 2.5f, 1))};
  for (const bool pokesOut : {false, true}) {
    MeshBuilder blocks;
    for (int i = 0; i < 15; ++i) blocks.Box({-6, 0.4f + 0.8f * i, 40}, {2, 0.8f, 2});
    for (int i = 0; i < 12; ++i) blocks.Box({-5.5f + i, 1, 40}, {1, 2, 2});
    if (pokesOut) blocks.Box({5.5f, 8, 40}, Vec3(1));
    GameObject& object = GameObject::Create("L");
    const MeshRenderer& l = object.Add<MeshRenderer>(blocks.Build(), std::make_shared<Material>());
    ASSERT_GT(l.mesh->GetPartBounds().size(), 1u);
    EXPECT_EQ(Plan({.sunElevation = 15, .sunHeading = 180}).opaque.size(), pokesOut ? 1u : 0u) << pokesOut;
    Destroy(object);
    RunFrames();
  }
}

TEST_F(Planning, APartCastsItsShadowShapeFromAfarOrWhenToldAndShowsItsOwnMesh) {
  const auto shape = MeshBuilder().Box({}, Vec3(1)).Build();
  for (const auto& [distance, upClose, castsShape] :
       {std::tuple(3.0f, false, false), std::tuple(30.0f, false, true), std::tuple(3.0f, true, true)}) {
    MeshRenderer& ball = Ball({0, 0, distance});
    ball.shadowShape = shape;
    ball.castsShapeUpClose = upClose;
    const DrawPlan plan = Plan({.sunElevation = 40, .sunHeading = 180});
    ASSERT_EQ(plan.casters.size(), 1u) << distance;
    EXPECT_EQ(plan.casters[0].mesh, castsShape ? shape.get() : ball.mesh.get()) << distance << upClose;
    ASSERT_EQ(plan.opaque.size(), 1u);
    EXPECT_EQ(plan.opaque[0].mesh, ball.mesh.get()) << distance;
    Destroy(ball.GetObject());
    RunFrames();
  }
}

}  // namespace
}  // namespace sky

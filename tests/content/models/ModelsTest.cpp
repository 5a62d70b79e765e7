/*
 * Builds car, character, wheel and mascot models under fresh objects and measures the result,
 * since the builders return no figures for how a pose turns out. Poses are reached through the
 * animator: a parameter is set, time runs, the pose is applied, and only then are the vertices
 * measured.
 */
#include <set>

#include "content/models/CarModels.h"
#include "content/models/CharacterModels.h"
#include "content/models/PropModels.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using ModelsTest = AppTest;

// Transforms each mesh vertex by its own part, so the box follows the current pose. Call
// `ApplyPose` first, or it measures an earlier one.
Bounds BoundsOf(GameObject& object) {
  Bounds bounds;
  for (MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
    for (Vec3 point : part->mesh->positions) bounds.Include(part->GetTransform().TransformPoint(point));
  }
  return bounds;
}

// Each model is built twice: the twins must share the body's mesh but not its material, so that
// painting one car leaves the other alone.
TEST_F(ModelsTest, CarsHaveUniquelyNamedPartsAndPaintOfTheirOwn) {
  for (int id = 0; id < CAR_MODEL_COUNT; ++id) {
    GameObject& root = GameObject::Create("car");
    const CarModel car = BuildCarModel(root, id), twin = BuildCarModel(GameObject::Create("twin"), id);
    std::set<std::string> names;
    for (MeshRenderer* part : car.deformableParts) EXPECT_TRUE(names.insert(part->Name()).second) << id;
    EXPECT_EQ(root.Find("Car/Model/fake_shadow"), car.fakeShadow);
    EXPECT_EQ(car.body->mesh, twin.body->mesh);
    EXPECT_NE(car.body->material, twin.body->material);
  }
  // Ids run from 0 to `CAR_MODEL_COUNT` - 1, and the count itself is the first that must throw.
  EXPECT_THROW(BuildCarModel(GameObject::Create("car"), CAR_MODEL_COUNT), std::out_of_range);
}

TEST_F(ModelsTest, EveryDriverSitsBelowEveryRoofAndStandsUpAgain) {
  for (int id = 0; id < CHARACTER_MODEL_COUNT; ++id) {
    GameObject& figure = GameObject::Create("figure");
    Animator& animator = BuildCharacterModel(figure, id);
    const auto boundsWhen = [&](bool isDriving) {
      animator.SetBool("DriveCar", isDriving);
      RunFrames();
      animator.ApplyPose();
      // Behind a car's glass the folds of its shadow would not show: a seated figure casts its bulk even up close.
      for (MeshRenderer* part : figure.GetAllInChildren<MeshRenderer>()) {
        EXPECT_EQ(part->castsShapeUpClose, isDriving) << part->GetObject().Path();
      }
      return BoundsOf(figure);
    };
    const Bounds seated = boundsWhen(true);
    for (int carId = 0; carId < CAR_MODEL_COUNT; ++carId) {
      const CarDimensions& car = CarDimensionsOf(carId);
      // The figure stands at the origin, so its seated top is a height above the seat. With a seat
      // at 0.5 and a top of 0.8, the hull must reach above 1.3.
      EXPECT_LT(car.seat.y + seated.max.y, car.hullCenter.y + car.hullSize.y / 2) << id << " in " << carId;
    }
    const Bounds standing = boundsWhen(false);
    // The second call clears `DriveCar`, so this also proves that sitting leaves nothing behind:
    // the feet are back at ground level.
    EXPECT_NEAR(standing.min.y, 0, 0.03f) << id;
    EXPECT_NEAR(standing.max.y, CHARACTER_HEIGHT, 0.12f) << id;
  }
}

TEST_F(ModelsTest, FiguresAndWheelsCastAFewTrianglesFromWithinThemselves) {
  GameObject& root = GameObject::Create("models");
  for (int id = 0; id < CHARACTER_MODEL_COUNT; ++id) BuildCharacterModel(root.CreateChild("figure"), id);
  for (int id = 0; id < WHEEL_MODEL_COUNT; ++id) BuildWheelModel(root.CreateChild("wheel"), id);
  int withShapes = 0;
  for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) {
    if (!part->shadowShape) continue;
    ++withShapes;
    // Sticking out, a shape would shade the part that casts it.
    const Bounds own = part->mesh->GetBounds(), cast = part->shadowShape->GetBounds();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(cast.min, own.min)) && glm::all(glm::lessThanEqual(cast.max, own.max)))
        << part->GetObject().Path();
    EXPECT_LT(part->shadowShape->IndexCount() * 2, part->mesh->IndexCount()) << part->GetObject().Path();
  }
  // Parts without a shape are skipped above, so without this count the test would pass even if no
  // shape were made at all.
  EXPECT_EQ(withShapes, CHARACTER_MODEL_COUNT * 11 + WHEEL_MODEL_COUNT);  // eleven joints a figure
}

TEST_F(ModelsTest, AMascotFallsAndGetsUp) {
  GameObject& mascot = GameObject::Create("mascot");
  Animator& animator = BuildMascotModel(mascot, MASCOT_MODEL_COUNT - 1);
  const auto heightAfter = [&](float seconds) {
    RunFor(seconds);
    animator.ApplyPose();
    return BoundsOf(mascot).max.y;
  };
  animator.SetTrigger("Fall");
  EXPECT_LT(heightAfter(2), 2);
  // The times add up: this is six seconds after the trigger, the check before it two.
  EXPECT_GT(heightAfter(4), 2.8f);
}

}  // namespace
}  // namespace sky

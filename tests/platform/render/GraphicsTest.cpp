/*
 * Draws small scenes on an offscreen device and checks the pixels, the counted cost and the moment
 * a frame is shown. The fixture sets up a screen of 160 x 90 and a camera at the origin that looks
 * along +Z. Tests place cards in front of it, capture the screen and read the pixel onto which a
 * world point falls. Much of the rest concerns what the device keeps between frames, so many tests
 * capture more than once and change something in between.
 */
#include "platform/render/Graphics.h"

#include <algorithm>

#include "platform/host/Offscreen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"
#include "platform/render/gl/GlDevice.h"
#include "support/AppTest.h"

namespace sky {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

/// A square that faces -Z.
MeshRenderer& AddCard(GameObject& object, float halfSize, Material material) {
  auto mesh = std::make_shared<Mesh>();
  // In this order the edges of the first triangle, (0, 2, 0) and (2, 2, 0), have a cross product
  // along -Z, towards the fixture's camera.
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh->positions.emplace_back(corner * halfSize, 0);
  }
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateNormals();
  return object.Add<MeshRenderer>(mesh, std::make_shared<Material>(std::move(material)));
}

/// A card of half size 1 made of `cells` x `cells` squares.
std::shared_ptr<Mesh> GridCard(int cells) {
  auto mesh = std::make_shared<Mesh>();
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      // Scales the indices to -1 to 1: with 40 cells, column 0 lands on -1, 20 on 0 and 40 on 1.
      mesh->positions.emplace_back(Vec2(column, row) * (2.0f / cells) - 1.0f, 0);
    }
  }
  // A row has one vertex more than it has cells, and neighbouring squares share theirs: 40 cells
  // give 1681 vertices and 3200 triangles.
  const auto width = static_cast<uint32_t>(cells + 1);
  for (uint32_t row = 0; row + 1 < width; ++row) {
    for (uint32_t column = 0; column + 1 < width; ++column) {
      const uint32_t corner = row * width + column, above = corner + width;
      // Winds both triangles as AddCard does, so the grid faces -Z as well.
      mesh->triangles.insert(mesh->triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
  mesh->RecalculateNormals();
  return mesh;
}

class Drawing : public AppTest {
 protected:
  Drawing() {
    app->facts.screenSize = {160, 90};
    Offscreen::Attach();
    // A plain background gives empty pixels a known value in place of the sky.
    camera.background = BLACK;
  }

  MeshRenderer& Card(Vec3 position, float halfSize, Material material) {
    GameObject& object = GameObject::Create("Card");
    object.GetTransform().SetPosition(position);
    return AddCard(object, halfSize, std::move(material));
  }

  // Takes a new capture at each call, so it shows changes made just before. Code that compares
  // several points of one frame has to keep a capture of its own.
  Color32 SeenAt(Vec3 point) const {
    const Int2 pixel = camera.WorldToScreen(point);
    return Graphics::CaptureScreen().At(pixel.x, pixel.y);
  }

  Camera& camera = Spawn<Camera>();
};

TEST_F(Drawing, ShowsTheNearestFrontFaceThatTheCameraMaySee) {
  const Vec3 spot{4, 2, 10};
  MeshRenderer& near = Card(spot, 0.5f, {.color = RED, .isUnlit = true});
  // Twice the position lies on the same line from the eye, so the green card is right behind the
  // red one and shows wherever that is not drawn.
  Card(spot * 2.0f, 3, {.color = GREEN, .isUnlit = true});
  EXPECT_EQ(SeenAt(spot), Color32(RED));
  // The mirrored point must stay empty, which would reveal a picture flipped from left to right.
  EXPECT_EQ(SeenAt({-4, 2, 10}), Color32(BLACK));

  // A negative scale reverses the winding of the triangles on screen, yet the front must still
  // count as the front.
  near.GetTransform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(SeenAt(spot), Color32(RED)) << "mirrored";
  near.GetTransform().SetEulerAngles({0, 180, 0});
  EXPECT_EQ(SeenAt(spot), Color32(GREEN)) << "from behind";
  near.material->isTwoSided = true;
  EXPECT_EQ(SeenAt(spot), Color32(RED));

  // The card is about 11 m from the eye, beyond a limit of 5. The 0 set afterwards lifts the
  // limit.
  near.drawDistance = 5;
  EXPECT_EQ(SeenAt(spot), Color32(GREEN));
  near.drawDistance = 0;
  near.GetObject().layer = 3;
  // A mask of 1 holds layer 0 alone, so the card on layer 3 is left out.
  camera.layerMask = 1;
  EXPECT_EQ(SeenAt(spot), Color32(GREEN));
}

TEST_F(Drawing, ADentInAnOwnCopyShowsAndLeavesTheSharedMeshAlone) {
  MeshRenderer& card = Card({0, 0, 10}, 1, {.color = RED, .isUnlit = true});
  const std::shared_ptr<Mesh> shared = card.mesh;
  // The first pass makes the copy and moves the card from 0 to 3. The second edits the same copy
  // after it has been drawn, so what the device holds must be renewed.
  for (const float x : {3.0f, 6.0f}) {
    EXPECT_EQ(SeenAt({x, 0, 10}), Color32(BLACK));
    for (Vec3& position : card.OwnMesh().positions) position.x += 3;
    card.mesh->MarkChanged();
    EXPECT_EQ(SeenAt({x, 0, 10}), Color32(RED));
  }
  // Bounds still centred on 0 show that both edits went to the copy.
  EXPECT_EQ(shared->GetBounds().Center(), Vec3(0));
}

TEST_F(Drawing, AStaticMeshOrPictureGivesUpItsOwnCopyOnceDrawnAndStillShows) {
  const auto picture = std::make_shared<Texture>(Int2(2, 2), RED);
  picture->isStatic = true;
  MeshRenderer& still = Card({-2, 0, 10}, 1, {.texture = picture, .isUnlit = true});
  still.mesh->isStatic = true;
  MeshRenderer& dented = Card({2, 0, 10}, 1, {.color = GREEN, .isUnlit = true});
  // The second round can draw only from what the device kept, as the lists are given up once the
  // first has been drawn.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(SeenAt({-2, 0, 10}), Color32(RED)) << frame;
    EXPECT_EQ(SeenAt({2, 0, 10}), Color32(GREEN)) << frame;
  }
  EXPECT_TRUE(still.mesh->positions.empty());
  EXPECT_TRUE(still.mesh->triangles.empty());
  // The count and the bounds must outlive the lists: two triangles make 6 indices.
  EXPECT_EQ(still.mesh->IndexCount(), 6u);
  EXPECT_EQ(still.mesh->GetBounds().Size(), Vec3(2, 2, 0));
  EXPECT_THROW(picture->Set(0, 0, BLUE), std::logic_error);

  // A mesh that is not static keeps its lists, so it can still be edited after drawing.
  ASSERT_EQ(dented.mesh->positions.size(), 4u);
  for (Vec3& position : dented.OwnMesh().positions) position.y += 3;
  dented.mesh->MarkChanged();
  EXPECT_EQ(SeenAt({2, 3, 10}), Color32(GREEN));
  EXPECT_EQ(dented.mesh->positions.size(), 4u);
}

TEST_F(Drawing, AStaticMeshGivesUpItsListsWhenShownThoughOutOfReachAndKeepsItsMapping) {
  Texture halves(Int2(2, 1), RED);
  // The left texel stays red and the right one becomes green, so a pixel tells which half of the
  // mapping it came from.
  halves.Set(1, 0, GREEN);
  const auto picture = std::make_shared<Texture>(std::move(halves));
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh->positions.emplace_back(corner, 0);
    // Maps corners from -1 to 1 onto coordinates from 0 to 1.
    mesh->uv0.push_back((corner + 1.0f) / 2.0f);
  }
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  // Set before the mesh is added, so the lists go as soon as the renderer shows it, with no frame
  // drawn.
  mesh->isStatic = true;
  GameObject& object = GameObject::Create("Mapped");
  object.GetTransform().SetPosition({-2, 0, 10});
  auto& mapped =
      object.Add<MeshRenderer>(mesh, std::make_shared<Material>(Material{.texture = picture, .isUnlit = true}));
  // The card stands 10 m away, so this keeps it out of the first capture below.
  mapped.drawDistance = 5;
  EXPECT_TRUE(mesh->positions.empty());
  EXPECT_TRUE(mesh->uv0.empty());

  // Beside it, one without coordinates reads the corner of the same picture.
  Card({2, 0, 10}, 1, {.texture = picture, .isUnlit = true});
  EXPECT_EQ(SeenAt({-2.5f, 0, 10}), Color32(BLACK));
  mapped.drawDistance = 0;
  // Half a unit left of the card's centre at -2 is u = 0.25, the red texel; half a unit right is
  // 0.75, the green one.
  EXPECT_EQ(SeenAt({-2.5f, 0, 10}), Color32(RED));
  EXPECT_EQ(SeenAt({-1.5f, 0, 10}), Color32(GREEN));
  EXPECT_EQ(SeenAt({2, 0, 10}), Color32(RED));
}

TEST_F(Drawing, AMeshWithMoreVerticesThanTwoByteIndicesReachShowsWhole) {
  // The run with 0 is the plain case. With 70000 the card's own vertices start beyond 65535, the
  // highest number that two bytes hold.
  for (const size_t unused : {size_t{0}, size_t{70000}}) {
    MeshRenderer& card = Card({0, 0, 10}, 1, {.color = RED, .isUnlit = true});
    Mesh& mesh = card.OwnMesh();
    mesh.positions.insert(mesh.positions.begin(), unused, Vec3(0, 0, -50));
    // The new vertices went in at the front, so each index moves up by their number to reach the
    // same corner as before.
    for (uint32_t& index : mesh.triangles) index += static_cast<uint32_t>(unused);
    // Also brings the list of normals to the new number of positions.
    mesh.RecalculateNormals();
    EXPECT_EQ(SeenAt({0.5f, 0.5f, 10}), Color32(RED)) << unused;
    // Otherwise this card would still show red at the same spot and hide a failure of the next
    // one.
    card.GetObject().SetActive(false);
  }
}

TEST_F(Drawing, SomethingOutOfViewStillCastsItsShadow) {
  // The sun stands level behind the camera and shines along +Z, so a caster at x = 3 darkens the
  // backdrop at x = 3.
  Spawn<Environment>().sky = {.sunElevation = 0, .sunHeading = 180};
  Card({0, 0, 10}, 20, {});
  MeshRenderer& caster = Card({3, 0, -5}, 1, {});
  // The point at -3 is the same backdrop in full light; the margin of 60 out of 255 rules out
  // small differences in shading.
  EXPECT_LT(SeenAt({3, 0, 10}).r + 60, SeenAt({-3, 0, 10}).r);
  caster.castsShadow = false;
  EXPECT_EQ(SeenAt({3, 0, 10}), SeenAt({-3, 0, 10}));
}

TEST_F(Drawing, TheShadowOfWhatStandsStillIsKeptOnlyWhileItStaysSo) {
  Spawn<Environment>().sky = {.sunElevation = 0, .sunHeading = 180};
  Card({0, 0, 10}, 20, {});
  MeshRenderer& still = Card({3, 0, -5}, 1, {});
  // The device keeps the shadows of still things apart only where that spares it many triangles.
  still.mesh = GridCard(40);
  MeshRenderer& moving = Card({-3, 0, -5}, 1, {});
  // Both lambdas below read this one variable, so it has to be captured anew after every change
  // before they are asked.
  Texture screen = Graphics::CaptureScreen();
  const auto isShaded = [&](float x) {
    const auto seenAt = [&](Vec3 point) {
      const Int2 pixel = camera.WorldToScreen(point);
      return screen.At(pixel.x, pixel.y);
    };
    // The middle of the backdrop lies in no shadow and serves as the measure of full light.
    return seenAt({x, 0, 10}).r + 60 < seenAt({0, 0, 10}).r;
  };
  ASSERT_TRUE(isShaded(3) && isShaded(-3));
  // While nothing moves the map stays as it is; then what stands still is kept apart and the rest drawn over it.
  const Texture first = screen;
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_TRUE(std::ranges::equal(Graphics::CaptureScreen().Pixels(), first.Pixels())) << frame;
  }
  for (int frame = 0; frame < 5; ++frame) {
    // The card goes to -5 in even frames and to -8 in odd ones. Looking at the other place as well
    // reveals a shadow left over from the frame before.
    const float x = frame % 2 ? -8 : -5, before = frame % 2 ? -5 : -8;
    moving.GetTransform().SetPosition({x, 0, -5});
    screen = Graphics::CaptureScreen();
    EXPECT_TRUE(isShaded(3)) << frame;
    EXPECT_TRUE(isShaded(x)) << frame;
    EXPECT_FALSE(isShaded(before)) << frame;
  }
  // Now the kept shadow itself is out of date. Several frames are checked, so that the old one
  // cannot return once the device starts to keep shadows again.
  still.GetTransform().SetPosition({6, 0, -5});
  for (int frame = 0; frame < 4; ++frame) {
    screen = Graphics::CaptureScreen();
    EXPECT_FALSE(isShaded(3)) << frame;
    EXPECT_TRUE(isShaded(6)) << frame;
  }
  // The caster stays where it is, so this change too must make the device drop what it kept.
  still.castsShadow = false;
  screen = Graphics::CaptureScreen();
  EXPECT_FALSE(isShaded(6));
}

TEST_F(Drawing, APicturePaintedInTheMiddleOfAFrameLeavesItItsOwnViewAndShadows) {
  Spawn<Environment>().sky = {.sunElevation = 0, .sunHeading = 180};
  Card({0, 0, 10}, 20, {});
  Card({3, 0, -5}, 1, {});
  const auto picture = ModelPicture(
      [](GameObject& model) {
        // The model has a lit card and a place of its own, so painting it needs another view and
        // other shadows than the frame in progress.
        AddCard(model.CreateChild("Card", {50, 7, 0}), 3, {.color = GREEN});
      },
      {.size = {16, 8}, .yaw = 0, .pitch = 0});
  DrawList2D::OnFill().Subscribe([&](DrawList2D& list) { list.AddRect(picture, {{0, 0}, {16, 8}}, WHITE); });
  // The first capture paints the picture, once the frame's shadow map has been drawn.
  const Texture screen = Graphics::CaptureScreen();
  const auto seenAt = [&](Vec3 point) {
    const Int2 pixel = camera.WorldToScreen(point);
    return screen.At(pixel.x, pixel.y);
  };
  EXPECT_LT(seenAt({3, 0, 10}).r + 60, seenAt({-3, 0, 10}).r);
  // The second capture finds the picture already painted, so equal pixels show that painting it
  // left no mark on the first frame.
  EXPECT_EQ(seenAt({-3, 0, 10}), SeenAt({-3, 0, 10}));
}

TEST_F(Drawing, TheOverlayIsClippedAndFollowsChangesToItsTexture) {
  const auto texture = std::make_shared<Texture>(Int2(4, 4), RED);
  DrawList2D::OnFill().Subscribe([&](DrawList2D& list) {
    // The clip ends at x = 20 while the rectangle reaches to 40, so x = 30 is inside the one and
    // outside the other.
    list.SetClip(Rect{{0, 0}, {20, 90}});
    list.AddRect(texture, {{0, 0}, {40, 40}}, WHITE);
  });
  EXPECT_EQ(Graphics::CaptureScreen().At(10, 38), Color32(RED));

  // Rows count from the bottom: row 3 of 4 covers y from 30 to 40 of the rectangle, which is why
  // 38 turns blue and 2 stays red.
  texture->SetRegion({0, 3}, {4, 1}, std::vector<Color32>(4, BLUE));
  const Texture screen = Graphics::CaptureScreen();
  EXPECT_EQ(screen.At(10, 38), Color32(BLUE));
  EXPECT_EQ(screen.At(10, 2), Color32(RED));
  EXPECT_EQ(screen.At(30, 2), Color32(BLACK));
}

TEST_F(Drawing, APictureThatTheDeviceHoldsTakesNewRegionsAndGrowsThere) {
  const auto first = std::make_shared<Texture>(Int2(4, 4), RED);
  first->isHeldByDevice = true;
  // The fill handler reads this variable at each capture, so assigning it later swaps the picture
  // on screen.
  std::shared_ptr<Texture> shown = first;
  DrawList2D::OnFill().Subscribe([&](DrawList2D& list) {
    list.SetClip(Rect{{0, 0}, {20, 90}});
    list.AddRect(shown, {{0, 0}, {40, 80}}, WHITE);
  });
  EXPECT_EQ(Graphics::CaptureScreen().At(10, 50), Color32(RED));
  // Once drawn, the pixels live on the device alone and can no longer be read here.
  EXPECT_THROW(first->Pixels(), std::logic_error);

  // Four rows over 80 pixels are 20 each, so row 0 covers y = 4.
  first->SetRegion({0, 0}, {4, 1}, std::vector<Color32>(4, BLUE));
  EXPECT_EQ(Graphics::CaptureScreen().At(10, 4), Color32(BLUE));

  // Twice as tall: the old picture below, copied on the device, and a new row on top.
  shown = std::make_shared<Texture>(Int2(4, 8), first);
  shown->SetRegion({0, 7}, {4, 1}, std::vector<Color32>(4, GREEN));
  const Texture screen = Graphics::CaptureScreen();
  // Eight rows over 80 pixels are 10 each: y = 4 is row 0 and 25 is row 2, both copied from the
  // old picture; 55 is row 5, which was never filled, and 75 is row 7, the new one.
  for (const auto& [y, color] : {std::pair(4, BLUE), {25, RED}, {55, BLACK}, {75, GREEN}}) {
    EXPECT_EQ(screen.At(10, y), Color32(color)) << y;
    EXPECT_EQ(screen.At(30, y), Color32(BLACK)) << y;
  }
  EXPECT_TRUE(shown->IsFreed());
  // Once copied, the old picture is let go, so a picture that keeps growing does not hold on to
  // all its forerunners.
  EXPECT_FALSE(shown->Lower());
}

TEST_F(Drawing, AModelPictureIsACutOutMadeWhenFirstShownAndWakesNothing) {
  // Fails the test from inside the hook, since a model built for a picture must never come to
  // life.
  struct Alarm : Component {
    void Awake() override { ADD_FAILURE() << "the model woke"; }
  };
  int builds = 0;
  const auto build = [&](GameObject& model) {
    ++builds;
    model.Add<Alarm>();
    // Far from the model's origin, so the picture has to be framed round what was built.
    AddCard(model.CreateChild("Card", {50, 7, 0}), 3, {.color = GREEN, .isUnlit = true});
  };
  const auto picture = ModelPicture(build, {.size = {80, 40}, .yaw = 0, .pitch = 0});
  DrawList2D::OnFill().Subscribe([&](DrawList2D& list) { list.AddRect(picture, {{0, 0}, {80, 40}}, WHITE); });
  // Shows through wherever the picture is transparent.
  camera.background = BLUE;
  RunFrames(2);
  // Frames have run without a capture, and the model has not been built yet.
  EXPECT_EQ(builds, 0);

  const Texture screen = Graphics::CaptureScreen();
  // The square card fills the height of a picture twice as wide, so the middle column is green
  // near both edges, while x = 10 lies beside the card and shows the background.
  EXPECT_EQ(screen.At(40, 4), Color32(GREEN));
  EXPECT_EQ(screen.At(40, 35), Color32(GREEN));
  EXPECT_EQ(screen.At(10, 20), Color32(BLUE));
  Graphics::CaptureScreen();
  EXPECT_EQ(builds, 1);
}

TEST_F(Drawing, WhatSurelyFacesAwayIsLeftOutWithoutChangingAPixel) {
  Spawn<Environment>().sky = {.sunElevation = 35, .sunHeading = 150};
  MeshBuilder blocks;
  for (int row = 0; row < 6; ++row) {
    // Gaps between the blocks let the sides of those behind show, so faces wrongly left out would
    // change pixels.
    for (int column = 0; column < 6; ++column) blocks.Box({column * 3.0f - 7.5f, 0, 12.0f + row * 3}, Vec3(1.6f));
  }
  blocks.Box({0, -1.5f, 20}, {30, 0.5f, 30});
  const Material plain{};
  // Its device copy is sorted by facing as it is shown, while the other is drawn as it was built.
  MeshRenderer& sorted =
      GameObject::Create("Sorted").Add<MeshRenderer>(blocks.Build(), std::make_shared<Material>(plain));
  sorted.mesh->isStatic = true;
  // Already shown when it was added, so it is switched off and on to be shown again, now as a
  // static mesh.
  sorted.GetObject().SetActive(false);
  sorted.GetObject().SetActive(true);
  MeshRenderer& whole =
      GameObject::Create("Whole").Add<MeshRenderer>(blocks.Build(), std::make_shared<Material>(plain));
  const auto draw = [&](MeshRenderer& shown, MeshRenderer& hidden) {
    shown.SetEnabled(true);
    hidden.SetEnabled(false);
    Graphics::DrawScreen();
    // Copied before the capture, so nothing that the capture draws can alter the numbers.
    const FrameCost cost = Graphics::LastFrameCost();
    return std::pair(Graphics::CaptureScreen(), cost);
  };
  // One eye in front of the blocks, one above their midst and one off to the side, as the faces
  // that look away differ for each.
  for (const Vec3& eye : {Vec3(0, 0, 0), Vec3(4, 2.5f, 19), Vec3(-9, 6, 3)}) {
    camera.GetTransform().SetPosition(eye);
    const auto [seen, sortedCost] = draw(sorted, whole);
    const auto [expected, wholeCost] = draw(whole, sorted);
    EXPECT_TRUE(std::ranges::equal(seen.Pixels(), expected.Pixels())) << eye.x << " " << eye.y << " " << eye.z;
    // In whole numbers, this asks for less than two thirds of the triangles.
    EXPECT_LT(sortedCost[DrawPhase::World].triangles * 3, wholeCost[DrawPhase::World].triangles * 2)
        << eye.x << " " << eye.y << " " << eye.z;
    EXPECT_LT(sortedCost[DrawPhase::Shadows].triangles * 3, wholeCost[DrawPhase::Shadows].triangles * 2);
  }
}

TEST_F(Drawing, CountsWhatTheScreenDrewAndTimesItOnlyOnRequest) {
  // Leaves out the shadow pass, so that the totals are just the card and the rectangle: 2 calls
  // and 4 triangles.
  camera.shadowDistance = 0;
  Card({0, 0, 10}, 1, {.isUnlit = true});
  Card({0, 0, -10}, 1, {.isUnlit = true});
  DrawList2D::OnFill().Subscribe([](DrawList2D& list) { list.AddRect(nullptr, {{0, 0}, {40, 40}}, WHITE); });
  const auto total = [](const FrameCost& cost) {
    double milliseconds = 0;
    for (const FrameCost::Part& part : cost.parts) milliseconds += part.milliseconds;
    return milliseconds;
  };

  for (const bool isTimed : {false, true}) {
    Graphics::SetTimingPhases(isTimed);
    Graphics::DrawScreen();
    // Drawn after the screen, so it would spoil the numbers below if it were counted.
    Graphics::DrawPicture({16, 16}, camera.GetView());
    const FrameCost& cost = Graphics::LastFrameCost();
    EXPECT_EQ(cost[DrawPhase::World].drawCalls, 1) << "the card behind the camera is culled";
    EXPECT_EQ(cost[DrawPhase::World].triangles, 2);
    EXPECT_EQ(cost[DrawPhase::Widgets].drawCalls, 1);
    EXPECT_EQ(cost.DrawCalls(), 2) << "a picture is not part of the screen's frame";
    EXPECT_EQ(cost.Triangles(), 4);
    // Untimed parts must add up to exactly 0, so this checks both directions.
    EXPECT_EQ(total(cost) > 0, isTimed);
  }
}

TEST_F(Drawing, AFrameIsShownOnceTheNextHasComeToItsViewOrWhenItIsFinished) {
  // Stands in for a window and counts how often a frame is put on it.
  struct CountingScreen : GlSurface {
    bool HasScreen() const override { return true; }
    void Present() override { ++presents; }
    int presents = 0;
  };
  const auto screen = std::make_shared<CountingScreen>();
  const std::shared_ptr<GraphicsDevice> device = CreateGlDevice(screen);
  const DrawList2D widgets;
  // No real count can be -1, so it would give away a fill callback that never ran.
  int presentsWhileFilling = -1;
  const auto draw = [&](bool isTimed) {
    FrameCost cost;
    device->DrawScreen(
        {32, 32}, camera.GetView(),
        [&]() -> const DrawList2D& {
          // Notes the count in the middle of DrawScreen, at the moment the device asks for the
          // widgets.
          presentsWhileFilling = screen->presents;
          return widgets;
        },
        cost, isTimed);
  };

  draw(false);
  EXPECT_EQ(screen->presents, 0) << "handed over, and still being drawn";
  draw(false);
  EXPECT_EQ(presentsWhileFilling, 0) << "the next frame's shadow map and widgets come first";
  EXPECT_EQ(screen->presents, 1);
  device->FinishFrame();
  // With no frame left waiting, finishing again presents nothing: one from the second draw and one
  // from the first finish make 2.
  device->FinishFrame();
  EXPECT_EQ(screen->presents, 2);
  draw(true);
  EXPECT_EQ(screen->presents, 3) << "a timed frame is finished at once";
}

TEST_F(Drawing, TheSkyIsBehindEvenTheFarthestThing) {
  camera.background.reset();
  // With one colour all over and no clouds, every sky pixel is known, and haze this far off does
  // not tint a card at 5500 m.
  Spawn<Environment>().sky = {.zenith = BLUE, .horizon = BLUE, .cloudCover = 0, .hazeDistance = 1e7f};
  Card({0, 0, 5500}, 300, {.color = RED, .isUnlit = true});
  EXPECT_EQ(SeenAt({0, 0, 5500}), Color32(RED));
  // The card spans 300 / 5500 of the distance to each side, far less than the 3 / 10 of this
  // point, so only sky is seen there.
  EXPECT_EQ(SeenAt({3, 3, 10}), Color32(BLUE));
}

}  // namespace
}  // namespace sky

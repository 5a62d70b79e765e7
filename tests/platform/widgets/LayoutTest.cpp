/*
 * Checks where widgets end up when anchors, canvas scaling, layout groups, fitters and text
 * wrapping decide it. Most widget tests change an input such as the screen size, run frames and
 * read sizes and positions; after SetMatchWidthOrHeight() and RebuildLayout() the result is read
 * without a frame between. The TextLayout tests need no widgets and build a layout from a string,
 * a style and a box.
 */
#include "platform/widgets/Layout.h"

#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"
#include "support/WidgetTest.h"

namespace sky {
namespace {

using WidgetLayout = WidgetTest;

MATCHER_P2(IsAbout, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.1f; }

TEST_F(WidgetLayout, AnchorsFollowTheScreenAndTheTransform) {
  auto& scaler = root.Add<CanvasScaler>();
  auto& corner = Put<RectTransform>(root);
  corner.Pin(Anchor::TOP_RIGHT, {-30, -60}, {300, 150});
  // The canvas is 1920 wide on a screen of 1280, a scale of 2/3: the right edge is 1280 - 20 =
  // 1260, and less 200 of width that gives 1060.
  EXPECT_THAT(corner.ScreenBounds().position, IsAbout(1060, 580));

  app->facts.screenSize = {960, 720};
  RunFrames();
  EXPECT_THAT(RectOf(root).Size(), IsAbout(1920, 1440));
  // The scale is now 960 / 1920 = 0.5, so the offsets shrink to 15 and 30.
  EXPECT_THAT(corner.ScreenBounds().Max(), IsAbout(945, 690));
  scaler.SetMatchWidthOrHeight(1);
  EXPECT_THAT(RectOf(root).Size(), IsAbout(1440, 1080));

  corner.GetTransform().SetPosition({960, 720, 0});
  EXPECT_THAT(corner.AnchoredPosition(), IsAbout(0, 0));
  corner.GetTransform().SetLocalEulerAngles({0, 0, 90});
  // 20 pixels below the pivot is 30 units at a scale of 2/3, and the quarter turn makes that -30
  // along x.
  EXPECT_THAT(corner.ScreenToLocal({960, 700}), IsAbout(-30, 0));
}

TEST_F(WidgetLayout, GroupsPlaceTheirActiveChildrenAndFittersHugThem) {
  const struct {
    LayoutKind kind;
    // Three of four children stay active. The row is 5 + 3 * 100 + 2 * 10 + 5 = 330 wide, and its
    // last child is centred at 5 + 220 + 50 = 275.
    Vec2 size, lastPosition;
  } cases[] = {{LayoutKind::Row, {330, 60}, {275, -30}},
               {LayoutKind::Column, {110, 180}, {55, -150}},
               {LayoutKind::Grid, {220, 220}, {55, -165}}};
  for (const auto& [kind, size, lastPosition] : cases) {
    auto& group = Put<LayoutGroup>(root);
    group.kind = kind;
    group.spacing = {10, 10};
    group.padding = Insets::All(5);
    group.columns = 2;
    auto& fitter = group.GetObject().Add<ContentSizeFitter>();
    fitter.fitsWidth = fitter.fitsHeight = true;
    RectTransform* last = nullptr;
    for (int i = 0; i < 4; ++i) last = &Put<RectTransform>(group.GetObject(), {}, {100, 50});
    RunFrames();
    group.GetObject().Children()[0]->SetActive(false);
    RunFrames();
    EXPECT_EQ(group.GetRectTransform().Size(), size);
    EXPECT_EQ(last->AnchoredPosition(), lastPosition);

    last->SetAnchoredPosition({-500, 0});
    RunFrames();
    EXPECT_EQ(last->AnchoredPosition(), Vec2(-500, 0)) << "nothing that the group depends on has changed";
  }
}

TEST_F(WidgetLayout, FittersFollowTheTextAndTheParent) {
  auto& text = Put<Text>(root);
  text.GetObject().Add<ContentSizeFitter>().fitsWidth = true;
  text.SetText("mm");
  RunFrames();
  const float width = text.GetRectTransform().Size().x;
  text.SetText("mm<color=#F00>mm</color>");
  RebuildLayout(RectOf(root));
  // The tags take up no width, so four letters measure twice as much as two.
  EXPECT_NEAR(text.GetRectTransform().Size().x, 2 * width, 0.01f);
  EXPECT_EQ(text.FittedScale(), 1);

  auto& picture = Put<AspectRatioFitter>(root);
  picture.SetAspectRatio(2);
  RunFrames();
  EXPECT_THAT(picture.GetRectTransform().Size(), IsAbout(1280, 640));
  app->facts.screenSize = {1280, 400};
  RunFrames();
  EXPECT_THAT(picture.GetRectTransform().Size(), IsAbout(800, 400));
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
  const struct {
    const char* text;
    std::u32string lines;
  } cases[] = {{"ab cd efgh", U"abcd/efgh"},         {"a\nb", U"a/b"},
               {"ああああ", U"あああ/あ"},           {"あああ。あ", U"ああ/あ。あ"},
               {"ああああ\xFF", U"あああ/あ\uFFFD"}, {"<b><color=#0F0>x</color>", U"<b>x"}};
  for (const auto& [text, lines] : cases) {
    // Three full-width characters of 10 fit in 31 and a fourth does not. The full stop may not
    // start a line, so it takes the character before it along.
    const TextLayout layout(text, {.size = 10, .wraps = true, .shrinksToFit = false}, {31, 100});
    std::u32string seen;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
      if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) seen += U'/';
      seen += layout.glyphs[i].character;
    }
    EXPECT_EQ(seen, lines) << text;
  }
}

TEST(TextLayout, ShrinksToFitButOnlySoFar) {
  // Four characters take 40, so a width of 20 halves them, while 5 would need an eighth, which is
  // below the smallest scale allowed.
  const TextLayout half("ああああ", {.size = 10}, {20, 10});
  EXPECT_NEAR(half.scale, 0.49f, 0.02f);
  EXPECT_FALSE(half.overflows);
  EXPECT_TRUE(TextLayout("ああああ", {.size = 10}, {5, 10}).overflows);
}

}  // namespace
}  // namespace sky

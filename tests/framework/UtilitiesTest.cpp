/*
 * Covers the small helpers: dates and countdowns, names and colours, angles, the object pool, text
 * fitting and screenshots. Each test stands alone and mostly pins down the edges, such as bad
 * input, wrapping and reuse.
 */
#include "framework/CameraTakeScreenShot.h"
#include "framework/ColorExtend.h"
#include "framework/ContentFitterRefresh.h"
#include "framework/DateTimeConverter.h"
#include "framework/ObjectPool.h"
#include "framework/StringExtend.h"
#include "framework/TransformExtend.h"
#include "platform/render/Camera.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using namespace std::chrono;
using UtilitiesTest = AppTest;

TEST_F(UtilitiesTest, ReadsDatesAndWritesCountDowns) {
  // The fallback is what any text gives that is not a whole, real date: an empty one, 30 February,
  // or a date with words after it.
  const DateTime day = sys_days(2025y / March / 9), fallback = sys_days(1999y / January / 1);
  const std::pair<const char*, DateTime> dates[] = {{"2025-03-09", day},
                                                    {"2025-03-09T17:05:30", day + 17h + 5min + 30s},
                                                    {"03/09/2025 17:05", day + 17h + 5min},
                                                    {"", fallback},
                                                    {"2025-02-30", fallback},
                                                    {"2025-03-09 soon", fallback}};
  for (const auto& [text, date] : dates) EXPECT_EQ(DateTimeConverter::ToDateTime(text), date) << text;

  // Hours show only from one hour on. Whole days are dropped, so 26 hours read as 02:00:00, and a
  // moment already past gives an empty text.
  const std::pair<seconds, const char*> spans[] = {
      {59min + 59s, "59:59"}, {1h + 5s, "01:00:05"}, {26h, "02:00:00"}, {-1s, ""}};
  for (const auto& [span, text] : spans) EXPECT_EQ(DateTimeConverter::ToCountDown(app->Now() + span), text);
}

TEST_F(UtilitiesTest, ConvertsNamesColoursAndAngles) {
  // Spaces and hyphens become underscores, and the dotless ı becomes a plain i.
  EXPECT_EQ(StringExtend::RegexToId("Watch Vıdeo-Ad"), "watch_video_ad");
  // The alpha of 0.2 is not written: the tag ends in FF, fully opaque.
  EXPECT_EQ(ColorExtend::ConvertStringColor("hi", Color::Hex(0xFFB703, 0.2f)), "<color=#FFB703FF>hi</color>");
  EXPECT_EQ(ColorExtend::SetAlpha(CLEAR, -1).a, 1);
  // Alpha is given from 0 to 255, so 51 is 51 / 255 = 0.2, while -1 above stands for opaque.
  EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(CLEAR, 51).a, 0.2f);
  Transform& transform = GameObject::Create("Turned").GetTransform();
  TransformExtend::SetLocalRotation(transform, {10, 20, 270});
  // 270 and -90 degrees are the same turn, and angles are read back in the signed form.
  EXPECT_LT(glm::distance(TransformExtend::GetLocalRotation(transform), Vec3(10, 20, -90)), 0.01f);
}

TEST_F(UtilitiesTest, RecycledChildrenAreHandedOutAgain) {
  GameObject& list = GameObject::Create("List");
  const Template row{"Row", [](GameObject&) {}};
  GameObject& first = ObjectPool::Spawn(row, list);
  // Clearing switches the children off without destroying them, so `first` stays valid and the
  // next spawn returns that same object. With none left over, the one after makes a new object.
  TransformExtend::ClearChild(list.GetTransform());
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(&ObjectPool::Spawn(row, list), &first);
  EXPECT_TRUE(first.IsActive());
  EXPECT_NE(&ObjectPool::Spawn(row, list), &first);
}

TEST_F(UtilitiesTest, AChangedTextIsFittedAtOnce) {
  auto& refresher = Spawn<ContentFitterRefresh>([](ContentFitterRefresh& made) {
    made.contentText = made.GetObject().Add<Text>();
    made.GetObject().Add<ContentSizeFitter>().fitsWidth = true;
  });
  RunFrames();
  refresher.contentText->SetText("A rather long line of text");
  // No frame runs after the text is set, so the new width must come from the change itself and not
  // from a later layout pass.
  EXPECT_GT(refresher.rectTransform->Size().x, 300);
}

TEST_F(UtilitiesTest, ScreenshotsAreTimestampedAndStayInTheirFolder) {
  auto& tool = Spawn<CameraTakeScreenShot>();
  tool.cameraMain = Spawn<Camera>();
  app->facts.screenSize = {16, 9};
  // The picture is four times the screen's size each way: 16 by 9 gives 64 by 36.
  EXPECT_EQ(tool.Screenshot().Size(), Int2(64, 36));
  const auto file = tool.SaveScreenshotToPersistentData();
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / file.filename()));
  // The name holds a year beginning with 202, then five groups of a dot and two characters.
  EXPECT_THAT(file.filename().string(), testing::MatchesRegex(R"(SS-202.(\...){5}\.png)"));
  // A name that climbs out of the data folder must be refused with an exception.
  EXPECT_THROW(tool.SaveScreenshotToPersistentData("../out.png"), std::invalid_argument);
}

}  // namespace
}  // namespace sky

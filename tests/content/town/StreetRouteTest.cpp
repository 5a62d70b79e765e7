/*
 * Traces routes through small street maps drawn as text, checking the path that comes out and the
 * message each faulty map gives.
 */
#include "content/town/StreetRoute.h"

#include <fmt/ranges.h>

#include "platform/storage/JsonEntry.h"
#include "support/AppTest.h"

namespace sky {
namespace {

// fmt writes a vector of strings as ["sss", "s#"], which is also a JSON array, so the rows can be
// parsed as if read from a file.
StreetRoute Trace(const std::vector<std::string>& rows) {
  const JsonEntry list = JsonEntry::Parse("town.json", fmt::format("{}", rows));
  return StreetRoute::Trace(TownMap(list, 0), list);
}

TEST(StreetRoute, RunsEvenlyFromTheOriginRoundItsCorners) {
  const StreetRoute route = Trace({
      "sssssssssss",
      "s#####F#<ss",
      "ssssssss#ss",
      "ssssss>#^ss",
      "ssssss#ssss",
      "ssssssSssss",
      "      %    ",
  });
  const std::vector<TrackSample>& samples = route.path.Samples();
  EXPECT_LT(glm::length(samples.front().pose.position), 0.01f);
  for (size_t i = 1; i < samples.size(); ++i) {
    const Vec3 step = samples[i].pose.position - samples[i - 1].pose.position;
    // The dot product checks spacing and heading at once: a sample too near, too far or facing off
    // its path falls short of or beyond `STEP`.
    ASSERT_NEAR(glm::dot(step, samples[i].Forward()), TrackPath::STEP, 0.02f) << i;
  }
  const StreetRoute::Step& last = route.steps.back();
  // Cells count rows upwards from the bottom: the end of the road is in the second of seven rows,
  // hence 5. The messages in the test below count from the top.
  EXPECT_EQ(last.cell, Int2(1, 5));
  EXPECT_LT(glm::distance(route.path.PoseAt(last.distance).position, route.Middle(last.cell)), 0.01f);
}

TEST(StreetRoute, NamesTheMistakeInAMap) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"sss", "s#"}, "[1]: the rows differ in length"},
      {{"s?s"}, "'?' stands for nothing"},
      {{"s#s"}, "there is no start"},
      {{"sss", "sss", "sSs", " % "}, "leaves the streets at column 1, row 1"},
      {{"ssss", "s>^s", "sSss", " %  "}, "turns twice running at column 2, row 1"},
      {{"sssss", "s>#vs", "s#s#s", "sS#<s", " %   "}, "touches itself at column 2, row 3"},
  };
  for (const auto& [rows, message] : cases) {
    EXPECT_THAT([&] { Trace(rows); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace sky

/*
 * Reads track layouts, both short ones written here and the level files that ship, and checks the
 * geometry that comes out. The written ones pin down where pieces end and how mistakes are
 * reported. The shipped ones are held to rules of play that the reader itself does not state: no
 * road through another, and jumps that can be made and missed fairly.
 */
#include "content/track/TrackLayout.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/track/TrackLevels.h"
#include "platform/core/Assets.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using TrackLayoutTest = AppTest;

// The doubled braces are fmt's escape for single ones. `pieces` is a comma-separated list without
// brackets, and "try.json" is the name that error messages must carry.
JsonEntry FileWith(std::string_view pieces) {
  return JsonEntry::Parse("try.json", fmt::format(R"({{"sky": "noon", "pieces": [{}]}})", pieces));
}

TEST_F(TrackLayoutTest, PiecesEndWhereTheirFiguresSay) {
  struct {
    const char* pieces;
    Vec3 end, forward;
  } cases[] = {
      {R"({"slope": -30, "radius": 229}, {"straight": 100})", {0, -80.7f, 201.2f}, {0, -0.5f, 0.866f}},
      {R"({"turn": -180, "radius": 100, "bank": 40})", {-204, 0, 0}, -FORWARD},
      {R"({"gap": 80, "drop": 12}, {"straight": 20})", {0, -12, 100}, FORWARD},
      {R"({"loop": 40, "skew": 6})", {26.3f, 0, 65.4f}, FORWARD},
  };
  for (const auto& [pieces, end, forward] : cases) {
    const TrackSample last = TrackLayout::Read(FileWith(pieces)).path.Samples().back();
    EXPECT_LT(glm::distance(last.pose.position, end), 3)
        << pieces << " " << last.pose.position.x << " " << last.pose.position.z;
    EXPECT_LT(glm::distance(last.Forward(), forward), 0.001f) << pieces;
    // A point 10 to the side is level with the middle only if the road has lost its bank by its
    // end.
    EXPECT_NEAR(last.Point(10).y, last.pose.position.y, 0.01f) << "still banked: " << pieces;
  }
}

TEST_F(TrackLayoutTest, AMistakeNamesTheFileAndTheEntry) {
  constexpr char SOUND[] = R"({"straight": 400, "on": [{"put": "Save", "at": 8}, {"put": "Finish", "at": 100}]})";
  // Puts the faulty piece behind a sound one, so its index in the message is 1. The last two cases
  // are faulty as a whole and go without it.
  const auto after = [&](std::string_view piece) { return fmt::format("{}, {}", SOUND, piece); };
  const std::pair<std::string, const char*> cases[] = {
      {after(R"({"strait": 10})"), "pieces[1]: expected one of"},
      {after(R"({"straight": 10, "bank": 5})"), "pieces[1]"},
      {after(R"({"turn": 90, "radius": 0})"), "pieces[1].radius: expected a number from"},
      {after(R"({"straight": 20, "on": [{"put": "Coins", "at": 50}]})"), "pieces[1].on[0].at"},
      {after(R"({"straight": 20, "on": [{"put": "Props", "prop": "Piano"}]})"), "pieces[1].on[0].prop: unknown name"},
      {after(R"({"gap": 40, "on": [{"put": "Save", "at": 10}]})"), "pieces[1].on[0]: a save point needs a road"},
      {R"({"straight": 400, "on": [{"put": "Finish"}]})", "pieces: the first save point"},
      {R"({"straight": 400, "on": [{"put": "Save"}, {"put": "Finish", "at": -20}]})", "pieces[0].on[1]: a car needs"},
  };
  for (const auto& [pieces, message] : cases) {
    GameObject& root = GameObject::Create("Root");
    root.SetActive(false);
    // The file is parsed while the lambda is made, outside the matcher, so only an exception from
    // the build itself can satisfy the check.
    const auto build = [&root, file = FileWith(pieces)] { BuildSkyTrackLevel(root, file); };
    EXPECT_THAT(build,
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(fmt::format("try.json: {}", message))));
  }
}

TEST_F(TrackLayoutTest, NoShippedTrackRunsThroughItself) {
  // Both count samples, not metres. Pairs closer than 40 samples along the track are skipped, as
  // neighbouring road always lies near itself. Taking every second sample quarters the number of
  // pairs.
  constexpr size_t STRIDE = 2, NEIGHBOURS = 40;
  constexpr float HEADROOM = 16;
  for (const std::string& file : ListAssetFiles("levels")) {
    if (!file.starts_with("levels/SS0_")) continue;
    const std::vector<TrackSample> samples = TrackLayout::Read(JsonEntry::LoadAsset(file)).path.Samples();
    for (size_t i = 0; i < samples.size(); i += STRIDE) {
      for (size_t j = i + NEIGHBOURS; j < samples.size(); j += STRIDE) {
        const Vec3 offset = samples[j].pose.position - samples[i].pose.position;
        // Enough height between them or enough distance on the plan will do. Two roads of half
        // width 10 must be more than 22 apart, unless one passes over 16 above the other.
        const bool isClear = std::abs(offset.y) > HEADROOM ||
                             std::hypot(offset.x, offset.z) > samples[i].halfWidth + samples[j].halfWidth + 2;
        ASSERT_TRUE(isClear) << file << " at " << i * TrackPath::STEP << " and " << j * TrackPath::STEP << " m";
      }
    }
  }
}

TEST_F(TrackLayoutTest, EveryShippedJumpIsLinedUpCaughtWideAndMissedCheaply) {
  constexpr float STRAIGHT_RUN_UP = 100;  // metres at least, so that the car leaves the lip heading for the landing
  constexpr float DRIFT = 3;              // metres to either side, that a landing has beyond its lip
  constexpr float LANDING_RUN = 60;       // metres of the landing that keep that width
  for (const std::string& file : ListAssetFiles("levels")) {
    if (!file.starts_with("levels/SS0_") && !file.starts_with("levels/LV_")) continue;
    const TrackLayout layout = TrackLayout::Read(JsonEntry::LoadAsset(file));
    const TrackPath& path = layout.path;
    const std::vector<TrackItem> savePoints = layout.ItemsOf(TrackItem::Kind::Save);
    float lastLanding = 0;
    for (const TrackGap& gap : path.Gaps()) {
      // A fall there costs no more than the run-up, on which the last save point before the lip stands.
      const TrackItem* savePoint = nullptr;
      // Keeps the last one in list order that lies before the lip, which is the nearest only while
      // the list runs along the track.
      for (const TrackItem& save : savePoints) savePoint = save.distance < gap.lip ? &save : savePoint;
      ASSERT_TRUE(savePoint) << file;
      EXPECT_GT(savePoint->distance, lastLanding) << file << ": no save point between the jumps to " << gap.lip;
      // The earlier of the two counts. For a lip at 500, a save point at 450 gives 400, and one at
      // 300 gives 300, so a restarted car never meets a bend.
      const float straightFrom = std::min(savePoint->distance, gap.lip - STRAIGHT_RUN_UP);
      const auto bend = std::ranges::find_if(path.Samples(), [&](const TrackSample& sample) {
        // A sample does not know its distance, so it comes from its index, taken from its address.
        // The lambda must therefore receive a reference into the vector, not a copy.
        const float at = static_cast<float>(&sample - path.Samples().data()) * TrackPath::STEP;
        return at >= straightFrom && at < gap.lip && sample.turn != 0;
      });
      EXPECT_EQ(bend, path.Samples().end()) << file << ": a bend in the run-up to " << gap.lip << " m, at "
                                            << (bend - path.Samples().begin()) * TrackPath::STEP << " m";
      float narrowest = path.At(gap.landing).halfWidth;
      for (float ahead = 0; ahead <= LANDING_RUN; ahead += TrackPath::STEP) {
        narrowest = std::min(narrowest, path.At(gap.landing + ahead).halfWidth);
      }
      // Half widths are compared, so the margin holds on each side: a lip of half width 8 needs at
      // least 11 over the whole landing run.
      EXPECT_GE(narrowest, path.At(gap.lip).halfWidth + DRIFT) << file << ": a narrow landing at " << gap.landing;
      lastLanding = gap.landing;
    }
  }
}

}  // namespace
}  // namespace sky

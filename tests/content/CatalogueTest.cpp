/*
 * Tests reading the catalogue from JSON and looking items and levels up in it. Read wraps the
 * given cars and levels in an otherwise empty catalogue with one season, so a test writes only the
 * entries it is about; the last test reads the shipped asset instead.
 */
#include "content/LastingData.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "platform/storage/JsonEntry.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogue : public AppTest {
 protected:
  void Read(std::string_view cars, std::string_view levels) {
    // Doubled braces stand for literal ones in a fmt format string, and the single pairs take the
    // cars and the levels.
    const std::string text = fmt::format(R"({{"cars": [{}], "characters": [], "wheels": [], "modes": [],
        "seasons": [{{"id": 0, "picture": "", "levels": [{}]}}], "jumpLevels": [], "singleLevels": []}})",
                                         cars, levels);
    ReadCatalogue(JsonEntry::Parse("catalogue.json", text), catalogue);
  }

  GameDataManager catalogue;
};

TEST_F(Catalogue, LookupsGiveTheFirstMatchOrNullOrAClearError) {
  Read(R"({"id": 1, "name": "A", "picture": "", "unlockType": "Ads", "unlockPrice": 3},
          {"id": 1, "name": "B", "picture": ""})",
       R"({"id": 0, "name": "L", "main": {"Point": [1, 2, 3]}, "sub": [{"AirTime": 6}, {"Drift": 40}]})");
  // Two cars have the id 1; the first one, with its price of 3, is taken.
  EXPECT_EQ(catalogue.GetItemUnlockPrice(ItemType::Car, 1), 3);
  // Three stars for the main mission and one for each of the two sub missions make 5.
  EXPECT_EQ(catalogue.GetRampSeasonTotalStar(0), 5);
  EXPECT_EQ(catalogue.GetRampLevelMainMission(0, 0), MainMissionGameData::EMainMissionType::Point);
  EXPECT_EQ(catalogue.GetRampLevelSubMission(0, 0).at(1).missionValue, 40);

  EXPECT_EQ(catalogue.GetItemData(ItemType::None, 1), nullptr);
  EXPECT_EQ(catalogue.GetRampLevelData(0, 1), nullptr);
  EXPECT_THAT([&] { catalogue.GetWheel(9); }, ThrowsMessage<std::out_of_range>("The catalogue has no Wheel 9"));
  EXPECT_THROW(catalogue.GetJumpModeLevelData(0), std::out_of_range);
}

TEST_F(Catalogue, AMistakeIsReportedWithItsEntry) {
  // Mission names are matched exactly, so "Airtime" is unknown although "AirTime" is valid, and
  // the falling values 90, 60, 30 are refused because they must rise.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id": 1, "name": "L"})", "levels[0].id: levels must be numbered in order"},
      {R"({"id": 0, "name": "L", "main": {"Time": [90, 60, 30]}})", "levels[0].main: expected three rising"},
      {R"({"id": 0, "name": "L", "sub": [{"Airtime": 1}]})", "levels[0].sub[0]: unknown mission"},
      {R"({"id": 0, "name": "L", "main": {"Time": [1, 2, 3]}})", "levels[0]: expected a main mission and two"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Read("", mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

TEST_F(Catalogue, NoShippedCarIsWonWhenTheRatePopupTakesItsPlace) {
  ReadCatalogue(JsonEntry::LoadAsset("catalogue.json"), catalogue);
  for (const CarItemData& car : catalogue.GetCarData().itemDatas) {
    if (car.unlockType != UnlockType::CountWin) continue;
    const int wins = car.unlockPrice;
    // The rate popup takes the wins 3, 10, 15, 20 and so on, so a car won at 5 or 12 passes and
    // one at 15 does not.
    EXPECT_FALSE(wins == 3 || (wins >= 10 && wins % 5 == 0)) << car.itemName;
  }
}

}  // namespace
}  // namespace sky

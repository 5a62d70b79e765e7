/*
 * Checks the player's saved progress against the catalogue: what is owned, how an unlock is paid
 * off, and which choices survive a restart. Several tests change the record through one
 * UserDataManager, call Launch() again and ask the next manager, so that the answer comes from the
 * saved file and not from memory. Launch() replaces both managers, which is why the tests reach
 * them through the fixture's fields. It can also plant a record of its own as JSON, to show how
 * data that does not fit is read.
 */
#include "gameplay/progress/UserDataManager.h"

#include <limits>

#include "content/LastingData.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"

namespace sky {
namespace {

using Mode = ModeData::ModeType;

class Progress : public AppTest {
 protected:
  Progress() { Launch(); }

  // Restarts the app. A record passed in is written before the managers are created, so that they
  // start from it; an empty one leaves the last run's save in place. Both fields are fetched again
  // because the old ones belong to the run that ended.
  void Launch(std::string_view storedRecord = {}) {
    Relaunch();
    if (!storedRecord.empty()) Files::Write("save.json", fmt::format(R"({{"user_data": {}}})", storedRecord));
    Instantiate({"Catalogue", AddCatalogue});
    catalogue = GameDataManager::Instance();
    user = UserDataManager::Instance();
  }

  const BaseItemData& Car(int id) const { return *catalogue->GetItemData(ItemType::Car, id); }

  Ref<GameDataManager> catalogue;
  Ref<UserDataManager> user;
};

TEST_F(Progress, ANewPlayersRecordIsWrittenAtOnce) {
  // The test has changed nothing yet, so the file can only come from start-up itself.
  EXPECT_THAT(Files::Read("save.json").value(), testing::StartsWith(R"({"user_data":{"cars":[{"carColor":"")"));
  EXPECT_TRUE(user->IsWheelSelected(Car(0), 0) && user->IsWheelUnlocked(Car(0), 0));
  EXPECT_TRUE(user->IsLevelUnlocked(0, 0));
  EXPECT_FALSE(user->IsLevelUnlocked(0, 1) || user->IsLevelUnlocked(1, 0) || user->IsLevelJumpUnlocked(1));
  EXPECT_TRUE(user->IsHaveItemToUnlock(ItemType::Car));
  // A car without an entry in the record has no wheel to name, so asking throws. A part payment is
  // enough to change that: OnlyAnOwnedCarKeepsPaintAndWheels then gets -1 for the same car.
  EXPECT_THROW(user->GetCarWheelID(1), std::out_of_range);
  EXPECT_THROW(user->SetCurrentRampSeasonLevel(1, 0), std::out_of_range);

  const auto expectOwnedIfFree = [this](const BaseItemData& item) {
    EXPECT_EQ(user->IsItemUnlocked(item), item.unlockType == UnlockType::None) << item.itemName;
  };
  std::ranges::for_each(catalogue->GetCarData().itemDatas, expectOwnedIfFree);
  std::ranges::for_each(catalogue->GetCharData().itemDatas, expectOwnedIfFree);
  for (const ModeData& mode : catalogue->GetAllModeData().modeDatas) {
    EXPECT_EQ(user->IsGameModeUnlocked(mode.modeType), mode.unlockType == UnlockType::None);
  }
}

TEST_F(Progress, CoinsMayGoNegativeButNeverWrap) {
  constexpr int MOST = std::numeric_limits<int>::max();
  std::vector<std::pair<int, int>> changes;
  user->OnCoinChanged.Subscribe([&](int old, int now) { changes.emplace_back(old, now); });
  // The third change would pass the greatest int, so the total stops there: 0 - 50 = -50, then
  // MOST - 50, then MOST. Listeners hear the held total, not the plain sum.
  for (const int value : {-50, MOST, MOST}) user->UpdateUserCoin(value);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, -50}, {-50, MOST - 50}, {MOST - 50, MOST}}));
  Launch();
  EXPECT_EQ(user->GetUserCoin(), MOST);
}

TEST_F(Progress, EverythingUnlocksWhenNothingIsMissing) {
  // Pays towards one item of each of four kinds, restarts, and tells in the same order which are
  // unlocked. `amount` turns a price into the change to make, and negative changes lower what is
  // still owed.
  const auto pay = [this](const std::function<int(int price)>& amount) {
    user->UpdateUserItemCurrentUnlockAmount(Car(2), amount(Car(2).unlockPrice));
    user->UpdateWheelCurrentUnlockAmount(Car(0), 1, amount(catalogue->GetItemUnlockPrice(ItemType::Wheel, 1)));
    user->UpdateGameModeCurrentUnlockAmount(Mode::FreeCity, amount(catalogue->GetGameModeUnlockPrice(Mode::FreeCity)));
    user->UpdateUserRampSeasonUnlockAmount(1, amount(catalogue->GetRampSeasonUnlockPrice(1)));
    Launch();
    return std::vector{user->IsItemUnlocked(Car(2)), user->IsWheelUnlocked(Car(0), 1),
                       user->IsGameModeUnlocked(Mode::FreeCity), user->IsRampSeasonUnlocked(1)};
  };
  // One unit stays owing: a price of 3 gets a change of -2. The restart inside pay() saves that
  // remainder, and the -1 on the next line clears it.
  EXPECT_EQ(pay([](int price) { return 1 - price; }), std::vector(4, false));
  EXPECT_EQ(pay([](int) { return -1; }), std::vector(4, true));
  // Car 2 is owned by now, but the wheel was paid for on car 0, and wheels are owned per car.
  EXPECT_FALSE(user->IsWheelUnlocked(Car(2), 1));
}

TEST_F(Progress, OnlyAnOwnedCarKeepsPaintAndWheels) {
  // A part payment gives car 1 an entry without unlocking it, so the two setters below must refuse
  // because of the lock and not because the entry is absent.
  user->UpdateUserItemCurrentUnlockAmount(Car(1), -1);
  user->SetCarColor(Car(1), "112233");
  user->SetCarWheel(1, 2);
  EXPECT_EQ(user->GetCarWheelID(1), -1);

  user->SetUserItemUnlock(Car(1));
  // The paint asked for while the car was locked was dropped, not kept back until the purchase.
  EXPECT_EQ(user->GetCarColor(Car(1)), "");
  user->SetCurrentCar(1);
  user->SetCarColor(Car(1), "AABBCC");
  user->SetCarWheel(1, 2);
  Launch();
  EXPECT_TRUE(user->IsItemSelected(Car(1)));
  EXPECT_EQ(user->GetCarColor(Car(1)), "#AABBCC");
  EXPECT_TRUE(user->IsWheelSelected(Car(1), 2));
}

TEST_F(Progress, AReplayKeepsTheBetterStarOfEachMission) {
  // Stars are kept per mission, not per run. The second run earns only 4 by itself, but 3 for the
  // main mission, the earlier 1 for the first and 1 for the second make 5. The last two runs
  // improve nothing.
  struct {
    int main, first, second, total;
  } runs[] = {{2, 1, 0, 3}, {3, 0, 1, 5}, {1, 1, 0, 5}, {0, 0, 1, 5}};
  for (const auto [main, first, second, total] : runs) {
    user->UpdateUserRampLevelData(0, 4, {4, {"Time", main}, {{"AirTime", first}, {"Drift", second}}});
    Launch();
    EXPECT_EQ(user->GetTotalAllRampSeasonStar(), total);
  }
  const UserLevelData& best = *user->GetUserRampLevelData(0, 4);
  EXPECT_EQ(best.mainMission.missionStar, 3);
  EXPECT_EQ(best.subMissions.at(1).missionType, "Drift");
  EXPECT_EQ(best.subMissions.at(0).missionStar + best.subMissions.at(1).missionStar, 2);
}

TEST_F(Progress, AnUnreadableRecordIsMovedAside) {
  // One text where a number belongs spoils the whole record, so the coins beside it are not taken
  // over either. They survive only in the file that was moved aside.
  Launch(R"({"coin": 900, "cars": [{"id": "first"}]})");
  EXPECT_EQ(user->GetUserCoin(), 0);
  EXPECT_EQ(Logged("cars[0].id"), 1);
  EXPECT_THAT(Files::Read("save.json.unreadable").value(), testing::HasSubstr("900"));
}

TEST_F(Progress, ChoicesThatTheCatalogueLacksFallBackAndNothingEarnedIsLost) {
  // Mixes ids and levels that cannot be used with earnings that can. Each of the eight choices
  // below must come back as 0, while coins, stars and entries stay.
  Launch(R"({"coin": 900, "currentCar": 77, "currentCharacter": 4, "currentRampSeason": 9, "currentLevel": 5,
             "cars": [{"id": 77, "isUnlocked": true}, {"id": 1, "isUnlocked": true, "wheelID": 40, "wheels": []}],
             "characters": [], "modes": [{"id": 1}], "jumpMode": {"highestLevel": -2, "currentLevel": 60},
             "rampSeason": [{"id": 0, "highestLevel": 10, "currentLevel": 50}, {"id": 9, "totalStar": 8}]})");
  EXPECT_THAT((std::vector{user->GetCurrentCar(), user->GetCurrentCharacter(), user->GetCurrentRampSeason(),
                           user->GetCurrentLevel(), user->GetCarWheelID(1), user->GetCurrentRampSeasonLevel(0),
                           user->GetHighestJumpModeLevel(), user->GetCurrenJumpModeLevel()}),
              testing::Each(0));
  // Car 0 is absent from the planted list and car 1 has an empty wheel list, yet both defaults are
  // there after loading.
  EXPECT_TRUE(user->IsItemUnlocked(Car(0)) && user->IsWheelUnlocked(Car(1), 0));
  EXPECT_TRUE(user->IsGameModeUnlocked(Mode::Skyvault) && user->IsLevelUnlocked(0, 9));
  EXPECT_EQ(user->GetUserCoin(), 900);
  // These 8 stars belong to season 9, which cannot be the current season but still counts in the
  // total.
  EXPECT_EQ(user->GetTotalAllRampSeasonStar(), 8);
  EXPECT_NE(user->GetUserItemData(ItemType::Car, 77), nullptr);
}

}  // namespace
}  // namespace sky

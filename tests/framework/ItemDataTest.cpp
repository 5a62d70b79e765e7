/*
 * Exercises a small shop of three items: how they are found, chosen, saved and restored, and how a
 * timed trial survives a relaunch. Lookups go by an id made from the name, so the list is usable
 * only after its ids are filled in.
 */
#include "framework/ItemData.h"

#include <set>

#include "platform/storage/SettingsStore.h"
#include "support/AppTest.h"

namespace sky {
namespace {

class Items : public AppTest {
 protected:
  static ItemDatas<ItemData> Shop() {
    ItemDatas<ItemData> shop;
    for (const char* name : {"Red Car-2", "Van", "Bus"})
      shop.list.emplace_back(std::make_shared<ItemData>())->name = name;
    shop.UpdateIdByName();
    return shop;
  }

  ItemDatas<ItemData> shop = Shop();
};

TEST_F(Items, TheChoiceSurvivesTheSaveList) {
  EXPECT_EQ(ItemDatas<ItemData>().GetById("van"), nullptr);
  // An unknown id falls back to the first item, while the empty list above has nothing to fall
  // back on and gives null.
  EXPECT_EQ(shop.GetById("unknown")->id, "red_car_2");
  EXPECT_TRUE(shop.list[0]->isOwner);

  std::string announced;
  shop.OnChanged->Subscribe([&](const std::shared_ptr<ItemData>& item) { announced = item->id; });
  shop.list[2]->isOwner = true;
  shop.list[2]->count = 4;
  shop.SetCurrent(shop.GetByname("Bus"));
  EXPECT_EQ(announced, "bus");
  // The first item and the bus are owned. The van is not, and stays out of the list.
  EXPECT_EQ(shop.SaveList().size(), 2u);

  auto restored = Shop();
  restored.UpdateFromSaveData(shop.SaveList());
  EXPECT_EQ(restored.Current()->id, "bus");
  EXPECT_EQ(restored.Favorite()->id, "bus");
}

TEST_F(Items, SearchesByTermsInListOrRandomOrder) {
  using enum CurrencyType;
  shop.list[1]->unlock = Ad;
  EXPECT_EQ(shop.GetNotUnlockedBy(Soft, false), shop.list[0]);
  EXPECT_EQ(shop.GetNotUnlockedBy(Ad, true), shop.list[1]);
  EXPECT_EQ(shop.GetUnlockedBy(Soft, false), nullptr);
  EXPECT_EQ(shop.GetDiffirentBy(nullptr, false), shop.list[0]);

  std::set<std::string> picks;
  for (int i = 0; i < 30; ++i) picks.insert(shop.GetDiffirentBy(shop.list[0], false)->id);
  // Thirty draws make it all but certain that both other items turn up. A set is sorted, so "bus"
  // comes first.
  EXPECT_THAT(picks, testing::ElementsAre("bus", "van"));
}

TEST_F(Items, ATrialOutlivesItsRecordUntilItEnds) {
  // Whole seconds, as the end is compared exactly after being stored and read again. Rounding down
  // leaves at most one second, so 1.1 is enough to pass it.
  const auto end = std::chrono::floor<std::chrono::seconds>(app->Now()) + std::chrono::seconds(1);
  shop.list[1]->SetTimeTrial(end);
  // An item's id is its key in the settings, and text that is no number must read as no trial.
  SettingsStore::SetString("bus", "no number");
  Relaunch();
  shop = Shop();
  EXPECT_TRUE(shop.list[1]->TimeTrial() == end);
  EXPECT_TRUE(shop.list[1]->IsTrial());
  EXPECT_FALSE(shop.list[2]->IsTrial());
  RunFor(1.1f);
  EXPECT_FALSE(shop.list[1]->IsTrial());
}

TEST(UpgradeItem, RisesInEqualSteps) {
  UpgradeItem item;
  item.currentLevel = 9;
  EXPECT_EQ(item.Price(), 1900);
  EXPECT_EQ(item.CurrentValue(), 268);
  // Level 9 is one step below the top: the next value is already the highest, but the item is not
  // yet at its maximum.
  EXPECT_EQ(item.NextValue(), item.MaxValue());
  EXPECT_FALSE(item.IsMax());
}

}  // namespace
}  // namespace sky

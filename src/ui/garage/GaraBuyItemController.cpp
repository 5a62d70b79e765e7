/*
 * Fills a list with one cell per catalogue item and tracks the item in hand. A tap on a cell goes
 * to OnItemChoosen, which moves the border, chooses the action button and raises OnItemChanged;
 * building a list ends in the same button step. Lock and selection states are read from the
 * player's progress at each refresh, so a change there does not show until the cells and buttons
 * are updated again.
 */
#include "ui/garage/GaraBuyItemController.h"

#include <fmt/format.h>

#include <algorithm>

#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/ScreenParts.h"
#include "ui/garage/GaraBtnBase.h"
#include "ui/garage/MainMenuInstance.h"

namespace sky {
namespace {

bool IsUnlocked(const BaseItemData& item) {
  const UserDataManager& progress = *UserDataManager::Instance();
  // A wheel is unlocked per car, so the answer depends on the car in the showroom, and both the
  // showroom and a shown car must exist.
  if (item.itemType != ItemType::Wheel) return progress.IsItemUnlocked(item);
  return progress.IsWheelUnlocked(*MainMenuInstance::instance->CurrentCar(), item.id);
}

bool IsSelected(const BaseItemData& item) {
  const UserDataManager& progress = *UserDataManager::Instance();
  if (item.itemType != ItemType::Wheel) return progress.IsItemSelected(item);
  return progress.IsWheelSelected(*MainMenuInstance::instance->CurrentCar(), item.id);
}

}  // namespace

void ItemBtnController::OnEnable() {
  btn->onClick.Subscribe(this, [this] { buyController->OnItemChoosen(*itemData); });
}

void ItemBtnController::OnDisable() { Unbind(*this, {btn}); }

void ItemBtnController::FetchData(const BaseItemData& item, GaraBuyItemController& controller) {
  itemData = &item;
  buyController = controller;
  itemAva->SetSprite(GameDataManager::Instance()->GetItemAvatar(item.itemType, item.id));
  UpdateItemUI();
}

void ItemBtnController::UpdateItemUI() {
  isUnlocked = IsUnlocked(*itemData);
  isSelected = IsSelected(*itemData);
  lockIcon->SetActive(!isUnlocked);
  // The flag is the index: false takes backgrounds[0] and true takes backgrounds[1].
  itemBG->SetSprite(backgrounds[isSelected]);
  ActiveSelectBorder(isSelected);
}

void GaraBuyItemController::ClearCells() {
  for (const Ref<ItemBtnController>& cell : buttons) Destroy(cell->GetObject());
  buttons.clear();
}

void GaraBuyItemController::AddCell(const BaseItemData& item) {
  Instantiate(itemPrefab, container.Get(), [&](GameObject& cell) {
    cell.name = fmt::format("{}_{}", itemPrefab.name, item.id);
    buttons.emplace_back(cell.Require<ItemBtnController>())->FetchData(item, *this);
  });
}

void GaraBuyItemController::TakeCurrentInHand() {
  const auto cell =
      std::ranges::find_if(buttons, [](const Ref<ItemBtnController>& cell) { return IsSelected(*cell->ItemData()); });
  // With no selected item in the list this becomes null, and UpdateButtonsUI then hides the
  // buttons and raises no event.
  currentItem = cell == buttons.end() ? nullptr : (*cell)->ItemData();
}

void GaraBuyItemController::OnItemChoosen(const BaseItemData& item) {
  // Compared by address, which works because cells point at the catalogue's own entries. A second
  // tap on the same item raises nothing.
  if (currentItem == &item) return;
  currentItem = &item;
  // The border moves to the item in hand while the background stays with the one in use;
  // UpdateItemUI would put the border back there.
  for (const Ref<ItemBtnController>& cell : buttons) cell->ActiveSelectBorder(cell->ItemData() == currentItem);
  UpdateButtonsUI();
}

void GaraBuyItemController::UpdateButtonsUI() {
  // A button left up would still act on the item that it was given last.
  if (!currentItem) return ShowOnly({});
  if (IsUnlocked(*currentItem)) {
    IsSelected(*currentItem) ? ShowOnly(playBtn) : Offer(SelectBtn);
  } else if (currentItem->unlockType == UnlockType::Coins) {
    Offer(buyCoinBtn);
  } else if (currentItem->unlockType == UnlockType::Ads) {
    Offer(buyAdsBtn);
  } else if (currentItem->unlockType != UnlockType::None) {
    Offer(unlockByLevelBtn);
  }
  OnItemChanged.Raise(*currentItem);
}

void GaraBuyItemController::UpdateItemsUI() {
  for (const Ref<ItemBtnController>& cell : buttons) cell->UpdateItemUI();
}

void GaraBuyItemController::ShowOnly(const Ref<GaraBtnBase>& chosen) {
  for (const Ref<GaraBtnBase>& button : {SelectBtn, playBtn, buyCoinBtn, buyAdsBtn, unlockByLevelBtn}) {
    // An empty `chosen` equals no button that is present, so ShowOnly({}) hides them all.
    if (button) button->GetObject().SetActive(button == chosen);
  }
}

void GaraBuyItemController::Offer(const Ref<GaraBtnBase>& chosen) {
  ShowOnly(chosen);
  if (chosen) chosen->InitBtn(*currentItem);
}

}  // namespace sky

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Component.h"

namespace sky {

class Button;
class GaraBtnBase;
class GaraBuyItemController;
class Image;
class Sprite;

/// One cell of an item list.
class ItemBtnController : public Component {
 public:
  Ref<Button> btn;
  Ref<Image> itemAva;
  Ref<Image> itemBG;
  Ref<GameObject> lockIcon;
  Ref<GameObject> selectingBorder;
  /// For any item, and for the one that the player uses.
  std::array<std::shared_ptr<Sprite>, 2> backgrounds;

  const BaseItemData* ItemData() const { return itemData; }
  void FetchData(const BaseItemData& item, GaraBuyItemController& controller);
  void UpdateItemUI();
  void ActiveSelectBorder(bool isActive) { selectingBorder->SetActive(isActive); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool isUnlocked = false;
  bool isSelected = false;
  Ref<GaraBuyItemController> buyController;
  const BaseItemData* itemData = nullptr;
};

/// Lists cars, characters or the showroom car's wheels, and shows the one action button that suits the item in hand.
/// Items are the catalogue's own, which last for the run.
class GaraBuyItemController : public Component {
 public:
  /// Its object has an `ItemBtnController`.
  Template itemPrefab;
  Ref<GameObject> container;
  /// Set by the screen that builds the list and never changed after: a request for this type leaves the list as it is.
  ItemType currentItemType = ItemType::None;
  /// A list leaves out the buttons that none of its items needs.
  Ref<GaraBtnBase> SelectBtn, playBtn, buyCoinBtn, buyAdsBtn, unlockByLevelBtn;
  /// With the item in hand, each time the buttons have been chosen.
  Event<const BaseItemData&> OnItemChanged;

  /// Rebuilds the list, and takes the player's current item in hand.
  template <class Item>
  void ChangeBuyType(ItemType type, const std::vector<Item>& itemDatas) {
    if (type == currentItemType) return;
    ClearCells();
    for (const BaseItemData& item : itemDatas) AddCell(item);
    if (type != ItemType::None) TakeCurrentInHand();
    UpdateButtonsUI();
  }
  void OnItemChoosen(const BaseItemData& item);
  void UpdateButtonsUI();
  void UpdateItemsUI();

 private:
  void ClearCells();
  void AddCell(const BaseItemData& item);
  /// The player's own item of the new list, or nothing: never one from the list before.
  void TakeCurrentInHand();
  void ShowOnly(const Ref<GaraBtnBase>& chosen);
  void Offer(const Ref<GaraBtnBase>& chosen);

  std::vector<Ref<ItemBtnController>> buttons;
  const BaseItemData* currentItem = nullptr;
};

}  // namespace sky

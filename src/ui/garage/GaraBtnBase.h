#pragma once

#include "platform/core/Component.h"

namespace sky {

class Button;
class GaraBuyItemController;
class Text;
struct BaseItemData;

/// An action button of an item list: it does one thing with the item in hand.
class GaraBtnBase : public Component {
 public:
  Ref<Button> btn;
  Ref<GaraBuyItemController> garaBuyItemController;

  virtual void InitBtn(const BaseItemData& item);
  virtual void OnclickAction() = 0;
  /// Chooses the list's button anew, and refreshes its cells.
  void UpdateUI();

 protected:
  /// Null while the button is hidden.
  const BaseItemData* itemData = nullptr;

 private:
  void OnDisable() override;
};

/// Makes an unlocked item the current one.
class GaraBtnSelectController : public GaraBtnBase {
 public:
  void OnclickAction() override;
};

/// Play, for an item that is current already. It is never initialised, so whoever builds it binds it.
class GaraBtnSelectedController : public GaraBtnBase {
 public:
  void OnclickAction() override;

 private:
  void OnEnable() override;
};

/// Buys a car or a character. Short of coins, it does nothing.
class GaraBtnUnlockCoinController : public GaraBtnBase {
 public:
  Ref<Text> amountRequires;

  void InitBtn(const BaseItemData& item) override;
  void OnclickAction() override;
};

/// Brings a car or a character one rewarded ad nearer.
class GaraBtnUnlockAdsController : public GaraBtnBase {
 public:
  Ref<Text> amountRequires;

  void InitBtn(const BaseItemData& item) override;
  void OnclickAction() override;

 protected:
  /// How many ads the item still takes.
  virtual int MissingAds(const BaseItemData& item) const;
  /// The screen takes taps until the ad covers it, so `reward` must carry what it pays for.
  void WatchAd(Action reward);
};

/// Sends the player off to win the item.
class GaraBtnUnlockLevelController : public GaraBtnBase {
 public:
  Ref<Text> amountRequires;

  void InitBtn(const BaseItemData& item) override;
  void OnclickAction() override;
};

class GaraBtnUnlockWheelByCoinController : public GaraBtnUnlockCoinController {
 public:
  void OnclickAction() override;
};

class GaraBtnUnlockWheelByAdsController : public GaraBtnUnlockAdsController {
 public:
  void OnclickAction() override;

 private:
  int MissingAds(const BaseItemData& item) const override;
};

}  // namespace sky

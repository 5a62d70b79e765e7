#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"

namespace sky {

class AdmobNativeUI;
class Button;
class GaraBuyItemController;
class Image;
class Sprite;
class Text;
struct BaseItemData;

/// The garage screen, with a tab for cars and one for characters. It works only while the showroom exists.
class GaraController : public Component {
 public:
  Ref<AdmobNativeUI> nativeAdsFull;
  Ref<AdmobNativeUI> nativeMrec;

  Ref<Button> btnCar, btnCharacter;
  Ref<Image> btnCarBG, btnCharacterBG;
  Ref<Image> btnCarIcon, btnCharacterIcon;
  Ref<Text> btnCarTxt, btnCharacterTxt;
  Ref<Button> btnBack;
  std::shared_ptr<Sprite> selectedBG, unSelectedBG;

  Ref<Text> rewardTxt;
  Ref<Button> btnReward;
  Template iconMoneyPrefab;
  /// Where flying coins end.
  Ref<Transform> target;

  Ref<GaraBuyItemController> buyController;
  Ref<Button> btnCustomize;

  void GotoCar(bool force);
  void GoToCharacter();
  /// Gives the showroom back to the main menu. It does not hide the screen.
  void ClosePopup();
  void LoadNativeAds();
  /// Free coins for a rewarded ad.
  void Reward();
  void OnItemChanged(const BaseItemData& item);
  /// `startPosition` is local to the garage.
  void SpawnIconMoney(Vec3 startPosition, int amount);
  static std::array<Vec3, 3> CalculatePath(Vec3 start, Vec3 end);
  void ChangeBtnImage(Image& btnBG, Image& btnIcon, Text& btnTxt, bool isSelected) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void MarkTab(bool isCarTab) const;
};

/// Brings the showroom's set back when its button is tapped.
class BtnBackToGarageController : public Component {
 public:
  Ref<Button> backBtn;

  void BackGara();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

class AdmobNativeUI;
class Button;
class Text;
class UIAnim;

/// An offer in the special city. It holds the session's clock while it is open, says No by itself when the player
/// does not answer, and starts a new session when it closes.
class UIRewardsBase : public Component {
 public:
  Ref<UIAnim> _uiAnim;
  Ref<Button> btnYes, btnNo;
  /// Seconds until the automatic No.
  float timeRemain = 0;
  Ref<AdmobNativeUI> nativeBanner;

  virtual void YesAction() { ClosePopup(); }
  virtual void NoAction() { ClosePopup(); }
  void ClosePopup();
  /// Hides No for a few seconds.
  void ShowNoButton();

 protected:
  void OnEnable() override;
  /// From its opening until it starts to close.
  bool IsOpen() const { return isOpen; }

 private:
  void Update() override;
  void OnDisable() override;

  bool isOpen = false;
  TaskHandle noReveal;
};

/// Pays coins for No, and a multiple of them for a rewarded ad.
class UIExtraBonusController : public UIRewardsBase {
 public:
  enum class MultipleType { None, X2, X3 };

  MultipleType _multipleType = MultipleType::None;
  Ref<Text> txtReward;

  /// What the ad pays.
  int AdCoins() const;
  void FetchData();
  void YesAction() override;
  void NoAction() override;

 private:
  void OnEnable() override;

  int Factor() const;
  void PayAndClose(int coins, int flyingCoins);
};

/// Opens one of its popups at random once it is up.
class UIRewardSPCityController : public Component {
 public:
  Ref<UIAnim> _uiAnim;
  /// The first is never chosen.
  std::vector<Ref<UIAnim>> uiRewards;

  void SelectReward() { ShowRewardCoins(); }
  void ShowRewardCoins();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky

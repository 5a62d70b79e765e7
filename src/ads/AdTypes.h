#pragma once

#include <functional>

namespace sky {

enum class AdEvent {
  None,
  LoadRequest,
  LoadAvaiable,
  LoadNotAvaiable,
  LoadNoInternet,
  LoadTimeOut,
  Offer,
  ShowRequest,
  Show,
  ShowFailed,
  ShowSuccess,
  ShowNoInternet,
  ShowNotAvailable,
  ShowNotTime,
  Click,
  Close,
  Cancel,
  Exception,
};

enum class AdType {
  Inter,
  Reward,
  Banner,
  AppOpen,
  Mrec,
  RewardInter,
  InterOpen,
  MrecOpen,
  MrecInter,
  InGame,
  Native,
  NativeInter,
};

/// Flags.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

enum class BannerPos { None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter };

/// Hears the course of a request, and so may be called more than once: `Show` when a show begins, then the
/// outcome, which is a second `Show` for an ad closed early. Pay a reward on `ShowSuccess` only.
/// It may outlive a screen, so wrap it in `WhileAlive`.
using AdResult = std::function<void(AdEvent, AdType)>;

constexpr bool IsShowUnderWay(AdEvent status) { return status == AdEvent::Show || status == AdEvent::ShowSuccess; }

constexpr bool IsRewarded(AdType type) { return type == AdType::Reward || type == AdType::RewardInter; }

constexpr bool IsFullScreen(AdType type) {
  return IsRewarded(type) || type == AdType::Inter || type == AdType::AppOpen || type == AdType::InterOpen ||
         type == AdType::MrecInter || type == AdType::NativeInter;
}

}  // namespace sky

#pragma once

#include <string>

#include "content/screens/kit/Kit.h"

namespace sky {

class AdmobNativeUI;

/// Registers what a player sees of the consent and audio-ad stand-ins.
void RegisterServiceScreens();

enum class NativeAdShape {
  Banner,  ///< one row with no main picture: `NATIVE_BANNER_SIZE`, or any width from 900
  Card,    ///< `NATIVE_CARD_SIZE`, or any height from 420
};

inline constexpr Vec2 NATIVE_BANNER_SIZE{1100, 140};
inline constexpr Vec2 NATIVE_CARD_SIZE{520, 560};

/// A native-ad view that reloads by itself and shows nothing until it has an ad.
AdmobNativeUI& BuildNativeAd(Widget& parent, std::string name, NativeAdShape shape, std::string placementName,
                             Place place = {});

}  // namespace sky

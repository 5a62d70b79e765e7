#pragma once

#include <string>

namespace sky {

class AdsManager;
class GameObject;

/// Registers the ad settings, the "AdsManager" template and the looks of the stand-in ads.
void RegisterAds();

/// A new child of `parent` (a scene's root) with the manager, its adapters and the toast on a canvas of its own.
/// It outlives scene loads.
AdsManager& BuildAdsManager(GameObject& parent);

/// A new child of `parent` that fills it, less the banner's share. Screens go inside it.
GameObject& BuildBannerArea(GameObject& parent, std::string name);

}  // namespace sky
